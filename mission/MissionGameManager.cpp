/*
 * Carries one mission from its paid start back to the mission list. The start is a chain of
 * events: StartMission checks and charges the cost, the end of the counter animation leads to
 * StartMission_SendData, and the upload success leads to MakeMission, which fills the traveller
 * and the panel and opens the quiz or the location choice. startPending and currentMission link
 * these steps, and a handler is removed before it is added so that it is registered once. While
 * the mission runs, the setters keep budget, score and satisfaction within bounds. EndMission
 * restores the map and the list first and leaves the final uploads to a delayed routine.
 */
#include "mission/MissionGameManager.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "backend/BackendManager.h"
#include "backend/DownloadDataView.h"
#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/Main.h"
#include "core/managers/SoundManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/TrackingManager.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/RectTransform.h"
#include "mission/BusinessHourManager.h"
#include "mission/Int32Math.h"
#include "mission/LocationPhaseManager.h"
#include "mission/MissionDevices.h"
#include "mission/MissionManager.h"
#include "mission/QTEPhaseManager.h"
#include "mission/TutorialHooks.h"
#include "mission/seams/BusinessHourScreen.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/MissionScreens.h"
#include "progression/AchievementManager.h"
#include "progression/CollectionManager.h"
#include "progression/TournamentManager.h"
#include "progression/TutorialManager.h"
#include "world/EnvironmentManager.h"
#include "world/ZoomMapManager.h"

