/*
 * Builds the tab order afresh on each call, so it reflects which controls are active and
 * interactable now, then steps from the given object.
 */
#include "engine/ui/TabNavigation.h"

#include <algorithm>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

namespace eng {

namespace {

// Adds a parent before its children. An inactive object ends the walk for its whole subtree, and
// an object with several selectables is listed once.
void Collect(SceneObject& object, std::vector<SceneObject*>& found) {
    if (!object.IsActiveInHierarchy()) return;
    for (const Selectable* selectable : object.GetComponents<Selectable>()) {
        if (selectable->IsActiveAndEnabled() && selectable->IsInteractable()) {
            found.push_back(&object);
            break;
        }
    }
    for (SceneObject* child : object.GetChildren()) {
        if (!Canvas::SortsOnItsOwn(*child)) Collect(*child, found);
    }
}

}  // namespace

SceneObject* NextTabSelection(const SceneObject* from, bool backwards) {
    std::vector<SceneObject*> order;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) Collect(canvas->Object(), order);
    if (order.empty()) return nullptr;
    const auto at = std::find(order.begin(), order.end(), from);
    // Also covers a selected object that has since become inactive or not interactable.
    if (at == order.end()) return backwards ? order.back() : order.front();
    const auto index = static_cast<std::size_t>(at - order.begin());
    // Adding the size before subtracting keeps the unsigned index from going below zero: with
    // three entries, index 0 steps back to (0 + 3 - 1) % 3 = 2.
    const std::size_t next = backwards ? (index + order.size() - 1) % order.size() : (index + 1) % order.size();
    return order[next];
}

}  // namespace eng
