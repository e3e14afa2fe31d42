#pragma once

#include <memory>
#include <string>

#include "core/managers/BaseManager.h"
#include "data/views/LocString.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace eng {
class SceneObject;
}

namespace jyr::model {
class Location;
}

namespace jyr::views {
class LocalisationView;
class MissionLeftPanelView;
class MissionLocationSelectionView;
class ZoomMapView;
}  // namespace jyr::views

namespace jyr::managers {

// The zoom map's input and wiring: each frame it drags the map with the
// pointer, runs the automatic zoom toward a target pin and the two map
// tutorial steps (zoom, then drag). Popups that cover the map clear canPan
// and canZoom while they are open; the settings popup is tested each frame.
class ZoomMapManager : public BaseManager {
public:
    // The automatic zoom stops once the zoom reaches this.
    static constexpr float ZOOM_AUTO_MAX = 4.0f;
    // The location whose pin the zoom tutorial zooms onto.
    static constexpr const char* TUTORIAL_LOCATION_ID = "Location_OldTown";
    // How long the first drag of the drag tutorial runs before its step shows.
    static constexpr double PAN_TUTORIAL_WAIT_SECONDS = 2.0;

    virtual void InitData();
    void Update() override;

    virtual void ResetZoom();
    virtual void SetZoomContainerVisibility(bool value);
    void StartZoom();
    void OnChangeValueOnZoomSlider();
    void OnTutoZoomedIn();
    void ActivateZoomTuto(bool value);
    void CanZoom(bool value) { canZoom = value; }
    void CanPan(bool value) { canPan = value; }
    eng::Routine WaitForFewSeconds();

    eng::Ref<views::ZoomMapView> zoomMapView;
    eng::Ref<views::MissionLocationSelectionView> missionLocationSelectionView;
    eng::Ref<views::MissionLeftPanelView> missionLeftPanelView;
    eng::Ref<views::LocalisationView> localisationView;

    bool canPan = true;
    bool canZoom = false;
    // The player drags the slider: no map drag until the button is released.
    bool sliderInUse = false;
    bool zoomAuto = false;
    // Target of the automatic zoom: a location pin.
    eng::Ref<eng::SceneObject> targetPin;
    bool isTutoActive = false;
    bool zoomButtonWasClicked = false;
    bool waitedForTutorial = false;
    bool waitForTutorialStarted = false;
    bool isZoomTutoDone = false;
    bool isPanTutoDone = false;

    // --- The pins and the location choice -----------------------------------------

    // The location chosen last on the map.
    std::string currentLocation;
    // The location popup is open.
    bool locationIsSelected = false;

    // Rebuilds the pins and shows the zoom controls.
    virtual void SetPickersActive();
    virtual void StopParticleEmitting();
    void ShowTooltip(const std::string& accomodationID);
    void ShowLocationAreaInRollout(const std::string& locationID);
    void ChooseLocation(const std::string& locationID);
    void OnLeaveLocation();
    void ClickOnBuildingList(const std::string& id);
    void ZoomOnPicker();
    int GetBuildingSavedState(const std::string& idBuilding) const;
    views::LocString GetBuildingLoc(const std::string& id) const;
    std::shared_ptr<model::Location> GetLocationFromId(const std::string& locationID) const;
    views::LocString GetVideoTitleLoc(const std::string& id) const;
    void Localize();

private:
    void PanTutorialStep();
    void AutomaticZoomStep();
    void OnZoomedInContinuation();
    void OnMapPanContinuation(const std::string& pickerId);
    bool IsSettingsPopupOpen() const;
    // The pin and location-popup callbacks that InitData wires.
    void BindPinCallbacks();
    eng::SceneObject* FindLocationPin(const std::string& locationID) const;
};

}  // namespace jyr::managers
