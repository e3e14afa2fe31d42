/*
 * Checks how anchors, pivot, anchored position and size place a rectangle inside its parent, with
 * y growing upwards. PlaceRect() returns a rectangle relative to its own pivot together with the
 * pivot's position in the parent, and PlacedCorners() adds the two so that corners can be compared
 * in the parent's space. The offset and position helpers are checked by placing the rectangle
 * again after they have been used.
 */
#include "engine/ui/RectMath.h"

#include <gtest/gtest.h>

namespace {

using eng::Rect;
using eng::RectAnchoring;

// Corners of a placement relative to the parent's local space.
eng::RectCorners PlacedCorners(const Rect& parent, const RectAnchoring& a) {
    const eng::RectPlacement p = eng::PlaceRect(parent, a);
    eng::RectCorners corners = eng::CornersOf(p.localRect);
    for (auto& c : corners) c += p.pivotPosition;
    return corners;
}

// The anchoring values are, in order, the lower anchor, the upper anchor, the pivot, the anchored
// position and the size added to the span between the anchors.
struct AnchorCase {
    const char* name;
    RectAnchoring anchoring;
    glm::vec2 expectedMin;
    glm::vec2 expectedMax;
};

TEST(RectMathTest, AnchorsPivotAndSizeGiveTheCorners) {
    // A 200 x 100 parent whose pivot is its centre: its rectangle runs from (-100, -50) to (100, 50).
    const Rect parent{{-100.0f, -50.0f}, {100.0f, 50.0f}};
    // In the last case the anchors span 200 x 100, so the size is 180 x 80. The pivot is the
    // lower-left corner, moved by (10, 10) to (-90, -40), which puts the upper corner at (90, 40).
    const std::vector<AnchorCase> cases{
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}}, {-20, -10}, {20, 10}},
        {"centred, moved", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -5}, {40, 20}}, {-10, -15}, {30, 5}},
        {"top-left anchor, top-left pivot", {{0, 1}, {0, 1}, {0, 1}, {5, -5}, {30, 10}}, {-95, 35}, {-65, 45}},
        {"bottom-right anchor, centre pivot", {{1, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {20, 20}}, {90, -60}, {110, -40}},
        {"stretched, no delta", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, {-100, -50}, {100, 50}},
        {"stretched, inset by 10", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}}, {-90, -40}, {90, 40}},
        {"stretched horizontally, top strip", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}}, {-100, 20}, {100, 50}},
        {"pivot bottom-left, anchors centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {40, 20}}, {0, 0}, {40, 20}},
        {"stretched with a pivot off centre", {{0, 0}, {1, 1}, {0, 0}, {10, 10}, {-20, -20}}, {-90, -40}, {90, 40}},
    };
    for (const AnchorCase& c : cases) {
        const eng::RectCorners corners = PlacedCorners(parent, c.anchoring);
        // Corners run from the lower left through the upper left and upper right to the lower
        // right.
        EXPECT_EQ(corners[0], c.expectedMin) << c.name;
        EXPECT_EQ(corners[1], glm::vec2(c.expectedMin.x, c.expectedMax.y)) << c.name;
        EXPECT_EQ(corners[2], c.expectedMax) << c.name;
        EXPECT_EQ(corners[3], glm::vec2(c.expectedMax.x, c.expectedMin.y)) << c.name;
    }
}

TEST(RectMathTest, OffsetsMoveOneEdgeAndKeepTheOther) {
    const Rect parent{{-100.0f, -50.0f}, {100.0f, 50.0f}};
    // The pivot is off centre, so moving one edge has to change both the size and the anchored
    // position. Moving the left edge by 5 shrinks the width by 5 and shifts the anchored x by 5 *
    // 0.75, from 3 to 6.75.
    RectAnchoring a{{0, 0}, {1, 1}, {0.25f, 0.75f}, {3, 4}, {-20, -10}};
    const eng::RectCorners before = PlacedCorners(parent, a);

    eng::SetOffsetMin(a, eng::OffsetMin(a) + glm::vec2(5, 6));
    eng::RectCorners after = PlacedCorners(parent, a);
    EXPECT_EQ(after[0], before[0] + glm::vec2(5, 6));
    EXPECT_EQ(after[2], before[2]);

    eng::SetOffsetMax(a, glm::vec2(-1, -2));
    after = PlacedCorners(parent, a);
    // The upper offset is measured from the upper anchor, here the parent's corner at (100, 50).
    EXPECT_EQ(after[2], glm::vec2(100 - 1, 50 - 2));
    EXPECT_EQ(eng::OffsetMax(a), glm::vec2(-1, -2));
}

TEST(RectMathTest, AnchoredPositionForPutsThePivotWhereAsked) {
    const Rect parent{{0.0f, 0.0f}, {300.0f, 200.0f}};
    RectAnchoring a{{0.2f, 0.1f}, {0.6f, 0.9f}, {0.3f, 0.7f}, {0, 0}, {10, 10}};
    // The position is relative to the point that the pivot picks between the anchors. In x the
    // anchors lie at 60 and 180, the point is 60 + 0.3 * 120 = 96, and the result is 123 - 96 =
    // 27.
    a.anchoredPosition = eng::AnchoredPositionFor(parent, a, {123.0f, 45.0f});
    EXPECT_EQ(eng::PlaceRect(parent, a).pivotPosition, glm::vec2(123.0f, 45.0f));
}

}  // namespace
