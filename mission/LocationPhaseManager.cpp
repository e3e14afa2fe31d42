/*
 * Lets the player choose where the traveller stays, charges for it and then starts the deck phase.
 * When exactly one location is available, its cheapest accommodation is taken without asking;
 * otherwise a popup leads to pins that can be hovered and clicked. Picking an accommodation starts
 * a chain of waits and animations that charges the cost, applies the score effects and finally
 * validates. Steps subscribe their successor before starting the wait or animation it depends on,
 * and handlers unsubscribe themselves when they run. The members accomodation and choiceOpen
 * decide whether the choice may be closed.
 */
#include "mission/LocationPhaseManager.h"

#include <cctype>
#include <utility>
#include <vector>

#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/SoundManager.h"
#include "core/ui/TypePicto.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "engine/runtime/Waits.h"
#include "mission/DeckPhaseManager.h"
#include "mission/EffectManager.h"
#include "mission/MissionGameManager.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/MissionScreens.h"
#include "world/EnvironmentManager.h"

namespace jyr::managers {

using model::LocMarevoConsts;
using utils::JLog;

namespace {

LocationChoiceScreens* Screens() { return GetMissionLinks().locationChoice; }

// Works byte by byte on its own copy of the text. The cast matters: toupper is undefined for
// negative values, which the bytes of accented UTF-8 letters have where char is signed.
views::LocString UpperCase(views::LocString text) {
    for (char& c : text.content) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The explicit pointer type selects the HideAllLocationArea that takes no arguments;
// OnExitOnLocation calls through it.
void (EnvironmentManager::*const hideAllAreas)() = &EnvironmentManager::HideAllLocationArea;

}  // namespace

void LocationPhaseManager::InitData() {
    MissionGameManager* game = missionGameManager();
    mission = game ? game->currentMission : nullptr;
    if (LocationChoiceScreens* screens = Screens()) {
        screens->PlayFX = [this](Sounds id, bool loop) {
            if (SoundManager* sound = soundManager()) sound->PlayFX(id, loop);
        };
        screens->GetLocTitle = [this](const std::string& videoId) { return GetVideoTitleLoc(videoId); };
    }
    // Cleared so that a pick from an earlier mission cannot let ValidateLocation close the new
    // choice.
    accomodation = nullptr;
}

// Returns a copy, and an empty one when the mission or its list is missing, so callers need no
// null check.
std::vector<std::string> LocationPhaseManager::AvailableLocationIds() const {
    if (!mission || !mission->availableLocationIds) return {};
    return *mission->availableLocationIds;
}

// Opens the phase. One available id goes to the automatic choice; two or more, and also none at
// all, go to the popup.
void LocationPhaseManager::SetSelectionLocations() {
    if (EnvironmentManager* environment = environmentManager())
        environment->SetVisiblityDioramasContainer(false, false);
    LocationChoiceScreens* screens = Screens();
    if (screens != nullptr) screens->InitPinLocations(AvailableLocationIds());
    if (AvailableLocationIds().size() == 1) {
        Bypass_SetSelectionLocations();
        return;
    }
    if (MissionShellScreens* shell = GetMissionLinks().shell) {
        shell->OnPopupIsHided.Remove(this, &LocationPhaseManager::SetSelectionLocations_AfterPopup);
        // Hooked up before the popup is shown, so that its closing leads on to the pins.
        shell->OnPopupIsHided.Add(this, &LocationPhaseManager::SetSelectionLocations_AfterPopup);
    }
    LocalisationManager* loc = localisationManager();
    if (screens != nullptr && loc != nullptr) {
        using Consigne = LocMarevoConsts::Loc_Consigne;
        screens->ShowPopup(UpperCase(loc->GetUIGameLoc_Value(Consigne::TITLE_TRAVELLER_ACCOMODATION)),
                           loc->GetUIGameLoc_Value(Consigne::SELECT_LOCATION), -1.0f, false,
                           views::TypePicto::Appetence, -1, -1);
    }
}

// Makes the pins usable once the introduction is closed. The Remove and Add pairs keep one
// subscription per handler when the phase is played again, so one click is handled once.
void LocationPhaseManager::SetSelectionLocations_AfterPopup() {
    if (MissionShellScreens* shell = GetMissionLinks().shell) {
        shell->OnPopupIsHided.Remove(this, &LocationPhaseManager::SetSelectionLocations_AfterPopup);
    }
    LocationChoiceScreens* screens = Screens();
    if (screens == nullptr) return;
    screens->SetVisibilityMapSelection(true);
    screens->SetVisibilityLocationPins(true);
    if (LocalisationManager* loc = localisationManager()) {
        screens->ShowConsigne(loc->GetUIGameLoc_Value(LocMarevoConsts::Loc_Consigne::SELECT_LOCATION), -1.0f);
    }
    screens->OnClickOnLocation.Remove(this, &LocationPhaseManager::ChooseLocation);
    screens->OnClickOnLocation.Add(this, &LocationPhaseManager::ChooseLocation);
    screens->OnLeaveLocation.Remove(this, &LocationPhaseManager::LeaveLocation);
    screens->OnLeaveLocation.Add(this, &LocationPhaseManager::LeaveLocation);
    screens->SetActiveOverlay(false);
    screens->OnClick.Remove(this, &LocationPhaseManager::ValidateLocation);
    screens->OnClick.Add(this, &LocationPhaseManager::ValidateLocation);
    // Set last, when the screens are ready. Until then ValidateLocation returns without doing
    // anything.
    choiceOpen = true;
}

// Makes the choice for the player when there is only one location. Each failed lookup logs and
// returns before the profile or the budget is touched, and the deck phase is not started.
void LocationPhaseManager::Bypass_SetSelectionLocations() {
    const std::vector<std::string> ids = AvailableLocationIds();
    if (ids.empty() || ids.front().empty()) {
        JLog::Error(*this, "The only available location is empty");
        return;
    }
    std::shared_ptr<model::Location> location = FindLocation(ids.front());
    if (!location) {
        JLog::Error(*this, "The only location is empty");
        return;
    }
    // Strictly below the running minimum: the first of equal cheapest costs wins.
    std::shared_ptr<model::Accomodation> cheapest;
    // NO_COST is the ceiling of the search: an accommodation costing that much or more is never
    // picked. With costs 50, 30 and 30, the second one is taken.
    int minimum = NO_COST;
    if (location->accomodations) {
        for (const std::shared_ptr<model::Accomodation>& candidate : *location->accomodations) {
            if (candidate && candidate->cost < minimum) {
                minimum = candidate->cost;
                cheapest = candidate;
            }
        }
    }
    if (!cheapest) {
        JLog::Error(*this, "No accomodation found for minimal cost");
        return;
    }
    MissionGameManager* game = missionGameManager();
    // Stored before EndPhase, because the deck phase needs to find the location in the profile.
    if (game != nullptr) game->currentProfil.selectedLocation = location;
    if (LocationChoiceScreens* screens = Screens()) screens->SetLocation(LocationName(location->id));
    if (game != nullptr) game->SetCurrentBudget(cheapest->cost, OperationType::Substract, true, true);
    EndPhase();
}

// Searches the map's locations in order and returns the first with this id. Missing data, map or
// list gives null, as does an unknown id, so callers have to check.
std::shared_ptr<model::Location> LocationPhaseManager::FindLocation(const std::string& locationId) const {
    DataManager* data = dataManager();
    std::shared_ptr<model::Map> map = data ? data->GetMap() : nullptr;
    if (!map || !map->locations) return nullptr;
    for (const std::shared_ptr<model::Location>& location : *map->locations) {
        if (location && location->id == locationId) return location;
    }
    return nullptr;
}

views::LocString LocationPhaseManager::LocationName(const std::string& locationId) const {
    LocalisationManager* loc = localisationManager();
    if (loc == nullptr) return LocalisationManager::GetDefaultLocString();
    return loc->GetMapLoc_Value(locationId, LocMarevoConsts::Loc_Location::Name);
}

// Looks up a location and also records it in the current profile, then shows the areas that suit
// the traveller. Hovering and clicking both come through here, so the profile follows the pointer
// until a pin is clicked. Null is returned only for an unknown location; without a game manager
// the location is returned but not recorded.
std::shared_ptr<model::Location> LocationPhaseManager::SelectLocation(const std::string& locationId) {
    std::shared_ptr<model::Location> location = FindLocation(locationId);
    if (!location) return nullptr;
    MissionGameManager* game = missionGameManager();
    if (game == nullptr) return location;
    game->currentProfil.selectedLocation = location;
    if (!location->locationByAppetenceIds) return location;
    for (const std::shared_ptr<model::Location::AreasByAppetence>& entry : *location->locationByAppetenceIds) {
        // Only the first entry whose key equals the traveller's appetence is shown; an entry
        // without a list shows no areas.
        if (!entry || entry->key != game->currentProfil.appetenceToTravelId) continue;
        if (EnvironmentManager* environment = environmentManager()) {
            environment->SetVisibilityAreas(true, location->id,
                                            entry->value ? *entry->value : std::vector<std::string>{});
        }
        break;
    }
    return location;
}

// Handles a click on a pin: narrows the map to that pin and opens the panel where an accommodation
// can be picked.
void LocationPhaseManager::ChooseLocation(const std::string& locationId) {
    // Hovering goes off first. Otherwise moving across another pin would call PrechooseLocation
    // and replace the clicked location in the profile.
    SetEnableHoverOnLocation(false);
    LocationChoiceScreens* screens = Screens();
    if (screens != nullptr) screens->HideAllPinLocationsButOne(locationId);
    std::shared_ptr<model::Location> location = SelectLocation(locationId);
    if (!location) return;
    // Remembered for ShowLocationLineAndValidate, which writes this location's name after the
    // score animation.
    consideredLocation = location;
    if (screens == nullptr) return;
    screens->SetVisilityLeftPopup(true, false);
    LocalisationManager* loc = localisationManager();
    const views::LocString description =
        loc ? loc->GetMapLoc_Value(location->id, LocMarevoConsts::Loc_Location::Description)
            : LocalisationManager::GetDefaultLocString();
    screens->SetLocation(location, LocationName(location->id), description, false);
    // Subscribed exactly once, however often a location is clicked.
    screens->OnAccomodationSelected.Remove(this, &LocationPhaseManager::AccomodationSelected);
    screens->ShowPopupPart2();
    screens->OnAccomodationSelected.Add(this, &LocationPhaseManager::AccomodationSelected);
}

// Hovering already makes the location the selected one and shows its areas, but costs nothing. An
// unknown id leaves the previous consideredLocation in place.
void LocationPhaseManager::PrechooseLocation(const std::string& locationId) {
    if (std::shared_ptr<model::Location> location = SelectLocation(locationId)) consideredLocation = location;
}

void LocationPhaseManager::OnEnterOnLocation(const std::string& locationId) {
    if (LocationChoiceScreens* screens = Screens()) screens->ShowPopup(locationId, LocationName(locationId));
}

void LocationPhaseManager::HideAreas() {
    if (EnvironmentManager* environment = environmentManager()) environment->SetVisibilityAreas(false, "", {});
}

// Undoes what a click did to the map: areas hidden, all pins back, hovering on again. The profile
// keeps the location that was left until another one is hovered or clicked.
void LocationPhaseManager::LeaveLocation() {
    HideAreas();
    if (LocationChoiceScreens* screens = Screens()) {
        screens->ReInitPinLocations(AvailableLocationIds());
        screens->ShowAllPinLocations();
    }
    SetEnableHoverOnLocation(true);
}

void LocationPhaseManager::OnExitOnLocation() {
    if (EnvironmentManager* environment = environmentManager()) (environment->*hideAllAreas)();
}

// The removals serve both directions: they are the whole job when switching off, and they prevent
// duplicate handlers when it is switched on twice in a row.
void LocationPhaseManager::SetEnableHoverOnLocation(bool on) {
    LocationChoiceScreens* screens = Screens();
    if (screens == nullptr) return;
    screens->OnEnterOnLocation.Remove(this, &LocationPhaseManager::PrechooseLocation);
    screens->OnEnterOnLocation.Remove(this, &LocationPhaseManager::OnEnterOnLocation);
    screens->OnExitOnLocation.Remove(this, &LocationPhaseManager::OnExitOnLocation);
    if (!on) return;
    screens->OnEnterOnLocation.Add(this, &LocationPhaseManager::PrechooseLocation);
    screens->OnEnterOnLocation.Add(this, &LocationPhaseManager::OnEnterOnLocation);
    screens->OnExitOnLocation.Add(this, &LocationPhaseManager::OnExitOnLocation);
}

void LocationPhaseManager::AccomodationSelected(const std::string& accomodationId) {
    if (GlobalManager* registry = globalManager()) registry->StartCoroutine(ChargeAccomodation(accomodationId));
}

// The id is taken by value because the coroutine is suspended below and resumes after the caller
// has returned, when a reference could be dangling.
eng::Routine LocationPhaseManager::ChargeAccomodation(std::string accomodationId) {
    if (EnvironmentManager* environment = environmentManager())
        environment->SetVisiblityDioramasContainer(false, false);
    co_await eng::WaitForSeconds(WAIT_BEFORE_BUDGET);
    MissionGameManager* game = missionGameManager();
    // Read after the wait, so the accommodation is looked up in the location selected at that
    // moment.
    std::shared_ptr<model::Location> selected = game ? game->currentProfil.selectedLocation : nullptr;
    // Reset before the search: if the id is not found, accomodation stays null, nothing is charged
    // and ValidateLocation keeps the choice open.
    accomodation = nullptr;
    if (selected && selected->accomodations) {
        for (const std::shared_ptr<model::Accomodation>& candidate : *selected->accomodations) {
            if (candidate && candidate->id == accomodationId) {
                accomodation = candidate;
                break;
            }
        }
    }
    if (!accomodation) {
        JLog::Error(*this, "AccomodationSelected - accomodation doesn't exists with id " + accomodationId +
                               " in selected location");
        co_return;
    }
    if (LocationChoiceScreens* screens = Screens()) {
        // Subscribed before the budget changes, so that the end of the budget animation is caught
        // even if it comes immediately.
        screens->OnEndAnimationBudget.Remove(this, &LocationPhaseManager::AccomodationSelected_AfterAnimationBudget);
        screens->OnEndAnimationBudget.Add(this, &LocationPhaseManager::AccomodationSelected_AfterAnimationBudget);
    }
    // game cannot be null here: an accommodation is only found through the location read from it.
    game->SetCurrentBudget(accomodation->cost, OperationType::Substract, true, true);
}

// Runs when the cost has been shown, and leaves a pause before the score moves. The next step
// hangs on OnWaitTime, which WaitACertainTime raises.
void LocationPhaseManager::AccomodationSelected_AfterAnimationBudget() {
    if (LocationChoiceScreens* screens = Screens()) {
        screens->OnEndAnimationBudget.Remove(this, &LocationPhaseManager::AccomodationSelected_AfterAnimationBudget);
    }
    OnWaitTime.Remove(this, &LocationPhaseManager::AccomodationSelected_AfterAnimationBudget_AfterWait);
    OnWaitTime.Add(this, &LocationPhaseManager::AccomodationSelected_AfterAnimationBudget_AfterWait);
    if (GlobalManager* registry = globalManager()) registry->StartCoroutine(WaitACertainTime(WAIT_BEFORE_SCORE));
}

// Applies the accommodation's effects to the score and displays the result.
void LocationPhaseManager::AccomodationSelected_AfterAnimationBudget_AfterWait() {
    OnWaitTime.Remove(this, &LocationPhaseManager::AccomodationSelected_AfterAnimationBudget_AfterWait);
    if (LocationChoiceScreens* screens = Screens()) {
        // Placed ahead of the score update below, so that the end of its animation continues the
        // chain.
        screens->OnEndAnimationScore.Remove(this, &LocationPhaseManager::AccomodationSelected_AfterAnimationScore);
        screens->OnEndAnimationScore.Add(this, &LocationPhaseManager::AccomodationSelected_AfterAnimationScore);
    }
    MissionGameManager* game = missionGameManager();
    if (game == nullptr || !accomodation) return;
    EffectManager* effects = effectManager();
    // Without an effect manager the score is left as it is but still sent to the panel.
    const int computed = effects
                             ? effects->ApplyOneOperatorEffectOnScore(accomodation->effectsIds, game->GetCurrentScore())
                             : game->GetCurrentScore();
    // The panel shows the stored score, which never goes below 0.
    game->SetCurrentScore(computed, OperationType::Replace, false);
    if (MissionBoardScreens* boards = GetMissionLinks().missionBoards) boards->SetScore(game->GetCurrentScore(), true);
}

void LocationPhaseManager::AccomodationSelected_AfterAnimationScore() {
    if (LocationChoiceScreens* screens = Screens()) {
        screens->OnEndAnimationScore.Remove(this, &LocationPhaseManager::AccomodationSelected_AfterAnimationScore);
    }
    if (GlobalManager* registry = globalManager()) registry->StartCoroutine(ShowLocationLineAndValidate());
}

// Last part of the chain: writes the location's name, leaves time to read it, then closes the
// choice without a further click.
eng::Routine LocationPhaseManager::ShowLocationLineAndValidate() {
    co_await eng::WaitForSeconds(WAIT_BEFORE_LOCATION_LINE);
    if (LocationChoiceScreens* screens = Screens(); screens != nullptr && consideredLocation) {
        screens->SetLocation(LocationName(consideredLocation->id));
    }
    co_await eng::WaitForSeconds(WAIT_BEFORE_VALIDATION);
    HideAreas();
    // Does nothing if the player has already pressed the next button during the waits, because
    // choiceOpen is false by then.
    ValidateLocation();
}

void LocationPhaseManager::ValidateLocation() {
    // The panel's next button cannot close the choice before an accommodation
    // is chosen: the deck phase needs the traveller's location.
    if (!choiceOpen || !accomodation) return;
    // Two paths lead here, the panel's button and the end of the coroutine. Clearing the flag
    // first means that only the earlier one reaches EndPhase, so the deck phase starts once.
    choiceOpen = false;
    SetEnableHoverOnLocation(true);
    if (LocationChoiceScreens* screens = Screens()) {
        screens->OnClickOnLocation.Remove(this, &LocationPhaseManager::ChooseLocation);
        screens->OnLeaveLocation.Remove(this, &LocationPhaseManager::LeaveLocation);
        screens->OnClick.Remove(this, &LocationPhaseManager::ValidateLocation);
        screens->SetActiveOverlay(true);
        screens->SetVisilityLeftPopup(false, false);
        screens->SetVisibilityLocationPins(false);
        screens->HideConsigne();
    }
    EndPhase();
}

void LocationPhaseManager::EndPhase() {
    // The chosen accommodation outlives the phase: the end of play reads it for its extra points.
    if (DeckPhaseManager* deck = deckPhaseManager()) {
        // The deck phase has to be initialised before it is launched, and this happens only now
        // that the profile holds the location.
        deck->InitData();
        deck->LaunchPhase();
    }
}

views::LocString LocationPhaseManager::GetVideoTitleLoc(const std::string& videoId) {
    LocalisationManager* loc = localisationManager();
    if (loc == nullptr) return LocalisationManager::GetDefaultLocString();
    return loc->GetMiscLoc_Value(videoId, LocMarevoConsts::Loc_Media_Video::Title);
}

// OnWaitTime is shared by the waits of this phase and calls whatever is subscribed when the delay
// ends, so handlers remove themselves as their first step.
eng::Routine LocationPhaseManager::WaitACertainTime(float seconds) {
    co_await eng::WaitForSeconds(seconds);
    if (!OnWaitTime.IsEmpty()) OnWaitTime.Invoke();
}

}  // namespace jyr::managers
