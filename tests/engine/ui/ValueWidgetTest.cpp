/*
 * Checks that sliders and dropdowns hold their value in range and notify once for each real
 * change. Handlers turn each notified value into a string in one list, which the tests compare
 * with the values they expect. Values are set by code, by dragging and by picking an option.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestObjects.h"
#include "tests/kit/UiDriver.h"

namespace {

class ValueWidgetTest : public kit::UiFixture {
protected:
    eng::SceneObject& canvas = uitest::MakeCanvas();
    // Holds both float and int values as text. Expected floats go through std::to_string as well,
    // so both sides have the same number of decimals.
    std::vector<std::string> notified;
};

TEST_F(ValueWidgetTest, SliderClampsAndNotifiesOncePerRealChange) {
    auto& slider = uitest::MakeBox(canvas, "Slider", {0, 0}, {200, 20}).AddComponent<eng::Slider>();
    slider.SetMinValue(0);
    slider.SetMaxValue(10);
    // Added after the range is set, so the list starts with the first SetValue.
    slider.onValueChanged.Add(eng::HandlerKey::Explicit(this), [this](float v) { notified.push_back(std::to_string(v)); }).Release();

    slider.SetValue(25);  // clamps to 10 and notifies once
    slider.SetValue(30);  // still 10: nothing
    slider.SetValue(10);
    EXPECT_EQ(notified, (std::vector<std::string>{std::to_string(10.0f)}));
    EXPECT_EQ(slider.GetValue(), 10.0f);
    EXPECT_EQ(slider.GetNormalizedValue(), 1.0f);

    notified.clear();
    slider.SetWholeNumbers(true);
    // Rounds to 3 and notifies, as the value was 10.
    slider.SetValue(3.4f);
    slider.SetValue(2.6f);  // rounds to 3: no change
    // Clamped to the minimum of 0 like any other value, but silently, so the list still holds only
    // the 3.
    slider.SetValueWithoutNotify(-5);
    EXPECT_EQ(notified, (std::vector<std::string>{std::to_string(3.0f)}));
    EXPECT_EQ(slider.GetValue(), 0.0f);

    // Lowering the maximum below the value pulls it in, with a notification.
    slider.SetValue(8);
    notified.clear();
    slider.SetMaxValue(5);
    EXPECT_EQ(notified, (std::vector<std::string>{std::to_string(5.0f)}));
}

TEST_F(ValueWidgetTest, SliderFollowsThePointerAcrossItsRectangle) {
    auto& slider = uitest::MakeBox(canvas, "Slider", {100, 0}, {200, 20}).AddComponent<eng::Slider>();
    slider.SetMaxValue(100);
    ui.DragBetween({150, 10}, {250, 10});
    // The slider spans x from 100 to 300, so the pointer at 250 stands at (250 - 100) / 200 = 0.75
    // of the range.
    EXPECT_FLOAT_EQ(slider.GetValue(), 75.0f);
    ui.DragBetween({250, 10}, {900, 10});
    // The pointer at 900 is far beyond the right edge at 300, and the value stops at the maximum.
    EXPECT_FLOAT_EQ(slider.GetValue(), 100.0f);
}

TEST_F(ValueWidgetTest, DropdownNotifiesOnlyWhenTheChosenIndexChanges) {
    eng::SceneObject& object = uitest::MakeBox(canvas, "Dropdown", {0, 0}, {200, 40});
    auto& caption = uitest::MakeBox(object, "Label", {0, 0}, {200, 40}, false).AddComponent<eng::Text>();
    eng::SceneObject& list = uitest::MakeBox(object, "Template", {0, -200}, {200, 200});
    auto& dropdown = object.AddComponent<eng::Dropdown>();
    dropdown.captionText = eng::Ref<eng::Text>(caption);
    dropdown.listTemplate = eng::Ref<eng::SceneObject>(list);
    dropdown.onValueChanged.Add(eng::HandlerKey::Explicit(this), [this](int v) { notified.push_back(std::to_string(v)); }).Release();

    dropdown.SetValue(2);  // no options: nothing to choose
    dropdown.AddOptions(std::vector<std::string>{"---Country---", "France", "Italy"});
    // Adding options to an empty list shows option 0 at once, without a notification.
    EXPECT_EQ(caption.text, "---Country---");
    dropdown.SetValue(0);
    EXPECT_TRUE(notified.empty()) << "setting the current value notifies nothing";

    dropdown.SetValue(7);  // clamps to the last option
    dropdown.SetValue(2);
    EXPECT_EQ(notified, (std::vector<std::string>{"2"}));
    EXPECT_EQ(caption.text, "Italy");

    dropdown.SetValueWithoutNotify(1);
    // The caption follows a silent change too.
    EXPECT_EQ(caption.text, "France");
    dropdown.ClearOptions();
    // Clearing takes the value from 1 back to 0 and empties the caption, again without a
    // notification, so the count stays at 1.
    EXPECT_EQ(dropdown.GetValue(), 0);
    EXPECT_EQ(caption.text, "");
    EXPECT_EQ(notified.size(), 1u);

    // The list opens on a click and closes when an option is picked.
    dropdown.AddOptions(std::vector<std::string>{"A", "B"});
    kit.Tick();
    // The template box was created active; after the tick it is hidden until the dropdown opens.
    EXPECT_FALSE(list.IsActiveSelf());
    ui.Tap("Canvas/Dropdown");
    EXPECT_TRUE(dropdown.IsExpanded());
    EXPECT_TRUE(list.IsActiveSelf());
    // Picking does two things: it hides the list and notifies, since the index goes from 0 to 1.
    dropdown.SelectOption(1);
    EXPECT_FALSE(list.IsActiveSelf());
    EXPECT_EQ(notified.back(), "1");
}

}  // namespace
