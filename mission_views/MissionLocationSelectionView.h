#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/runtime/Event.h"

namespace jyr::model {
class Location;
}

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;
class MissionLeftPanelView;

// The choice of a location and an accommodation.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MissionLocationSelectionView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the location selection view
    // The popup was left (its overlay or a leave button).
    eng::Event<> OnLeaveLocation;
    // A building button of the explore-buildings popup, with the building id.
    eng::Event<const std::string&> OnClickOnBuilding;
    // The explore button.
    eng::Event<> OnZoomOnLocation;
    std::function<void(managers::Sounds, bool)> PlayFX;
    std::function<LocString(const std::string&)> GetLocTitle;

    virtual void SetLocation(MissionLeftPanelView* /*leftPanelView*/, std::shared_ptr<model::Location> /*location*/,
                             const LocString& /*title*/, const LocString& /*description*/, bool /*isZoomView*/) {}
    virtual void ShowPopup() {}
    virtual void ClosePopup() {}
    virtual void ClosePopupNoSFX() {}
    virtual void HideAllPinLocationsButOne(const std::string& /*locationID*/) {}
    virtual void InitLocalisation(LocalisationView* /*localisationView*/, const LocString& /*explore*/) {}

    // filled in by the location view
    // A pin switched on, with its location id.
    eng::Event<const std::string&> OnClickOnLocation;
    eng::Event<const std::string&> OnEnterOnLocation;
    eng::Event<> OnExitOnLocation;
    // The accommodation popup's start button, with the accommodation toggle found on.
    eng::Event<const std::string&> OnAccomodationSelected;
    virtual void InitPinLocations(const std::vector<std::string>& /*locationIds*/) {}
    virtual void ReInitPinLocations(const std::vector<std::string>& /*locationIds*/) {}
    virtual void ShowAllPinLocations() {}
    virtual void SetVisibilityMapSelection(bool /*visibility*/) {}
    virtual void SetVisibilityLocationPins(bool /*visibility*/) {}
    virtual void ShowPopup(const std::string& /*pinName*/, const LocString& /*text*/) {}
    virtual void ShowPopupPart2() {}
};

}  // namespace jyr::views
