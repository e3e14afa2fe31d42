/*
 * Keeps the review map's state for a mission and answers its events: pin rollovers, the panel of
 * played cards, Next and the map switch. InitData has to run first, as it copies the traveller
 * profile, empties the card state and binds the screen events. After that, ShowCards and
 * ShowPinsHoldingCards read locationPickerIDToCardID, ForceSelectedAreas reads the copied profile,
 * and EndPhase uses the pin last recorded by ShowCards before it raises OnClickNext. The screens
 * may be null, in which case the state is still reset but nothing is drawn.
 */
#include "mission/PickersOnMapPhaseManager.h"

#include <algorithm>

#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/SoundManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/model/LocMarevoConsts.h"
#include "data/model/Location.h"
#include "mission/MissionGameManager.h"
#include "mission/TutorialHooks.h"
#include "mission/seams/MissionLinks.h"
#include "world/EnvironmentManager.h"

namespace jyr::managers {

using model::LocMarevoConsts;
using utils::JLog;

ReviewScreens* PickersOnMapPhaseManager::Screens() { return GetMissionLinks().review; }

void PickersOnMapPhaseManager::InitData() {
    // This is a copy, so if the game manager later changes its current profile, the change is not
    // seen here until InitData runs again. Without a game manager the earlier profile stays.
    if (MissionGameManager* game = missionGameManager()) profil = game->currentProfil;
    locationPickerIDToCardID.clear();
    // The caller's list is left to the caller: the phase only forgets it.
    cardGOsToAdd = nullptr;
    detailledCards = nullptr;
    allDetailledCards = model::NewList<std::shared_ptr<DetailledCard>>();
    // Makes GetCardFeedback answer null until the flag is set again. The reset stands before the
    // screens test, so it happens even when there is no map to bind.
    detailledCardsAreInit = false;
    ReviewScreens* screens = Screens();
    if (screens == nullptr) return;
    screens->InitView();
    SubscribePointerEvents();
    // Pins are not clickable until a review has placed its cards.
    screens->OnClickLocation.Remove(this, &PickersOnMapPhaseManager::ShowCards);
    screens->OnClickOverlay.Remove(this, &PickersOnMapPhaseManager::CloseCardsContainer);
    screens->OnClickOverlay.Add(this, &PickersOnMapPhaseManager::CloseCardsContainer);
    screens->OnClickClosePage.Remove(this, &PickersOnMapPhaseManager::CloseCardsContainer);
    screens->OnClickClosePage.Add(this, &PickersOnMapPhaseManager::CloseCardsContainer);
    screens->OnClickNextButton.Remove(this, &PickersOnMapPhaseManager::EndPhase);
    screens->OnClickNextButton.Add(this, &PickersOnMapPhaseManager::EndPhase);
    // The map's player asks the registry, so it never outlives the managers.
    screens->PlayFX = [](Sounds id, bool loop) {
        GlobalManager* registry = GlobalManager::Instance();
        if (registry != nullptr && registry->soundManager) registry->soundManager->PlayFX(id, loop);
    };
    Localize();
}

void PickersOnMapPhaseManager::Localize() {
    if (ReviewScreens* screens = Screens()) screens->InitLocalisation();
}

void PickersOnMapPhaseManager::SubscribePointerEvents() {
    ReviewScreens* screens = Screens();
    if (screens == nullptr) return;
    // InitData and both branches of SetVisibilityMap come through here; resetting before adding
    // keeps repeated calls from piling up handlers. The environment is bound directly, so it must
    // stay alive for as long as the event can call it.
    screens->ResetEvent_OnEnterOnLocation();
    if (EnvironmentManager* environment = environmentManager()) {
        screens->OnEnterOnLocation.Add(environment, &EnvironmentManager::ShowLocationAreaInRollover);
    }
    screens->OnEnterOnLocation.Add(this, &PickersOnMapPhaseManager::SetLocationData);
    screens->ResetEvent_OnExitOnLocation();
    screens->OnExitOnLocationWithID.Add(this, &PickersOnMapPhaseManager::UnRolloverLocation);
}

void PickersOnMapPhaseManager::ShowPinsHoldingCards() {
    ReviewScreens* screens = Screens();
    if (screens == nullptr) return;
    for (const auto& [locationID, cards] : locationPickerIDToCardID) {
        screens->SetVisibilityLocationPin_Instantly(locationID, true);
    }
}

std::vector<CardPicker>* PickersOnMapPhaseManager::CardsOfPin(const std::string& locationID) {
    // A linear search, because the pins are kept in order of arrival and not sorted by id. The
    // pointer returned goes into the vector itself: adding a pin or clearing the list can
    // invalidate it, so it should not be stored.
    auto pin = std::find_if(locationPickerIDToCardID.begin(), locationPickerIDToCardID.end(),
                            [&locationID](const auto& entry) { return entry.first == locationID; });
    return pin != locationPickerIDToCardID.end() ? &pin->second : nullptr;
}

std::string PickersOnMapPhaseManager::SelectedLocationID() const {
    return profil.selectedLocation ? profil.selectedLocation->id : std::string();
}

// --- Next and the map switch -----------------------------------------------------------

void PickersOnMapPhaseManager::EndPhase() {
    // The map is closed first and OnClickNext raised last, so a subscriber that starts the next
    // phase finds the map already hidden.
    SetVisibilityMap(false);
    if (ReviewScreens* screens = Screens()) {
        screens->SetVisibilityEndTurnPhase(false);
        screens->SetVisibilityMapSelection(false);
        screens->SetVisibilityLocationPinsContainer(false);
        screens->SetActiveOverlayImage(false);
        screens->SetVisibilityCardsContainerAnimator(false);
        screens->ShowAllLocationPinsInAccomodationMode();
    }
    if (EnvironmentManager* environment = environmentManager()) {
        // This is the pin last opened by ShowCards. CloseCardsContainer does not clear it, so its
        // highlight is ended here even if the panel was closed earlier.
        environment->ShowLocationAreaInRollout(currentlocationID);
    }
    if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::clic, false);
    if (!OnClickNext.IsEmpty()) OnClickNext.Invoke();
}

