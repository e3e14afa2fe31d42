/*
 * Pays out a finished mission, or rewards given outside one, and lets the player turn the reward
 * cards over. LaunchPhase chooses between tournament, victory and failure; only a victory opens
 * the screen, and the others save and end at once. Cards waiting to be turned stand in
 * cardsToCliked: ClickOnReward empties it, which unlocks the close button, and ClickOnValidate
 * ends the phase. isSpecialPhase tells ClickOnValidate which kind of pay-out is open. InitData
 * must run before each mission's pay-out, because the reward lists are appended to.
 */
#include "mission/RewardsPhaseManager.h"

#include <algorithm>

#include "core/managers/GlobalManager.h"
#include "core/managers/SoundManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/TrackingManager.h"
#include "mission/BusinessHourManager.h"
#include "mission/CardManager.h"
#include "mission/MissionGameManager.h"
#include "mission/TutorialHooks.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/RewardsScreens.h"
#include "progression/AchievementManager.h"
#include "progression/TournamentManager.h"

namespace jyr::managers {

using model::AchievementType;
using model::LocMarevoConsts;

RewardsScreen* RewardsPhaseManager::missionRewardsView() const { return GetMissionLinks().rewardsScreen; }

// Without a tournament manager the mission counts as a normal one.
bool RewardsPhaseManager::IsInTournamentMission() const {
    TournamentManager* tournament = tournamentManager();
    return tournament != nullptr && tournament->IsInTournamentMode();
}

// --- Set-up -----------------------------------------------------------------------------

void RewardsPhaseManager::InitData() {
    if (MissionGameManager* game = missionGameManager()) mission = game->currentMission;
    // AddFirstTimeItemCards only appends, so entries left from an earlier mission would be saved
    // and awaited again.
    rewards_itemCard.clear();
    rewards_bonusCard.clear();
    rewards_rewardCard.clear();
    rewards_qteFailed.clear();
    rewards_qteSucced.clear();
    cardsToCliked.clear();
    missionBonusCardsUsed.clear();
    missionNbRewardsObtain = 0;
    cumul_businessHourObtained = 0;

    if (RewardsScreen* screen = missionRewardsView()) {
        // Removed before being added: InitData runs again for later missions, and a doubled
        // handler would treat one click as two.
        screen->OnClickOnReward.Remove(this, &RewardsPhaseManager::ClickOnReward);
        screen->OnClickOnReward.Add(this, &RewardsPhaseManager::ClickOnReward);
        screen->OnClickOnPreviousButton.Remove(this, &RewardsPhaseManager::ClickOnPreviousButton);
        screen->OnClickOnPreviousButton.Add(this, &RewardsPhaseManager::ClickOnPreviousButton);
        screen->OnClickOnNextButton.Remove(this, &RewardsPhaseManager::ClickOnNextButton);
        screen->OnClickOnNextButton.Add(this, &RewardsPhaseManager::ClickOnNextButton);
        screen->OnClickOnValidateButton.Remove(this, &RewardsPhaseManager::ClickOnValidate);
        screen->OnClickOnValidateButton.Add(this, &RewardsPhaseManager::ClickOnValidate);
    }
    Localize();
}

void RewardsPhaseManager::Localize() {
    RewardsScreen* screen = missionRewardsView();
    LocalisationManager* loc = localisationManager();
    // Both are needed; if either is missing the screen keeps the texts it has.
    if (screen == nullptr || loc == nullptr) return;
    using LocCard = LocMarevoConsts::Loc_Card;
    screen->InitLocalisation(loc->GetUIGameLoc_Value(LocCard::FRONT_HEADER_CARACTERISTICS),
                             loc->GetUIGameLoc_Value(LocCard::BACK_HEADER_MORE_INFORMATION),
                             loc->GetUIGameLoc_Value(LocCard::BONUS), loc->GetUIGameLoc_Value(LocCard::EXTRA_ENERGY));
}

// --- A mission's pay-out ------------------------------------------------------------------

void RewardsPhaseManager::LaunchPhase(int nbRewardsObtain, const Strings& selectedItemCardsPlayed, bool missionVictory,
                                      int missionScore, const Strings& bonusCardsUsed, const Strings& combosPlayed,
                                      const Strings& qtesFailed, const Strings& qtesSuccess) {
    // Kept in members because the pay-out methods read them from there instead of taking them as
    // parameters.
    missionNbRewardsObtain = nbRewardsObtain;
    missionBonusCardsUsed = bonusCardsUsed;
    missionCombosPlayed = combosPlayed;
    rewards_qteFailed = qtesFailed;
    rewards_qteSucced = qtesSuccess;

    if (SoundManager* sound = soundManager()) {
        sound->Play(Sounds::musicDiorama, false, true);
        sound->Play(Sounds::musicMenu, true, true);
        sound->AdjustVolume(Sounds::musicDiorama, 0.0f);
    }

    // Tested before the victory, so a mission won in a tournament opens no reward cards.
    if (IsInTournamentMission()) {
        PayOutTournament(missionVictory, missionScore);
    } else if (missionVictory) {
        PayOutVictory(selectedItemCardsPlayed);
    } else {
        if (PlayerProfilBackupManager* profile = playerProfilBackupManager()) {
            // A failed mission still saves its score, the bonus cards it used and its quiz
            // results. The combos are not passed on.
            profile->UpdateAllDataModifyDuringFailedMission(
                mission ? mission->id : "", missionScore, missionBonusCardsUsed, rewards_qteFailed, rewards_qteSucced);
        }
        EndPhase();
    }
}

// A lost tournament mission counts for nothing but is still reported: 4200 points are sent as 0
// and its combos are dropped. The bonus cards used and the quiz results are saved either way.
void RewardsPhaseManager::PayOutTournament(bool missionVictory, int missionScore) {
    int score = missionScore;
    if (!missionVictory) {
        missionCombosPlayed.clear();
        score = 0;
    }
    if (PlayerProfilBackupManager* profile = playerProfilBackupManager()) {
        profile->UpdateAllDataModifyDuringTournament(missionBonusCardsUsed, rewards_qteFailed, rewards_qteSucced,
                                                     missionCombosPlayed);
    }
    TournamentManager* tournament = tournamentManager();
    const auto& upload = GetMissionLinks().uploadTournamentScore;
    // The upload is an optional link. The phase ends whether it is set or not, and no result of it
    // is read here.
    if (tournament != nullptr && upload) {
        upload(tournament->GetCurrentTournament_ID(), tournament->GetCurrentMission_IDInBackend(), score);
    }
    EndPhase();
}

void RewardsPhaseManager::OpenScreen() {
    if (RewardsScreen* screen = missionRewardsView()) {
        screen->SetVisibilityRewardsInstantly(true);
        screen->SetVisibilityRewards(true);
        // Stays locked until ClickOnReward has seen the last waiting card.
        screen->SetInteractibilityCloseButton(false);
        screen->Init();
    }
}

// The order matters: the rewards are collected first, then saved in one call, and only then does
// the phase wait for the player. If no card is waiting, the screen is hidden again and the phase
// ends by itself.
void RewardsPhaseManager::PayOutVictory(const Strings& selectedItemCardsPlayed) {
    OpenScreen();
    AddFirstTimeItemCards(selectedItemCardsPlayed);
    // Each star opens the reward list of the same number.
    if (mission) {
        // The tests add up instead of excluding each other: 2 rewards obtained open reward1 and
        // reward2, and 0 opens none.
        if (missionNbRewardsObtain >= 1) DetermineRewards(mission->reward1);
        if (missionNbRewardsObtain >= 2) DetermineRewards(mission->reward2);
        if (missionNbRewardsObtain >= 3) DetermineRewards(mission->reward3);
    }

    // Everything earned is in the profile before a card is turned over:
    // turning the cards only reveals it.
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    if (profile != nullptr) {
        // The mission's own result was saved by the results phase.
        profile->UpdateAllDataModifyDuringMission("", false, 0, 0, rewards_itemCard, missionBonusCardsUsed,
                                                  rewards_bonusCard, rewards_itemCard, rewards_qteFailed,
                                                  rewards_qteSucced, missionCombosPlayed, cumul_businessHourObtained);
        DataManager* data = dataManager();
        // Comes after the save. Without game data or a current mission the id passed is empty.
        profile->AuthorizeMission(data != nullptr && mission ? data->GetNextOrdonnedMission(mission->id) : "");
    }

    // With cards to turn, the phase stays open after this return; ClickOnValidate ends it.
    if (!cardsToCliked.empty()) {
        RaiseTutorialHook(&TutorialManager::OnRewardPhaseBegin, tutorialManager());
        return;
    }
    if (RewardsScreen* screen = missionRewardsView()) screen->SetVisibilityRewardsInstantly(false);
    EndPhase();
}

// Must run before the profile is saved: it asks the profile which cards are played well for the
// first time, and the save then hands over these same ids.
void RewardsPhaseManager::AddFirstTimeItemCards(const Strings& selectedItemCardsPlayed) {
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    CardManager* cards = cardManager();
    if (profile == nullptr || cards == nullptr) return;
    LocalisationManager* loc = localisationManager();
    for (const std::string& id : selectedItemCardsPlayed) {
        if (!profile->IsItemCardFirstTimeWellPlayed(id)) continue;
        std::shared_ptr<model::ItemCard> card = cards->GetItemCard(id, true);
        // A card that cannot be found is left out of all the lists, so the player is not kept
        // waiting for a card that the screen does not show.
        if (!card) continue;
        const views::LocString title =
            loc ? loc->GetCardsLoc_Value(id, LocMarevoConsts::Loc_Item_Card::Name) : views::LocString();
        rewards_itemCard.push_back(id);
        // The id waits here for its click; the close button opens only when every id is gone.
        cardsToCliked.push_back(id);
        if (RewardsScreen* screen = missionRewardsView()) screen->AddItemCard(card, title);
    }
}

// --- A reward popup outside a mission -----------------------------------------------------

void RewardsPhaseManager::LaunchPhase_Special(const Rewards& rewards) {
    // Only the state that this kind of pay-out uses is reset; the lists of a mission are left as
    // they are.
    cardsToCliked.clear();
    rewards_bonusCard.clear();
    isSpecialPhase = true;
    cumul_businessHourObtained = 0;
    OpenScreen();
    DetermineRewards(rewards);
    // The flag stays set while cards are waiting, so that ClickOnValidate takes the special path.
    if (!cardsToCliked.empty()) return;
    if (RewardsScreen* screen = missionRewardsView()) screen->SetVisibilityRewardsInstantly(false);
    EndPhaseRewards();
    isSpecialPhase = false;
}

// --- The player ---------------------------------------------------------------------------

void RewardsPhaseManager::ClickOnReward(const std::string& id) {
    // With a and b waiting, a click on a leaves b, a second click on a is ignored, and a click on
    // b empties the list and unlocks the close button.
    const auto pending = std::find(cardsToCliked.begin(), cardsToCliked.end(), id);
    // A card already counted: the overlay turns every card over, seen or not.
    if (pending == cardsToCliked.end()) return;
    if (SoundManager* sound = soundManager()) {
        sound->PlayFX(Sounds::cardFlip, false);
        sound->PlayFX(Sounds::rewardStars, false);
    }
    cardsToCliked.erase(pending);
    if (!cardsToCliked.empty()) return;

    if (RewardsScreen* screen = missionRewardsView()) screen->SetInteractibilityCloseButton(true);
    if (!IsInTournamentMission()) RaiseTutorialHook(&TutorialManager::OnAllRewardsShown, tutorialManager());
    // Runs once all the cards are turned, so achievements for collections are checked after the
    // reveal.
    StartAchievementCheck({AchievementType::CollectionBonus, AchievementType::CollectionItem});
}

// Closes both kinds of pay-out. A mission's rewards are already in the profile, so only the phase
// is ended; special rewards are saved here, when the player confirms.
void RewardsPhaseManager::ClickOnValidate() {
    if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::clic, false);
    if (RewardsScreen* screen = missionRewardsView()) screen->SetVisibilityRewards(false);
    if (!isSpecialPhase) {
        EndPhase();
        return;
    }
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    if (profile != nullptr) profile->UpdateAllDataAfterRewards(cumul_businessHourObtained, rewards_bonusCard);
    if (BusinessHourManager* hours = businessHourManager()) {
        if (profile != nullptr) {
            // Read back after the save and set with Replace, so the view takes the saved total
            // instead of adding the gain to what it shows.
            hours->SetCurrentBusinessHourView(profile->GetSavedBusinessHour(), OperationType::Replace);
        }
        if (cumul_businessHourObtained > 0) hours->UpdateBusinessHour();
    }
    EndPhaseRewards();
    isSpecialPhase = false;
}

