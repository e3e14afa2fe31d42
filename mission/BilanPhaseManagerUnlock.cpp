/*
 * Runs the last step of the results screen: UnlockPhase detaches itself from the animation event,
 * saves and reports a mission played outside a tournament, then gives the buttons back to the
 * player. GetNumberRewards turns the score into stars and also refreshes the mission member, which
 * UnlockPhase reads straight after for the mission id, so that order matters. Managers are fetched
 * when needed, and the steps of a null one are skipped.
 */
#include "core/managers/GlobalManager.h"
#include "core/managers/SoundManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/TrackingManager.h"
#include "mission/BilanPhaseManager.h"
#include "mission/MissionGameManager.h"
#include "mission/TutorialHooks.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/ResultsScreens.h"
#include "progression/AchievementManager.h"

namespace jyr::managers {

// The count stops at the first threshold above the score, so the thresholds must be in rising
// order. With 100, 200 and 300, a score of 250 gives 2 and a score of exactly 300 gives 3.
int BilanPhaseManager::GetNumberRewards(int score) {
    if (MissionGameManager* game = missionGameManager()) mission = game->GetMission();
    if (!mission) return 0;
    int reached = 0;
    for (int threshold : {mission->thresholdRewards1, mission->thresholdRewards2, mission->thresholdRewards3}) {
        if (threshold > score) break;
        ++reached;
    }
    return reached;
}

void BilanPhaseManager::UnlockPhase() {
    ResultsScreens* results = screens();
    if (results != nullptr) results->SetIsUnlocked(true);
    // The score beep goes back to its normal pitch after the gauge.
    if (SoundManager* sound = soundManager()) sound->AdjustPitch(Sounds::scoreBip, 1.0f);
    if (results != nullptr) results->OnEndAnimation.Remove(this, &BilanPhaseManager::UnlockPhase);

    if (!IsInTournament()) {
        const int stars = GetNumberRewards(currentScore);
        const std::string missionId = mission ? mission->id : std::string();
        PlayerProfilBackupManager* profile = playerProfilBackupManager();
        if (profile != nullptr) profile->UpdateSavedMission(missionId, victory, currentScore, stars);
        if (TrackingManager* tracking = trackingManager()) {
            // The tracking record is taken from the saved mission, so the profile update above has
            // to come first.
            if (profile != nullptr) tracking->UpdateMission(profile->GetSavedMission(missionId), 0);
            if (victory) {
                tracking->UpdateCompleted_attempts();
                // More than 2 stars means that all three thresholds were reached.
                if (stars > 2) tracking->UpdatePerfect_missions();
            } else {
                tracking->UpdateFailed_attempts();
            }
        }
        GlobalManager* registry = globalManager();
        if (AchievementManager* achievements = achievementManager(); achievements != nullptr && registry != nullptr) {
            registry->StartCoroutine(achievements->CheckForAchievement(
                {model::AchievementType::ScoreMission, model::AchievementType::ScoreTotal,
                 model::AchievementType::MissionWon, model::AchievementType::MissionPerfect}));
        }
    }

    if (results != nullptr) {
        results->SetInteractabilityNextButton(true);
        results->SetInteractabilityAllTurnElement(true);
    }
    RaiseTutorialHook(&TutorialManager::OnDebriefingShown, tutorialManager());
}

}  // namespace jyr::managers
