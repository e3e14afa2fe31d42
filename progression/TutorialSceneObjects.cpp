/*
 * Turns the names used by the tutorial into scene objects, either by walking the loaded scenes
 * itself, which also reaches inactive objects, or by asking the engine for an active object and
 * following a path below it.
 */
#include "progression/TutorialSceneObjects.h"

#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"

namespace jyr::managers {

namespace {
// Depth first, an object before its children: if A holds B and C, and B holds D, the order is A,
// B, D, C.
eng::SceneObject* FindInTree(eng::SceneObject& object, std::string_view name) {
    if (object.Name() == name) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (eng::SceneObject* found = FindInTree(*object.GetChild(i), name)) return found;
    }
    return nullptr;
}
}  // namespace

eng::SceneObject* FindInLoadedScenes(std::string_view name) {
    for (eng::Scene* scene : eng::Runtime::Get().Scenes().SearchOrder()) {
        for (eng::SceneObject* root : scene->GetRootObjects()) {
            if (eng::SceneObject* found = FindInTree(*root, name)) return found;
        }
    }
    return nullptr;
}

eng::SceneObject* FindActiveByNameOrPath(std::string_view nameOrPath) {
    // A leading "/" names a root; roots are found like any other object.
    if (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    if (nameOrPath.empty()) return nullptr;
    const std::size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) return eng::FindObject(nameOrPath);
    eng::SceneObject* first = eng::FindObject(nameOrPath.substr(0, slash));
    if (first == nullptr) return nullptr;
    // There is no second try: if B/C is missing below the first A, other objects named A are not
    // searched.
    eng::SceneObject* found = first->FindChild(nameOrPath.substr(slash + 1));
    return found != nullptr && found->IsActiveInHierarchy() ? found : nullptr;
}

}  // namespace jyr::managers
