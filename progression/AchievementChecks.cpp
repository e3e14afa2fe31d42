/*
 * Measures achievement progress and counts what is completed. CheckForAchievement gets a value for
 * each kind, StoreProgress saves it and tells whether the target was just reached, and each
 * success shows a banner before the profile goes to the backend. CheckCompletedAchievement
 * recounts from the saved progress and passes the total to the mission manager. The recount and
 * the badge update are two coroutines tied together by isChecking.
 */
#include <algorithm>

#include "backend/BackendManager.h"
#include "core/managers/GlobalManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/TrackingManager.h"
#include "engine/runtime/Waits.h"
#include "mission/MissionManager.h"
#include "progression/AchievementManager.h"
#include "progression/AchievementView.h"

namespace jyr::managers {

using model::AchievementType;

namespace {
// The kinds of the recount, in its order.
const std::vector<AchievementType> ALL_TYPES = {
    AchievementType::ScoreTurn,       AchievementType::ScoreMission,   AchievementType::ScoreTotal,
    AchievementType::MissionWon,      AchievementType::MissionPerfect, AchievementType::Qtes,
    AchievementType::CollectionBonus, AchievementType::CollectionItem, AchievementType::DailyReward,
    AchievementType::Videos,          AchievementType::Expert,         AchievementType::ExpertPlus,
    AchievementType::Buildings};
}  // namespace

// Returns true only on the call that brings the progress to its target, so a completed achievement
// is not announced again. With 3 saved and a target of 10, a value of 5 stores 5 and gives false,
// while 12 stores 10 and gives true.
bool AchievementManager::StoreProgress(const model::Achievement& achievement, int value) {
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    if (profile == nullptr) return false;
    int saved = GetSavedProgress(achievement.id);
    const int target = GetTarget(achievement);
    if (achievement.type == AchievementType::DailyReward && saved != -1 && saved != target) {
        // The progress follows the day number, which starts again at 1 after a missed day.
        profile->UpdateSavedAchievement(achievement.id, value);
        // Lets progress fall back. With 5 saved and a target of 7, day 1 stores 1 and the check
        // below returns false. On day 7, saved keeps its old value, so the check passes and
        // completion is reported.
        if (value < target) saved = value;
    }
    // A saved value of -1 blocks storing altogether, and other progress never goes down.
    if (saved == -1 || saved == target || saved >= value) return false;
    profile->UpdateSavedAchievement(achievement.id, std::min(value, target));
    return value >= target;
}

// Takes the list by value because the coroutine still reads it after its waits, when the caller's
// list may be gone.
eng::Routine AchievementManager::CheckForAchievement(std::vector<AchievementType> types) {
    // NOTE: before the game's launch the data and texts the check reads are
    // not loaded; an event then (a video closed in the menus) checks nothing.
    if (!isLaunched) co_return;
    bool completed = false;
    for (const AchievementType type : types) {
        InitializeIfNeeded();
        // Buildings get -1, which is above no saved progress from -1 up, so this check never
        // completes them.
        const int value = type == AchievementType::Buildings ? -1 : GetValueToCheck(type);
        // A copy: a claim or another check may touch the list while a banner waits.
        for (const AchievementPtr& achievement : Achievements()) {
            if (achievement->type != type || !StoreProgress(*achievement, value)) continue;
            completed = true;
            if (views::AchievementView* view = achievementView.Get()) view->ShowEventPopup(*achievement);
            co_await eng::WaitForSeconds(BANNER_SECONDS);
            // Fetched again because the view may have gone during the wait.
            if (views::AchievementView* view = achievementView.Get()) view->EventPopupOff();
            co_await eng::WaitForSeconds(BANNER_GAP_SECONDS);
            if (TrackingManager* tracking = trackingManager()) {
                tracking->UpdateUnlocked_achievements();
                if (type == AchievementType::Expert) tracking->UpdateLevel(true);
                if (type == AchievementType::ExpertPlus) tracking->UpdateLevel_plus(true);
            }
        }
    }
    BackendManager* backend = backendManager();
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    // Sent once after all banners, whether or not anything was completed.
    if (backend != nullptr && profile != nullptr) backend->SetGameData(profile->GetGameFromProfilPlayer());
    const bool listHasExpert = std::find(types.begin(), types.end(), AchievementType::Expert) != types.end();
    // A completion may advance the expert kinds, so they get a check of their own. That list
    // contains Expert, which keeps the follow-up from starting another one.
    if (completed && !listHasExpert) {
        if (GlobalManager* registry = globalManager()) {
            (void)registry->StartCoroutine(CheckForAchievement({AchievementType::Expert, AchievementType::ExpertPlus}));
        }
    }
}

// The recount is started first; the badge update then waits for as long as isChecking is set.
void AchievementManager::CheckCompletedAchievement() {
    completedAchievements = 0;
    if (!isLaunched) return;
    GlobalManager* registry = globalManager();
    if (registry == nullptr) return;
    (void)registry->StartCoroutine(RecountCompleted());
    (void)registry->StartCoroutine(UpdatePastilleValue());
}

eng::Routine AchievementManager::RecountCompleted() {
    // Nothing suspends between setting and clearing this flag, so no other coroutine runs in the
    // middle of the count.
    isChecking = true;
    for (const AchievementType type : ALL_TYPES) {
        InitializeIfNeeded();
        for (const AchievementPtr& achievement : Achievements()) {
            if (achievement->type != type) continue;
            // Adds to the total without resetting it; CheckCompletedAchievement sets it to zero
            // beforehand.
            if (GetSavedProgress(achievement->id) >= GetTarget(*achievement)) ++completedAchievements;
        }
    }
    isChecking = false;
    co_await eng::WaitForNextFrame();
}

eng::Routine AchievementManager::UpdatePastilleValue() {
    while (isChecking) co_await eng::WaitForEndOfFrame();
    views::AchievementView* view = achievementView.Get();
    if (MissionManager* missions = missionManager()) {
        // Without a view the button is null, but the count is still passed on.
        missions->SetPastilleSceneObject(view != nullptr ? view->AchievementButtonObject() : nullptr,
                                         completedAchievements);
    }
}

}  // namespace jyr::managers
