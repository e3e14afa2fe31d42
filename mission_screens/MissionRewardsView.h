#pragma once

#include "engine/object/Component.h"

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

// The rewards screen.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MissionRewardsView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}
};

}  // namespace jyr::views