void PickersOnMapPhaseManager::SetVisibilityMap(bool visibility) {
    ReviewScreens* screens = Screens();
    if (screens != nullptr) {
        screens->SetVisibilityEndTurnPhase(visibility);
        screens->SetVisibilityMapSelection(visibility);
        screens->SetVisibilityLocationPinsContainer(visibility);
        screens->SetActiveOverlayImage(visibility);
    }
    if (visibility) {
        // Next ends a review, and a map opened through the switch has no review to end.
        if (screens != nullptr) screens->SetActiveNextButton(false);
        CloseCardsContainer();
        if (screens != nullptr) {
            screens->CleanLocationPickers();
            screens->ShowAllLocationPinsInAccomodationMode();
        }
        SubscribePointerEvents();
        ForceSelectedAreas();
        // Comes after the pins were put in accommodation mode, so that those holding cards end up
        // visible whatever that mode left.
        ShowPinsHoldingCards();
        return;
    }
    SubscribePointerEvents();
    if (EnvironmentManager* environment = environmentManager()) environment->HideAllLocationArea();
}

// --- The played-cards panel -----------------------------------------------------------

void PickersOnMapPhaseManager::ShowCards(const std::string& locationID) {
    std::vector<CardPicker>* cards = CardsOfPin(locationID);
    // An unknown pin returns before anything changes: the panel and currentlocationID stay as they
    // were, and the tutorial hook is not raised.
    if (cards == nullptr) {
        JLog::Error(*this, "LocationID " + locationID + " doesn't exist in locationPickerIDToCardID");
        return;
    }
    if (ReviewScreens* screens = Screens()) {
        LocalisationManager* loc = localisationManager();
        const views::LocString name = loc ? loc->GetMapLoc_Value(locationID, LocMarevoConsts::Loc_Location::Name)
                                          : LocalisationManager::GetDefaultLocString();
        screens->ShowCards(name, *cards);
    }
    // Remembered for EndPhase, which ends this pin's highlight.
    currentlocationID = locationID;
    RaiseTutorialHook(&TutorialManager::OnDetailedCardPlayedShown, tutorialManager());
}

void PickersOnMapPhaseManager::CloseCardsContainer() {
    if (ReviewScreens* screens = Screens()) {
        screens->SetVisibilityCardsContainerAnimator(false);
        screens->CleanToggleInteractionOnPickers();
    }
}

// --- Pin names and areas ----------------------------------------------------------------

void PickersOnMapPhaseManager::SetLocationData(const std::string& locationID) {
    ReviewScreens* screens = Screens();
    if (screens == nullptr) return;
    LocalisationManager* loc = localisationManager();
    screens->ShowPopup(locationID, loc ? loc->GetMapLoc_Value(locationID, LocMarevoConsts::Loc_Location::Name)
                                       : LocalisationManager::GetDefaultLocString());
}

void PickersOnMapPhaseManager::UnRolloverLocation(const std::string& zoneID) {
    // The id comes from the pin the pointer has left, which need not be the one whose cards are
    // open.
    if (EnvironmentManager* environment = environmentManager()) environment->ShowLocationAreaInRollout(zoneID);
}

void PickersOnMapPhaseManager::ForceSelectedAreas() {
    const std::shared_ptr<model::Location>& location = profil.selectedLocation;
    if (!location || !location->locationByAppetenceIds) return;
    for (const std::shared_ptr<model::Location::AreasByAppetence>& entry : *location->locationByAppetenceIds) {
        // The first entry whose key is the traveller's appetence is used, and the search then
        // ends. A match without areas passes an empty list; without a match the environment is not
        // called.
        if (!entry || entry->key != profil.appetenceToTravelId) continue;
        if (EnvironmentManager* environment = environmentManager()) {
            environment->SetVisibilityAreas(true, location->id,
                                            entry->value ? *entry->value : std::vector<std::string>{});
        }
        return;
    }
}

// --- Feedback of a played card ----------------------------------------------------------

std::shared_ptr<DetailledCard> PickersOnMapPhaseManager::GetCardFeedback(const std::string& id) {
    // The first record whose card has this id is returned, and empty records are passed over. The
    // record is shared, not copied, so a caller that changes it changes the mission's own record.
    if (!detailledCardsAreInit || !allDetailledCards) return nullptr;
    for (const std::shared_ptr<DetailledCard>& record : *allDetailledCards) {
        if (record && record->card && record->card->id == id) return record;
    }
    return nullptr;
}

}  // namespace jyr::managers
