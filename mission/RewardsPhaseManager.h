#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/BaseManager.h"
#include "data/model/Enums.h"
#include "data/model/List.h"
#include "data/model/Mission.h"
#include "data/model/Reward.h"
#include "engine/runtime/Event.h"
#include "mission/RewardType.h"

namespace jyr::managers {

class RewardsScreen;

// The end of a mission: pays out what it earned (the item cards played well
// for the first time and one draw per reward of each list the stars opened),
// writes it into the profile before the player turns any card over, shows the
// cards face down until every one is turned and Validate closes the mission.
// A lost or tournament mission pays nothing on screen and ends at once. The
// same manager shows reward popups outside missions (daily rewards, prizes,
// achievements), credited on Validate. It also answers the kind of a reward
// for the screens that show reward icons.
class RewardsPhaseManager : public BaseManager {
public:
    using OnStepEvent = eng::Event<>;
    using Strings = std::vector<std::string>;
    using RewardPtr = std::shared_ptr<model::Reward>;
    using Rewards = model::List<RewardPtr>;

    // Virtual so that the tests of the start-up can stand in for it.
    virtual void InitData();
    void Localize();

    // The lists are copied: the phase keeps the mission's own, so a later
    // mission never sees or empties an earlier one's.
    virtual void LaunchPhase(int nbRewardsObtain, const Strings& selectedItemCardsPlayed, bool missionVictory,
                             int missionScore, const Strings& missionBonusCardsUsed, const Strings& combosPlayed,
                             const Strings& qtesFailed, const Strings& qtesSuccess);
    virtual void LaunchPhase_Special(const Rewards& rewards);

    void DetermineRewards(const Rewards& rewards);
    void DetermineReward(const model::Reward& reward, const std::string& cardID);
    bool IsRewardAGift(const model::Reward& reward);

    // Handlers of the rewards screen.
    void ClickOnReward(const std::string& id);
    void ClickOnPreviousButton() {}
    void ClickOnNextButton() {}
    void ClickOnValidate();

    void EndPhase();
    void EndPhaseRewards();

    RewardType GetRewardType(const model::Reward& reward);
    RewardType GetFirstRewardType(const Rewards& rewards);
    // One kind per reward list of the mission; empty without a mission.
    virtual std::vector<RewardType> GetAllRewardsType(const std::shared_ptr<model::Mission>& mission);
    bool IsRewardABonusCard(const model::Reward& reward);
    bool IsRewardARewardCard(const model::Reward& reward);

    // Raised when a rewards phase ends.
    OnStepEvent OnEndPhase;

    std::shared_ptr<model::Mission> mission;
    Strings rewards_itemCard;
    Strings rewards_bonusCard;
    Strings rewards_rewardCard;
    Strings rewards_qteFailed;
    Strings rewards_qteSucced;
    int cumul_businessHourObtained = 0;
    Strings cardsToCliked;
    int missionNbRewardsObtain = 0;
    Strings missionBonusCardsUsed;
    Strings missionCombosPlayed;
    bool isSpecialPhase = false;

private:
    RewardsScreen* missionRewardsView() const;
    bool IsInTournamentMission() const;
    void PayOutTournament(bool missionVictory, int missionScore);
    void PayOutVictory(const Strings& selectedItemCardsPlayed);
    void AddFirstTimeItemCards(const Strings& selectedItemCardsPlayed);
    void OpenScreen();
    void StartAchievementCheck(std::vector<model::AchievementType> types);
};

}  // namespace jyr::managers
