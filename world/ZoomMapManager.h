#pragma once

#include <memory>
#include <string>

#include "core/managers/BaseManager.h"
#include "data/views/LocString.h"
#include "engine/object/Ref.h"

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

// The zoom map with its pins.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class ZoomMapManager : public BaseManager {
public:
    virtual void InitData() {}
    void Update() override {}

    // filled in by the zoom map
    eng::Ref<views::ZoomMapView> zoomMapView;
    eng::Ref<views::MissionLocationSelectionView> missionLocationSelectionView;
    eng::Ref<views::MissionLeftPanelView> missionLeftPanelView;
    bool canPan = true;
    bool canZoom = false;
    bool zoomAuto = false;
    // Where the automatic zoom goes: a location pin.
    eng::Ref<eng::SceneObject> targetPin;
    virtual void ResetZoom() {}
    virtual void SetZoomContainerVisibility(bool /*value*/) {}

    // --- The pins and the location choice -----------------------------------------

    // The location chosen last on the map.
    std::string currentLocation;
    // The location popup is open.
    bool locationIsSelected = false;
    eng::Ref<views::LocalisationView> localisationView;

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
    eng::SceneObject* FindLocationPin(const std::string& locationID) const;
};

}  // namespace jyr::managers
