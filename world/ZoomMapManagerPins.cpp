// The zoom map manager's side of the pins: tooltips, the location choice,
// the exploration zoom and building clicks.
#include "core/log/JLog.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SoundManager.h"
#include "core/views/LocalisedText.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/model/LocMarevoConsts.h"
#include "data/model/Location.h"
#include "data/model/Map.h"
#include "data/views/LocalisationView.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "mission_views/MissionLeftPanelView.h"
#include "mission_views/MissionLocationSelectionView.h"
#include "world/DioramaManager.h"
#include "world/EnvironmentManager.h"
#include "world/ZoomMapManager.h"
#include "world/ZoomMapView.h"

namespace jyr::managers {

namespace {
using Consts = model::LocMarevoConsts;
}

// InitData calls this before it resets the zoom; without a view nothing is shown.
void ZoomMapManager::SetPickersActive() {
    if (!zoomMapView) return;
    zoomMapView->SetPickersActive();
    SetZoomContainerVisibility(true);
}

// Update calls this before its own test for a view, so the test is needed here too.
void ZoomMapManager::StopParticleEmitting() {
    if (zoomMapView) zoomMapView->StopParticleEmitting();
}

// Pins are found by object name, which has to equal the location id. The result is null when the
// view, the animator or the child is missing, so callers test it.
eng::SceneObject* ZoomMapManager::FindLocationPin(const std::string& locationID) const {
    if (!zoomMapView || !zoomMapView->locationPinsAnimator) return nullptr;
    return zoomMapView->locationPinsAnimator->Object().FindChild(locationID);
}

// Runs when the pointer enters a pin, and writes the location's name into the first text found
// under that pin. The id is the one of a location, whatever the parameter is called.
void ZoomMapManager::ShowTooltip(const std::string& accomodationID) {
    eng::SceneObject* pin = FindLocationPin(accomodationID);
    if (pin == nullptr) {
        utils::JLog::Error(*this, "The pin for " + accomodationID + " does not exist !");
        return;
    }
    const LocalisationManager* texts = localisationManager();
    // Without a localisation manager an empty LocString is passed on, so the text is still set
    // through the same call.
    const views::LocString name =
        texts ? texts->GetMapLoc_Value(accomodationID, Consts::Loc_Location::Name) : views::LocString();
    views::SetLocalisedText(localisationView.Get(), pin->GetComponentInChildren<eng::Text>(true), name);
}

void ZoomMapManager::ShowLocationAreaInRollout(const std::string& locationID) {
    // While a location is chosen, the pointer leaving its pin must not put out the highlight that
    // ChooseLocation set. For the same reason OnLeaveLocation and ZoomOnPicker clear the flag
    // before they call this; in the other order the area would stay lit.
    if (locationIsSelected) return;
    if (EnvironmentManager* environment = environmentManager()) environment->ShowLocationAreaInRollout(locationID);
}

// Holds the map still and opens the popup of the clicked location. The state set here lasts until
// OnLeaveLocation undoes it, whether the popup is left, a building is picked in it or the zoom is
// asked for.
void ZoomMapManager::ChooseLocation(const std::string& locationID) {
    if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::clic, false);
    locationIsSelected = true;
    canZoom = false;
    canPan = false;
    views::MissionLocationSelectionView* popup = missionLocationSelectionView.Get();
    if (popup) popup->HideAllPinLocationsButOne(locationID);

    const std::shared_ptr<model::Location> location = GetLocationFromId(locationID);
    if (location) {
        const LocalisationManager* texts = localisationManager();
        const views::LocString name =
            texts ? texts->GetMapLoc_Value(location->id, Consts::Loc_Location::Name) : views::LocString();
        const views::LocString description =
            texts ? texts->GetMapLoc_Value(location->id, Consts::Loc_Location::Description) : views::LocString();
        if (popup) {
            popup->SetLocation(missionLeftPanelView.Get(), location, name, description, true);
            popup->ShowPopup();
        }
    }
    // Just remembered here; ZoomOnPicker starts the zoom if the player asks for it. An unknown
    // location clears the target, so the pin of an earlier choice cannot be zoomed onto by
    // mistake.
    targetPin = location ? FindLocationPin(location->id) : nullptr;

