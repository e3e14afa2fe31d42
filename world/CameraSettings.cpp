/*
 * Pushes the values stored on a point of view into the first orbit camera found, then makes the
 * point's marker transparent and switches off its raycaster. The copy is one-way and happens at
 * the moment of the call, so changing a field later has no effect on the camera until SetSettings
 * runs again. Update offers the same call through a flag.
 */
#include "world/CameraSettings.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Image.h"
#include "engine/world3d/GraphicRaycaster.h"
#include "world/MouseOrbitImproved.h"

namespace jyr::world {

namespace {

// Walks the scenes in search order and their roots in turn, and the first match wins; with several
// orbit cameras loaded, the later ones are left untouched.
MouseOrbitImproved* FirstOrbitCamera() {
    for (eng::Scene* scene : eng::Runtime::Get().Scenes().SearchOrder()) {
        for (eng::SceneObject* root : scene->GetRootObjects()) {
            if (auto* orbit = root->GetComponentInChildren<MouseOrbitImproved>()) return orbit;
        }
    }
    return nullptr;
}

}  // namespace

void CameraSettings::SetSettings() {
    MouseOrbitImproved* orbit = FirstOrbitCamera();
    // Leaving here keeps the marker visible and tappable when there is no camera to turn around
    // it.
    if (orbit == nullptr) return;
    orbit->SetCameraCenter(&Object());
    orbit->xSpeed = horizontalSpeed;
    orbit->ySpeed = verticalSpeed;
    orbit->yMinLimit = VerticalPanMinHeight;
    orbit->yMaxLimit = VerticalPanMaxHeight;
    orbit->lookAt = lookAt;
    orbit->yMaxAngle = yMaxAngle;
    orbit->yAngleRange = yAngleRange;
    if (eng::Image* marker = Object().GetComponentInChildren<eng::Image>(true)) {
        // The colour is copied, changed in its alpha alone and written back, so the marker keeps
        // its tint.
        eng::Color faded = marker->color;
        faded.a = 0.0f;
        marker->color = faded;
    }
    if (auto* receiver = Object().GetComponentInChildren<eng::GraphicRaycaster>(true)) receiver->SetEnabled(false);
}

void CameraSettings::Update() {
    if (!debugFocus) return;
    SetSettings();
    // Cleared even when no camera was found, so one tick makes one attempt and not one per frame.
    debugFocus = false;
}

void CameraSettings::Register() {
    eng::ComponentRegistry::Register<CameraSettings>("CameraSettings")
        .Field("horizontalSpeed", &CameraSettings::horizontalSpeed)
        .Field("verticalSpeed", &CameraSettings::verticalSpeed)
        .Field("VerticalPanMinHeight", &CameraSettings::VerticalPanMinHeight)
        .Field("VerticalPanMaxHeight", &CameraSettings::VerticalPanMaxHeight)
        .Field("lookAt", &CameraSettings::lookAt)
        .Field("yMaxAngle", &CameraSettings::yMaxAngle)
        .Field("yAngleRange", &CameraSettings::yAngleRange)
        .Field("zoomSpeed", &CameraSettings::zoomSpeed)
        .Field("distanceMin", &CameraSettings::distanceMin)
        .Field("distanceMax", &CameraSettings::distanceMax)
        .Field("pointOfViewOffset", &CameraSettings::pointOfViewOffset)
        .Field("offsetRotation", &CameraSettings::offsetRotation)
        .Field("debugFocus", &CameraSettings::debugFocus);
}

}  // namespace jyr::world
