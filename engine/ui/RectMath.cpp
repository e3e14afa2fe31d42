/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a pivot place, and
 * back again. Everything is computed per axis from the arguments, with no kept state. PlaceRect
 * and AnchoredPositionFor share one reference point, which makes them inverses in position.
 */
#include "engine/ui/RectMath.h"

namespace eng {

namespace {

glm::vec2 AnchorReferencePoint(const Rect& parentRect, const RectAnchoring& a) {
    const glm::vec2 size = parentRect.Size();
    const glm::vec2 anchorMinPoint = parentRect.min + a.anchorMin * size;
    const glm::vec2 anchorMaxPoint = parentRect.min + a.anchorMax * size;
    return anchorMinPoint + (anchorMaxPoint - anchorMinPoint) * a.pivot;
}

}  // namespace

RectPlacement PlaceRect(const Rect& parentRect, const RectAnchoring& a) {
    // In a parent 200 wide, anchors 0 and 1 with a size delta of -20 give 180; a pivot of 0.5 then
    // puts the local edges at -90 and 90.
    const glm::vec2 size = (a.anchorMax - a.anchorMin) * parentRect.Size() + a.sizeDelta;
    RectPlacement placement;
    placement.pivotPosition = AnchorReferencePoint(parentRect, a) + a.anchoredPosition;
    placement.localRect.min = -a.pivot * size;
    placement.localRect.max = placement.localRect.min + size;
    return placement;
}

glm::vec2 OffsetMin(const RectAnchoring& a) { return a.anchoredPosition - a.sizeDelta * a.pivot; }

glm::vec2 OffsetMax(const RectAnchoring& a) { return a.anchoredPosition + a.sizeDelta * (glm::vec2(1.0f) - a.pivot); }

void SetOffsetMin(RectAnchoring& a, glm::vec2 offsetMin) {
    const glm::vec2 delta = offsetMin - OffsetMin(a);
    // The opposite corner stays put. With size delta 100, pivot 0.5 and position 0, moving the
    // minimum from -50 to -30 gives size delta 80 and position 10, so the maximum is still 50.
    a.sizeDelta -= delta;
    a.anchoredPosition += delta * (glm::vec2(1.0f) - a.pivot);
}

void SetOffsetMax(RectAnchoring& a, glm::vec2 offsetMax) {
    const glm::vec2 delta = offsetMax - OffsetMax(a);
    a.sizeDelta += delta;
    a.anchoredPosition += delta * a.pivot;
}

glm::vec2 AnchoredPositionFor(const Rect& parentRect, const RectAnchoring& a, glm::vec2 pivotPosition) {
    return pivotPosition - AnchorReferencePoint(parentRect, a);
}

RectCorners CornersOf(const Rect& r) {
    return {glm::vec2{r.min.x, r.min.y}, glm::vec2{r.min.x, r.max.y}, glm::vec2{r.max.x, r.max.y},
            glm::vec2{r.max.x, r.min.y}};
}

}  // namespace eng
