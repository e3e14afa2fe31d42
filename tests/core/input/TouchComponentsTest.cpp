/*
 * Drives the input components with hand-made pointer events and simulated frames, and checks the
 * events and values that come out. The first group tells a tap from a hold. The second covers
 * controls that need two taps, the cursor shown over a control, slider steps and the caret of a
 * text field. Because frame lengths are given by the tests, no test depends on real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input/InteractionTouch.h"
#include "core/input/MouseCursorReplacer.h"
#include "core/input/SliderController.h"
#include "core/input/TwoStepsControls.h"
#include "core/input/UIInputfieldSelection.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Slider.h"
#include "tests/kit/MarevoFixture.h"

namespace {

using jyr::utils::InteractionTouch;

class InteractionTouchTest : public testing_support::MarevoFixture {
protected:
    void SetUp() override {
        touch = &eng::CreateObject("Card").AddComponent<InteractionTouch>();
        touch->OnTouchName.Add(eng::HandlerKey::Explicit(this, 1), [this](const std::string& n) { heard.push_back("tap " + n); }).Release();
        kit.Tick();
    }
    // Kept out of SetUp because these subscribers change the tap itself: with them it waits for
    // the pointer to come up, without them it fires on pointer down.
    void HoldSubscribers() {
        touch->OnTouchStayEnterGO.Add(eng::HandlerKey::Explicit(this, 2),
                                      [this](eng::SceneObject* o) { heard.push_back("hold " + o->Name()); }).Release();
        touch->OnTouchStayExitGo.Add(eng::HandlerKey::Explicit(this, 3),
                                     [this](eng::SceneObject* o) { heard.push_back("release " + o->Name()); }).Release();
    }

    eng::PointerEventData event;
    InteractionTouch* touch = nullptr;
    std::vector<std::string> heard;
};

TEST_F(InteractionTouchTest, WithoutHoldSubscribersTheTapFiresOnPointerDown) {
    // A listener on the name event alone does not count as a hold subscriber, so the tap still
    // fires at once.
    touch->OnTouchStayEnterName.Add(eng::HandlerKey::Explicit(this, 4), [](const std::string&) {}).Release();
    touch->OnPointerDown(event);
    EXPECT_EQ(heard, std::vector<std::string>{"tap Card"});
    touch->OnPointerUp(event);
    touch->OnPointerExit(event);
    // Coming up and leaving must not add a second tap to the one from pointer down.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(InteractionTouchTest, APressBecomesAHoldOnceTheSummedFrameTimePassesOneSecond) {
    HoldSubscribers();
    struct Case {
        int frames;       // of 0.25 s while pressed
        bool exitFirst;   // the pointer leaves instead of coming up
        std::vector<std::string> heard;
    };
    // A hold starts only when the sum is above 1.0 s: 4 frames give 4 x 0.25 = 1.0 and still a
    // tap, 5 give 1.25 and a hold. Leaving early gives neither tap nor hold, but leaving during a
    // hold releases it like coming up does. A quarter second is exact in binary, so the sum meets
    // the limit without rounding.
    const Case cases[] = {
        {3, false, {"tap Card"}},
        {4, false, {"tap Card"}},  // exactly 1.0 s is not past it
        {5, false, {"hold Card", "release Card"}},
        {3, true, {}},
        {5, true, {"hold Card", "release Card"}},
    };
    for (const Case& c : cases) {
        heard.clear();
        // All rows share one component, so each press has to start again from zero. Otherwise the
        // 3 frames of the first row and the 4 of the second would add up to a hold.
        touch->OnPointerDown(event);
        kit.Frames(c.frames, 0.25f);
        if (c.exitFirst) {
            touch->OnPointerExit(event);
        } else {
            touch->OnPointerUp(event);
        }
        EXPECT_EQ(heard, c.heard) << c.frames << (c.exitFirst ? " exit" : " up");
    }
}

TEST_F(InteractionTouchTest, APressDuringAPauseNeverHolds) {
    HoldSubscribers();
    kit.Time().timeScale = 0.0f;
    touch->OnPointerDown(event);
    // Twenty frames make 5 s of real length, but with a time scale of 0 they add nothing to the
    // sum, so the press ends as a tap.
    kit.Frames(20, 0.25f);
    touch->OnPointerUp(event);
    EXPECT_EQ(heard, std::vector<std::string>{"tap Card"});
}

class TwoStepsTest : public testing_support::MarevoFixture {
protected:
    eng::PointerEventData click;
};

TEST_F(TwoStepsTest, AnOffToggleIsArmedFirstAndAnOnToggleSwitchesOffInOneTap) {
    auto& toggle = eng::CreateObject("Filter").AddComponent<jyr::utils::TwoStepsToggle>();
    std::vector<std::string> heard;
    toggle.OnEnterName.Add(eng::HandlerKey::Explicit(this, 1), [&](const std::string& n) { heard.push_back("enter " + n); }).Release();
    toggle.OnExitName.Add(eng::HandlerKey::Explicit(this, 2), [&](const std::string& n) { heard.push_back("exit " + n); }).Release();
    // Starts from off without raising events, so the list holds only what the clicks cause.
    toggle.SetIsOnWithoutNotify(false);

    // The first click only selects the toggle, the second switches it on and clears the selection,
    // and the third switches it off with no arming step.
    toggle.OnPointerClick(click);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_TRUE(toggle.isSelected);
    toggle.OnPointerClick(click);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_FALSE(toggle.isSelected);
    toggle.OnPointerClick(click);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Filter", "enter Filter", "exit Filter"}));

    toggle.OnPointerClick(click);  // armed again
    toggle.SetTwoSteps(true);      // which disarms
    EXPECT_FALSE(toggle.isSelected);
}

TEST_F(TwoStepsTest, AButtonClicksOnTheSecondTapUnlessPhonesAreExempted) {
    auto& button = eng::CreateObject("Play").AddComponent<jyr::utils::TwoStepsButton>();
    int clicks = 0;
    button.onClick.Add(eng::HandlerKey::Explicit(this), [&] { ++clicks; }).Release();
    button.OnPointerClick(click);
    EXPECT_EQ(clicks, 0);
    button.OnPointerClick(click);
    EXPECT_EQ(clicks, 1);

    // With the exemption one tap is enough, so the count goes from 1 to 2 without an arming tap.
    button.isTwoStepsForPhone = false;  // every device takes the phone layouts
    button.OnPointerClick(click);
    EXPECT_EQ(clicks, 2);
}

TEST_F(TwoStepsTest, TheCursorChangesOnlyOverAUsableControl) {
    eng::SceneObject& object = eng::CreateObject("Link");
    auto& button = object.AddComponent<eng::Button>();
    auto& cursor = object.AddComponent<jyr::utils::MouseCursorReplacer>();
    cursor.cursorTexture = "MouseCursor_Hand";
    cursor.hotSpot = {4.0f, 2.0f};
    kit.Tick();
    eng::PointerEventData pointer;

    // The replacer shares its object with the button and leaves the cursor alone while that button
    // cannot be used.
    button.SetInteractable(false);
    cursor.OnPointerEnter(pointer);
    EXPECT_EQ(eng::Input::State().cursor.image, "");

    button.SetInteractable(true);
    cursor.OnPointerEnter(pointer);
    EXPECT_EQ(eng::Input::State().cursor.image, "MouseCursor_Hand");
    EXPECT_EQ(eng::Input::State().cursor.hotSpot, glm::vec2(4.0f, 2.0f));
    cursor.OnPointerExit(pointer);
    EXPECT_EQ(eng::Input::State().cursor.image, "");
    // The hot spot has to go back as well, or the restored cursor would point 4 by 2 units off.
    EXPECT_EQ(eng::Input::State().cursor.hotSpot, glm::vec2(0.0f));
}

TEST_F(TwoStepsTest, PlusAndMinusMoveTheSliderWithinItsBounds) {
    auto& slider = eng::CreateObject("Volume").AddComponent<eng::Slider>();
    slider.SetValue(0.5f);
    auto& plus = eng::CreateObject("Plus").AddComponent<eng::Button>();
    auto& minus = eng::CreateObject("Minus").AddComponent<eng::Button>();
    auto& controller = eng::CreateObject("Controller").AddComponent<jyr::utils::SliderController>();
    // The references are in place before the first frame, and so before any click.
    controller.slider = &slider;
    controller.buttonPlus = &plus;
    controller.buttonMinus = &minus;
    controller.delta = 0.25f;
    kit.Tick();

    plus.Click();
    EXPECT_FLOAT_EQ(slider.GetValue(), 0.75f);
    // From 0.75 the first click reaches 1.0 and the second would give 1.25, which the slider cuts
    // to 1.0. The excess is not remembered, so one minus click leads straight to 0.75.
    plus.Click();
    plus.Click();
    EXPECT_FLOAT_EQ(slider.GetValue(), 1.0f);  // the slider keeps its own bounds
    minus.Click();
    EXPECT_FLOAT_EQ(slider.GetValue(), 0.75f);
}

TEST_F(TwoStepsTest, AFocusedFieldPutsItsCaretAtTheEndOfItsText) {
    auto& field = eng::CreateObject("Login").AddComponent<jyr::utils::UIInputfieldSelection>();
    field.SetText("agent@marevo");
    field.ActivateInputField();
    kit.Tick();
    // The text has 12 characters, so index 12 is the place after the last one.
    EXPECT_EQ(field.GetSelectionFocusPosition(), 12);
    // The flag is already false after this frame although the field was activated, so it cannot be
    // read as a sign that the field has the focus.
    EXPECT_FALSE(field.Focused);

    eng::BaseEventData deselect;
    field.OnDeselect(deselect);
    EXPECT_TRUE(field.Deactivated);
    // Moves the caret away from the end so that the effect of the click can be seen. The click
    // puts it back at once, with no frame in between.
    field.SetSelectionFocusPosition(3);
    field.OnPointerClick(click);
    EXPECT_EQ(field.GetSelectionFocusPosition(), 12);
    EXPECT_FALSE(field.Deactivated);
}

}  // namespace
