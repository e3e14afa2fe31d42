/*
 * Derives a UI object's rectangle, position and scale by climbing its chain of parents, and turns
 * values set in world or parent space back into anchoring fields. ParentRectOf feeds the parent's
 * rectangle to the anchoring math, while WorldFrame composes translations and scales from the root
 * down. No derived value is cached, so a getter sees the latest fields, but each call repeats the
 * climb. The setters work against the current parent, which is why reparenting has to read the
 * world values before it moves the object.
 */
#include "engine/ui/RectTransform.h"

#include <limits>

#include <glm/common.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Verify.h"
#include "engine/ui/ComponentKinds.h"

namespace eng {

namespace {

// The object's first rect transform. Rectangles are worked out by climbing
// to the root, so this is asked at every step: the kind lookup spares a
// dynamic cast per component.
RectTransform* FindRect(const SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = *object.GetComponentAt(i);
        if (KindOf(component) == UiKind::Rect) return static_cast<RectTransform*>(&component);
    }
    return nullptr;
}

// A world transform of UI space: a translation and a per-axis scale.
struct Frame {
    glm::vec3 origin{0.0f};
    glm::vec3 scale{1.0f};
};

// The climb ends at the first parent object without a rect transform, even if one further up has
// it. From there the frame starts at origin 0 and scale 1.
Frame WorldFrame(const RectTransform* rt) {
    if (rt == nullptr) return {};
    const Frame parent = WorldFrame(rt->ParentRect());
    return {parent.origin + parent.scale * rt->GetLocalPosition(), parent.scale * rt->localScale};
}

// Without a parent rectangle the result is zero-sized at the origin, so anchors add nothing: the
// size is the size delta and the pivot sits at the anchored position.
Rect ParentRectOf(const RectTransform& rt) {
    const RectTransform* parent = rt.ParentRect();
    return parent ? parent->GetRect() : Rect{};
}

glm::vec3 SafeDivide(glm::vec3 a, glm::vec3 b) {
    glm::vec3 out;
    // An axis scaled to zero has no inverse; it yields 0 here, which keeps infinities and NaN from
    // division by zero out of the stored fields.
    for (int i = 0; i < 3; ++i) out[i] = b[i] != 0.0f ? a[i] / b[i] : 0.0f;
    return out;
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (RectTransform* existing = FindRect(object)) return *existing;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Object().Parent();
    return parent ? FindRect(*parent) : nullptr;
}

void RectTransform::SetAnchoring(const RectAnchoring& a) {
    anchorMin = a.anchorMin;
    anchorMax = a.anchorMax;
    pivot = a.pivot;
    anchoredPosition = a.anchoredPosition;
    sizeDelta = a.sizeDelta;
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
    RectAnchoring a = Anchoring();
    // The `eng::` prefix is needed, since the member function of the same name hides the free one.
    eng::SetOffsetMin(a, value);
    SetAnchoring(a);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    RectAnchoring a = Anchoring();
    eng::SetOffsetMax(a, value);
    SetAnchoring(a);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    ENG_VERIFY(axis == 0 || axis == 1);
    const float parentSize = ParentRectOf(*this).Size()[axis];
    // Solves the size rule of PlaceRect for the size delta. For a width of 250 in a parent 400
    // wide with anchors 0.25 and 0.75, the anchors span 200 and the delta becomes 50. The anchored
    // position is untouched, so the rectangle grows or shrinks about its pivot.
    sizeDelta[axis] = size - parentSize * (anchorMax[axis] - anchorMin[axis]);
}

Rect RectTransform::GetRect() const { return PlaceRect(ParentRectOf(*this), Anchoring()).localRect; }

glm::vec3 RectTransform::GetLocalPosition() const {
    return {PlaceRect(ParentRectOf(*this), Anchoring()).pivotPosition, z};
}

void RectTransform::SetLocalPosition(glm::vec3 value) {
    // Anchors, pivot and size stay as they are; the anchored position takes up the whole move, and
    // depth goes straight to `z`.
    anchoredPosition = AnchoredPositionFor(ParentRectOf(*this), Anchoring(), glm::vec2(value));
    z = value.z;
}

glm::vec3 RectTransform::GetPosition() const { return WorldFrame(this).origin; }

void RectTransform::SetPosition(glm::vec3 value) {
    const Frame parent = WorldFrame(ParentRect());
    // Undoes one step of WorldFrame: with the parent's origin at 100 and scale 2, a world x of 160
    // becomes a local 30. On an axis where the parent's scale is 0 the local position becomes 0.
    SetLocalPosition(SafeDivide(value - parent.origin, parent.scale));
}

glm::vec3 RectTransform::GetLossyScale() const { return WorldFrame(this).scale; }

RectCorners RectTransform::GetWorldCorners() const {
    const Frame frame = WorldFrame(this);
    RectCorners corners = CornersOf(GetRect());
    for (glm::vec2& corner : corners) corner = glm::vec2(frame.origin) + glm::vec2(frame.scale) * corner;
    return corners;
}

Rect RectTransform::GetWorldRect() const {
    // Frames carry no rotation, so two opposite corners, bottom-left and top-right, are enough to
    // bound the rectangle.
    const RectCorners corners = GetWorldCorners();
    // A negative scale flips the rectangle; min and max stay ordered.
    return {glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2])};
}

