#pragma once

#include <cstddef>

#include <glm/vec3.hpp>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Animator;
}

namespace Assets::Scripts::IntegrationHelpers {

// A map pin: keeps its starting size however the map under it is scaled,
// shows from a zoom level on, and comes to the front while focused.
class DontOverlap : public eng::Component {
public:
    bool InversePriority = false;
    glm::vec3 initialLossyScale{1.0f};
    eng::Ref<eng::Animator> myAnimator;
    bool isHidden = true;
    float zoomLevelAppearance = 0.0f;
    int siblingIndex = 0;
    bool isFocused = false;
    bool wasFocused = false;

    float priority() const;
    void ActualizeScale();
    void CheckFocus();
    void OnFocusBegin();
    void OnFocusEnd();
    // The zoom of the zoom map view of the view registry; 0 without one, so pins stay hidden.
    static float CurrentZoom();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Assets::Scripts::IntegrationHelpers
