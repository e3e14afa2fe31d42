/*
 * Prepares the logged-in game the achievement tests share and gives them short ways to change and
 * read it. SetUp boots, logs in, loads the sample data and keeps one reward list; UseAchievements
 * then swaps in a test's own achievements and builds a new profile for them. Saved values, claims
 * and extra achievements therefore have to be set after UseAchievements. Checks only advance while
 * the tests step time, for instance with RunSeconds.
 */
#include "tests/progression/achievements/AchievementsFixture.h"

#include "core/managers/GlobalViewsManager.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "core/utils/PrefConst.h"
#include "data/managers/DataManager.h"
#include "data/managers/TrackingManager.h"
#include "data/model/Miscellaneous.h"
#include "menus/MenuView.h"
#include "mission/PlayerManager.h"
#include "mission/RewardsPhaseManager.h"
#include "tests/kit/SampleContent.h"

namespace achievementstest {

void AchievementsTest::SetUp() {
    Boot();
    CreateAccount(backendtest::EMAIL, backendtest::PASSWORD);
    LogIn();
    registry = jyr::managers::GlobalManager::Instance();
    ASSERT_NE(registry, nullptr);
    auto scripted = std::make_unique<ScriptedDailyRewards>();
    // The raw pointer is taken before the move empties the unique_ptr. The registry owns the
    // object, so daily is valid only while the registry keeps it.
    daily = scripted.get();
    registry->dailyRewardsManager = std::move(scripted);
    jyr::managers::DataManager& data = *registry->dataManager;
    datatest::LoadSampleGameData(data);
    datatest::LoadSampleMissions(data, {"Mission4", "Mission5"});
    // Keeps the first non-empty reward list as a copy, since UseAchievements later replaces the
    // list it came from.
    for (const AchievementPtr& sample : *data.GetMisc()->achievements->achievementsList) {
        if (sample->rewards && !sample->rewards->empty()) {
            sampleRewards = *sample->rewards;
            break;
        }
    }
    ASSERT_FALSE(sampleRewards.empty());
    jyr::managers::GlobalViewsManager::Instance()->menuView->ClosePhase();
    // The game's launch sets the rewards phase up, which pays the claims.
    registry->rewardsPhaseManager->InitData();
    achievements = registry->achievementManager.get();
    view = jyr::managers::GlobalViewsManager::Instance()->achievementView.Get();
    profile = registry->playerProfilBackupManager.get();
    ASSERT_NE(view, nullptr);
}

void AchievementsTest::UseAchievements(const std::vector<AchievementRecord>& records) {
    auto list = jyr::model::NewList<AchievementPtr>();
    for (const AchievementRecord& record : records) {
        auto achievement = std::make_shared<jyr::model::Achievement>();
        achievement->id = record.id;
        achievement->type = record.type;
        achievement->valueToReach = record.valueToReach;
        // Each achievement gets a list of its own, but the rewards inside are shared pointers to
        // the same sample objects.
        achievement->rewards = jyr::model::NewList<std::shared_ptr<jyr::model::Reward>>();
        *achievement->rewards = sampleRewards;
        achievement->necessaryAchievementsIds = std::make_shared<std::vector<std::string>>(record.necessary);
        list->push_back(achievement);
    }
    // The list must be in place before the profile is created, or the profile would lack these
    // achievements.
    registry->dataManager->GetMisc()->achievements->achievementsList = list;
    profile->CreateProfilPlayer(nullptr, false);
    ASSERT_TRUE(profile->IsPlayerProfilBackupExist());
    registry->trackingManager->SetTrackingDataNewProfile();
    achievements->InitData();
    // Loaded here rather than by the first check, whose own expert check would
    // add an upload to every test's count.
    achievements->InitAll();
    Settle();
    // Noted after InitData, which sets the view's hooks: the sound still plays.
    auto play = view->PlayFX;
    // Only rewardGain is noted, with its time, so that tests can measure the gap between banners.
    view->PlayFX = [this, play](jyr::managers::Sounds id, bool loop) {
        if (id == jyr::managers::Sounds::rewardGain) rewardSounds.push_back(Now());
        if (play) play(id, loop);
    };
}

// Call it after UseAchievements: the profile already exists by then and gets no entry for this
// record. Rewards and necessary ids are left unset.
void AchievementsTest::AddAchievementMissingFromProfile(const AchievementRecord& record) {
    auto achievement = std::make_shared<jyr::model::Achievement>();
    achievement->id = record.id;
    achievement->type = record.type;
    achievement->valueToReach = record.valueToReach;
    registry->dataManager->GetMisc()->achievements->achievementsList->push_back(achievement);
}

// Answers null for an unknown id, so a caller that dereferences the result must name a listed
// achievement.
AchievementPtr AchievementsTest::Find(const std::string& id) const {
    for (const AchievementPtr& achievement : *registry->dataManager->GetMisc()->achievements->achievementsList) {
        if (achievement->id == id) return achievement;
    }
    return nullptr;
}

// A result of -1 is ambiguous: a claimed achievement and one the profile lacks both give it.
int AchievementsTest::Saved(const std::string& id) const {
    return profile->GetCollectionItemSavedState(id, jyr::managers::SavedDataType::Achievement);
}

void AchievementsTest::SetSaved(const std::string& id, int value) { profile->UpdateSavedAchievement(id, value); }

// This only starts the coroutine; the caller has to step time for the check to go on.
void AchievementsTest::StartCheck(std::vector<Type> types) {
    (void)registry->StartCoroutine(achievements->CheckForAchievement(std::move(types)));
}

void AchievementsTest::RunSeconds(double seconds, float dt) {
    const double end = Now() + seconds - 1e-6;
    while (Now() < end) kit.Tick(dt);
}

const backendtest::BackendManager::Data& AchievementsTest::Tracking() const {
    return *registry->trackingManager->GetTrackingData();
}

// The profile flag and the stored preference are set separately because tests make them disagree,
// such as false with "True". The player is replaced by a fresh one, so its other fields return to
// their defaults.
void AchievementsTest::SetValidated(bool profileValidated, const std::string& preference) {
    auto player = std::make_shared<Assets::Scripts::Backend::Profile>();
    player->validated = profileValidated;
    registry->playerManager->player = player;
    jyr::utils::PlayerPreferencesManager::Instance()->SavePrefs(jyr::utils::PrefConst::VANDREL_VALIDATED, preference);
}

}  // namespace achievementstest
