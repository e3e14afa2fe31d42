/*
 * Holds a scene's root objects and brings detached trees into the world through AdoptRoot, which
 * CreateRoot also uses.
 */
#include "engine/scene/Scene.h"

#include "engine/object/Lifecycle.h"
#include "engine/object/SceneObject.h"
#include "engine/object/TreeGeneration.h"

namespace eng {

Scene::Scene(std::string sceneName) : name(std::move(sceneName)) {}

Scene::~Scene() {
    Expire();
    roots.clear();
}

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> list;
    list.reserve(roots.size());
    for (const auto& root : roots) list.push_back(root.get());
    return list;
}

SceneObject& Scene::CreateRoot(std::string objectName) {
    return AdoptRoot(SceneObject::CreateDetached(std::move(objectName)));
}

SceneObject& Scene::AdoptRoot(std::unique_ptr<SceneObject> root) {
    SceneObject& adopted = *root;
    adopted.parent = nullptr;
    adopted.scene = this;
    roots.push_back(std::move(root));
    // The root is linked and stored before its activity is refreshed, since the refresh can run
    // component hooks that expect the object to be in its scene.
    TreeGeneration::Advance();
    Lifecycle::RefreshActivity(adopted);
    return adopted;
}

}  // namespace eng
