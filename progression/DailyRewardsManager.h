#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/BaseManager.h"
#include "data/model/List.h"
#include "data/model/Reward.h"
#include "data/views/LocString.h"
#include "engine/object/Ref.h"
#include "progression/DailyRewardContent.h"

namespace jyr::views {
class DailyRewardsView;
}

namespace jyr::managers {

// One reward a calendar day over a cycle of five days. When the mission list
// starts it works out whether today's reward is still to be claimed and
// which day of the cycle it is, and offers it in the daily rewards popup;
// the claim records the day and its time in the profile and pays the day's
// rewards through the rewards screen. Days are local calendar days read on
// the business-hour clock (whole seconds since 1970-01-01 on the local wall
// clock), so the claim state lives only in the profile.
class DailyRewardsManager : public BaseManager {
public:
    using RewardList = model::List<std::shared_ptr<model::Reward>>;

    // Start-up calls it at each launch; virtual so that start-up tests can stand in for it.
    virtual void InitData();
    void Localize();
    // The mission rules call it each time the mission list starts.
    virtual void UpdateDailyRewards();
    // The index offered after a claim on the previous day.
    int GetNewDayNumber();
    // The claim, by either button of the popup.
    void LaunchRewards();
    // The day number (1 to 5) the DailyReward achievements follow.
    virtual int GetCurrentDayNumber();

    views::DailyRewardContent GetContentOfDay(const RewardList& dayRewards, int dayIndex);
    static std::string ReplaceBaliseByValue(const std::string& sentence, int value, const std::string& balise);

    eng::Ref<views::DailyRewardsView> dailyRewardsView;
    std::vector<RewardList> rewards;
    std::vector<views::DailyRewardContent> rewardsState;
    int currentDayNumber = 0;
    views::LocString loc_day;
    views::LocString loc_bonusCard;
    views::LocString loc_energy;
    views::LocString loc_gift;

private:
    // The day number from the profile while no popup has been offered in this run.
    int GetDayNumberFromProfile();

    // Whether this run has offered a popup, so that currentDayNumber is meaningful.
    bool popupOffered = false;
};

}  // namespace jyr::managers
