#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Tracked.h"

namespace eng {

class Component;
class Scene;

// A named node of a scene tree. The tree owns its nodes: a parent owns its
// children and a scene owns its root objects, so objects are made through
// their future owner (`CreateChild`, `Scene::CreateRoot`, `CreateObject`) and
// destroyed with `Destroy` / `DestroyImmediate`, which take the whole subtree.
//
// Activity: an object is active in the hierarchy when its own flag and every
// ancestor's flag are set and it lies in a scene. Becoming inactive disables
// its components and stops the routines they started.
class SceneObject final : public Tracked {
public:
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // --- Hierarchy ---------------------------------------------------------
    SceneObject* Parent() const { return parent; }
    std::size_t ChildCount() const { return children.size(); }
    SceneObject* GetChild(std::size_t index) const;
    std::vector<SceneObject*> GetChildren() const;
    // Position among the siblings (or among the scene's roots).
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    // Moves this object (with its subtree) under a new parent, as its last
    // child; null makes it a root of the scene it is in. Moving an object under
    // itself or one of its descendants is refused with a logged error.
    void SetParent(SceneObject* newParent);
    // The scene whose tree holds this object (null while it is being built).
    Scene* GetScene() const;
    SceneObject& Root();

    // Creates an empty child, appended after the existing children.
    SceneObject& CreateChild(std::string childName);
    // Takes ownership of a tree built outside the world (see CreateDetached).
    SceneObject& AdoptChild(std::unique_ptr<SceneObject> child);

    // Builders (file loading, copies) assemble trees outside the world first:
    // such objects are inactive in the hierarchy, so their components get no
    // lifecycle call until the tree is adopted.
    static std::unique_ptr<SceneObject> CreateDetached(std::string objectName);

    // Objects marked persistent survive the unloading of the scene they were
    // loaded with. Only root objects can be marked; a child logs a warning.
    void MarkPersistent();
    bool IsPersistent() const { return persistent; }

    // True between `Destroy` and the end of the frame.
    bool IsDestroyPending() const { return destroyPending; }

    // The names from the top of the tree down to this object, joined by '/'.
    std::string GetFullPath() const;

    // --- Components ----------------------------------------------------------
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    Component& AddComponent(std::unique_ptr<Component> component);

    // The first component that is a T or derives from it, or null.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Searches this object, then its descendants depth first in child order.
    // Objects inactive in the hierarchy are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    std::size_t ComponentCount() const { return components.size(); }
    Component* GetComponentAt(std::size_t index) const;

    // --- Lookups by path -----------------------------------------------------
    // A path names direct children from this object down, separated by '/':
    // "Popup/Title_Text". Each segment takes the first child of that name,
    // active or not. The quiet forms answer null; the Require forms also log
    // an error naming the segment that failed and where it was looked for.
    SceneObject* FindChild(std::string_view path) const;
    SceneObject* RequireChild(std::string_view path) const;
    // Typed forms: the T component on the object at the path.
    template <class T>
    T* FindChild(std::string_view path) const;
    template <class T>
    T* RequireChild(std::string_view path) const;

private:
    friend class Lifecycle;
    friend class Scene;
    friend class SceneSystem;
    friend class Runtime;

    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

    void ReportMissingComponent(std::string_view path, const std::string& typeName) const;

    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& found) const;
    template <class T>
    T* SearchInChildren(bool includeInactive) const;

    std::string name;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool persistent = false;
    bool destroyPending = false;
    bool destroying = false;
    SceneObject* parent = nullptr;
    Scene* scene = nullptr;  // set on root objects only
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
};

// Creates a root object in the active scene.
SceneObject& CreateObject(std::string name);

}  // namespace eng

#include "engine/object/Component.h"
#include "engine/object/TypeNames.h"

namespace eng {

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    added.frameHooks = FrameHookOverrides<T>::mask;
    AddComponent(std::move(component));
    return added;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components) {
        if (T* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (T* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
}

template <class T>
T* SceneObject::SearchInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children) {
        if (T* found = child->template SearchInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    return SearchInChildren<T>(includeInactive);
}

template <class T>
void SceneObject::CollectInChildren(bool includeInactive, std::vector<T*>& found) const {
    if (!includeInactive && !activeInHierarchy) return;
    for (const auto& component : components) {
        if (T* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    for (const auto& child : children) child->template CollectInChildren<T>(includeInactive, found);
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren<T>(includeInactive, found);
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* current = this; current != nullptr; current = current->parent) {
        if (T* found = current->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* SceneObject::FindChild(std::string_view path) const {
    SceneObject* target = FindChild(path);
    return target ? target->GetComponent<T>() : nullptr;
}

template <class T>
T* SceneObject::RequireChild(std::string_view path) const {
    SceneObject* target = RequireChild(path);
    if (target == nullptr) return nullptr;
    T* found = target->GetComponent<T>();
    if (found == nullptr) ReportMissingComponent(path, ReadableTypeName<T>());
    return found;
}

}  // namespace eng