glm::vec2 RectTransform::LocalToWorld(glm::vec2 local) const {
    const Frame frame = WorldFrame(this);
    return glm::vec2(frame.origin) + glm::vec2(frame.scale) * local;
}

glm::vec2 RectTransform::WorldToLocal(glm::vec2 world) const {
    const Frame frame = WorldFrame(this);
    // Both depths are set to 0 because the result is two-dimensional; only x and y of the quotient
    // are used.
    return glm::vec2(SafeDivide(glm::vec3(world, 0.0f) - glm::vec3(glm::vec2(frame.origin), 0.0f), frame.scale));
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
    SetParent(parent ? &parent->Object() : nullptr, worldPositionStays);
}

void RectTransform::SetParent(SceneObject* parent, bool worldPositionStays) {
    // Both values depend on the chain of parents, so they must be read before the move below
    // changes it.
    const glm::vec3 worldPosition = GetPosition();
    const glm::vec3 worldScale = GetLossyScale();
    Object().SetParent(parent);
    // The core refuses a move under the object's own subtree (and logs it);
    // then nothing moved and nothing is to be kept.
    if (Object().Parent() != parent || !worldPositionStays) return;
    // A world scale of 1 under a new parent of scale 2 becomes a local 0.5. Under a parent scaled
    // to 0 on an axis, the local scale there becomes 0 and the old world scale is not kept.
    localScale = SafeDivide(worldScale, WorldFrame(ParentRect()).scale);
    SetPosition(worldPosition);
}

std::size_t RectTransform::GetSiblingIndex() const { return Object().GetSiblingIndex(); }

void RectTransform::SetSiblingIndex(std::size_t index) { Object().SetSiblingIndex(index); }

void RectTransform::SetAsFirstSibling() { Object().SetSiblingIndex(0); }

void RectTransform::SetAsLastSibling() { Object().SetSiblingIndex(std::numeric_limits<std::size_t>::max()); }

// Registers the stored fields only. Rectangles, offsets and world values follow from these and the
// parents, so they have no entry.
void RectTransform::Register() {
    ComponentRegistry::Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("localScale", &RectTransform::localScale)
        .Field("localRotation", &RectTransform::localRotation)
        .Field("z", &RectTransform::z);
}

// An unknown name answers false and leaves `value` as it was.
bool RectTransform::GetAnimatedProperty(std::string_view name, PropertyValue& value) const {
    if (name == POSITION) value = GetPosition();
    else if (name == LOCAL_SCALE) value = localScale;
    else return false;
    return true;
}

bool RectTransform::SetAnimatedProperty(std::string_view name, const PropertyValue& value) {
    const glm::vec3* vector = std::get_if<glm::vec3>(&value);
    if (vector == nullptr) return false;
    // A position is given in world space and so passes through SetPosition, which rewrites the
    // anchored position and `z`. The scale is local and is stored directly. A value that is not a
    // vec3 was turned down above, before any field changed.
    if (name == POSITION) SetPosition(*vector);
    else if (name == LOCAL_SCALE) localScale = *vector;
    else return false;
    return true;
}

}  // namespace eng
