#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/TextAnchor.h"

namespace eng {

// Inner margins of a layout group, in UI units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

// A child's place computed by a layout: `position` is its top-left corner
// measured from the container's top-left corner, x to the right and y down.
struct LayoutCell {
    glm::vec2 position{0.0f};
    glm::vec2 size{0.0f};
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct GridSettings {
    RectOffset padding;
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

// The cells of `count` children in a container of `containerSize`: filled
// along the start axis from the start corner, the block of cells aligned in
// the space the padding leaves.
std::vector<LayoutCell> GridCells(const GridSettings& settings, glm::vec2 containerSize, int count);

// The columns and rows a grid uses for `count` children.
glm::ivec2 GridShape(const GridSettings& settings, glm::vec2 containerSize, int count);

// The size a grid needs to show `count` children, padding included.
glm::vec2 GridPreferredSize(const GridSettings& settings, glm::vec2 containerSize, int count);

struct LinearSettings {
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool vertical = false;
};

// Children keep their sizes and follow each other along the axis, the row
// aligned as a block in the space the padding leaves.
std::vector<LayoutCell> LinearCells(const LinearSettings& settings, glm::vec2 containerSize,
                                    const std::vector<glm::vec2>& childSizes);

glm::vec2 LinearPreferredSize(const LinearSettings& settings, const std::vector<glm::vec2>& childSizes);

}  // namespace eng
