#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Camera;
}

namespace jyr::world {

// Keeps its object turned the way the camera faces, optionally upright (its
// turn about its own vertical axis only).
class BillboardObject : public eng::Component {
public:
    bool forceYAxis = false;
    eng::Ref<eng::Camera> currentCam;

    void SetCamera(eng::Camera* cameraNew) { currentCam = cameraNew; }
    void RenderBillboard();

    static void Register();

protected:
    void Start() override;
    void Update() override { RenderBillboard(); }
};

}  // namespace jyr::world
