#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/managers/BaseManager.h"
#include "data/model/Achievement.h"
#include "data/model/Enums.h"
#include "data/model/Reward.h"
#include "data/views/LocString.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace jyr::views {
class AchievementView;
}

namespace jyr::managers {

// Keeps the player's achievements up to date: events of the game start a
// check of the kinds they can move, which stores the progress in the
// profile, shows a banner for each achievement it completes and uploads the
// game record. A completed achievement is claimed from the achievements
// popup once the connectivity probe answers online; the two expert kinds also
// ask the game service for a certificate. The count of completed, unclaimed
// achievements is the badge of the top bar's button.
class AchievementManager : public BaseManager {
public:
    using AchievementPtr = std::shared_ptr<model::Achievement>;
    using Types = std::vector<model::AchievementType>;
    // Told whether a claim was made, once the connectivity answer is in.
    using ClaimOutcome = std::function<void(bool claimed)>;

    // How long a banner stays, and the pause after it.
    static constexpr double BANNER_SECONDS = 4.0;
    static constexpr double BANNER_GAP_SECONDS = 0.5;

    eng::Ref<views::AchievementView> achievementView;
    model::List<std::shared_ptr<model::Reward>> achievementRewards;
    bool isInit = false;
    int completedAchievements = 0;
    bool isChecking = false;
    // Set by the first InitData, at the game's launch.
    bool isLaunched = false;

    // At every launch of the game: takes the view and sets its hooks.
    virtual void InitData();
    void Localize();
    // Loads the list into the view, sorted by id, with its page indicators;
    // then checks the expert and building kinds.
    void InitAll();

    virtual void SetAchievementButtonActive(bool active);
    // Recounts the completed, unclaimed achievements and shows the badge.
    virtual void CheckCompletedAchievement();
    // The progress check of the achievements of those kinds; the caller starts it on the registry.
    virtual eng::Routine CheckForAchievement(std::vector<model::AchievementType> types);

    void OpenAchievementPopup();
    void CloseAchievementPopup();
    void TurnPage();

    // Probes the connection, then claims; `outcome` hears whether it did.
    virtual void ClaimReward(const AchievementPtr& achievement, ClaimOutcome outcome);
    void ClaimAchivement(const AchievementPtr& achievement);

    int GetValueToCheck(model::AchievementType type) const;
    int GetAllValue(model::AchievementType type) const;
    // The achievement's valueToReach, or the all value of its kind when that is -1.
    int GetTarget(const model::Achievement& achievement) const;
    // The saved progress; -1 once claimed, and for an id the profile lacks.
    int GetSavedProgress(const std::string& id) const;
    views::LocString GetDescLoc(const std::string& id) const;
    views::LocString GetTitleLoc(const std::string& id) const;

    // The view's id-sorted list; empty before InitAll.
    std::vector<AchievementPtr> Achievements() const;

    eng::Routine UpdatePastilleValue();

private:
    void InitializeIfNeeded();
    int GetExpertCount(model::AchievementType type) const;
    // Runs one achievement of the check; true when the check completed it.
    bool StoreProgress(const model::Achievement& achievement, int value);
    eng::Routine RecountCompleted();
    void OnConnectivityAnswer(const AchievementPtr& achievement, const ClaimOutcome& outcome, bool online);
};

}  // namespace jyr::managers
