#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace jyr::utils {

// One object of a scene snapshot: the object, its child nodes by name and the
// components gathered by Load. The snapshot is taken once; objects created or
// renamed later are not seen. Among siblings of one name only the first one
// (and its subtree) is taken.
class HierarchyNode {
public:
    explicit HierarchyNode(eng::SceneObject& sceneObject);
    HierarchyNode(HierarchyNode* parentNode, eng::SceneObject& sceneObject);
    HierarchyNode(const HierarchyNode&) = delete;
    HierarchyNode& operator=(const HierarchyNode&) = delete;

    // The child node of that name, or null.
    HierarchyNode* GetChildNode(std::string_view name) const;
    eng::SceneObject* GetSceneObject() const { return go.Get(); }

    // Gathers the first T of this node's object and of every node below.
    // Gathering a type twice adds nothing.
    template <class T>
    void Load();

    // The first gathered component that is a T, or null.
    template <class T>
    T* GetComponent() const;

    eng::Ref<eng::SceneObject> go;
    HierarchyNode* parent = nullptr;

    // Names are looked up by view, so a lookup path needs no copies of its segments.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, std::unique_ptr<HierarchyNode>, NameHash, std::equal_to<>> child;
    std::vector<eng::Ref<eng::Component>> components;

private:
    void TakeChildren(eng::SceneObject& sceneObject);
};

template <class T>
void HierarchyNode::Load() {
    if (eng::SceneObject* object = go.Get()) {
        if (T* found = object->GetComponent<T>()) {
            bool present = false;
            for (const eng::Ref<eng::Component>& held : components) {
                if (held.Get() == found) {
                    present = true;
                    break;
                }
            }
            if (!present) components.emplace_back(found);
        }
    }
    for (auto& entry : child) entry.second->template Load<T>();
}

template <class T>
T* HierarchyNode::GetComponent() const {
    for (const eng::Ref<eng::Component>& held : components) {
        if (T* typed = dynamic_cast<T*>(held.Get())) return typed;
    }
    return nullptr;
}

}  // namespace jyr::utils
