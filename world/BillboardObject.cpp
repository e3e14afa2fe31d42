/*
 * Turns an object to match the camera's rotation on each update, with the main camera looked up
 * once at start.
 */
#include "world/BillboardObject.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/Transform.h"

namespace jyr::world {

// Replaces a camera given through SetCamera before this runs.
void BillboardObject::Start() { currentCam = eng::Camera::Main(); }

void BillboardObject::RenderBillboard() {
    eng::Camera* camera = currentCam.Get();
    if (camera == nullptr) return;
    eng::Transform& own = eng::Transform::Of(Object());
    const glm::quat facing = camera->GetTransform().GetRotation();
    // The target lies one unit along the camera's forward axis from the object itself, so the
    // camera's position has no effect.
    own.LookAt(own.GetPosition() + facing * glm::vec3(0.0f, 0.0f, 1.0f), facing * glm::vec3(0.0f, 1.0f, 0.0f));
    if (forceYAxis) own.SetLocalEulerAngles(glm::vec3(0.0f, own.GetLocalEulerAngles().y, 0.0f));
}

void BillboardObject::Register() {
    eng::ComponentRegistry::Register<BillboardObject>("BillboardObject")
        .Field("forceYAxis", &BillboardObject::forceYAxis)
        .Field("currentCam", &BillboardObject::currentCam);
}

}  // namespace jyr::world
