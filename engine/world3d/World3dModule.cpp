/*
 * Joins the 3D layer to the rest of the engine: it registers the component types under their file
 * names, hooks the world raycast into the UI's Raycaster, and can put the layer's shared state
 * back.
 */
#include "engine/world3d/World3dModule.h"

#include "engine/ui/Raycaster.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/Collider.h"
#include "engine/world3d/GraphicRaycaster.h"
#include "engine/world3d/ReflectionProbe.h"
#include "engine/world3d/RenderSettings.h"
#include "engine/world3d/RenderTexture.h"
#include "engine/world3d/Transform.h"
#include "engine/world3d/WorldCanvas.h"

namespace eng {

void RegisterWorld3dComponents() {
    Transform::Register();
    Camera::Register();
    BoxCollider::Register();
    SphereCollider::Register();
    MeshCollider::Register();
    GraphicRaycaster::Register();
    PhysicsRaycaster::Register();
    SceneRenderSettings::Register();
    ReflectionProbe::Register();
}

void InstallWorld3d(Runtime&) { Raycaster::SetWorldRaycast(&RaycastWorld); }

// Also removes the hook set by InstallWorld3d, which has to be called again before pointer hits
// reach the world. Component registrations are not touched.
void ResetWorld3d() {
    Camera::Reset();
    Collider::Reset();
    GraphicRaycaster::Reset();
    PhysicsRaycaster::Reset();
    RenderSettings::Reset();
    LightmapSettings::Reset();
    RenderTexture::SetActive(nullptr);
    Raycaster::SetWorldRaycast(nullptr);
}

}  // namespace eng
