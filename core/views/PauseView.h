#pragma once

#include "engine/object/Component.h"

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {
struct LocString;
class LocalisationView;

// The pause overlay shown while the application has no focus.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class PauseView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}
    virtual void InitLocalisation(LocalisationView* /*localisationView*/, const LocString& /*loc_gamePaused*/) {}

    // Whether losing the focus pauses the game.
    bool enabledPause = false;
};

}  // namespace jyr::views
