/*
 * Checks that a scroll view turns normalized positions and pointer drags into a content offset,
 * held within the content's limits. The fixture builds the view and its content and records each
 * change notification. The tests then move the content by code or by simulated drags and compare
 * its anchored position.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestObjects.h"
#include "tests/kit/UiDriver.h"

namespace {

using eng::RectTransform;

class ScrollRectTest : public kit::UiFixture {
protected:
    // Default member initializers run before this body, so the canvas already exists here and the
    // two null pointers are filled in before a test starts.
    ScrollRectTest() {
        // A 200 x 100 view on a 600 x 400 content that starts at the view's bottom-left corner.
        eng::SceneObject& view = uitest::MakeBox(canvas, "View", {100, 100}, {200, 100});
        scroll = &view.AddComponent<eng::ScrollRect>();
        content = &RectTransform::Of(uitest::MakeBox(view, "Content", {0, 0}, {600, 400}));
        scroll->content = eng::Ref<RectTransform>(content);
        scroll->onValueChanged.Add(eng::HandlerKey::Explicit(this), [this](glm::vec2 p) { changes.push_back(p); }).Release();
    }

    eng::SceneObject& canvas = uitest::MakeCanvas();
    eng::ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<glm::vec2> changes;
};

TEST_F(ScrollRectTest, NormalizedPositionsMapTheContentOntoTheView) {
    EXPECT_EQ(scroll->GetNormalizedPosition(), glm::vec2(0, 0));
    scroll->SetNormalizedPosition({1, 1});
    // The content can travel by its size less the view's: 600 - 200 = 400 and 400 - 100 = 300. It
    // moves left and down as the position grows, hence the minus signs.
    EXPECT_EQ(content->anchoredPosition, glm::vec2(-400, -300));
    scroll->SetHorizontalNormalizedPosition(0.25f);
    EXPECT_EQ(content->anchoredPosition.x, -100);
    EXPECT_EQ(scroll->GetNormalizedPosition(), glm::vec2(0.25f, 1.0f));
    scroll->SetVerticalNormalizedPosition(7);  // clamped
    // Clamping 7 gives 1, the vertical position already held, so no third entry appears.
    EXPECT_EQ(changes, (std::vector<glm::vec2>{{1, 1}, {0.25f, 1}}));
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsLimitsAndCancelsAButtonPress) {
    eng::SceneObject& item = uitest::MakeBox(content->Object(), "Item", {0, 0}, {100, 50});
    int clicks = 0;
    item.AddComponent<eng::Button>().onClick.Add(eng::HandlerKey::Explicit(this), [&] { ++clicks; }).Release();

    // Left 40 and up 20 in four steps: the drag begins at the first step,
    // (140, 125), past the threshold, and follows the pointer from there.
    ui.DragBetween({150, 120}, {110, 140});
    // The pointer moves 110 - 140 = -30 across and 140 - 125 = 15 up after the drag begins; the
    // upward part is dropped at the limit of 0.
    EXPECT_EQ(content->anchoredPosition, glm::vec2(-30, 0)) << "the content cannot rise above its bottom limit";
    EXPECT_EQ(clicks, 0);
    ui.DragBetween({290, 190}, {-2000, -2000});
    EXPECT_EQ(content->anchoredPosition, glm::vec2(-400, -300));
    EXPECT_EQ(scroll->GetNormalizedPosition(), glm::vec2(1, 1));

    ui.Tap("Canvas/View/Content/Item");
    EXPECT_EQ(clicks, 0) << "the item is scrolled off the screen";
    // Scrolling back puts the item at the view's bottom-left corner, where a tap reaches it.
    scroll->SetNormalizedPosition({0, 0});
    ui.Tap("Canvas/View/Content/Item");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
