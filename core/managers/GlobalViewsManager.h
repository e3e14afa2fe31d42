#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/ViewList.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class CanvasGroup;
}

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {
#define MAREVO_DECLARE_VIEW(Type, field) class Type;
MAREVO_VIEWS(MAREVO_DECLARE_VIEW)
#undef MAREVO_DECLARE_VIEW
}  // namespace jyr::views

namespace jyr::managers {

// The registry of views: a component on the child "Views" of "MainRoot". The
// first read of Instance once "MainRoot" exists creates it and the 32 view
// components on "Views", in the order of ViewList.h. BindMenuView and
// BindViews bind the views to the menu and user-interface scenes through one
// snapshot of each scene, taken for the binding and dropped after it.
class GlobalViewsManager : public eng::Component {
public:
    // The registry, created on first use; null while "MainRoot" does not
    // exist, and then nothing is created.
    static GlobalViewsManager* Instance();
    // The object "Views" under "MainRoot".
    static eng::SceneObject* viewsGO();
    // Forgets the registry, so the next read of Instance creates a new one.
    static void Reset();

    // The five views of the menu scene.
    void BindMenuView();
    // The views of the user-interface scene, then the touch-disabling
    // component on the canvas groups of particles, pin looks and pickers.
    void BindViews();

    // Snapshots of the menu and user-interface scenes with the frequently used
    // component types gathered; null (with an error) while the scene's root is
    // not recorded.
    std::unique_ptr<utils::SceneObjectHierarchy> GetSceneObjectHierarchyFromUIMenu();
    std::unique_ptr<utils::SceneObjectHierarchy> GetSceneObjectHierarchyFromUIScene();

    // Whether a canvas group on an object of this name gets DisableInvisibleRenderers.
    static bool IsInvisibleRendererGroupName(const std::string& objectName);

    // The canvas groups below `root` whose objects get DisableInvisibleRenderers:
    // every descendant, active or not, in pre-order, the root itself
    // excluded, kept by the name rule above.
    static std::vector<eng::CanvasGroup*> InvisibleRendererGroups(eng::SceneObject& root);

    // One field per view of ViewList.h.
#define MAREVO_VIEW_FIELD(Type, field) eng::Ref<views::Type> field;
    MAREVO_VIEWS(MAREVO_VIEW_FIELD)
#undef MAREVO_VIEW_FIELD

private:
    std::unique_ptr<utils::SceneObjectHierarchy> BuildHierarchy(eng::SceneObject* root);
    void AddViews(eng::SceneObject& views);
};

}  // namespace jyr::managers
