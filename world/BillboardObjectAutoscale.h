#pragma once

#include <glm/vec3.hpp>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Camera;
}

namespace jyr::world {

// Grows its object with its distance from the camera beyond minDistance, so
// a far marker stays readable; within that distance the scale is left as it
// was.
class BillboardObjectAutoscale : public eng::Component {
public:
    float minDistance = 50.0f;
    float factor = 0.02f;
    glm::vec3 baseScale{1.0f};
    eng::Ref<eng::Camera> currentCam;

    void SetCamera(eng::Camera* cameraNew) { currentCam = cameraNew; }
    void RenderBillboard();

    static void Register();

protected:
    void Start() override;
    void Update() override { RenderBillboard(); }
};

}  // namespace jyr::world
