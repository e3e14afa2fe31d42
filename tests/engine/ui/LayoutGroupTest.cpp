#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestObjects.h"
#include "tests/kit/UiDriver.h"

namespace {

using eng::RectTransform;
using eng::SceneObject;

class LayoutGroupTest : public kit::UiFixture {
protected:
    // A 400 x 300 container whose top-left corner is at (100, 700) on the screen.
    SceneObject& MakeContainer() { return uitest::MakeBox(canvas, "Grid", {100, 400}, {400, 300}, false); }

    // Top-left corner of a child on the screen.
    static glm::vec2 TopLeft(SceneObject& child) { return RectTransform::Of(child).GetWorldCorners()[1]; }

    SceneObject& canvas = uitest::MakeCanvas();
};

TEST_F(LayoutGroupTest, GridOfSevenInThreeColumnsPlacesThemRowByRow) {
    SceneObject& container = MakeContainer();
    std::vector<SceneObject*> children;
    for (int i = 0; i < 7; ++i) children.push_back(&uitest::MakeBox(container, "Cell" + std::to_string(i), {0, 0}, {5, 5}));
    auto& grid = container.AddComponent<eng::GridLayoutGroup>();
    grid.cellSize = {50, 40};
    grid.spacing = {10, 5};
    grid.padding = {4, 0, 6, 0};
    grid.constraint = eng::GridConstraint::FixedColumnCount;
    grid.constraintCount = 3;
    grid.PlaceChildren();

    for (int i = 0; i < 7; ++i) {
        const glm::vec2 expected{100 + 4 + 60 * (i % 3), 700 - 6 - 45 * (i / 3)};
        EXPECT_EQ(TopLeft(*children[i]), expected) << "child " << i;
        EXPECT_EQ(RectTransform::Of(*children[i]).GetSize(), glm::vec2(50, 40));
    }

    // From the lower-right corner the first child sits at the bottom right of the block.
    grid.startCorner = eng::GridCorner::LowerRight;
    kit.Tick();
    EXPECT_EQ(TopLeft(*children[0]), glm::vec2(100 + 4 + 120, 700 - 6 - 90));
    EXPECT_EQ(TopLeft(*children[6]), glm::vec2(100 + 4 + 120, 700 - 6));
}

TEST_F(LayoutGroupTest, ReactivatingAGroupPlacesItsChildrenAgain) {
    SceneObject& container = MakeContainer();
    SceneObject& first = uitest::MakeBox(container, "First", {0, 0}, {5, 5});
    SceneObject& second = uitest::MakeBox(container, "Second", {0, 0}, {5, 5});
    auto& grid = container.AddComponent<eng::GridLayoutGroup>();
    grid.cellSize = {50, 50};
    kit.Tick();
    const glm::vec2 secondPlace = TopLeft(second);

    // A child moved by code stays put while nothing the layout depends on changes.
    RectTransform::Of(first).anchoredPosition += glm::vec2(33, 0);
    kit.Tick();
    EXPECT_EQ(TopLeft(first), glm::vec2(100 + 33, 700));

    container.SetActive(false);
    container.SetActive(true);
    EXPECT_EQ(TopLeft(first), glm::vec2(100, 700));

    // Hiding a child closes the gap at the end of the frame.
    first.SetActive(false);
    kit.Tick();
    EXPECT_EQ(TopLeft(second), glm::vec2(100, 700));
    first.SetActive(true);
    kit.Tick();
    EXPECT_EQ(TopLeft(second), secondPlace);
}

TEST_F(LayoutGroupTest, RowsAndColumnsKeepChildSizesAndFittersGrowToTheContent) {
    SceneObject& row = MakeContainer();
    SceneObject& a = uitest::MakeBox(row, "A", {0, 0}, {40, 20});
    SceneObject& b = uitest::MakeBox(row, "B", {0, 0}, {60, 30});
    auto& horizontal = row.AddComponent<eng::HorizontalLayoutGroup>();
    horizontal.spacing = 10;
    horizontal.padding = {5, 5, 2, 2};
    horizontal.childAlignment = eng::TextAnchor::MiddleLeft;
    kit.Tick();
    EXPECT_EQ(TopLeft(a), glm::vec2(105, 700 - 2 - (296 - 20) / 2.0f));
    EXPECT_EQ(TopLeft(b), glm::vec2(155, 700 - 2 - (296 - 30) / 2.0f));

    auto& fitter = row.AddComponent<eng::ContentSizeFitter>();
    fitter.horizontalFit = eng::FitMode::PreferredSize;
    fitter.verticalFit = eng::FitMode::PreferredSize;
    kit.Tick();
    EXPECT_EQ(RectTransform::Of(row).GetSize(), glm::vec2(5 + 40 + 10 + 60 + 5, 2 + 30 + 2));

    // A column of a fitted text under a fitted column.
    SceneObject& column = uitest::MakeBox(canvas, "Column", {0, 0}, {10, 10}, false);
    column.AddComponent<eng::VerticalLayoutGroup>().spacing = 4;
    auto& columnFitter = column.AddComponent<eng::ContentSizeFitter>();
    columnFitter.verticalFit = eng::FitMode::PreferredSize;
    SceneObject& label = uitest::MakeBox(column, "Label", {0, 0}, {100, 10}, false);
    auto& text = label.AddComponent<eng::Text>();
    text.fontSize = 10;
    text.text = "one\ntwo\nthree";
    label.AddComponent<eng::ContentSizeFitter>().verticalFit = eng::FitMode::PreferredSize;
    uitest::MakeBox(column, "Footer", {0, 0}, {100, 6}, false);
    kit.Tick();
    EXPECT_EQ(RectTransform::Of(label).GetSize(), glm::vec2(100, 30));
    EXPECT_EQ(RectTransform::Of(column).GetSize().y, 30 + 4 + 6);
}

// A canvas keeps the layout groups it found from frame to frame; a group
// that arrives later, or moves to another canvas, still follows its inputs
// at the end of each frame.
TEST_F(LayoutGroupTest, AGroupArrivingAfterTheFirstFramesStillFollowsItsInputs) {
    kit.Tick();
    SceneObject& container = MakeContainer();
    uitest::MakeBox(container, "First", {0, 0}, {40, 20});
    SceneObject& second = uitest::MakeBox(container, "Second", {0, 0}, {40, 20});
    auto& column = container.AddComponent<eng::VerticalLayoutGroup>();
    kit.Tick();
    column.spacing = 10;
    kit.Tick();
    EXPECT_EQ(TopLeft(second), glm::vec2(100, 700 - 20 - 10));

    SceneObject& other = uitest::MakeCanvas("Other");
    kit.Tick();
    RectTransform::Of(container).SetParent(&other);
    column.spacing = 4;
    kit.Tick();
    EXPECT_EQ(TopLeft(second), glm::vec2(100, 700 - 20 - 4));
}

}  // namespace
