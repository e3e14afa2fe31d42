#pragma once

#include <memory>

namespace eng {

class SceneObject;
class Component;

// The rules that move objects and components through their life: activation,
// enabling, destruction. Written once here so every path (creation, reparent,
// loading, copying, destroying) calls the hooks in the same order.
class Lifecycle {
public:
    // A component was just attached: give it its update slot and, when its
    // object is active in the hierarchy, its Awake and OnEnable.
    static void ComponentAdded(Component& component);
    // Awake when still due, then OnEnable when enabled and not live yet.
    static void Activate(Component& component);
    static void Deactivate(Component& component);
    // Recomputes the object's activity from its own flag and its parent's, and
    // when it changed, calls the hooks of its components and walks its children.
    static void RefreshActivity(SceneObject& object);

    static void DestroyNow(SceneObject& object);
    static void DestroyNow(Component& component);

    // Takes the object out of its parent's children or its scene's roots.
    static std::unique_ptr<SceneObject> Detach(SceneObject& object);

private:
    static void DisableSubtree(SceneObject& object);
    static void CallDestroyHooks(SceneObject& object);
};

}  // namespace eng
