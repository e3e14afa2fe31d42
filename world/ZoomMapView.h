#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"

namespace eng {
class Animator;
class SceneObject;
}  // namespace eng

namespace jyr::model {
class Location;
class Picker;
template <class TValue>
class SerializableDictionary;
}  // namespace jyr::model

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;

// The zoom map.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class ZoomMapView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // The map's zoom now, which the pins read each frame.
    float currentZoom = 1.0f;

    // filled in by the zoom map: the pin containers that Bind finds
    // ("Canvas/UI/Map_Selection/Pins_Container" and "Canvas/UI/Map/MapZoom/Pins_Diorama").
    eng::Ref<eng::Animator> locationPinsAnimator;
    eng::Ref<eng::SceneObject> dioramaPinBuildingContainer;

    // --- The pins of the map ------------------------------------------------------

    using OnClickEventDiorama = std::function<void(const std::string& buildingId, const std::string& dioramaId)>;
    using OnClickWithIdEvent = eng::Event<const std::string&>;
    using GetSavedState = std::function<int(const std::string& buildingId)>;
    using GetLoc = std::function<LocString(const std::string& id)>;
    using GetLocation = std::function<std::shared_ptr<model::Location>(const std::string& id)>;

    // Every picker of the map, location by location in file order.
    std::vector<std::shared_ptr<model::Picker>> allPickers;
    // Building id to the diorama that shows it.
    std::shared_ptr<model::SerializableDictionary<std::string>> buildingToDiorama;
    OnClickEventDiorama OnClickOnBuilding;
    OnClickWithIdEvent OnClickOnLocation;
    OnClickWithIdEvent OnEnterOnLocation;
    OnClickWithIdEvent OnExitOnLocation;
    GetSavedState GetBuildingSavedState;
    GetLoc GetLocBuilding;
    GetLocation GetLocationFromID;
    eng::Ref<LocalisationView> localisationView;

    // Rebuilds every pin: tooltips, new and unlocked marks, listeners.
    virtual void SetPickersActive();
    virtual void StopParticleEmitting();
    // Every location pin back to its selectable look.
    virtual void ShowAllPinLocations();
    void ClickOnBuilding(const std::string& id);
    void EnterOnLocation(const std::string& locationID);
    void ExitOnLocation(const std::string& locationID);
    void ClickOnLocation(bool value, const std::string& locationID);
    // Starts the pin's sparkle 1 s from now, with no end time.
    eng::Routine WaitForNextFrameBeforeEmitting(eng::Ref<eng::SceneObject> pin);

private:
    void RebuildBuildingPin(eng::SceneObject& pin, std::vector<std::string>& newPickerIds);
    void RebuildLocationPin(eng::SceneObject& pin, const std::vector<std::string>& newPickerIds);

    // The listeners this view added to the pins' buttons and toggles, so that a
    // rebuild replaces them rather than piling new ones up.
    std::vector<eng::Connection> pinListeners;
};

}  // namespace jyr::views
