/*
 * Flattens the active part of an object tree into one node array, whose entries point by index
 * range into shared arrays of canvas groups and graphics. Refresh decides whether the kept arrays
 * still fit and, if not, empties them and has Add refill them recursively. The arrays hold raw
 * pointers, so Refresh has to run before each walk over them.
 */
#include "engine/ui/RaycastPlan.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/object/TreeGeneration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void RaycastPlan::Refresh(SceneObject& root) {
    if (laidOutFor == &root && generation == TreeGeneration::Current()) return;
    nodes.clear();
    groups.clear();
    graphics.clear();
    // An inactive root adds nothing and leaves `nodes` empty, so a walk must check for that before
    // it reads node 0.
    Add(root);
    laidOutFor = &root;
    generation = TreeGeneration::Current();
}

void RaycastPlan::Add(SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    // An index, not a reference: the recursive calls below grow `nodes`, which may move its
    // elements.
    const std::size_t index = nodes.size();
    Node node;
    node.groupsBegin = static_cast<std::uint32_t>(groups.size());
    node.graphicsBegin = static_cast<std::uint32_t>(graphics.size());
    const std::size_t count = object.ComponentCount();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *object.GetComponentAt(i);
        switch (KindOf(component)) {
            case UiKind::Rect:
                node.rect = static_cast<RectTransform*>(&component);
                break;
            case UiKind::Group:
                groups.push_back(static_cast<CanvasGroup*>(&component));
                break;
            case UiKind::Graphic:
                graphics.push_back(static_cast<Graphic*>(&component));
                break;
            case UiKind::Canvas:
                if (node.canvas == nullptr) node.canvas = static_cast<Canvas*>(&component);
                break;
            case UiKind::LayoutGroup:
            case UiKind::SizeFitter:
            case UiKind::Other:
                break;
        }
    }
    // Both ranges must close before the children are added, because these append to the same
    // arrays.
    node.groupsEnd = static_cast<std::uint32_t>(groups.size());
    node.graphicsEnd = static_cast<std::uint32_t>(graphics.size());
    // The later component is drawn over the earlier, so it is hit first.
    std::reverse(graphics.begin() + node.graphicsBegin, graphics.end());
    nodes.push_back(node);
    for (std::size_t i = object.ChildCount(); i-- > 0;) Add(*object.GetChild(i));
    // With two leaf children the root is node 0, the last child 1 and the first child 2. The
    // root's `end` is 3 and node 1's is 2, its next sibling.
    nodes[index].end = static_cast<std::uint32_t>(nodes.size());
    nodes[index].subtreeGraphicsEnd = static_cast<std::uint32_t>(graphics.size());
}

}  // namespace eng