    if (EnvironmentManager* environment = environmentManager()) environment->ShowLocationAreaInRollover(locationID);
    // Kept because the popup's leave and zoom events bring no id, and the highlight of this
    // location has to be put out then.
    currentLocation = locationID;
}

// Gives the map back after ChooseLocation. targetPin is left alone, which ZoomOnPicker relies on:
// it calls this after starting a zoom that still needs the target.
void ZoomMapManager::OnLeaveLocation() {
    locationIsSelected = false;
    canZoom = true;
    canPan = true;
    if (zoomMapView) zoomMapView->ShowAllPinLocations();
    ShowLocationAreaInRollout(currentLocation);
}

// Starts the automatic zoom onto the chosen pin and closes the popup. The movement itself happens
// in Update, one step per frame, after this has returned.
void ZoomMapManager::ZoomOnPicker() {
    canPan = false;
    // Without the chosen location's pin there is nothing to zoom onto.
    if (targetPin) {
        zoomAuto = true;
    } else {
        utils::JLog::Error(*this, "ZoomOnPicker - no pin for location " + currentLocation);
    }
    locationIsSelected = false;
    ShowLocationAreaInRollout(currentLocation);
    if (missionLocationSelectionView) missionLocationSelectionView->ClosePopup();
    if (zoomMapView) zoomMapView->ShowAllPinLocations();
    // Opens dragging and zooming again although a zoom may be about to run. With a target the next
    // zoom step locks them until it is done; without one the map is free at once.
    OnLeaveLocation();
}

// The popup's list gives just a building id, so the diorama has to be looked up, while a click on
// a building pin of the map brings both ids.
void ZoomMapManager::ClickOnBuildingList(const std::string& id) {
    if (missionLocationSelectionView) missionLocationSelectionView->ClosePopupNoSFX();
    if (zoomMapView) zoomMapView->ShowAllPinLocations();
    // Done before the lookup, so a building without a diorama still leaves the player with a map
    // that can be moved.
    OnLeaveLocation();
    const DataManager* data = dataManager();
    const std::string diorama = data ? data->GetDioramaFromBuilding(id) : std::string();
    // A building that no diorama shows opens nothing (no scene "").
    if (diorama.empty()) {
        utils::JLog::Error(*this, "ClickOnBuildingList - no diorama for building " + id);
        return;
    }
    if (DioramaManager* dioramas = dioramaManager()) dioramas->ChangeCenterOnload(id, diorama);
}

int ZoomMapManager::GetBuildingSavedState(const std::string& idBuilding) const {
    const PlayerProfilBackupManager* profile = playerProfilBackupManager();
    // Without a profile manager the result is -1.
    return profile ? profile->GetCollectionItemSavedState(idBuilding, SavedDataType::VisualElements) : -1;
}

views::LocString ZoomMapManager::GetBuildingLoc(const std::string& id) const {
    const LocalisationManager* texts = localisationManager();
    return texts ? texts->GetCardsLoc_Value(id, Consts::Loc_Item_Card::Name) : views::LocString();
}

// Goes through the list in order and returns the first match, passing over null entries. The
// result is null when there is no data manager, map or list, or no such id; ChooseLocation then
// shows no popup.
std::shared_ptr<model::Location> ZoomMapManager::GetLocationFromId(const std::string& locationID) const {
    const DataManager* data = dataManager();
    const std::shared_ptr<model::Map> map = data ? data->GetMap() : nullptr;
    if (!map || !map->locations) return nullptr;
    for (const std::shared_ptr<model::Location>& location : *map->locations) {
        if (location && location->id == locationID) return location;
    }
    return nullptr;
}

