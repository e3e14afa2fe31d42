#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class CanvasGroup;
}

namespace jyr::views {

// Lets its object's canvas group catch touches only while the group is not
// fully transparent, so faded-out particles, pin looks and pickers never
// swallow a touch meant for what lies beneath. Added by the view registry.
class DisableInvisibleRenderers : public eng::Component {
protected:
    void Awake() override;
    void Update() override;

private:
    eng::Ref<eng::CanvasGroup> group;
};

}  // namespace jyr::views
