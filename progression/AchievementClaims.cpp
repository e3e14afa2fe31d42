/*
 * Pays out a completed achievement once the device proves to be online. ClaimReward starts the
 * connectivity probe as a coroutine, OnConnectivityAnswer weighs the saved progress against the
 * target, and ClaimAchivement marks the profile, updates the tracking and launches the rewards
 * phase. The saved progress is the state that stops a repeated claim from paying again. The caller
 * hears the result through the outcome callback, which may be empty.
 */
#include "backend/BackendManager.h"
#include "backend/MarevoServices.h"
#include "backend/wire/records/Profile.h"
#include "core/managers/GlobalManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/TrackingManager.h"
#include "engine/object/WhileAlive.h"
#include "engine/runtime/Console.h"
#include "mission/PlayerManager.h"
#include "mission/RewardsPhaseManager.h"
#include "progression/AchievementManager.h"
#include "progression/AchievementView.h"

namespace jyr::managers {

using model::AchievementType;

namespace {
bool IsExpert(const model::Achievement& achievement) {
    return achievement.type == AchievementType::Expert || achievement.type == AchievementType::ExpertPlus;
}
}  // namespace

// The answer comes later, so the lambda holds its own copies of the achievement pointer and the
// outcome instead of the references passed in.
void AchievementManager::ClaimReward(const AchievementPtr& achievement, ClaimOutcome outcome) {
    BackendManager* backend = backendManager();
    Assets::Scripts::Backend::MarevoServices* facade = backend != nullptr ? backend->Services() : nullptr;
    GlobalManager* registry = globalManager();
    // Without one of these the probe cannot start, so the outcome hears false at once and the
    // caller is not left waiting for an answer.
    if (!achievement || facade == nullptr || registry == nullptr) {
        if (outcome) outcome(false);
        return;
    }
    (void)registry->StartCoroutine(facade->checkInternetConnection(eng::WhileAlive(
        *this, [this, achievement, outcome](bool online) { OnConnectivityAnswer(achievement, outcome, online); })));
}

void AchievementManager::OnConnectivityAnswer(const AchievementPtr& achievement, const ClaimOutcome& outcome,
                                              bool online) {
    if (!online) {
        eng::Console::Info("Connectivity Available else::::False");
        if (outcome) outcome(false);
        return;
    }
    eng::Console::Info("Connectivity Available ::::True");
    // NOTE: a second tap before the first answer starts a second probe; only
    // the first answer may claim, or the rewards would be paid twice.
    const int saved = GetSavedProgress(achievement->id);
    // A claimed achievement reads -1 and answers true, so the row's button is disabled without a
    // second payment. A saved 3 against a target of 5 answers false, while 5 against 5 goes on to
    // the claim.
    if (saved == -1 || saved < GetTarget(*achievement)) {
        if (outcome) outcome(saved == -1);
        return;
    }
    bool claimed = false;
    if (IsExpert(*achievement)) {
        PlayerManager* players = playerManager();
        const bool validated = players != nullptr && players->player && players->player->validated;
        // NOTE: the service decides who is a validated travel agent: an account
        // it has not validated gets neither the certificate nor its popup.
        if (validated) {
            if (views::AchievementView* view = achievementView.Get()) view->ShowCertiPopup(true);
            ClaimAchivement(achievement);
            claimed = true;
            if (BackendManager* backend = backendManager()) {
                // Only the two expert kinds get this far, so whatever is not Expert is ExpertPlus.
                backend->SetCertificate(achievement->type == AchievementType::Expert ? CertificateType::Default
                                                                                     : CertificateType::Plus);
            }
        }
    } else {
        ClaimAchivement(achievement);
        claimed = true;
    }
    if (outcome) outcome(claimed);
}

void AchievementManager::ClaimAchivement(const AchievementPtr& achievement) {
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    if (!achievement || profile == nullptr) return;
    // Marked before the rewards start, because a later connectivity answer reads this saved state
    // to see that the claim is done.
    profile->UpdateSavedAchievementClaimed(achievement->id);
    if (TrackingManager* tracking = trackingManager()) {
        auto claimedList = profile->GetSavedAchievements(-1, false);
        tracking->UpdateClaimed_achievements(claimedList ? static_cast<int>(claimedList->size()) : 0);
    }
    if (!achievementRewards) achievementRewards = model::NewList<std::shared_ptr<model::Reward>>();
    // An achievement without a rewards list adds nothing, but the phase below is still launched.
    if (achievement->rewards) {
        achievementRewards->insert(achievementRewards->end(), achievement->rewards->begin(),
                                   achievement->rewards->end());
    }
    if (RewardsPhaseManager* rewards = rewardsPhaseManager()) rewards->LaunchPhase_Special(achievementRewards);
    achievementRewards->clear();
}

}  // namespace jyr::managers
