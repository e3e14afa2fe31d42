/*
 * Computes where grid and linear layouts put their cells, with positions measured right and down
 * from the container's top-left corner. For grids, GridShape settles columns and rows,
 * GridPreferredSize turns them into an extent, and GridCells uses both to align the block and
 * number its cells. Linear layouts follow the same path without a shape step. The functions keep
 * no state, and the two cell functions return cells in child order, which callers rely on to match
 * them up.
 */
#include "engine/ui/LayoutMath.h"

#include <algorithm>
#include <cmath>

#include <glm/vec2.hpp>

namespace eng {

namespace {

// Rounds up for a non-negative `a` and positive `b`: 5 items in lines of 3 give 7 / 3 = 2 lines.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// How many cells of `cell` plus `spacing` fit in `available`, at least one.
int CellsThatFit(float available, float cell, float spacing) {
    const float step = cell + spacing;
    // A step of zero or less cannot be divided by usefully, so one cell is assumed.
    if (step <= 0.0f) return 1;
    // The last cell has no gap after it, so one spacing is added to the room: 320 with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps an exact fit from rounding
    // down to 2.
    return std::max(1, static_cast<int>(std::floor((available + spacing + 0.001f) / step)));
}

}  // namespace

glm::ivec2 GridShape(const GridSettings& s, glm::vec2 containerSize, int count) {
    if (count <= 0) return {0, 0};
    // A count of zero or less would break the divisions below, so it is treated as 1.
    const int constraintCount = std::max(1, s.constraintCount);
    int columns = 1;
    int rows = 1;
    switch (s.constraint) {
        case GridConstraint::FixedColumnCount:
            columns = constraintCount;
            rows = CeilDiv(count, columns);
            break;
        case GridConstraint::FixedRowCount:
            rows = constraintCount;
            columns = CeilDiv(count, rows);
            break;
        case GridConstraint::Flexible:
            columns = CellsThatFit(containerSize.x - s.padding.Horizontal(), s.cellSize.x, s.spacing.x);
            rows = CellsThatFit(containerSize.y - s.padding.Vertical(), s.cellSize.y, s.spacing.y);
            break;
    }
    // The start axis fills first; the other axis takes as many lines as needed.
    if (s.startAxis == GridAxis::Horizontal) {
        // Capped by the count so that no empty columns widen the block: 2 cells with room for 5
        // make 2 columns, and alignment then centres just those two.
        columns = std::min(columns, count);
        rows = CeilDiv(count, columns);
    } else {
        rows = std::min(rows, count);
        columns = CeilDiv(count, rows);
    }
    return {columns, rows};
}

glm::vec2 GridPreferredSize(const GridSettings& s, glm::vec2 containerSize, int count) {
    const glm::ivec2 shape = GridShape(s, containerSize, count);
    const auto extent = [](int cells, float cell, float spacing) {
        // There is one gap fewer than there are cells: 3 cells of 100 with spacing 10 take 320. No
        // cells take 0, without a negative gap, which leaves only the padding.
        return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * spacing : 0.0f;
    };
    return {extent(shape.x, s.cellSize.x, s.spacing.x) + s.padding.Horizontal(),
            extent(shape.y, s.cellSize.y, s.spacing.y) + s.padding.Vertical()};
}

std::vector<LayoutCell> GridCells(const GridSettings& s, glm::vec2 containerSize, int count) {
    std::vector<LayoutCell> cells;
    if (count <= 0) return cells;
    const glm::ivec2 shape = GridShape(s, containerSize, count);
    const glm::vec2 required = GridPreferredSize(s, containerSize, count);
    const glm::vec2 align = AlignmentFractions(s.childAlignment);
    // The required size includes the padding, so the difference is the free space. A width of 400
    // with 340 required, left padding 10 and a fraction of 0.5 starts at 10 + 30 = 40. If the
    // cells need more than the container has, the difference is negative and the block shifts back
    // past the padding.
    const glm::vec2 origin{s.padding.left + (containerSize.x - required.x) * align.x,
                           s.padding.top + (containerSize.y - required.y) * align.y};
    const bool fromRight = s.startCorner == GridCorner::UpperRight || s.startCorner == GridCorner::LowerRight;
    const bool fromBottom = s.startCorner == GridCorner::LowerLeft || s.startCorner == GridCorner::LowerRight;

    cells.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The remainder walks along the start axis and the quotient counts finished lines. In a 3
        // by 2 grid, cell 4 is at column 1, row 1 horizontally, but at column 2, row 0 vertically.
        int column = s.startAxis == GridAxis::Horizontal ? i % shape.x : i / shape.y;
        int row = s.startAxis == GridAxis::Horizontal ? i / shape.x : i % shape.y;
        // Mirrors the index inside the shape, so cell 0 starts at the far side: with 3 columns,
        // column 0 becomes 2. A partly filled last line then leaves its gap on the opposite side.
        if (fromRight) column = shape.x - 1 - column;
        if (fromBottom) row = shape.y - 1 - row;
        LayoutCell cell;
        cell.size = s.cellSize;
        cell.position = origin + glm::vec2(static_cast<float>(column), static_cast<float>(row)) * (s.cellSize + s.spacing);
        cells.push_back(cell);
    }
    return cells;
}

glm::vec2 LinearPreferredSize(const LinearSettings& s, const std::vector<glm::vec2>& sizes) {
    float along = 0.0f;
    float across = 0.0f;
    for (const glm::vec2& size : sizes) {
        along += s.vertical ? size.y : size.x;
        across = std::max(across, s.vertical ? size.x : size.y);
    }
    // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge number.
    if (!sizes.empty()) along += s.spacing * static_cast<float>(sizes.size() - 1);
    return s.vertical ? glm::vec2{across + s.padding.Horizontal(), along + s.padding.Vertical()}
                      : glm::vec2{along + s.padding.Horizontal(), across + s.padding.Vertical()};
}

std::vector<LayoutCell> LinearCells(const LinearSettings& s, glm::vec2 containerSize,
                                    const std::vector<glm::vec2>& sizes) {
    std::vector<LayoutCell> cells;
    cells.reserve(sizes.size());
    const glm::vec2 required = LinearPreferredSize(s, sizes);
    const glm::vec2 align = AlignmentFractions(s.childAlignment);
    const glm::vec2 inner{containerSize.x - s.padding.Horizontal(), containerSize.y - s.padding.Vertical()};
    // Along the axis the whole row moves as a block; across it each child
    // is aligned on its own.
    float cursor = s.vertical ? s.padding.top + (containerSize.y - required.y) * align.y
                              : s.padding.left + (containerSize.x - required.x) * align.x;
    for (const glm::vec2& size : sizes) {
        LayoutCell cell;
        cell.size = size;
        if (s.vertical) {
            // Aligned within the space inside the padding: an inner width of 180, a child of 100,
            // left padding 10 and a fraction of 0.5 give 10 + 40 = 50.
            cell.position = {s.padding.left + (inner.x - size.x) * align.x, cursor};
            cursor += size.y + s.spacing;
        } else {
            cell.position = {cursor, s.padding.top + (inner.y - size.y) * align.y};
            cursor += size.x + s.spacing;
        }
        cells.push_back(cell);
    }
    return cells;
}

}  // namespace eng
