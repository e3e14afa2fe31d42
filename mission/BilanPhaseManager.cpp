/*
 * Runs the results phase of a mission, from the closing score rows to the hand-over to the rewards
 * phase. InitData comes first: it fetches the mission, connects the results screen's buttons and
 * sound requests, and loads the titles. LaunchBilan then takes over the turns, fills the popup,
 * collects the ids of what was played and starts the AddElement coroutine, which adds the rows and
 * builds currentScore. FinishPhase, reached from the map button, passes that score and those ids
 * on. The screen and the other managers are looked up at each use and may be absent, so each
 * result is tested.
 */
#include "mission/BilanPhaseManager.h"

#include <utility>

#include "core/managers/GlobalManager.h"
#include "core/managers/SoundManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/object/WhileAlive.h"
#include "mission/DeckPhaseTexts.h"
#include "mission/MissionGameManager.h"
#include "mission/RewardsPhaseManager.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/ResultsScreens.h"
#include "progression/TournamentManager.h"

namespace jyr::managers {

using model::LocMarevoConsts;

namespace {

// Works on its own copy and changes only the content, so the other fields of the text stay as they
// were.
views::LocString UpperCased(views::LocString text) {
    text.content = UpperCaseText(text.content);
    return text;
}

}  // namespace

ResultsScreens* BilanPhaseManager::screens() const { return GetMissionLinks().resultsScreens; }

// A missing tournament manager counts as not being in a tournament.
bool BilanPhaseManager::IsInTournament() const {
    TournamentManager* tournament = tournamentManager();
    return tournament != nullptr && tournament->IsInTournamentMode();
}

// Resets the phase and must run before LaunchBilan, which relies on the mission and the titles set
// here. The lists are replaced, not emptied, so a holder of an earlier list keeps its contents. If
// there is no game manager, the previous mission stays in place.
void BilanPhaseManager::InitData() {
    if (MissionGameManager* game = missionGameManager()) mission = game->GetMission();
    maxTurnNumber = 0;
    currentScore = 0;
    selectedItemCardsPlayed = model::NewList<std::string>();
    bonusCardsPlayed = model::NewList<std::string>();
    qtesFailurePlayed = model::NewList<std::string>();
    qtesSuccesPlayed = model::NewList<std::string>();
    combosPlayed = model::NewList<std::string>();
    if (ResultsScreens* results = screens()) Subscribe(*results);
    Localize();
}

// Each handler is removed before it is added, because InitData may run again on the same screen
// and one click would otherwise be handled twice. The sound callbacks below are plain assignments,
// so a new one simply replaces the old.
void BilanPhaseManager::Subscribe(ResultsScreens& results) {
    results.OnClickOnMapButton.Remove(this, &BilanPhaseManager::FinishPhase);
    results.OnClickOnMapButton.Add(this, &BilanPhaseManager::FinishPhase);
    results.OnClickOnSearch.Remove(this, &BilanPhaseManager::OpenDetailledView);
    results.OnClickOnSearch.Add(this, &BilanPhaseManager::OpenDetailledView);
    results.OnClickOnClose.Remove(this, &BilanPhaseManager::CloseDetailledView);
    results.OnClickOnClose.Add(this, &BilanPhaseManager::CloseDetailledView);
    results.OnClickOnPrint.Remove(this, &BilanPhaseManager::PrintScreen);
    results.OnClickOnPrint.Add(this, &BilanPhaseManager::PrintScreen);

    // The sound requests go to whichever sound manager the registry holds when they come.
    results.PlayMusic = eng::WhileAlive(*this, [this](Sounds id, bool fadeIn, bool loop) {
        if (SoundManager* sound = soundManager()) sound->Play(id, fadeIn, loop);
    });
    results.PlayFX = eng::WhileAlive(*this, [this](Sounds id, bool loop) {
        if (SoundManager* sound = soundManager()) sound->PlayFX(id, loop);
    });
    results.PlayFXDelayed = eng::WhileAlive(*this, [this](Sounds id, float delay, bool loop) {
        if (SoundManager* sound = soundManager()) sound->PlayFXDelayed(id, delay, loop);
    });
    results.FadeOut = eng::WhileAlive(*this, [this](Sounds id, bool stop) {
        if (SoundManager* sound = soundManager()) sound->InitFadeOut(id, stop);
    });
    results.AdjustPitch = eng::WhileAlive(*this, [this](Sounds id, float pitch) {
        if (SoundManager* sound = soundManager()) sound->AdjustPitch(id, pitch);
    });
    results.ExpandedPlayFX = eng::WhileAlive(*this, [this](Sounds id, bool loop) {
        if (SoundManager* sound = soundManager()) sound->PlayFX(id, loop);
    });
    results.OnStopGaugeAnimation = eng::WhileAlive(*this, [this] { SkipAddTurnAnimation(); });
}

// Without a localisation manager the earlier texts are kept. The turn label has to be loaded
// before InitExpandedLocalisation, which receives it already in upper case.
void BilanPhaseManager::Localize() {
    LocalisationManager* localisation = localisationManager();
    if (localisation == nullptr) return;
    loc_victory = UpperCased(localisation->GetUIGameLoc_Value(LocMarevoConsts::Loc_Bilan::VICTORY));
    loc_failed = UpperCased(localisation->GetUIGameLoc_Value(LocMarevoConsts::Loc_Bilan::FAILED));
    loc_turn = UpperCased(localisation->GetUIGameLoc_Value(LocMarevoConsts::Loc_Bilan::TURN));
    loc_extraPoint = UpperCased(localisation->GetUIGameLoc_Value(LocMarevoConsts::Loc_Bilan::EXTRA_POINT));
    if (ResultsScreens* results = screens()) {
        results->InitExpandedLocalisation(
            localisation->GetUIGameLoc_Value(LocMarevoConsts::Loc_Card::FRONT_HEADER_CARACTERISTICS),
            localisation->GetUIGameLoc_Value(LocMarevoConsts::Loc_Card::BACK_HEADER_MORE_INFORMATION), loc_turn);
        results->InitLocalisation();
    }
}

// Prepares the popup, resets the state of the previous results and starts adding rows. The
// caller's turns are moved out and its list is left empty.
void BilanPhaseManager::LaunchBilan(std::vector<DetailledTurn>& turns, const ExtraPoint& extraPoints, bool isVictory,
                                    const views::LocString& feedback) {
    ResultsScreens* results = screens();
    if (results != nullptr) {
        results->SetIsUnlocked(false);
        results->SetVisibilityBilanPopup(true);
        results->SetStateVictoryBilanPopup(isVictory);
        // The Next button starts disabled, as rows and score are still to come.
        results->SetInteractabilityNextButton(false);
        results->SetVisibilityExpandedBilanPopup(false);
        // The stars run only for a won mission.
        results->SetActiveParticles(isVictory);
    }

    detailledTurns = std::move(turns);
    // A moved-from vector may hold anything valid, so it is cleared to guarantee the caller an
    // empty list.
    turns.clear();
    victory = isVictory;
    loc_profile = feedback;
    // Counted now because AddTurnToPopup removes the turns one by one; the detail page still needs
    // the total later.
    maxTurnCount = static_cast<int>(detailledTurns.size());
    extraPoint = extraPoints;
    // These two flags open the phase again: the extra points row is due once, and FinishPhase will
    // accept one click.
    isExtraPointShown = false;
    isWaitingForNext = true;
    currentScore = 0;

    const views::LocString& title = victory ? loc_victory : loc_failed;
    // A tournament mission shows no step markers.
    model::List<int> steps = model::NewList<int>();
    if (mission && !IsInTournament()) {
        *steps = {mission->thresholdRewards1, mission->thresholdRewards2, mission->thresholdRewards3};
    }
    std::vector<RewardType> rewardsType;
    if (RewardsPhaseManager* rewards = rewardsPhaseManager()) rewardsType = rewards->GetAllRewardsType(mission);
    // In a tournament, or without a mission, the step list is empty but not null. Without a
    // mission the gauge maximum is 0.
    if (results != nullptr) results->InitPopup(title, rewardsType, steps, mission ? mission->maxValueGauge : 0);
    SetVisibilityBackground(true);

    // The ids must be collected before the coroutine starts, since every row it adds erases a turn
    // from detailledTurns.
    FillPlayedIds();
    if (GlobalManager* registry = globalManager()) registry->StartCoroutine(AddElement());
}

void BilanPhaseManager::FillPlayedIds() {
    selectedItemCardsPlayed = GetAllSelectedPlayedItemCards();
    bonusCardsPlayed = GetAllPlayedBonusCards();
    qtesFailurePlayed = GetAllPlayedQtes(detailledTurns, false);
    qtesSuccesPlayed = GetAllPlayedQtes(detailledTurns, true);
    combosPlayed = GetAllPlayedCombos(detailledTurns);
}

// Hiding clears all the location backgrounds. Showing uses the id of the profile's selected
// location and falls back to "Temp" when the screen reports that it has no background for it; with
// no location selected, the id tried is empty.
void BilanPhaseManager::SetVisibilityBackground(bool visibility) {
    ResultsScreens* results = screens();
    if (results == nullptr) return;
    if (!visibility) {
        results->HideAllLocationsBackground();
        return;
    }
    std::string locationId;
    if (MissionGameManager* game = missionGameManager()) {
        const ProfilTraveller profil = game->GetCurrentProfil();
        if (profil.selectedLocation) locationId = profil.selectedLocation->id;
    }
    if (!results->ShowLocationBackground(locationId)) results->ShowLocationBackground("Temp");
}

// Acts once per launch: the flag is cleared on entry, so a second click does nothing until
// LaunchBilan sets it again.
void BilanPhaseManager::FinishPhase() {
    if (!isWaitingForNext) return;
    isWaitingForNext = false;
    if (ResultsScreens* results = screens()) {
        results->HideAllLocationsBackground();
        results->SetActiveParticles(false);
        results->SetVisibilityBilanPopup(false);
    }
    RewardsPhaseManager* rewards = rewardsPhaseManager();
    // The rewards phase is reset before LaunchPhase gives it the new results; the other order
    // would reset it after they arrived.
    if (rewards != nullptr) rewards->InitData();
    if (SoundManager* sound = soundManager()) sound->Stop(Sounds::musicGameplay, true);
    if (rewards != nullptr) {
        // The rewards phase takes copies, so the next mission's lists start on their own.
        const auto items = [](const model::List<std::string>& ids) { return ids ? *ids : std::vector<std::string>{}; };
        // currentScore is the sum built by the rows, so the reward count and the score passed on
        // agree. A null list is passed as an empty one.
        rewards->LaunchPhase(GetNumberRewards(currentScore), items(selectedItemCardsPlayed), victory, currentScore,
                             items(bonusCardsPlayed), items(combosPlayed), items(qtesFailurePlayed),
                             items(qtesSuccesPlayed));
    }
}

}  // namespace jyr::managers
