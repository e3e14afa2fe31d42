/*
 * Checks the grid and linear layout arithmetic on plain settings and sizes, with no scene objects.
 * Positions are top-left corners measured from the top-left of the container, with y growing
 * downwards. The same settings drive both the cell positions and the preferred size, so the tests
 * compare the two against the same padding and spacing.
 */
#include "engine/ui/LayoutMath.h"

#include <gtest/gtest.h>

namespace {

using eng::GridCorner;
using eng::GridSettings;
using eng::LayoutCell;

// Drops the cell sizes, so that a test can compare positions alone.
std::vector<glm::vec2> Positions(const std::vector<LayoutCell>& cells) {
    std::vector<glm::vec2> out;
    for (const auto& c : cells) out.push_back(c.position);
    return out;
}

// Columns repeat every 10 + 2 = 12 and rows every 20 + 4 = 24, starting at (1, 3) after the
// padding.
GridSettings ThreeColumns() {
    GridSettings s;
    s.cellSize = {10, 20};
    s.spacing = {2, 4};
    s.padding = {1, 0, 3, 0};
    s.constraint = eng::GridConstraint::FixedColumnCount;
    s.constraintCount = 3;
    return s;
}

TEST(LayoutMathTest, GridOfSevenInThreeColumnsFillsRowByRowFromTheStartCorner) {
    struct Case {
        GridCorner corner;
        std::vector<glm::ivec2> columnRow;  // expected column and row of each child
    };
    const std::vector<Case> cases{
        {GridCorner::UpperLeft, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}}},
        {GridCorner::UpperRight, {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}, {0, 1}, {2, 2}}},
        {GridCorner::LowerLeft, {{0, 2}, {1, 2}, {2, 2}, {0, 1}, {1, 1}, {2, 1}, {0, 0}}},
        {GridCorner::LowerRight, {{2, 2}, {1, 2}, {0, 2}, {2, 1}, {1, 1}, {0, 1}, {2, 0}}},
    };
    // Seven children in three columns need three rows. The start corner mirrors columns, rows or
    // both: from the lower right, child 0 is at column 2, row 2, and child 6 at column 2, row 0.
    for (const Case& c : cases) {
        GridSettings s = ThreeColumns();
        s.startCorner = c.corner;
        const auto cells = eng::GridCells(s, {500, 500}, 7);
        ASSERT_EQ(cells.size(), 7u);
        for (size_t i = 0; i < cells.size(); ++i) {
            const glm::vec2 expected{1.0f + 12.0f * c.columnRow[i].x, 3.0f + 24.0f * c.columnRow[i].y};
            EXPECT_EQ(cells[i].position, expected) << "corner " << static_cast<int>(c.corner) << " child " << i;
            EXPECT_EQ(cells[i].size, glm::vec2(10, 20));
        }
    }
    // Three columns take 3 * 10 + 2 * 2 = 34 and three rows 3 * 20 + 2 * 4 = 68, plus the padding.
    EXPECT_EQ(eng::GridPreferredSize(ThreeColumns(), {500, 500}, 7), glm::vec2(1 + 34, 3 + 68));
}

TEST(LayoutMathTest, GridShapeFollowsTheConstraintAndTheStartAxis) {
    GridSettings s;
    s.cellSize = {10, 10};
    s.spacing = {5, 5};
    // Flexible: (40 + 5) / 15 = 3 columns fit.
    EXPECT_EQ(eng::GridShape(s, {40, 100}, 7), glm::ivec2(3, 3));
    // Three columns would fit, but two children use only two.
    EXPECT_EQ(eng::GridShape(s, {40, 100}, 2), glm::ivec2(2, 1));
    s.constraint = eng::GridConstraint::FixedRowCount;
    s.constraintCount = 2;
    s.startAxis = eng::GridAxis::Vertical;
    // The shape is columns, then rows: seven children in two rows round up to four columns.
    EXPECT_EQ(eng::GridShape(s, {40, 100}, 7), glm::ivec2(4, 2));
    // Down the columns first.
    EXPECT_EQ(Positions(eng::GridCells(s, {100, 100}, 3)),
              (std::vector<glm::vec2>{{0, 0}, {0, 15}, {15, 0}}));
    EXPECT_TRUE(eng::GridCells(s, {100, 100}, 0).empty());
}

// The block counts only the columns in use, two of the three allowed. It starts at (100 - 22) / 2
// = 39 and (100 - 20) / 2 = 40, and the second cell is 12 further on.
TEST(LayoutMathTest, GridBlockIsAlignedInTheFreeSpace) {
    GridSettings s = ThreeColumns();
    s.padding = {};
    s.childAlignment = eng::TextAnchor::MiddleCenter;
    // Two cells in a 100 x 100 box: block of 22 x 20 centred.
    EXPECT_EQ(Positions(eng::GridCells(s, {100, 100}, 2)), (std::vector<glm::vec2>{{39, 40}, {51, 40}}));
}

TEST(LayoutMathTest, LinearLayoutsStackChildrenWithSpacingAndAlignment) {
    eng::LinearSettings s;
    s.padding = {2, 0, 3, 0};
    s.spacing = 4;
    const std::vector<glm::vec2> sizes{{10, 5}, {20, 15}};
    // The second child starts at 2 + 10 + 4 = 16.
    EXPECT_EQ(Positions(eng::LinearCells(s, {100, 50}, sizes)), (std::vector<glm::vec2>{{2, 3}, {16, 3}}));

    s.vertical = true;
    s.childAlignment = eng::TextAnchor::LowerRight;
    // The stack is 5 + 4 + 15 = 24 high and ends at the bottom, so it starts at 50 - 24 = 26. Each
    // child is aligned right by its own width.
    EXPECT_EQ(Positions(eng::LinearCells(s, {100, 50}, sizes)), (std::vector<glm::vec2>{{90, 26}, {80, 35}}));
    // Across the stack the widest child counts, 20 + 2; along it the sum does, 24 + 3.
    EXPECT_EQ(eng::LinearPreferredSize(s, sizes), glm::vec2(22, 27));
}

}  // namespace
