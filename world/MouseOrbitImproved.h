#pragma once

#include <glm/vec2.hpp>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace eng {
class SceneObject;
}

namespace jyr::world {

// The orbit camera of a diorama, on the camera whose parent is the rig: it
// circles a centre object at a height and a distance the player changes by
// touch (one finger, or the mouse with its left button held, turns and raises
// or lowers it; two fingers pinch it closer or farther), smoothed, tilted by its height, pulled in when
// something stands between the centre and the camera. A pause freezes it
// until the mouse or the primary finger is released; a scripted move of the
// dioramas takes it over; while the settings popup is open it turns slowly on
// its own.
class MouseOrbitImproved : public eng::Component {
public:
    static constexpr float ZOOM_PAN_FORCE_FACTOR = 0.16f;
    static constexpr float ZOOM_PINCH_DELTA_MIN = 0.1f;
    static constexpr float ZOOM_PINCH_FORCE_FACTOR = 0.08f;
    static constexpr float SCRIPTED_MOVE_SECONDS = 1.0f;

    bool freecam = true;
    bool controlCam = true;
    eng::Ref<eng::SceneObject> sceneRoot;
    eng::Ref<eng::SceneObject> center;
    float movementSmooth = 5.0f;
    float xSpeed = 10.0f;
    float ySpeed = 10.0f;
    float panX = 0.0f;
    float panY = 0.0f;
    float yMinLimit = -20.0f;
    float yMaxLimit = 80.0f;
    bool lookAt = false;
    float yMaxAngle = 45.0f;
    float yAngleRange = 15.0f;
    float zoomSpeed = 5.0f;
    float distanceMin = 0.5f;
    float distanceMax = 15.0f;
    float zoom = 0.0f;
    float distance = 5.0f;
    float x = 0.0f;
    float y = 0.0f;
    float yAngle = 0.0f;
    bool tutoMoveDone = false;
    bool wasPaused = false;
    eng::Ref<eng::SceneObject> pov;

    // The centre moves onto the target (nothing without one).
    void SetCameraCenter(eng::SceneObject* target);
    // With a target the camera flies there over about a second and the orbit
    // lets go of it; without, the orbit takes it back.
    void SetCameraPosition(eng::SceneObject* target);
    // True freezes the camera until the next release; false does nothing.
    void OnPause(bool value);
    eng::Routine CameraMove(eng::Ref<eng::SceneObject> from, eng::Ref<eng::SceneObject> to, float time);

    // from2 + (value - from1) / (to1 - from1) * (to2 - from2); from2 for an
    // empty source range, which has no slope.
    static float Remap(float value, float from1, float to1, float from2, float to2);
    // The tilt in degrees of a camera at that world height.
    static float TiltForHeight(float height, float yMaxLimit, float yAngleRange, float yMaxAngle);
    // This frame's pinch amount of two fingers, 0 below the least change.
    static float PinchZoom(glm::vec2 p0, glm::vec2 d0, glm::vec2 p1, glm::vec2 d1);

    static void Register();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ReadTouches();
    void PlaceCamera();
    void RaiseMoveHook();
    void RaiseZoomHook();
    static bool ReleasedThisFrame();

    // A hook is raised once until its step has let the game go on: the
    // finger that keeps moving must not fire the next steps too.
    bool moveHookRaised = false;
    bool zoomHookRaised = false;
    glm::vec2 previousMousePosition{0.0f};
};

}  // namespace jyr::world
