#pragma once

#include <array>

#include <glm/vec2.hpp>

#include "engine/ui/Rect.h"

namespace eng {

// The anchoring rules of a rect transform, free of any scene object so they
// can be checked on their own.
//
// Anchors are fractions of the parent's rectangle. The anchored position is
// the distance from the anchor reference point (the point between the two
// anchor corners, interpolated by the pivot) to the pivot. The size delta is
// what the rectangle adds to the distance between the anchor corners.
struct RectAnchoring {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
};

struct RectPlacement {
    // Where the pivot sits, in the parent's local space (the parent's own
    // pivot is the origin of that space).
    glm::vec2 pivotPosition{0.0f};
    // The rectangle in its own local space (its pivot is the origin).
    Rect localRect;
};

RectPlacement PlaceRect(const Rect& parentRect, const RectAnchoring& anchoring);

// Offsets are the corners' distances from their anchor corners.
glm::vec2 OffsetMin(const RectAnchoring& anchoring);
glm::vec2 OffsetMax(const RectAnchoring& anchoring);
void SetOffsetMin(RectAnchoring& anchoring, glm::vec2 offsetMin);
void SetOffsetMax(RectAnchoring& anchoring, glm::vec2 offsetMax);

// The anchored position that puts the pivot at `pivotPosition` (parent space).
glm::vec2 AnchoredPositionFor(const Rect& parentRect, const RectAnchoring& anchoring, glm::vec2 pivotPosition);

// Corners in the order bottom-left, top-left, top-right, bottom-right.
using RectCorners = std::array<glm::vec2, 4>;
RectCorners CornersOf(const Rect& rect);

}  // namespace eng
