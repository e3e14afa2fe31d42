#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "core/log/JLog.h"
#include "engine/object/SceneObject.h"
#include "engine/object/TypeNames.h"
#include "engine/runtime/Console.h"

namespace eng {
class CanvasGroup;
}

namespace jyr::utils {

// Searches over the live scene tree: by name, among children with activity
// filters, and the full path of an object. Failures answer null; the Required
// flags make them loud on the engine's console.
//
// Activity filters (iIsActiveSelf on the object's own flag, iIsActiveInHierachy
// on its effective activity): 0 any, 1 active, 2 inactive; any other value
// rejects every object.
class SceneObjectUtils {
public:
    // The active object of that name found by the engine's global lookup.
    static eng::SceneObject* GetSceneObject(const std::string& sName, bool bRequired);

    // The first descendant named `name`, active or not; breadth first among
    // each object's direct children before their subtrees.
    static eng::SceneObject* GetSceneObjectInChildrenRecursivly(eng::SceneObject* parent, const std::string& name,
                                                              bool bRequired);

    // The first T on a child of `parent` (never `parent` itself) whose name is
    // `name` (or any name when empty) and that passes both filters. Recursive
    // searches try every direct child before any grandchild, unless
    // bDepthFirstSearch searches a child's subtree before its next sibling.
    template <class T>
    static T* GetComponentInChildren(eng::SceneObject* parent, const std::string& name, bool bRecursive,
                                     bool bRequired, bool bDepthFirstSearch, int iIsActiveSelf,
                                     int iIsActiveInHierachy);

    // Every T of the descendants of `parent`: recursive, in pre-order with
    // inactive ones and without `parent`; otherwise the engine's own search
    // over `parent` and its active descendants.
    template <class T>
    static std::vector<T*> GetComponentsInChildren(eng::SceneObject* parent, bool bRecursive, bool bRequired);

    // The first T on `obj` or a descendant (inactive ones only when asked).
    template <class T>
    static T* GetComponentInChildren(eng::SceneObject* obj, bool includeInactive) {
        return obj ? obj->GetComponentInChildren<T>(includeInactive) : nullptr;
    }

    // "Canvas/UI/Popups" for an object named Popups under UI under Canvas.
    static std::string GetFullPath(const eng::SceneObject* obj);

    // Shown: opaque, interactable and catching touches; hidden: transparent,
    // not interactable and letting touches through.
    static void showCanvasGroup(eng::CanvasGroup& group, bool show);
    // The object's canvas group; a new one (interactable, catching touches) when it has none.
    static eng::CanvasGroup& getOrCreateCanvasGroup(eng::SceneObject& go);

private:
    static bool PassesFilter(int filter, bool active);
    static void ReportImpossibleFilters(bool bRequired, int iIsActiveSelf, int iIsActiveInHierachy);

    // The T of an object, where T may also be the object itself.
    template <class T>
    static T* Candidate(eng::SceneObject& object) {
        if constexpr (std::is_same_v<T, eng::SceneObject>) {
            return &object;
        } else {
            return object.GetComponent<T>();
        }
    }

    template <class T>
    static T* Search(eng::SceneObject& parent, const std::string& name, bool bRecursive, bool bDepthFirstSearch,
                     int iIsActiveSelf, int iIsActiveInHierachy);

    template <class T>
    static void Collect(eng::SceneObject& parent, std::vector<T*>& found);
};

template <class T>
T* SceneObjectUtils::Search(eng::SceneObject& parent, const std::string& name, bool bRecursive,
                            bool bDepthFirstSearch, int iIsActiveSelf, int iIsActiveInHierachy) {
    const std::size_t count = parent.ChildCount();
    for (std::size_t i = 0; i < count; ++i) {
        eng::SceneObject& child = *parent.GetChild(i);
        T* candidate = Candidate<T>(child);
        if (candidate != nullptr && (name.empty() || child.Name() == name) &&
            PassesFilter(iIsActiveSelf, child.IsActiveSelf()) &&
            PassesFilter(iIsActiveInHierachy, child.IsActiveInHierarchy())) {
            return candidate;
        }
        if (bRecursive && bDepthFirstSearch) {
            if (T* below = Search<T>(child, name, true, true, iIsActiveSelf, iIsActiveInHierachy)) return below;
        }
    }
    if (bRecursive && !bDepthFirstSearch) {
        for (std::size_t i = 0; i < count; ++i) {
            if (T* below = Search<T>(*parent.GetChild(i), name, true, false, iIsActiveSelf, iIsActiveInHierachy)) {
                return below;
            }
        }
    }
    return nullptr;
}

template <class T>
T* SceneObjectUtils::GetComponentInChildren(eng::SceneObject* parent, const std::string& name, bool bRecursive,
                                            bool bRequired, bool bDepthFirstSearch, int iIsActiveSelf,
                                            int iIsActiveInHierachy) {
    ReportImpossibleFilters(bRequired, iIsActiveSelf, iIsActiveInHierachy);
    T* found = parent ? Search<T>(*parent, name, bRecursive, bDepthFirstSearch, iIsActiveSelf, iIsActiveInHierachy)
                      : nullptr;
    if (found == nullptr && bRequired) {
        eng::Console::Error("GetComponentInChildren - Missing Component " + name + " (" +
                            eng::ReadableTypeName<T>() + ") in game object (" + GetFullPath(parent) + ")");
    }
    return found;
}

template <class T>
void SceneObjectUtils::Collect(eng::SceneObject& parent, std::vector<T*>& found) {
    const std::size_t count = parent.ChildCount();
    for (std::size_t i = 0; i < count; ++i) {
        eng::SceneObject& child = *parent.GetChild(i);
        for (T* component : child.GetComponents<T>()) found.push_back(component);
        Collect<T>(child, found);
    }
}

template <class T>
std::vector<T*> SceneObjectUtils::GetComponentsInChildren(eng::SceneObject* parent, bool bRecursive,
                                                          bool bRequired) {
    std::vector<T*> found;
    if (parent != nullptr) {
        if (bRecursive) {
            Collect<T>(*parent, found);
        } else {
            found = parent->GetComponentsInChildren<T>(false);
        }
    }
    if (found.empty() && bRequired) {
        eng::Console::Error("Missing Component (" + eng::ReadableTypeName<T>() + ") in game object (" +
                            GetFullPath(parent) + ")");
    }
    return found;
}

}  // namespace jyr::utils
