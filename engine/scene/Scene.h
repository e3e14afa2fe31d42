#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Tracked.h"

namespace eng {

class SceneObject;

// A loaded scene: a name and its root objects, in file order. The scene owns
// its roots (and through them every object of its tree). Scenes are made and
// ended by the SceneSystem; hold a Ref<Scene> across frames.
class Scene final : public Tracked {
public:
    ~Scene() override;

    const std::string& Name() const { return name; }
    bool IsLoaded() const { return loaded; }

    std::vector<SceneObject*> GetRootObjects() const;
    std::size_t RootCount() const { return roots.size(); }

    // Creates an empty root object, after the existing roots.
    SceneObject& CreateRoot(std::string objectName);
    // Takes ownership of a tree built outside the world; its components get
    // their Awake and OnEnable now.
    SceneObject& AdoptRoot(std::unique_ptr<SceneObject> root);

private:
    friend class SceneSystem;
    friend class SceneObject;
    friend class Lifecycle;

    explicit Scene(std::string sceneName);

    std::string name;
    bool loaded = false;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

}  // namespace eng
