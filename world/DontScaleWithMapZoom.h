#pragma once

#include <glm/vec3.hpp>

#include "engine/object/Component.h"

namespace jyr::views {

// Keeps an object under the zoom map at the size it had on screen when it
// started: each frame its local scale undoes its parent's world scale.
class DontScaleWithMapZoom : public eng::Component {
public:
    glm::vec3 initialLossyScale{1.0f};

protected:
    void Start() override;
    void Update() override;
};

}  // namespace jyr::views
