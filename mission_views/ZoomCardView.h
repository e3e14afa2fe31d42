#pragma once

#include <string>

#include "engine/object/Component.h"

namespace eng {
class SceneObject;
}

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

// The zoomed card popup.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class ZoomCardView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the mission play views (zoomed card)
    virtual void Click(eng::SceneObject* /*go*/) {}
    virtual void ShowLeftPanelView() {}
    virtual void SetTriggerAnimatorFullPopup(const std::string& /*trigger*/) {}
    virtual void Clear() {}
};

}  // namespace jyr::views
