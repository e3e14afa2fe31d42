#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/model/Achievement.h"
#include "progression/AchievementManager.h"
#include "progression/AchievementView.h"
#include "progression/DailyRewardsManager.h"
#include "tests/backend/manager/BackendFixture.h"

namespace achievementstest {

using Type = jyr::model::AchievementType;
using AchievementPtr = std::shared_ptr<jyr::model::Achievement>;

// One achievement of a test's list.
struct AchievementRecord {
    std::string id;
    Type type = Type::ScoreTotal;
    int valueToReach = 1;
    std::vector<std::string> necessary{};
};

// The daily rewards answering a day number the test sets.
struct ScriptedDailyRewards final : jyr::managers::DailyRewardsManager {
    int GetCurrentDayNumber() override { return day; }
    int day = 1;
};

// The shipped scenes booted against the local game service on loopback, a
// signed-in player, the sample content and a fresh profile; the test names
// the achievements of the data (each with the sample's first reward) and the
// manager is launched on them.
class AchievementsTest : public backendtest::BackendFixture {
protected:
    void SetUp() override;

    // Replaces the data's achievements and makes a fresh profile, which holds
    // progress 0 for each; then launches the manager and loads its list.
    void UseAchievements(const std::vector<AchievementRecord>& records);
    // An achievement added to the data after the profile was made, so the
    // profile has no entry for it.
    void AddAchievementMissingFromProfile(const AchievementRecord& record);
    AchievementPtr Find(const std::string& id) const;

    int Saved(const std::string& id) const;
    void SetSaved(const std::string& id, int value);
    // Starts a check on the registry, as the game's events do.
    void StartCheck(std::vector<Type> types);
    // Ticks `seconds` of game time in frames of `dt`.
    void RunSeconds(double seconds, float dt = 0.05f);
    double Now() { return kit.Time().time; }
    int Uploads() const { return ServiceLines("POST setGameData"); }
    const backendtest::BackendManager::Data& Tracking() const;
    // The account as the service validated it, and the preference the login kept.
    void SetValidated(bool profileValidated, const std::string& preference);

    jyr::managers::GlobalManager* registry = nullptr;
    jyr::managers::AchievementManager* achievements = nullptr;
    jyr::views::AchievementView* view = nullptr;
    jyr::managers::PlayerProfilBackupManager* profile = nullptr;
    ScriptedDailyRewards* daily = nullptr;
    std::vector<std::shared_ptr<jyr::model::Reward>> sampleRewards;
    // When the view played the reward sound (banners and claims).
    std::vector<double> rewardSounds;
};

}  // namespace achievementstest
