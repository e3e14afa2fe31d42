#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/sound/Sounds.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"

namespace eng {
class Animator;
class Button;
class RectTransform;
class SceneObject;
class Slider;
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
class Particle2DEmitter;

// The city map of the main screen: its zoom from 1 to 8, its drag, and the
// clamp that keeps the map's edges outside its frame. The pins' containers
// and the area outlines follow the map; the zoom slider with its minus and
// plus buttons drives the zoom.
//
// Geometry is in screen space (y up). The map's rectangle has its pivot at
// its upper-left corner, which the clamp relies on.
class ZoomMapView : public eng::Component {
public:
    using SliderEvent = eng::Event<>;

    static constexpr float ZOOM_MAX = 8.0f;
    static constexpr float ZOOM_MIN = 1.0f;
    static constexpr float ZOOM_FORCE = 0.1f;
    // Above this zoom the building pins replace the location pins.
    static constexpr float ZOOM_TRANSITION = 2.0f;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    // (Re)makes the bounds frame and records its screen corners.
    void InitCameraFrustrum();

    // One zoom step about the pointer (in) or the screen centre (out); answers the new zoom.
    float Zoom(bool In, glm::vec3 pointerPosition, float zoomForce);
    // Drags the map so that the point under preVMousePos comes under the pointer, then clamps.
    void Pan(glm::vec2 pointerPosition);
    void CheckIfScreenBordersHaveBeenBreached(eng::RectTransform& item, glm::vec3 oldPosition);
    // corners: the item's upper-left, lower-left and upper-right corners.
    void CheckX(const std::vector<glm::vec3>& corners, eng::RectTransform& item);

    void ResetZoom();
    void ResizeScreen();
    void ResetMapZoomPosition();

    // The slider's change handler.
    void ChangeValueOnZoomSlider();
    void ChangeValueOnZoomSlider(float value);
    void SetZoomContainerVisibility(bool value);

    float GetCurrentZoom() const { return currentZoom; }
    bool GetMapZoomState() const;
    void InitLocalisation(LocalisationView* view);

    // The map's zoom now, which the pins read each frame.
    float currentZoom = 1.0f;
    bool shoWbuidings = false;

    eng::Ref<eng::RectTransform> mapZoom;
    eng::Ref<eng::Animator> locationPinsAnimator;
    eng::Ref<eng::SceneObject> dioramaPinBuildingContainer;
    eng::Ref<eng::RectTransform> areasWire;
    eng::Ref<eng::RectTransform> mapImage;
    eng::Ref<eng::RectTransform> cameraFrustum;
    glm::vec2 ULFrustum{0.0f};
    glm::vec2 DLFrustum{0.0f};
    glm::vec2 URFrustum{0.0f};
    glm::vec2 DRFrustum{0.0f};
    glm::vec2 preVMousePos{0.0f};

    eng::Ref<eng::Animator> zoomContainerAnimator;
    eng::Ref<eng::Slider> zoomSlider;
    eng::Ref<eng::Button> minusButton;
    eng::Ref<eng::Button> plusButton;
    float prevSliderValue = 1.0f;
    // The zoom tutorial runs: slider changes are undone.
    bool tutoIsOn = false;
    bool isInTutoBetweenZoomAndPicker = false;

    SliderEvent OnChangeValueOnZoomSlider;
    SliderEvent StartZoom;
    eng::Event<managers::Sounds, bool> PlayFX;
    eng::Event<managers::Sounds, float> AdjustVolume;

    eng::Ref<LocalisationView> localisationView;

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
    void OnZoomSliderChanged(float value);
    void OnZoomButtonSound();
    void OnZoomButtonClicked();
    // The map's anchored position handed to what follows it.
    void FollowMapPosition();
    static glm::vec2 ScreenCentre();

    void RebuildBuildingPin(eng::SceneObject& pin, std::vector<std::string>& newPickerIds);
    void RebuildLocationPin(eng::SceneObject& pin, const std::vector<std::string>& newPickerIds);

    // The listeners this view added to the pins' buttons and toggles, so that a
    // rebuild replaces them rather than piling new ones up.
    std::vector<eng::Connection> pinListeners;

    // The sparkle emitter of each pin (the first under it, or none), in the
    // order StopParticleEmitting stops them. It runs every frame, so the pins'
    // subtrees are searched again only when a tree changed shape or the pin
    // containers are other objects.
    struct PinEmitters {
        const eng::SceneObject* locations = nullptr;
        const eng::SceneObject* buildings = nullptr;
        std::uint64_t generation = 0;
        std::vector<eng::Ref<Particle2DEmitter>> emitters;
    };
    PinEmitters pinEmitters;
    const std::vector<eng::Ref<Particle2DEmitter>>& CurrentPinEmitters();
};

}  // namespace jyr::views
