/*
 * Checks the invisible button that a tutorial step lays over a user-interface element, and what
 * its click passes on to the real control. ShowStepOver queues one step and fires its hook. The
 * test then taps or clicks the invisible button, and the recorders write into the shared notes
 * list. The order of the notes is the main evidence: the step's continuation comes before the real
 * control's own reaction. Saved business hours, read before the hook fires, show whether the
 * step's effect was applied.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/AnimationHelpers.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "mission_views/InteractionCardView.h"
#include "mission_views/ToggleEventBypass.h"
#include "progression/TutorialDummyEventTrigger.h"
#include "tests/progression/tutorial/TutorialFixture.h"

namespace tutorialtest {
namespace {

using jyr::managers::TutorialManager;

// Full path for Find, whereas steps name the same element as Settings_Button or
// Canvas/UI/Settings_Button.
const std::string SETTINGS_BUTTON = "UIScene/Canvas/UI/Settings_Button";
const std::string INVISIBLE = CONTAINER + "/Invisible_Tuto_Button";

// Notes the pointer events that reach the real control.
struct PointerNotes final : eng::Component, eng::IPointerEnterHandler, eng::IPointerExitHandler {
    // The pointer must be set right after the component is added, because both handlers use it
    // without a null check.
    void OnPointerEnter(eng::PointerEventData&) override { notes->push_back("enter"); }
    void OnPointerExit(eng::PointerEventData&) override { notes->push_back("exit"); }
    std::vector<std::string>* notes = nullptr;
};

// Overrides the click entirely, so the base bypass does nothing of its own here and a note is the
// sole trace that the click arrived.
struct RecordingBypass final : jyr::views::ToggleEventBypass {
    void OnPointerClick(eng::PointerEventData&) override { notes->push_back("bypass click"); }
    std::vector<std::string>* notes = nullptr;
};

// The notes and the hours read before the step are shared by the recorders and the checks. A test
// that runs several rounds has to clear the notes itself.
class TutorialButtonTest : public TutorialTest {
protected:
    // A step over the element, with the continuation and the effect noted.
    void ShowStepOver(const std::string& element, bool overlay = true) {
        // The step carries an effect worth five business hours. Starting from 10 saved hours, for
        // example, a finished step leaves 15.
        tutorial.InitSteps(Steps({{"Map_Tuto_3_Step_01", "OnMissionThreeOver", element, overlay,
                                   {"Effect_BusinessHour_5"}}}),
                           "");
        // Read before the hook fires, so that the later comparison with hoursBefore + 5 measures
        // this step's effect alone.
        hoursBefore = SavedHours();
        // Invoked directly and not through Fire, so the continuation just leaves a note and the
        // step stays bound to the hook.
        tutorial.OnMissionThreeOver.Invoke([this] { notes.push_back("continuation"); }, {});
        kit.Frames(2);
    }
    // Null while no step covers an element, so tests assert on it before they click.
    eng::Button* Invisible() {
        eng::SceneObject* made = Find(INVISIBLE);
        return made ? made->GetComponent<eng::Button>() : nullptr;
    }
    // An element under the canvas with the given make-up.
    eng::SceneObject& MakeElement(const std::string& name) {
        eng::SceneObject& element = Find("UIScene/Canvas/UI")->CreateChild(name);
        eng::RectTransform& rect = eng::RectTransform::Of(element);
        // A definite size and an off-centre place give the step a real area to cover.
        rect.sizeDelta = {300.0f, 420.0f};
        rect.anchoredPosition = {-200.0f, 50.0f};
        return element;
    }

    std::vector<std::string> notes;
    int hoursBefore = 0;
};

TEST_F(TutorialButtonTest, TheInvisibleButtonCoversTheElementAndItsClickEndsTheStepBeforeTheRealClick) {
    eng::SceneObject* settings = Find(SETTINGS_BUTTON);
    ASSERT_NE(settings, nullptr);
    PointerNotes& pointer = settings->AddComponent<PointerNotes>();
    pointer.notes = &notes;
    // The note carries the hours saved at the moment of the click. That shows whether the effect
    // came before the click, which the order of notes alone could not tell.
    const eng::Connection click = settings->GetComponent<eng::Button>()->onClick.Add(
        eng::HandlerKey::Explicit(this), [this] { notes.push_back("click with " + std::to_string(SavedHours())); });

    ShowStepOver("Settings_Button");
    ASSERT_NE(Invisible(), nullptr);
    EXPECT_TRUE(notes.empty()) << "the game waits for the player";
    EXPECT_FALSE(IsActive(CONTAINER + "/Map_Tuto_3_Step_01/NextButton"));
    EXPECT_TRUE(IsActive(OVERLAY));
    // World rectangles are compared because the two objects have different parents, so their local
    // positions would not match even when they overlap exactly.
    const eng::Rect covered = eng::RectTransform::Of(*settings).GetWorldRect();
    const eng::Rect laid = eng::RectTransform::Of(*Find(INVISIBLE)).GetWorldRect();
    EXPECT_EQ(laid.min, covered.min);
    EXPECT_EQ(laid.max, covered.max);
    EXPECT_EQ(Find(INVISIBLE)->GetComponent<jyr::managers::TutorialDummyEventTrigger>()->GetPointedObject(), settings);

    // Over the overlay, the player's tap lands on the invisible button.
    notes.clear();
    // A tap at the centre goes through the event system, unlike Click() on the button, so hover
    // events are produced as well.
    ui.TapAt(covered.Center());
    kit.Frames(2);
    // Hovering went through to the real control, then the step ended: the
    // game goes on, the effect is applied, and only then the control is clicked.
    const std::vector<std::string> expected = {"enter", "continuation", "click with " + std::to_string(hoursBefore + 5),
                                               "exit"};
    // Compares the first four notes and tolerates later ones. Taking the smaller of the two sizes
    // keeps the range inside a shorter list, which then fails the comparison instead of being read
    // past its end.
    EXPECT_EQ(std::vector<std::string>(notes.begin(), notes.begin() + std::min(notes.size(), expected.size())),
              expected);
    EXPECT_EQ(Find(CONTAINER)->FindChild("Invisible_Tuto_Button"), nullptr);
    EXPECT_FALSE(IsActive(OVERLAY));
    EXPECT_FALSE(IsActive(CONTAINER + "/Map_Tuto_3_Step_01"));
}

// The element is given by a path below the scene root and without an overlay. The step still waits
// for the player, since naming an element is enough for that.
TEST_F(TutorialButtonTest, AnElementNamedByItsPathIsFoundAndFollowedWhenItMoves) {
    ShowStepOver("Canvas/UI/Settings_Button", false);
    ASSERT_NE(Invisible(), nullptr);
    eng::RectTransform& settings = eng::RectTransform::Of(*Find(SETTINGS_BUTTON));
    // Both position and size change after the button was laid, so a button that copied the
    // rectangle just once would fail the checks below.
    settings.anchoredPosition += glm::vec2(-300.0f, -200.0f);
    settings.sizeDelta = {200.0f, 90.0f};
    kit.Frames(1);
    const eng::Rect laid = eng::RectTransform::Of(*Find(INVISIBLE)).GetWorldRect();
    EXPECT_EQ(laid.min, settings.GetWorldRect().min);
    EXPECT_EQ(laid.max, settings.GetWorldRect().max);
}

TEST_F(TutorialButtonTest, TheTemplatesCursorIsShownAndTheDefaultOneGivenBack) {
    ShowStepOver("Settings_Button");
    ASSERT_NE(Invisible(), nullptr);
    auto* trigger = Find(INVISIBLE)->GetComponent<jyr::managers::TutorialDummyEventTrigger>();
    // The cursor values are set on the live trigger, then SetCursor is called directly, so no
    // pointer has to move for this test.
    trigger->cursorTexture = "Sprites/Pin";
    trigger->hotSpot = {4.0f, 6.0f};
    trigger->SetCursor(true);
    // Held by reference, so the checks after SetCursor(false) read the updated state and not an
    // earlier copy.
    const eng::CursorState& cursor = eng::Input::State().cursor;
    EXPECT_EQ(cursor.image, "Sprites/Pin");
    EXPECT_EQ(cursor.hotSpot, glm::vec2(4.0f, 6.0f));
    EXPECT_EQ(cursor.mode, eng::CursorMode::ForceSoftware);
    trigger->SetCursor(false);
    EXPECT_EQ(cursor.image, "");
    EXPECT_EQ(cursor.hotSpot, glm::vec2(0.0f));
    // The image and the hot spot go back to their defaults, while the mode is expected to be
    // ForceSoftware both with and without the custom cursor.
    EXPECT_EQ(cursor.mode, eng::CursorMode::ForceSoftware);
}

// The card has no button of its own. The click must reach the bypass on its child toggle, and
// OnExit must be raised afterwards.
TEST_F(TutorialButtonTest, ACardToggleGetsTheClickThroughItsBypassAndThenItsExitEvent) {
    eng::SceneObject& card = MakeElement("Card_For_Step");
    jyr::views::InteractionCardView& interaction = card.AddComponent<jyr::views::InteractionCardView>();
    eng::SceneObject& toggleGO = card.CreateChild("Card_Toggle");
    eng::RectTransform::Of(toggleGO);
    toggleGO.AddComponent<RecordingBypass>().notes = &notes;
    std::vector<eng::SceneObject*> exited;
    const eng::Connection exit = interaction.OnExit.Add(eng::HandlerKey::Explicit(this),
                                                        [&](eng::SceneObject* object) {
                                                            // The note fixes when the exit comes, and the list
                                                            // fixes which object it reports: the card itself,
                                                            // not the child toggle.
                                                            notes.push_back("card exit");
                                                            exited.push_back(object);
                                                        });
    ShowStepOver("Card_For_Step");
    ASSERT_NE(Invisible(), nullptr);
    // Clicked directly, without a pointer, so no hover takes part and the notes can be compared as
    // a complete list.
    Invisible()->Click();
    EXPECT_EQ(notes, (std::vector<std::string>{"continuation", "bypass click", "card exit"}));
    EXPECT_EQ(exited, (std::vector<eng::SceneObject*>{&card}));
    EXPECT_EQ(SavedHours(), hoursBefore + 5);
}

TEST_F(TutorialButtonTest, AToggleWithHelpersIsTurnedToTheOppositeOfTheElementsState) {
    using Assets::Scripts::IntegrationHelpers::ToggleHelpers;
    // Crosses the element's state with the place of the helpers, which sit either on the element
    // or on a child that has its own toggle.
    struct Case {
        const char* name;
        bool elementOn;
        bool helpersOnAChild;
    };
    for (const Case c : {Case{"off", false, false}, Case{"on", true, false}, Case{"child of an element off", false, true},
                         Case{"child of an element on", true, true}}) {
        SCOPED_TRACE(c.name);
        // Yields four different names, from Toggle_Off to Toggle_Child_On. The elements of earlier
        // rounds are not removed here, so a repeated name could lead the step to the wrong one.
        eng::SceneObject& element = MakeElement(std::string("Toggle_") + (c.helpersOnAChild ? "Child_" : "") +
                                                (c.elementOn ? "On" : "Off"));
        eng::Toggle& own = element.AddComponent<eng::Toggle>();
        own.SetIsOnWithoutNotify(c.elementOn);
        eng::SceneObject& helperGO = c.helpersOnAChild ? element.CreateChild("Helper") : element;
        // The toggle expected to change is the one beside the helpers. Without a child that is the
        // element's own toggle.
        eng::Toggle& forced = c.helpersOnAChild ? helperGO.AddComponent<eng::Toggle>() : own;
        // The child's own state is the element's opposite, so only the element's state can explain the result.
        if (c.helpersOnAChild) forced.SetIsOnWithoutNotify(!c.elementOn);
        helperGO.AddComponent<ToggleHelpers>();
        notes.clear();
        ShowStepOver(element.Name());
        ASSERT_NE(Invisible(), nullptr);
        Invisible()->Click();
        // With the element on and the helpers on a child, the child starts off and must end off.
        // Flipping the child's own state would turn it on and fail here.
        EXPECT_EQ(forced.IsOn(), !c.elementOn);
        EXPECT_EQ(notes, (std::vector<std::string>{"continuation"}));
        kit.Frames(1);
    }
}

}  // namespace
}  // namespace tutorialtest