// --- Ending -------------------------------------------------------------------------------

void RewardsPhaseManager::StartAchievementCheck(std::vector<AchievementType> types) {
    AchievementManager* achievements = achievementManager();
    GlobalManager* registry = globalManager();
    if (achievements != nullptr && registry != nullptr) {
        // The check runs as a coroutine, so the caller goes on without waiting for its result.
        registry->StartCoroutine(achievements->CheckForAchievement(std::move(types)));
    }
}

// The ending shared by missions and special rewards. Tournaments skip the achievements and the
// tracking data, but the game record goes up for them too.
void RewardsPhaseManager::EndPhaseRewards() {
    if (RewardsScreen* screen = missionRewardsView()) screen->HideConsigne();
    const MissionLinks& links = GetMissionLinks();
    if (!IsInTournamentMission()) {
        StartAchievementCheck({AchievementType::DailyReward});
        if (AchievementManager* achievements = achievementManager()) achievements->CheckCompletedAchievement();
        if (TrackingManager* tracking = trackingManager()) {
            PlayerProfilBackupManager* profile = playerProfilBackupManager();
            // Without a profile or a list, the number of unlocked cards is sent as 0.
            PlayerProfilBackupManager::SavedList owned =
                profile ? profile->GetSavedDataByState(SavedDataType::Item, 1, false) : nullptr;
            tracking->UpdateUnlocked_cards(owned ? static_cast<int>(owned->size()) : 0);
        }
        if (links.sendTrackingData) links.sendTrackingData();
    }
    // The whole profile goes up as the service's game record.
    if (links.uploadGameRecord) links.uploadGameRecord();
    // Raised last, after the tracking and upload calls have been made.
    if (!OnEndPhase.IsEmpty()) OnEndPhase.Invoke();
}

// Ends the mission after OnEndPhase has been raised. Special rewards call EndPhaseRewards
// directly, so that closing them ends no mission.
void RewardsPhaseManager::EndPhase() {
    EndPhaseRewards();
    if (MissionGameManager* game = missionGameManager()) game->EndMission();
}

}  // namespace jyr::managers
