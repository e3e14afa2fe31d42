/*
 * Orbits a camera around a centre object, steered by one-finger or mouse drags and by pinches.
 * `Update` only turns input into pan and zoom amounts; `LateUpdate` applies them through
 * `PlaceCamera`, which eases the camera towards its place, and then clears the pan. A pause stops
 * both until a button or finger is released. Scripted moves switch the free orbit off and run as a
 * coroutine instead. The first drag and the pinches after it also raise tutorial hooks.
 */
#include "world/MouseOrbitImproved.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/managers/GlobalManager.h"
#include "core/managers/Main.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"
#include "engine/world3d/EulerAngles.h"
#include "engine/world3d/Physics.h"
#include "engine/world3d/Transform.h"
#include "progression/TutorialManager.h"
#include "world/CameraSettings.h"

namespace jyr::world {

namespace {

using managers::GlobalManager;
using managers::TutorialManager;

constexpr const char* POINT_OF_VIEW_GROUP = "PointOfView";

TutorialManager* Tutorial() {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->tutorialManager.get() : nullptr;
}

managers::Main* MainComponent() {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->GetComponent<managers::Main>() : nullptr;
}

// The rotation that looks from `from` at `to` with the world's up; none when
// the two points meet.
glm::quat LookRotation(glm::vec3 from, glm::vec3 to, glm::quat current) {
    const glm::vec3 direction = to - from;
    // A direction this short cannot be normalized reliably, so the current rotation is returned
    // and the camera does not turn.
    if (glm::length(direction) < 1e-6f) return current;
    // glm looks down -z; our objects look along +z.
    return glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace

// Linear and not clamped: 5 in 0 to 10 becomes 50 in 0 to 100, and 20 becomes 200. An empty source
// range gives `from2` instead of dividing by 0.
float MouseOrbitImproved::Remap(float value, float from1, float to1, float from2, float to2) {
    if (to1 == from1) return from2;
    return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}

// The tilt grows over the top `angleRange` units below `maxLimit`. With a limit of 100, a range of
// 40 and a maximum of 30 degrees, height 80 lies halfway between 60 and 100 and gives 15; heights
// up to 60 give 0.
float MouseOrbitImproved::TiltForHeight(float height, float maxLimit, float angleRange, float maxAngle) {
    const float low = maxLimit - angleRange;
    // An empty tilt band is a step at the top height, never a division by 0.
    if (angleRange <= 0.0f) return height >= maxLimit ? maxAngle : 0.0f;
    const float h = std::clamp(height, low, maxLimit);
    return Remap(h, low, maxLimit, 0.0f, maxAngle);
}

// Subtracting each delta gives the fingers' last positions. Fingers now 110 apart that were 100
// apart give 10 times the force factor; closing fingers give a negative value. Changes below the
// minimum count as 0, so resting fingers do not make the zoom tremble.
float MouseOrbitImproved::PinchZoom(glm::vec2 p0, glm::vec2 d0, glm::vec2 p1, glm::vec2 d1) {
    const float previous = glm::length((p0 - d0) - (p1 - d1));
    const float current = glm::length(p0 - p1);
    if (std::abs(previous - current) < ZOOM_PINCH_DELTA_MIN) return 0.0f;
    return (current - previous) * ZOOM_PINCH_FORCE_FACTOR;
}

void MouseOrbitImproved::Start() {
    eng::Transform& camera = eng::Transform::Of(Object());
    eng::SceneObject* rig = Object().Parent();
    managers::Main* main = MainComponent();
    const std::string requested = main ? main->camera3DPoVInit : std::string();
    if (!requested.empty() && sceneRoot) {
        if (eng::SceneObject* group = sceneRoot->FindChild(POINT_OF_VIEW_GROUP)) {
            for (eng::SceneObject* child : group->GetChildren()) {
                if (child->Name() != requested) continue;
                if (rig != nullptr) eng::Transform::Of(*rig).SetPosition(eng::Transform::Of(*child).GetPosition());
                pov = child;
                break;
            }
        }
    }
    // The request is used up here even when no child matched, so a later start does not repeat it.
    if (main != nullptr) main->camera3DPoVInit.clear();
    if (auto* listener = Object().GetComponent<eng::AudioListener>()) listener->SetEnabled(false);

    const eng::Transform& rigTransform = rig != nullptr ? eng::Transform::Of(*rig) : camera;
    x = rigTransform.GetLocalEulerAngles().y;
    if (pov) {
        if (const CameraSettings* settings = pov->GetComponent<CameraSettings>()) x += settings->offsetRotation;
    }
    y = 10.0f;
    distance = distanceMax / 1.5f;
}

void MouseOrbitImproved::Update() {
    if (wasPaused) return;
    // Without player control the camera circles by itself at middle height and half distance. The
    // pan has to be set in each frame, because `LateUpdate` clears it, and returning here leaves
    // input unread.
    if (!controlCam) {
        panX = 0.01f;
        y = yMaxLimit * 0.5f;
        distance = distanceMax * 0.5f;
        return;
    }
    ReadTouches();
}

// A mouse drag leaves out the frame of the press, whose movement partly happened before the button
// was down. The mouse position is stored on each call, dragging or not, so that a new drag starts
// from a fresh one.
void MouseOrbitImproved::ReadTouches() {
    const eng::InputState& input = eng::Input::State();
    const int touches = input.GetTouchCount();
    const glm::vec2 mouse = input.GetMousePosition();
    if (touches == 1) {
        const glm::vec2 moved = input.GetTouch(0)->deltaPosition;
        panX = moved.x * ZOOM_PAN_FORCE_FACTOR;
        panY = moved.y * ZOOM_PAN_FORCE_FACTOR;
        RaiseMoveHook();
    } else if (touches == 0 && input.IsMousePresent() && input.GetMouseButton(0) && !input.GetMouseButtonDown(0)) {
        // In a desktop window without a touch screen the held left button
        // drags as one finger would.
        const glm::vec2 moved = mouse - previousMousePosition;
        panX = moved.x * ZOOM_PAN_FORCE_FACTOR;
        panY = moved.y * ZOOM_PAN_FORCE_FACTOR;
        if (moved != glm::vec2(0.0f)) RaiseMoveHook();
    }
    previousMousePosition = mouse;
    zoom = 0.0f;
    if (touches == 2) {
        const eng::Touch first = *input.GetTouch(0);
        const eng::Touch second = *input.GetTouch(1);
        zoom = PinchZoom(first.position, first.deltaPosition, second.position, second.deltaPosition);
    }
    // The zoom hook waits until the move hook has been raised, which keeps the two tutorial steps
    // in order.
    if (zoom != 0.0f && tutoMoveDone) RaiseZoomHook();
}

void MouseOrbitImproved::RaiseMoveHook() {
    TutorialManager* tutorial = Tutorial();
    if (tutorial == nullptr || tutorial->OnDioramaMove.IsEmpty() || moveHookRaised) return;
    // Set before `Invoke`, so that a callback run during the call can still reset it. The callback
    // looks the tutorial manager up again and checks `alive`, since either object may be gone by
    // the time it runs.
    moveHookRaised = true;
    tutorial->OnDioramaMove.Invoke(
        [this, alive = eng::Ref<MouseOrbitImproved>(this)] {
            if (TutorialManager* bound = Tutorial())
                bound->OnDioramaMove.Remove(bound, &TutorialManager::NextTutorialStep);
            if (alive) moveHookRaised = false;
        },
        {});
    tutoMoveDone = true;
}

void MouseOrbitImproved::RaiseZoomHook() {
    TutorialManager* tutorial = Tutorial();
    if (tutorial == nullptr || tutorial->OnDioramaZoom.IsEmpty() || zoomHookRaised) return;
    zoomHookRaised = true;
    tutorial->OnDioramaZoom.Invoke(
        [this, alive = eng::Ref<MouseOrbitImproved>(this)] {
            if (TutorialManager* bound = Tutorial())
                bound->OnDioramaZoom.Remove(bound, &TutorialManager::NextTutorialStep);
            if (alive) zoomHookRaised = false;
        },
        {});
}

bool MouseOrbitImproved::ReleasedThisFrame() {
    const eng::InputState& input = eng::Input::State();
    if (input.GetMouseButtonUp(0) || input.GetMouseButtonUp(1)) return true;
    // With touch input the primary finger stands for the left button.
    const std::optional<eng::Touch> primary = input.GetTouch(0);
    return primary && (primary->phase == eng::TouchPhase::Ended || primary->phase == eng::TouchPhase::Canceled);
}

void MouseOrbitImproved::LateUpdate() {
    if (wasPaused) {
        // The frame of the release is still skipped, so the press that ends the pause does not
        // move the camera; steering starts with the next frame.
        if (ReleasedThisFrame()) wasPaused = false;
        return;
    }
    if (center && freecam) PlaceCamera();
    // Cleared even when the camera was not placed, or a drag made during a scripted move would be
    // applied later.
    panX = 0.0f;
    panY = 0.0f;
}

void MouseOrbitImproved::PlaceCamera() {
    eng::Transform& camera = eng::Transform::Of(Object());
    const glm::vec3 centre = eng::Transform::Of(*center).GetPosition();

    x += panX * xSpeed;
    // Here `y` is a height above the centre, not an angle; the tilt is worked out separately from
    // the camera's present world height.
    y = std::clamp(y - panY * ySpeed, yMinLimit, yMaxLimit);
    yAngle = TiltForHeight(camera.GetPosition().y, yMaxLimit, yAngleRange, yMaxAngle);
    const glm::quat tilted = eng::QuaternionFromEuler(glm::vec3(yAngle, x, 0.0f));
    const glm::quat heading = eng::QuaternionFromEuler(glm::vec3(0.0f, x, 0.0f));

    distance = std::clamp(distance - zoom * zoomSpeed, distanceMin, distanceMax);
    eng::RaycastHit hit;
    if (eng::Physics::Linecast(centre, camera.GetPosition(), hit)) distance -= hit.distance;

    // Only the heading turns the offset, so the tilt does not change the height. With `x` 0, `y`
    // 10 and distance 20 the target is the centre plus (0, 10, -20).
    const glm::vec3 target = heading * glm::vec3(0.0f, y, -distance) + centre;
    // The share of the remaining way covered in this frame: 0.02 seconds with a smoothness of 5
    // gives a tenth. The upper limit of 1 stops a long frame from overshooting the target.
    const float step = std::clamp(eng::Runtime::Get().time.deltaTime * movementSmooth, 0.0f, 1.0f);
    const glm::quat current = camera.GetRotation();
    const glm::quat wanted = lookAt ? LookRotation(camera.GetPosition(), centre, current) : tilted;
    camera.SetRotation(glm::slerp(current, wanted, step));
    camera.SetPosition(glm::mix(camera.GetPosition(), target, step));
}

void MouseOrbitImproved::SetCameraCenter(eng::SceneObject* target) {
    // Moves the centre object itself to the target's present position; it does not follow the
    // target afterwards.
    if (target == nullptr || !center) return;
    eng::Transform::Of(*center).SetPosition(eng::Transform::Of(*target).GetPosition());
}

void MouseOrbitImproved::SetCameraPosition(eng::SceneObject* target) {
    if (target == nullptr) {
        freecam = true;
        return;
    }
    // Keeps `PlaceCamera` from pulling against the coroutine. The orbit stays off after the move
    // until this method is called with null.
    freecam = false;
    (void)StartCoroutine(CameraMove(&Object(), target, SCRIPTED_MOVE_SECONDS));
}

void MouseOrbitImproved::OnPause(bool value) {
    // The end of a pause is ignored here on purpose of the flag: `LateUpdate` clears it at the
    // next release.
    if (value) wasPaused = true;
}

eng::Routine MouseOrbitImproved::CameraMove(eng::Ref<eng::SceneObject> from, eng::Ref<eng::SceneObject> to,
                                            float time) {
    float elapsed = 0.0f;
    // Each step blends from where the object already is, not from its starting point: halfway
    // through the time it covers half of the way still left. A time of 0 skips the loop, so the
    // division never sees it. The references are checked again in each frame, as either object may
    // be destroyed while the coroutine waits.
    while (elapsed < time) {
        if (!from || !to) co_return;
        const float t = elapsed / time;
        eng::Transform& moved = eng::Transform::Of(*from);
        const eng::Transform& goal = eng::Transform::Of(*to);
        moved.SetPosition(glm::mix(moved.GetPosition(), goal.GetPosition(), t));
        moved.SetRotation(glm::slerp(moved.GetRotation(), goal.GetRotation(), t));
        elapsed += eng::Runtime::Get().time.deltaTime;
        co_await eng::WaitForEndOfFrame();
    }
}

void MouseOrbitImproved::Register() {
    eng::ComponentRegistry::Register<MouseOrbitImproved>("MouseOrbitImproved")
        .Field("freecam", &MouseOrbitImproved::freecam)
        .Field("controlCam", &MouseOrbitImproved::controlCam)
        .Field("sceneRoot", &MouseOrbitImproved::sceneRoot)
        .Field("center", &MouseOrbitImproved::center)
        .Field("movementSmooth", &MouseOrbitImproved::movementSmooth)
        .Field("xSpeed", &MouseOrbitImproved::xSpeed)
        .Field("ySpeed", &MouseOrbitImproved::ySpeed)
        .Field("yMinLimit", &MouseOrbitImproved::yMinLimit)
        .Field("yMaxLimit", &MouseOrbitImproved::yMaxLimit)
        .Field("lookAt", &MouseOrbitImproved::lookAt)
        .Field("yMaxAngle", &MouseOrbitImproved::yMaxAngle)
        .Field("yAngleRange", &MouseOrbitImproved::yAngleRange)
        .Field("zoomSpeed", &MouseOrbitImproved::zoomSpeed)
        .Field("distanceMin", &MouseOrbitImproved::distanceMin)
        .Field("distanceMax", &MouseOrbitImproved::distanceMax)
        .Field("distance", &MouseOrbitImproved::distance);
}

}  // namespace jyr::world
