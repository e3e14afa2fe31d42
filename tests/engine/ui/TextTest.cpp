/*
 * Checks that a text component's line and character counts follow its rectangle, and drop to zero
 * while its object is inactive or the component is disabled.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestObjects.h"
#include "tests/kit/UiDriver.h"

namespace {

class TextTest : public kit::UiFixture {
protected:
    eng::SceneObject& canvas = uitest::MakeCanvas();
};

TEST_F(TextTest, LayoutFactsFollowTheRectangleAndWhetherTheTextIsShown) {
    eng::SceneObject& box = uitest::MakeBox(canvas, "Label", {0, 0}, {50, 100}, false);
    auto& text = box.AddComponent<eng::Text>();
    text.fontSize = 10;
    text.text = "hello world";
    EXPECT_EQ(text.GetLineStarts(), (std::vector<int>{0, 6}));
    EXPECT_EQ(text.GetVisibleCharacterCount(), 11);

    eng::RectTransform::Of(box).sizeDelta = {200, 100};
    EXPECT_EQ(text.GetLineCount(), 1);

    box.SetActive(false);
    EXPECT_EQ(text.GetVisibleCharacterCount(), 0);
    EXPECT_EQ(text.GetLineCount(), 0);
    box.SetActive(true);
    // The object is active again by now, so the zero below comes from the disabled component
    // alone.
    text.SetEnabled(false);
    EXPECT_EQ(text.GetVisibleCharacterCount(), 0);
}

}  // namespace
