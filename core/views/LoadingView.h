#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Animator;
}

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

// The loading overlay of the menu scene, shown and hidden by its animator.
class LoadingView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    // Triggers "Show" or "Hide"; nothing without the animator.
    void SetVisibilityLoading(bool visibility);

    eng::Ref<eng::Animator> loadingAnimator;
};

}  // namespace jyr::views
