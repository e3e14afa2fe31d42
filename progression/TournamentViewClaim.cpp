// The tournament manager's claim of a finished tournament's prizes.
#include "core/log/JLog.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "mission/RewardsPhaseManager.h"
#include "progression/TournamentManager.h"
#include "progression/TournamentPopupView.h"
#include "progression/TournamentSelectionPopupView.h"

namespace jyr::managers {

// Ends the tournament popup's hold on the shared close button before the rewards phase starts, so
// a close click there no longer leads back to the selection list. The popup is only hidden:
// currentTournament and currentRank stay set, and ShowRewardsPopup reads both.
void TournamentManager::OpenRewardsPopup() {
    if (views::TournamentSelectionPopupView* list = tournamentSelectionPopupView.Get()) {
        list->SetActiveOverlay(false);
        list->OnClickOnClose.Remove(this, &TournamentManager::ClosePopupTournament);
    }
    if (views::TournamentPopupView* popup = tournamentPopupView.Get()) popup->SetVisibility(false);
    ShowRewardsPopup();
}

void TournamentManager::ShowRewardsPopup() {
    // Rankings fetched before the results were published may not hold the
    // final places: the player claims from fresh data instead.
    if (!currentTournament || !IsDatePassedDateLastUpdate(currentTournament->pub_date.value_or(""))) {
        ShowObsoletePopup();
        return;
    }
    const std::string tournamentID = currentTournament->id.value_or("");
    if (PlayerProfilBackupManager* profile = playerProfilBackupManager()) {
        profile->UpdateSavedRewardsClaimedForTournament(tournamentID, true);
    }
    // A player without a rank or a position passes a null position, for which GetRewards returns
    // an empty list.
    auto prizes = model::NewList<RewardPtr>();
    *prizes = GetRewards(currentRank ? currentRank->position : nullptr, currentTournament->rewards);
    RewardsPhaseManager* rewards = rewardsPhaseManager();
    if (rewards == nullptr) return;
    // Removed before added, so that a repeated claim leaves CloseRewardsPopup bound once and the
    // popup is composed once when the phase ends.
    rewards->OnEndPhase.Remove(this, &TournamentManager::CloseRewardsPopup);
    rewards->OnEndPhase.Add(this, &TournamentManager::CloseRewardsPopup);
    rewards->LaunchPhase_Special(prizes);
}

void TournamentManager::CloseRewardsPopup() {
    if (RewardsPhaseManager* rewards = rewardsPhaseManager()) {
        rewards->OnEndPhase.Remove(this, &TournamentManager::CloseRewardsPopup);
    }
    utils::JLog::Error(*this, "CLose popup");
    // value_or returns a separate string, so the id stays valid while ShowPopupTournament replaces
    // currentTournament. Composing the popup again also reads the claimed mark afresh, which
    // decides whether the next button still opens the rewards.
    ShowPopupTournament(currentTournament ? currentTournament->id.value_or("") : std::string());
}

}  // namespace jyr::managers