namespace jyr::managers {

using model::LocMarevoConsts;
using utils::JLog;

namespace {

// The sum is made in 64 bits, so two large 32-bit values cannot overflow: 2147483647 plus 1 gives
// 2147483648 here. The result may be negative or too large for an int, so the callers must bound
// it before they store it.
std::int64_t Apply(std::int64_t old, int value, OperationType operation) {
    switch (operation) {
        case OperationType::Add: return old + value;
        case OperationType::Substract: return old - value;
        case OperationType::Replace: return value;
    }
    // An operation outside the three keeps the old value; the bounds still apply.
    return old;
}

}  // namespace

void MissionGameManager::InitData() { Localize(); }

void MissionGameManager::Localize() {
    MissionBoardScreens* boards = GetMissionLinks().missionBoards;
    LocalisationManager* loc = localisationManager();
    // The labels need both the screens and the texts. With either absent nothing is written, and
    // since no state is kept the method can be called again later.
    if (boards == nullptr || loc == nullptr) return;
    boards->InitLocalisation(loc->GetUIGameLoc_Value(LocMarevoConsts::Loc_PopupMission::TURN),
                             loc->GetUIGameLoc_Value(LocMarevoConsts::Loc_PopupMission::TURNS),
                             loc->GetUIGameLoc_Value(LocMarevoConsts::Loc_PopupMission::MISSION_PROFILE));
}

// --- Start ----------------------------------------------------------------------------

int MissionGameManager::CostOf(const model::Mission& mission) {
    TournamentManager* tournament = tournamentManager();
    if (tournament != nullptr && tournament->IsInTournamentMode()) {
        // 0 is a free mission; a negative cost falls back to the mission's.
        const int cost = tournament->GetCurrentTournament_MissionCost();
        // With a mission cost of 3, a tournament cost of 0 returns 0, while a tournament cost of
        // -1 falls through to 3.
        if (cost >= 0) return cost;
    }
    return mission.businessHourCost;
}

// This is the price in business hours, not the money held in currentBudget. It is worked out again
// at each call, so it follows the tournament mode of that moment, and it is 0 when no mission is
// set.
int MissionGameManager::GetCurrentMissionBudget() { return currentMission ? CostOf(*currentMission) : 0; }

// All the refusals come before the first change of state: an unknown mission, one without turns or
// one the player cannot afford returns with the current mission, the counter and the profile
// untouched. Keep new checks above the assignment of currentMission.
void MissionGameManager::StartMission(const std::string& missionId) {
    DataManager* data = dataManager();
    std::shared_ptr<model::Mission> mission = data ? data->GetMission(missionId) : nullptr;
    if (!mission) {
        JLog::Error(*this, "StartMission - activeMission is empty");
        return;
    }
    // A mission without turns could never be played to its end.
    if (!mission->turns || mission->turns->empty()) {
        JLog::Error(*this, "Mission " + missionId + " has an empty turns");
        return;
    }
    // Worked out once, so the amount tested, the amount taken from the counter and the amount
    // recorded in the profile are the same.
    const int cost = CostOf(*mission);
    BusinessHourManager* businessHour = businessHourManager();
    if (businessHour == nullptr || !businessHour->IsMissionRealizable(cost)) {
        JLog::Error(*this, "Player can't make the mission. He hasn't enough business hour");
        return;
    }
    // Only an accepted start becomes the running mission.
    currentMission = mission;
    // Must be set before the counter animation or the direct call at the end of this method,
    // because StartMission_SendData and MakeMission both return when no start is pending.
    startPending = true;

    TournamentManager* tournament = tournamentManager();
    const bool inTournament = tournament != nullptr && tournament->IsInTournamentMode();
    GlobalManager* registry = globalManager();
    Main* main = registry ? registry->GetComponent<Main>() : nullptr;
    // A missing registry or Main component counts as tutorials switched on; only a Main that says
    // otherwise turns them off.
    const bool tutorialsActive = main == nullptr || main->TUTOS_ACTIVE;
    // Tournament missions install no tutorial of their own, and of a mission's tutorials only the
    // first container is used.
    if (!inTournament && tutorialsActive && mission->tutorials && !mission->tutorials->empty()) {
        if (TutorialManager* tutorial = tutorialManager()) {
            const std::shared_ptr<model::TutorialContainer>& first = mission->tutorials->front();
            if (first) tutorial->InitSteps(first->tutorialSteps, missionId);
        }
    }

    HideOfflineIndicatorForMission();

    const MissionLinks& links = GetMissionLinks();
    BusinessHourScreen* screen = links.missionSelectionView;
    if (screen != nullptr) {
        // Removing first keeps a single subscription if an earlier start left its handler behind.
        // Subscribing before the counter is changed means that an animation ending at once is
        // still heard.
        screen->OnAnimationOnBusinessHourEnded.Remove(this, &MissionGameManager::StartMission_SendData);
        screen->OnAnimationOnBusinessHourEnded.Add(this, &MissionGameManager::StartMission_SendData);
    }
    businessHour->SetCurrentBusinessHourView(cost, OperationType::Substract);

    if (AchievementManager* achievements = achievementManager()) achievements->SetAchievementButtonActive(false);
    if (CollectionManager* collection = collectionManager()) collection->SetCollectionButtonActive(false);
    if (links.shell != nullptr) links.shell->SetVisibilityNews(false);
    if (SoundManager* sound = soundManager()) sound->Stop(Sounds::musicMenu, true);
    businessHour->StopBusinessHourTimer();

    if (PlayerProfilBackupManager* profile = playerProfilBackupManager()) {
        profile->UpdateAllDataModifyDuringMission_BusinessHourUsed(cost);
        // inTournament is true only when the tournament manager exists, so the pointer needs no
        // second test here.
        if (inTournament) profile->RemoveSavedMissionsOnHoldForTournament(tournament->GetCurrentTournament_ID());
    }
    if (ZoomMapManager* zoomMap = zoomMapManager()) zoomMap->StopParticleEmitting();
    timeStartMission = EngineTime();

    // Without the screen no counter animation can end: the road goes on at once.
    if (screen == nullptr) {
        JLog::Error(*this, "StartMission - missionSelectionView is empty");
        StartMission_SendData();
    }
}

// Only an indicator that is itself active is touched: it ends active again, at the position used
// during missions. An absent or inactive one keeps its state and its place.
void MissionGameManager::HideOfflineIndicatorForMission() {
    DownloadDataView* download = DownloadDataView::Instance();
    eng::SceneObject* indicator = download ? download->offlineView.Get() : nullptr;
    if (indicator == nullptr || !indicator->IsActiveSelf()) return;
    // Switched off before the position is set further down, since a running animator that drives
    // the same rectangle could overwrite it.
    if (auto* animator = indicator->GetComponent<eng::Animator>()) animator->SetEnabled(false);
    indicator->SetActive(false);
    indicator->SetActive(true);
    if (auto* rect = indicator->GetComponent<eng::RectTransform>()) {
        rect->anchoredPosition = {OFFLINE_INDICATOR_X, OFFLINE_INDICATOR_Y};
    }
}

void MissionGameManager::StartMission_SendData() {
    if (BusinessHourScreen* screen = GetMissionLinks().missionSelectionView) {
        screen->OnAnimationOnBusinessHourEnded.Remove(this, &MissionGameManager::StartMission_SendData);
    }
    // A start given up during the counter animation ends here, before anything is uploaded.
    if (!startPending) return;
    if (BackendManager* backend = backendManager()) {
        // Subscribed before the upload begins, so that a success raised during the call itself
        // still reaches MakeMission.
        backend->OnSetGameDataSuccess.Remove(this, &MissionGameManager::MakeMission);
        backend->OnSetGameDataSuccess.Add(this, &MissionGameManager::MakeMission);
    }
    UploadProfileAndTracking();
}

// Drops both subscriptions without asking which step the start had reached. It leaves startPending
// and currentMission alone; AbandonStart resets those.
void MissionGameManager::StopWaitingForStart() {
    if (BusinessHourScreen* screen = GetMissionLinks().missionSelectionView) {
        screen->OnAnimationOnBusinessHourEnded.Remove(this, &MissionGameManager::StartMission_SendData);
    }
    if (BackendManager* backend = backendManager()) {
        backend->OnSetGameDataSuccess.Remove(this, &MissionGameManager::MakeMission);
    }
}

void MissionGameManager::AbandonStart() {
    // Once MakeMission has cleared the flag this method does nothing, so a mission that is already
    // running is not forgotten by a late call.
    if (!startPending) return;
    StopWaitingForStart();
    startPending = false;
    currentMission = nullptr;
}

void MissionGameManager::MakeMission() {
    if (BackendManager* backend = backendManager()) {
        // The end of a mission and postDataWhenOnline use the same upload, so the handler is taken
        // off before any test; otherwise their success would call this method again.
        backend->OnSetGameDataSuccess.Remove(this, &MissionGameManager::MakeMission);
    }
    if (!startPending || !currentMission) return;
    // Cleared before the building starts, so that a repeated call returns at the test above and
    // cannot reset the running values.
    startPending = false;
    const model::Mission& mission = *currentMission;

    if (EnvironmentManager* environment = environmentManager()) {
        environment->SetVisiblityDioramasContainer(false, false);
    }

    // Starts from an empty traveller so that no field is carried over from the previous mission.
    currentProfil = ProfilTraveller{};
    currentProfil.appetenceToTravelId = mission.appetenceToTravelId;
    currentProfil.travellerLengthOfStayId = mission.travellerLengthOfStayId;
    currentProfil.travellerMotivationsIds = mission.travellerMotivationsIds;
    currentProfil.travellerProfilId = mission.travellerProfilId;
    // The search finds Low anywhere in the id and is case-sensitive. An id of Low with a Stopover
    // stay becomes Low_Stopover; with another stay it remains Low. Only the traveller's copy
    // changes, not the mission's data.
    if (currentProfil.appetenceToTravelId.find("Low") != std::string::npos &&
        currentProfil.travellerLengthOfStayId == "Stopover") {
        currentProfil.appetenceToTravelId += "_" + currentProfil.travellerLengthOfStayId;
    }

    currentScore = 0;
    // Set directly rather than through SetCurrentBudget, so no board is refreshed here; the panel
    // filled below receives the starting budget as text.
    currentBudget = mission.budget;

    const MissionLinks& links = GetMissionLinks();
    if (MissionBoardScreens* boards = links.missionBoards) {
        MissionPanelContent panel;
        panel.missionId = mission.id;
        // Without the localisation manager the names are left unset, but the id, the number of
        // turns, the budget and the satisfaction bounds still reach the panel.
        if (LocalisationManager* loc = localisationManager()) {
            using Name = LocMarevoConsts::Loc_Characteristics;
            panel.title = loc->GetLoc_MissionName(mission.id);
            panel.lengthOfStay = loc->GetCardsLoc_Value(mission.travellerLengthOfStayId, Name::Name);
            panel.travellerProfile = loc->GetCardsLoc_Value(mission.travellerProfilId, Name::Name);
            if (mission.travellerMotivationsIds) {
                for (const std::string& id : *mission.travellerMotivationsIds) {
                    panel.motivations.push_back(loc->GetCardsLoc_Value(id, Name::Name));
                }
            }
            // The panel names the mission's own appetence, not the traveller's suffixed one.
            panel.appetence = loc->GetCardsLoc_Value(mission.appetenceToTravelId, Name::Name);
        }
        panel.numberOfTurns = mission.turns ? static_cast<int>(mission.turns->size()) : 0;
        panel.budget = std::to_string(mission.budget);
        panel.satisfactionMin = mission.satisfactionMin;
        panel.satisfactionMax = mission.satisfactionMax;
        panel.satisfactionDefeat = mission.satisfactionDefeat;
        panel.satisfactionThresholdBonus = mission.satisfactionThresholdBonus;
        boards->InitLeftPanel(panel);
    }

    LocationPhaseManager* location = locationPhaseManager();
    // Done before the choice between quiz and location, because OnEndQTE later calls
    // SetSelectionLocations alone and relies on this initialisation.
    if (location != nullptr) location->InitData();
    if (links.missionSelectionView != nullptr) links.missionSelectionView->SetVisibilitySelectionMission(false);
    if (links.missionBoards != nullptr) links.missionBoards->ShowWithoutPopup();
    if (SoundManager* sound = soundManager()) sound->Play(Sounds::musicCardSelect, true, true);

    QTEPhaseManager* qte = qtePhaseManager();
    // Clears the quizzes of the previous mission before a new one can be launched, so that no
    // earlier choice is taken for this mission's.
    if (qte != nullptr) {
        qte->currentQTE = nullptr;
        qte->startQteChoosen = nullptr;
        qte->endQteChoosen = nullptr;
    }
    // The draw is made only when the mission has opening quizzes.
    if (qte != nullptr && qte->NeedQTE(currentMission, mission.possibleFirstTurnQteIds) &&
        RandomReal(0.0, 1.0) > qte->chanceQte) {
        // When a quiz is launched the location choice has to wait: OnEndQTE opens it. The handler
        // is in place before the launch so that the quiz's end cannot be missed.
        qte->OnEndQTE.Remove(this, &MissionGameManager::OnEndQTE);
        qte->OnEndQTE.Add(this, &MissionGameManager::OnEndQTE);
        qte->LaunchQTE(currentMission, mission.possibleFirstTurnQteIds, true);
    } else if (location != nullptr) {
        location->SetSelectionLocations();
    }

    if (links.shell != nullptr) {
        // The mission's tutorial hook waits for the next popup to be hidden rather than firing
        // while the mission is still being built.
        links.shell->OnPopupIsHided.Remove(this, &MissionGameManager::callTutorial);
        links.shell->OnPopupIsHided.Add(this, &MissionGameManager::callTutorial);
    }
}

void MissionGameManager::callTutorial() {
    if (MissionShellScreens* shell = GetMissionLinks().shell) {
        // Works once per start: the handler removes itself, so later popups of the same mission do
        // not raise the start hook again.
        shell->OnPopupIsHided.Remove(this, &MissionGameManager::callTutorial);
    }
    RaiseTutorialHook(&TutorialManager::OnMissionStart, tutorialManager());
}

void MissionGameManager::OnEndQTE() {
    // Removes itself first, since a later quiz of the same mission could raise the same event and
    // reopen the location choice.
    if (QTEPhaseManager* qte = qtePhaseManager()) qte->OnEndQTE.Remove(this, &MissionGameManager::OnEndQTE);
    if (LocationPhaseManager* location = locationPhaseManager()) location->SetSelectionLocations();
}

// --- Running values -----------------------------------------------------------------

void MissionGameManager::SetCurrentBudget(int value, OperationType operation, bool updateView, bool animate) {
    // The floor comes first, then the limit of an int. A budget of 500 less 700 gives -200 and is
    // stored as 0, so overspending leaves no debt for later gains to pay off.
    currentBudget = SaturateToInt32(std::max<std::int64_t>(Apply(currentBudget, value, operation), 0));
    if (!updateView) return;
    if (MissionBoardScreens* boards = GetMissionLinks().missionBoards) boards->SetBudget(currentBudget, animate);
}

void MissionGameManager::SetCurrentScore(int value, OperationType operation, bool updateView) {
    // Bounded like the budget: a score of 30 less 50 is stored as 0. It has no upper bound but the
    // range of an int.
    currentScore = SaturateToInt32(std::max<std::int64_t>(Apply(currentScore, value, operation), 0));
    if (!updateView) return;
    if (MissionBoardScreens* boards = GetMissionLinks().missionBoards) boards->SetScore(currentScore, false);
}

// Ignores the view flag: no screen is refreshed here whatever the caller passes.
void MissionGameManager::SetCurrentSatisfaction(int value, OperationType operation, bool /*updateView*/) {
    std::int64_t next = std::max<std::int64_t>(Apply(currentSatisfaction, value, operation), 0);
    // With a maximum of 100, 95 plus 10 gives 105 and is stored as 100. Without a mission only the
    // floor of 0 and the int range apply.
    if (currentMission) next = std::min<std::int64_t>(next, currentMission->satisfactionMax);
    currentSatisfaction = SaturateToInt32(next);
}

bool MissionGameManager::IsGameLost() {
    if (!currentMission) {
        JLog::Error(*this, "IsGameLost - mission is empty");
        return false;
    }
    // Reaching the limit already loses: with a defeat value of 20, a satisfaction of 20 is lost
    // and 21 is not.
    return currentSatisfaction <= currentMission->satisfactionDefeat;
}

bool MissionGameManager::IsGameWinWithBonus() {
    if (!currentMission) {
        JLog::Error(*this, "IsGameWinWithBonus - mission is empty");
        return false;
    }
    // The threshold itself earns no bonus: with a threshold of 80, 80 returns false and 81 returns
    // true.
    return currentSatisfaction > currentMission->satisfactionThresholdBonus;
}

// --- End -----------------------------------------------------------------------------

void MissionGameManager::EndMission() {
    // The map and the list come back at once, but currentMission normally stays set until
    // FinishEndMission has run, so IsInMission still answers true during that delay.
    const MissionLinks& links = GetMissionLinks();
    if (EnvironmentManager* environment = environmentManager()) {
        environment->SetVisiblityDioramasContainer(true, false);
    }
    if (ZoomMapManager* zoomMap = zoomMapManager()) zoomMap->SetPickersActive();
    if (MissionBoardScreens* boards = links.missionBoards) {
        boards->SetVisibilityGameBoard(false, 0);
        boards->SetVisibilityDeck(false);
        boards->SetVisibilityLeftPanel(false);
        boards->ClearDeck();
    }
    if (MissionManager* list = missionManager()) list->StartPhase();

    const std::string missionId = currentMission ? currentMission->id : "";
    // A failure of the tutorials or the tracking must not keep the mission
    // running: it is logged and the delayed end still runs.
    try {
        // Both calls share one try block, so an exception from the tutorials also skips the time
        // tracking.
        RunFirstMissionsTutorials(missionId);
        if (TrackingManager* tracking = trackingManager()) {
            // The duration is the difference of two engine times in seconds: a start at 12.5 and
            // an end at 100 record 87.5.
            tracking->Update_Mission_Time(missionId, EngineTime() - timeStartMission);
        }
    } catch (const std::exception& failure) {
        JLog::Error(*this, std::string("EndMission - ") + failure.what());
    }
    if (GlobalManager* registry = globalManager()) {
        registry->StartCoroutine(FinishEndMission());
    } else {
        // Without the registry nothing can run the delayed routine, so the mission is forgotten
        // immediately.
        currentMission = nullptr;
    }
}

void MissionGameManager::RunFirstMissionsTutorials(const std::string& missionId) {
    TutorialManager* tutorial = tutorialManager();
    if (tutorial == nullptr) return;
    DataManager* data = dataManager();
    std::shared_ptr<model::Map> map = data ? data->GetMap() : nullptr;
    auto mapTutorial = [&map](std::size_t index) -> std::shared_ptr<model::TutorialContainer> {
        // Indexes count from zero: with two map tutorials, index 1 gives the second and index 2
        // gives null. A null result only skips the installation; the hook is still raised.
        if (!map || !map->tutorials || map->tutorials->size() <= index) return nullptr;
        return (*map->tutorials)[index];
    };
    // The hook fires whether or not a map tutorial was installed just now: a
    // step bound earlier may wait for it.
    if (missionId == "Mission1") {
        // The second map tutorial is installed at the end of Mission1, so its own flag is tested
        // here, while the flag set below closes the first one. The steps go in before the hook is
        // raised so that they can react to it.
        if (!tutorial->tutorialMap2IsDone) {
            if (auto second = mapTutorial(1)) tutorial->InitSteps(second->tutorialSteps, "");
        }
        RaiseTutorialHook(&TutorialManager::OnMissionOneOver, tutorial);
        tutorial->tutorialMap1IsDone = true;
    } else if (missionId == "Mission2") {
        // Finishing Mission2 closes the second map tutorial; playing Mission1 again afterwards no
        // longer installs it.
        tutorial->tutorialMap2IsDone = true;
    } else if (missionId == "Mission3") {
        if (!tutorial->tutorialMap3IsDone) {
            if (auto third = mapTutorial(2)) tutorial->InitSteps(third->tutorialSteps, "");
        }
        RaiseTutorialHook(&TutorialManager::OnMissionThreeOver, tutorial);
        // Set even when no third tutorial was found, so a replay of Mission3 raises the hook again
        // but installs nothing.
        tutorial->tutorialMap3IsDone = true;
    }
}

eng::Routine MissionGameManager::FinishEndMission() {
    co_await eng::WaitForSeconds(END_MISSION_UPLOAD_DELAY);
    // Fetched after the wait, so the callbacks used are those set at that moment and not those of
    // half a second earlier.
    const MissionLinks& links = GetMissionLinks();
    if (links.sendTrackingData) links.sendTrackingData();
    if (links.uploadGameRecord) links.uploadGameRecord();
    // Cleared after the uploads, so that code they call can still read the mission, and before the
    // tournament's own end, which therefore finds no mission running.
    currentMission = nullptr;
    if (TournamentManager* tournament = tournamentManager()) tournament->EndMission();
}

void MissionGameManager::UploadProfileAndTracking() {
    const MissionLinks& links = GetMissionLinks();
    // Either callback may be unset and is then skipped. At a start, the success of the game
    // record's upload is what leads to MakeMission.
    if (links.uploadGameRecord) links.uploadGameRecord();
    if (links.sendTrackingData) links.sendTrackingData();
}

void MissionGameManager::postDataWhenOnline() { UploadProfileAndTracking(); }

float MissionGameManager::EngineTime() const {
    eng::Runtime* runtime = eng::Runtime::Current();
    // Without a runtime the time is 0 at both the start and the end, so the recorded duration is 0
    // as well.
    return runtime ? static_cast<float>(runtime->time.time) : 0.0f;
}

}  // namespace jyr::managers
