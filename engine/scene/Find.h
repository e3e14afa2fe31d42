#pragma once

#include <string_view>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"

namespace eng {

// Global searches over every loaded scene and the persistent one, in load
// order, each scene root by root, depth first.

// The first object of that name that is active in the hierarchy, or null.
// Inactive objects are never found.
SceneObject* FindObject(std::string_view name);

// Every component that is a T, on objects active in the hierarchy (or on all
// objects with includeInactive).
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (Scene* scene : Runtime::Get().Scenes().SearchOrder()) {
        for (SceneObject* root : scene->GetRootObjects()) {
            for (T* component : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(component);
        }
    }
    return found;
}

// The first such component, or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : Runtime::Get().Scenes().SearchOrder()) {
        for (SceneObject* root : scene->GetRootObjects()) {
            if (T* component = root->GetComponentInChildren<T>(includeInactive)) return component;
        }
    }
    return nullptr;
}

}  // namespace eng
