#include "engine/ui/Raycaster.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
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
    return Rect{glm::min(a, b), glm::max(a, b)}.Contains(point);
}

struct Walk {
    glm::vec2 point;
    bool topOnly = true;
    int depth = 0;
    std::vector<RaycastResult> hits;  // in drawing order
};

void Visit(SceneObject& object, const Placement& parent, bool raycastsAllowed, Walk& walk) {
    if (!object.IsActiveInHierarchy()) return;
    RectTransform* rt = nullptr;
    std::vector<Graphic*> graphics;
    bool allowed = raycastsAllowed;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.GetComponentAt(i);
        if (auto* asRect = dynamic_cast<RectTransform*>(component)) {
            rt = asRect;
        } else if (auto* graphic = dynamic_cast<Graphic*>(component)) {
            graphics.push_back(graphic);
        } else if (auto* group = dynamic_cast<CanvasGroup*>(component); group && group->IsActiveAndEnabled()) {
            allowed = (group->ignoreParentGroups || allowed) && group->blocksRaycasts;
        }
    }
    const Placement placement = Compose(parent, rt);
    for (Graphic* graphic : graphics) {
        const int depth = walk.depth++;
        if (!allowed || !graphic->raycastTarget || !graphic->IsActiveAndEnabled()) continue;
        if (!Contains(placement, walk.point)) continue;
        RaycastResult hit{Ref<SceneObject>(object), Ref<Graphic>(graphic), depth};
        if (walk.topOnly) walk.hits.assign(1, hit);
        else walk.hits.push_back(hit);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.GetChild(i), placement, allowed, walk);
}

std::vector<RaycastResult> Cast(glm::vec2 point, bool topOnly) {
    std::vector<RaycastResult> all;
    // Nothing drawn off the screen can be touched there.
    const glm::vec2 screen = UiScreen::Size();
    if (point.x < 0.0f || point.y < 0.0f || point.x > screen.x || point.y > screen.y) return all;
    const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
    // From the canvas drawn last, so the first canvas with a hit answers a top-only cast.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Walk walk{point, topOnly, 0, {}};
        SceneObject& root = (*it)->Object();
        SceneObject* parent = root.Parent();
        Placement above;
        if (const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr) {
            above = {parentRect->GetPosition(), parentRect->GetLossyScale(), parentRect->GetRect()};
        }
        Visit(root, above, parent == nullptr || CanvasGroup::AllowsRaycasts(*parent), walk);
        if (topOnly && !walk.hits.empty()) return walk.hits;
        all.insert(all.end(), walk.hits.rbegin(), walk.hits.rend());
    }
    return all;
}

}  // namespace

std::vector<RaycastResult> Raycaster::RaycastAll(glm::vec2 screenPoint) { return Cast(screenPoint, false); }

RaycastResult Raycaster::Raycast(glm::vec2 screenPoint) {
    std::vector<RaycastResult> hits = Cast(screenPoint, true);
    return hits.empty() ? RaycastResult{} : hits.front();
}

}  // namespace eng
