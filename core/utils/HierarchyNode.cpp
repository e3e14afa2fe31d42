/*
 * Builds a tree of nodes that mirrors a scene object and its descendants. The work happens in the
 * constructors: TakeChildren creates a node for each child taken, and that node's constructor
 * takes its own children in turn.
 */
#include "core/utils/HierarchyNode.h"

namespace jyr::utils {

HierarchyNode::HierarchyNode(eng::SceneObject& sceneObject) : go(&sceneObject) { TakeChildren(sceneObject); }

HierarchyNode::HierarchyNode(HierarchyNode* parentNode, eng::SceneObject& sceneObject)
    : go(&sceneObject), parent(parentNode) {
    TakeChildren(sceneObject);
}

void HierarchyNode::TakeChildren(eng::SceneObject& sceneObject) {
    const std::size_t count = sceneObject.ChildCount();
    for (std::size_t i = 0; i < count; ++i) {
        eng::SceneObject& childObject = *sceneObject.GetChild(i);
        // The first child of a name wins; a later namesake is left out with its subtree.
        if (child.find(childObject.Name()) != child.end()) continue;
        // The map owns each child through a pointer, so nodes keep their address when it rehashes,
        // and parent pointers stay valid.
        child.emplace(childObject.Name(), std::make_unique<HierarchyNode>(this, childObject));
    }
}

HierarchyNode* HierarchyNode::GetChildNode(std::string_view name) const {
    auto found = child.find(name);
    return found == child.end() ? nullptr : found->second.get();
}

}  // namespace jyr::utils
