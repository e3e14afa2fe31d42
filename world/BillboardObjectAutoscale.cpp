/*
 * Scales an object on each update by its distance from the camera, which is the main one from
 * start until SetCamera changes it.
 */
#include "world/BillboardObjectAutoscale.h"

#include <glm/geometric.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/Transform.h"

namespace jyr::world {

void BillboardObjectAutoscale::Start() { currentCam = eng::Camera::Main(); }

void BillboardObjectAutoscale::RenderBillboard() {
    eng::Camera* camera = currentCam.Get();
    if (camera == nullptr) return;
    eng::Transform& own = eng::Transform::Of(Object());
    const float beyond = glm::distance(own.GetPosition(), camera->GetTransform().GetPosition()) - minDistance;
    // Computed from baseScale and not from the current scale, so the growth doesn't compound from
    // frame to frame. With the default values, a distance of 100 gives beyond = 50 and a scale of
    // twice baseScale.
    if (beyond > 0.0f) own.localScale = baseScale * (1.0f + beyond * factor);
}

void BillboardObjectAutoscale::Register() {
    eng::ComponentRegistry::Register<BillboardObjectAutoscale>("BillboardObjectAutoscale")
        .Field("minDistance", &BillboardObjectAutoscale::minDistance)
        .Field("factor", &BillboardObjectAutoscale::factor)
        .Field("baseScale", &BillboardObjectAutoscale::baseScale)
        .Field("currentCam", &BillboardObjectAutoscale::currentCam);
}

}  // namespace jyr::world
