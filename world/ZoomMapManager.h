#pragma once

#include <string>

#include "core/managers/BaseManager.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace eng {
class SceneObject;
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

    void ResetZoom();
    void SetZoomContainerVisibility(bool value);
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
    std::string currentLocation;
    bool locationIsSelected = false;

    // filled in by map-pins
    virtual void StopParticleEmitting() {}
    virtual void SetPickersActive() {}
    virtual void Localize() {}
    // The pin and location-popup callbacks that InitData wires.
    virtual void BindPinCallbacks() {}

private:
    void PanTutorialStep();
    void AutomaticZoomStep();
    void OnZoomedInContinuation();
    void OnMapPanContinuation(const std::string& pickerId);
    bool IsSettingsPopupOpen() const;
};

}  // namespace jyr::managers
