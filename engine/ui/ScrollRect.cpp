/*
 * Scrolls by shifting the content's anchored position, and works the normalized position out from
 * the two rectangles on each call, so no scroll value is stored. Setters and drags follow the same
 * path: read the position, move the content, then let Notify compare old and new. Measuring is
 * done in the view's local space. A drag also relies on the pointer and content positions saved
 * when it began.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void ScrollRect::Awake() { RectTransform::Of(Object()); }

RectTransform& ScrollRect::View() const {
    if (RectTransform* view = viewport.Get()) return *view;
    return RectTransform::Of(Object());
}

// Needs `content` to be set; the callers check that first. Two corners are converted and then
// sorted by min and max, so it does not matter which of them comes out lower in the view's space.
Rect ScrollRect::ContentBounds() const {
    const RectTransform& view = View();
    const RectCorners corners = content->GetWorldCorners();
    const glm::vec2 a = view.WorldToLocal(corners[0]);
    const glm::vec2 b = view.WorldToLocal(corners[2]);
    return {glm::min(a, b), glm::max(a, b)};
}

glm::vec2 ScrollRect::GetNormalizedPosition() const {
    if (!content) return glm::vec2(0.0f);
    const Rect contentBounds = ContentBounds();
    const Rect viewBounds = View().GetRect();
    glm::vec2 normalized{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = contentBounds.Size()[axis] - viewBounds.Size()[axis];
        // With the view from 0 to 100 and the content from -50 to 250, 200 is hidden and the
        // result is (0 + 50) / 200 = 0.25.
        if (hidden > 0.0f) normalized[axis] = (viewBounds.min[axis] - contentBounds.min[axis]) / hidden;
    }
    return normalized;
}

void ScrollRect::SetAxis(int axis, float normalized) {
    const Rect contentBounds = ContentBounds();
    const Rect viewBounds = View().GetRect();
    const float hidden = contentBounds.Size()[axis] - viewBounds.Size()[axis];
    if (hidden <= 0.0f) return;
    // The inverse of GetNormalizedPosition: with the view starting at 0 and 200 hidden, 0.25 puts
    // the content's min at -50.
    const float wantedMin = viewBounds.min[axis] - std::clamp(normalized, 0.0f, 1.0f) * hidden;
    // Only the difference is applied, because the anchored position need not share an origin with
    // the bounds.
    content->anchoredPosition[axis] += wantedMin - contentBounds.min[axis];
}

void ScrollRect::Notify(glm::vec2 before) {
    const glm::vec2 after = GetNormalizedPosition();
    if (after != before) onValueChanged.Invoke(after);
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    if (!content) return;
    const glm::vec2 before = GetNormalizedPosition();
    SetAxis(0, value.x);
    SetAxis(1, value.y);
    // Notifying after both axes have moved gives listeners one event with the final position.
    Notify(before);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    if (!content) return;
    const glm::vec2 before = GetNormalizedPosition();
    SetAxis(0, value);
    Notify(before);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    if (!content) return;
    const glm::vec2 before = GetNormalizedPosition();
    SetAxis(1, value);
    Notify(before);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !content || !IsActiveAndEnabled()) return;
    draggingContent = true;
    dragStartPointer = View().WorldToLocal(eventData.position);
    dragStartContent = content->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!draggingContent || !content) return;
    // Measured from the start of the drag, not from the previous event, so movement cut off by the
    // limits does not add up.
    const glm::vec2 moved = View().WorldToLocal(eventData.position) - dragStartPointer;
    glm::vec2 position = dragStartContent;
    if (horizontal) position.x += moved.x;
    if (vertical) position.y += moved.y;
    // Move, then pull each axis back inside its limits.
    const glm::vec2 before = GetNormalizedPosition();
    content->anchoredPosition = position;
    const Rect contentBounds = ContentBounds();
    const Rect viewBounds = View().GetRect();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = contentBounds.Size()[axis] - viewBounds.Size()[axis];
        if (hidden <= 0.0f) {
            // Nothing is hidden on this axis, so the pointer's movement is undone.
            content->anchoredPosition[axis] = dragStartContent[axis];
            continue;
        }
        const float low = viewBounds.min[axis] - hidden;  // content's lowest allowed min
        const float high = viewBounds.min[axis];
        // With the view from 0 to 100 and 200 hidden, the content's min stays within -200 to 0; a
        // min of 30 is moved back by 30. An axis with dragging switched off is limited too.
        const float clamped = std::clamp(contentBounds.min[axis], low, high);
        content->anchoredPosition[axis] += clamped - contentBounds.min[axis];
    }
    Notify(before);
}

void ScrollRect::OnEndDrag(PointerEventData&) { draggingContent = false; }

void ScrollRect::Register() {
    ComponentRegistry::Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical);
}

}  // namespace eng
