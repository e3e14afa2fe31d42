#pragma once

#include "engine/object/Component.h"

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

// Shows localised texts in the language of the player.
// PENDING: a placeholder kept in core/managers/pending so the registry builds
// while the game data layer is written elsewhere; it is replaced by that
// layer's class when the branches meet.
class LocalisationView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}
};

}  // namespace jyr::views
