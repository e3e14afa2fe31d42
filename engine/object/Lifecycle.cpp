/*
 * Runs activation, deactivation and destruction for objects and components, calling their hooks in
 * a fixed order. RefreshActivity carries a change down the tree and hands each component to
 * Activate or Deactivate; DestroyNow on an object disables the subtree, then calls the destroy
 * hooks, then detaches and frees it. Hooks may re-enter these functions, so state flags are
 * written before the hook they guard, and walks use weak handles. Changes to activity or to the
 * owning lists advance TreeGeneration.
 */
#include "engine/object/Lifecycle.h"

#include <algorithm>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/object/TreeGeneration.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Verify.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

// The handles are a snapshot: a component added by a hook during the walk is not in the list, and
// gets its own Activate through ComponentAdded.
std::vector<Ref<Component>> ComponentsOf(const SceneObject& object) {
    std::vector<Ref<Component>> list;
    list.reserve(object.ComponentCount());
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) list.emplace_back(object.GetComponentAt(i));
    return list;
}

std::vector<Ref<SceneObject>> ChildrenOf(const SceneObject& object) {
    std::vector<Ref<SceneObject>> list;
    list.reserve(object.ChildCount());
    for (std::size_t i = 0; i < object.ChildCount(); ++i) list.emplace_back(object.GetChild(i));
    return list;
}

}  // namespace

void Lifecycle::ComponentAdded(Component& component) {
    Runtime::Get().RegisterComponent(component);
    Activate(component);
}

void Lifecycle::Activate(Component& component) {
    if (component.destroying) return;
    SceneObject& object = *component.object;
    if (!object.activeInHierarchy) return;
    Ref<Component> alive(component);
    if (!component.awoken) {
        // Set before the call so that a nested Activate cannot run Awake twice. If Awake switches
        // its object off and on again, the nested pass already calls OnEnable and sets live, and
        // the check below then skips it here.
        component.awoken = true;
        component.Awake();
        // NOTE: Awake may deactivate or destroy its own object.
        if (!alive || !object.activeInHierarchy) return;
    }
    if (component.enabled && !component.live) {
        component.live = true;
        if (!component.started) Runtime::Get().startsDue = true;
        TreeGeneration::Advance();
        component.OnEnable();
    }
}

void Lifecycle::Deactivate(Component& component) {
    // OnDisable answers an earlier OnEnable, so a component that never went live gets none.
    if (!component.live) return;
    component.live = false;
    TreeGeneration::Advance();
    component.OnDisable();
}

void Lifecycle::RefreshActivity(SceneObject& object) {
    const bool inWorld = object.parent != nullptr ? object.parent->activeInHierarchy : object.scene != nullptr;
    const bool shouldBeActive = object.activeSelf && inWorld && !object.destroying;
    // Children depend only on this object's result, so an unchanged result ends the walk. A child
    // with activeSelf false under a parent just switched on computes false, was false, and its
    // whole subtree is skipped.
    if (shouldBeActive == object.activeInHierarchy) return;
    // Must precede the walk: Activate reads this flag, and the children read it through their
    // parent.
    object.activeInHierarchy = shouldBeActive;
    TreeGeneration::Advance();

    // NOTE: hooks may change the tree while it is walked, so the walk runs over
    // handles taken beforehand and re-checks each one before using it.
    for (const Ref<Component>& component : ComponentsOf(object)) {
        if (!component) continue;
        if (shouldBeActive) {
            if (!object.activeInHierarchy) break;
            Activate(*component);
        } else {
            Deactivate(*component);
            // Also reached by a component that was not live, for which Deactivate returned at
            // once.
            if (component) component->StopAllCoroutines();
        }
    }
    for (const Ref<SceneObject>& child : ChildrenOf(object)) {
        if (child && child->parent == &object) RefreshActivity(*child);
    }
}

// Visits inactive objects too, since the destroying flags must reach the whole subtree. Once set,
// they keep RefreshActivity and Activate from switching anything back on.
void Lifecycle::DisableSubtree(SceneObject& object) {
    object.destroying = true;
    object.activeInHierarchy = false;
    TreeGeneration::Advance();
    for (const Ref<Component>& component : ComponentsOf(object)) {
        if (!component) continue;
        component->destroying = true;
        Deactivate(*component);
        if (component) component->StopAllCoroutines();
    }
    for (const Ref<SceneObject>& child : ChildrenOf(object)) {
        if (child) DisableSubtree(*child);
    }
}

void Lifecycle::CallDestroyHooks(SceneObject& object) {
    for (const Ref<Component>& component : ComponentsOf(object)) {
        // A component that was never awoken gets no OnDestroy; clearing the flag first limits the
        // others to one call.
        if (component && component->awoken) {
            component->awoken = false;
            component->OnDestroy();
        }
    }
    for (const Ref<SceneObject>& child : ChildrenOf(object)) {
        if (child) CallDestroyHooks(*child);
    }
}

void Lifecycle::DestroyNow(SceneObject& object) {
    if (object.destroying) return;
    Ref<SceneObject> alive(object);
    DisableSubtree(object);
    CallDestroyHooks(object);
    // NOTE: a destroy hook may itself have destroyed this object (through its
    // parent); then there is nothing left to detach.
    if (!alive) return;
    std::unique_ptr<SceneObject> owned = Detach(object);
    owned.reset();
}

void Lifecycle::DestroyNow(Component& component) {
    if (component.destroying) return;
    component.destroying = true;
    Ref<Component> alive(component);
    Deactivate(component);
    if (alive) component.StopAllCoroutines();
    if (alive && component.awoken) {
        component.awoken = false;
        component.OnDestroy();
    }
    if (!alive) return;
    auto& list = component.object->components;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == &component; });
    if (found == list.end()) return;
    // Taken out of the list before it is freed, so the destructor does not run in the middle of
    // the erase.
    std::unique_ptr<Component> owned = std::move(*found);
    list.erase(found);
    TreeGeneration::Advance();
    owned.reset();
}

// Ownership passes to the caller, or null comes back when neither a parent nor a scene holds the
// object. activeInHierarchy keeps its old value, so moving an active object between two active
// parents finds no change in RefreshActivity and calls no hooks.
std::unique_ptr<SceneObject> Lifecycle::Detach(SceneObject& object) {
    std::vector<std::unique_ptr<SceneObject>>* owner = nullptr;
    if (object.parent != nullptr) {
        owner = &object.parent->children;
    } else if (object.scene != nullptr) {
        owner = &object.scene->roots;
    }
    if (owner == nullptr) return nullptr;
    auto found = std::find_if(owner->begin(), owner->end(), [&](const auto& held) { return held.get() == &object; });
    ENG_VERIFY_MSG(found != owner->end(), "an object is missing from its owner's list");
    std::unique_ptr<SceneObject> owned = std::move(*found);
    owner->erase(found);
    TreeGeneration::Advance();
    object.parent = nullptr;
    object.scene = nullptr;
    return owned;
}

void Destroy(SceneObject& object) {
    if (object.IsDestroyPending()) return;
    Runtime::Get().QueueDestroy(object);
}

void Destroy(Component& component) { Runtime::Get().QueueDestroy(component); }

void DestroyImmediate(SceneObject& object) { Lifecycle::DestroyNow(object); }
void DestroyImmediate(Component& component) { Lifecycle::DestroyNow(component); }

}  // namespace eng