views::LocString ZoomMapManager::GetVideoTitleLoc(const std::string& id) const {
    const LocalisationManager* texts = localisationManager();
    return texts ? texts->GetMiscLoc_Value(id, Consts::Loc_Media_Video::Title) : views::LocString();
}

// One localisation view is shared by this manager, the popup and the map view, so it is fetched
// here and handed on. InitData has to find the popup and the map view first, or they are left out.
void ZoomMapManager::Localize() {
    GlobalViewsManager* registry = GlobalViewsManager::Instance();
    localisationView = registry ? registry->localisationView.Get() : nullptr;
    if (missionLocationSelectionView) {
        const LocalisationManager* texts = localisationManager();
        const views::LocString explore =
            texts ? texts->GetUIGameLoc_Value(Consts::Loc_Zoom::EXPLORE) : views::LocString();
        missionLocationSelectionView->InitLocalisation(localisationView.Get(), explore);
    }
    if (zoomMapView) zoomMapView->localisationView = localisationView.Get();
}

}  // namespace jyr::managers

namespace jyr::managers {

// Wires the view in two ways. Single callbacks are assigned, so another call replaces them; events
// that take several handlers are removed and then added, so that running InitData twice does not
// open a popup or a diorama twice for one click.
void ZoomMapManager::BindPinCallbacks() {
    views::ZoomMapView* view = zoomMapView.Get();
    if (view == nullptr) return;
    view->OnClickOnBuilding = [this](const std::string& building, const std::string& diorama) {
        if (DioramaManager* dioramas = dioramaManager()) dioramas->ChangeCenterOnload(building, diorama);
    };
    view->GetBuildingSavedState = [this](const std::string& id) { return GetBuildingSavedState(id); };
    view->GetLocBuilding = [this](const std::string& id) { return GetBuildingLoc(id); };
    view->GetLocationFromID = [this](const std::string& id) { return GetLocationFromId(id); };
    // Without a data manager the view keeps the building and picker data it already had.
    if (DataManager* data = dataManager()) {
        view->buildingToDiorama = data->GetBuildingToDiorama();
        view->allPickers = data->GetAllPickers();
    }
    view->OnEnterOnLocation.Remove(this, &ZoomMapManager::ShowTooltip);
    view->OnEnterOnLocation.Add(this, &ZoomMapManager::ShowTooltip);
    // Entering a pin thus sets both the tooltip and the highlight. This handler is bound to the
    // environment manager that exists now, whereas leaving a pin goes through this class, which
    // looks the manager up each time and can hold the highlight while a location is chosen.
    if (EnvironmentManager* environment = environmentManager()) {
        view->OnEnterOnLocation.Remove(environment, &EnvironmentManager::ShowLocationAreaInRollover);
        view->OnEnterOnLocation.Add(environment, &EnvironmentManager::ShowLocationAreaInRollover);
    }
    view->OnExitOnLocation.Remove(this, &ZoomMapManager::ShowLocationAreaInRollout);
    view->OnExitOnLocation.Add(this, &ZoomMapManager::ShowLocationAreaInRollout);
    view->OnClickOnLocation.Remove(this, &ZoomMapManager::ChooseLocation);
    view->OnClickOnLocation.Add(this, &ZoomMapManager::ChooseLocation);
    // Without the popup the pins above are still wired.
    if (views::MissionLocationSelectionView* popup = missionLocationSelectionView.Get()) {
        popup->OnLeaveLocation.Remove(this, &ZoomMapManager::OnLeaveLocation);
        popup->OnLeaveLocation.Add(this, &ZoomMapManager::OnLeaveLocation);
        popup->OnClickOnBuilding.Remove(this, &ZoomMapManager::ClickOnBuildingList);
        popup->OnClickOnBuilding.Add(this, &ZoomMapManager::ClickOnBuildingList);
        popup->OnZoomOnLocation.Remove(this, &ZoomMapManager::ZoomOnPicker);
        popup->OnZoomOnLocation.Add(this, &ZoomMapManager::ZoomOnPicker);
    }
}

}  // namespace jyr::managers
