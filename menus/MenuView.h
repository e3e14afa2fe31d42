#pragma once

#include "engine/object/Component.h"

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

// The login, registration and choice screens of the menu scene.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MenuView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}
    virtual void BindUI(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the menu screens
    virtual void ShowLoginScreen() {}
    virtual void ShowChoiceScreen() {}
};

}  // namespace jyr::views
