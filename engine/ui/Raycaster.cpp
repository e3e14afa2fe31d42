#include "engine/ui/Raycaster.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastPlan.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace eng {

namespace {

// The world placement of an object's local space, carried down the walk so
// each object costs one step instead of a climb to the root.
struct Placement {
    glm::vec3 origin{0.0f};
    glm::vec3 scale{1.0f};
    Rect rect;  // local rectangle (zero for an object without a rect transform)
};

Placement Compose(const Placement& parent, const RectTransform* rt) {
    if (rt == nullptr) return {};
    const RectPlacement p = PlaceRect(parent.rect, rt->Anchoring());
    return {parent.origin + parent.scale * glm::vec3(p.pivotPosition, rt->z), parent.scale * rt->localScale, p.localRect};
}

bool Contains(const Placement& p, glm::vec2 point) {
    const glm::vec2 a = glm::vec2(p.origin) + glm::vec2(p.scale) * p.rect.min;
    const glm::vec2 b = glm::vec2(p.origin) + glm::vec2(p.scale) * p.rect.max;
    const Rect placed{glm::min(a, b), glm::max(a, b)};
    // A rectangle scaled down to nothing (a hidden panel) takes no touch, not even at its one point.
    if (placed.Width() <= 0.0f || placed.Height() <= 0.0f) return false;
    return placed.Contains(point);
}

struct Walk {
    const RaycastPlan* plan = nullptr;
    glm::vec2 point;
    bool topOnly = true;
    std::vector<RaycastResult> hits;  // top-most first
};

// A nested canvas that sorts on its own is hit in its own turn, not its parent's.
bool SortsOnItsOwn(const RaycastPlan::Node& node) {
    const Canvas* canvas = node.canvas;
    return canvas != nullptr && canvas->overrideSorting && canvas->IsActiveAndEnabled() && !canvas->IsRootCanvas();
}

// Visits a node's subtree in reverse drawing order (last child first, an
// object after its children), so hits come top-most first and a top-only
// cast stops at its first hit. Placements and group verdicts are still
// worked out on the way down, since children depend on them. Answers true
// when the walk is done.
bool Visit(std::uint32_t index, const Placement& parent, bool raycastsAllowed, Walk& walk) {
    const RaycastPlan& plan = *walk.plan;
    const RaycastPlan::Node& node = plan.nodes[index];
    bool allowed = raycastsAllowed;
    for (std::uint32_t i = node.groupsBegin; i < node.groupsEnd; ++i) {
        if (const CanvasGroup& group = *plan.groups[i]; group.IsActiveAndEnabled()) {
            allowed = (group.ignoreParentGroups || allowed) && group.blocksRaycasts;
        }
    }
    const Placement placement = Compose(parent, node.rect);
    for (std::uint32_t child = index + 1; child < node.end; child = plan.nodes[child].end) {
        const RaycastPlan::Node& childNode = plan.nodes[child];
        // A subtree without a graphic has nothing to hit.
        if (childNode.graphicsBegin == childNode.subtreeGraphicsEnd || SortsOnItsOwn(childNode)) continue;
        if (Visit(child, placement, allowed, walk)) return true;
    }
    if (node.graphicsBegin == node.graphicsEnd || !allowed || !Contains(placement, walk.point)) return false;
    // Several graphics on one object: the later component is drawn over the earlier.
    for (std::uint32_t i = node.graphicsBegin; i < node.graphicsEnd; ++i) {
        Graphic& graphic = *plan.graphics[i];
        if (!graphic.raycastTarget || !graphic.IsActiveAndEnabled()) continue;
        walk.hits.push_back({Ref<SceneObject>(graphic.Object()), Ref<Graphic>(graphic)});
        if (walk.topOnly) return true;
    }
    return false;
}

Raycaster::WorldRaycast& WorldRaycastSlot() {
    static Raycaster::WorldRaycast raycast;
    return raycast;
}

std::vector<RaycastResult> Cast(glm::vec2 point, bool topOnly) {
    Walk walk{nullptr, point, topOnly, {}};
    // Nothing drawn off the screen can be touched there.
    const glm::vec2 screen = UiScreen::Size();
    if (point.x < 0.0f || point.y < 0.0f || point.x > screen.x || point.y > screen.y) return walk.hits;
    const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if ((*it)->IsWorldSpace()) continue;
        SceneObject& root = (*it)->Object();
        SceneObject* parent = root.Parent();
        Placement above;
        if (const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr) {
            above = {parentRect->GetPosition(), parentRect->GetLossyScale(), parentRect->GetRect()};
        }
        RaycastPlan& plan = (*it)->GetRaycastPlan();
        plan.Refresh(root);
        if (plan.nodes.empty()) continue;
        walk.plan = &plan;
        if (Visit(0, above, parent == nullptr || CanvasGroup::AllowsRaycasts(*parent), walk)) return walk.hits;
    }
    if (const auto& world = WorldRaycastSlot(); world && !(topOnly && !walk.hits.empty())) {
        world(point, topOnly, walk.hits);
    }
    return walk.hits;
}

}  // namespace

std::vector<RaycastResult> Raycaster::RaycastCanvas(Canvas& canvas, glm::vec2 canvasPoint, bool topOnly) {
    Walk walk{nullptr, canvasPoint, topOnly, {}};
    RaycastPlan& plan = canvas.GetRaycastPlan();
    plan.Refresh(canvas.Object());
    if (plan.nodes.empty()) return walk.hits;
    walk.plan = &plan;
    SceneObject* parent = canvas.Object().Parent();
    Visit(0, Placement{}, parent == nullptr || CanvasGroup::AllowsRaycasts(*parent), walk);
    return walk.hits;
}

void Raycaster::SetWorldRaycast(WorldRaycast raycast) { WorldRaycastSlot() = std::move(raycast); }

std::vector<RaycastResult> Raycaster::RaycastAll(glm::vec2 screenPoint) { return Cast(screenPoint, false); }

RaycastResult Raycaster::Raycast(glm::vec2 screenPoint) {
    std::vector<RaycastResult> hits = Cast(screenPoint, true);
    return hits.empty() ? RaycastResult{} : hits.front();
}

}  // namespace eng
