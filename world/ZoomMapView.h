#pragma once

#include "engine/object/Component.h"

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

// The zoom map.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class ZoomMapView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // The map's zoom now, which the pins read each frame.
    float currentZoom = 1.0f;
};

}  // namespace jyr::views
