/*
 * Checks which object a pointer hits and which events the objects then receive, in what order.
 * Tests place boxes on a canvas, put recorders on them that append to one shared journal, move a
 * simulated mouse or finger, and compare the journal with the expected list. Take empties the
 * journal, so each comparison covers only what happened since the last one. The parameterised part
 * at the end keeps the pointer still and changes the scene under it instead.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/object/Lifetime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Raycaster.h"
#include "tests/engine/ui/UiTestObjects.h"
#include "tests/kit/UiDriver.h"

namespace {

using eng::SceneObject;
using uitest::EventRecorder;
using uitest::Journal;
using uitest::MakeBox;

class EventSystemTest : public kit::UiFixture {
protected:
    // Returns the entries so far and leaves the journal empty, so a check never sees events that
    // an earlier check has already covered.
    Journal Take() { return std::exchange(journal, {}); }

    SceneObject& canvas = uitest::MakeCanvas();
    // Shared by the recorders of a test, so the order of events across objects can be compared
    // too. An entry is the name given to the recorder, a dot and the event.
    Journal journal;
};

TEST_F(EventSystemTest, TopMostRaycastTargetWins) {
    SceneObject& back = MakeBox(canvas, "Back", {0, 0}, {200, 200});
    SceneObject& backChild = MakeBox(back, "BackChild", {50, 50}, {50, 50});
    SceneObject& front = MakeBox(canvas, "Front", {100, 100}, {200, 200});

    // Later siblings are over earlier ones, whatever their depth.
    EXPECT_EQ(eng::Raycaster::Raycast({75, 75}).object.Get(), &backChild);
    // The point lies in Back (0 to 200) and in Front (100 to 300). BackChild ends at 100 and is
    // not in play.
    EXPECT_EQ(eng::Raycaster::Raycast({120, 120}).object.Get(), &front);
    EXPECT_EQ(eng::Raycaster::Raycast({20, 20}).object.Get(), &back);
    EXPECT_FALSE(eng::Raycaster::Raycast({500, 500}).IsValid());

    // The full list is ordered from the front to the back, so its first entry agrees with the
    // single raycast.
    const auto all = eng::Raycaster::RaycastAll({120, 120});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object.Get(), &front);
    EXPECT_EQ(all[1].object.Get(), &back);

    // A canvas drawn later covers the first one entirely.
    eng::SceneObject& overlay = uitest::MakeCanvas("Overlay");
    SceneObject& popup = MakeBox(overlay, "Popup", {0, 0}, {50, 50});
    EXPECT_EQ(eng::Raycaster::Raycast({10, 10}).object.Get(), &popup);
    // A negative order puts the overlay beneath the first canvas, although it was made later.
    overlay.GetComponent<eng::Canvas>()->sortingOrder = -1;
    EXPECT_EQ(eng::Raycaster::Raycast({10, 10}).object.Get(), &back);
}

TEST_F(EventSystemTest, GroupsRaycastTargetsAndActivityDecideWhatIsHit) {
    SceneObject& back = MakeBox(canvas, "Back", {0, 0}, {100, 100});
    SceneObject& card = MakeBox(canvas, "Card", {0, 0}, {100, 100});
    SceneObject& face = MakeBox(card, "Face", {0, 0}, {100, 100});
    EXPECT_EQ(eng::Raycaster::Raycast({50, 50}).object.Get(), &face);

    auto& group = card.AddComponent<eng::CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(eng::Raycaster::Raycast({50, 50}).object.Get(), &back) << "the group lets the pointer through";

    // A group lower down that ignores its parents takes raycasts again.
    auto& faceGroup = face.AddComponent<eng::CanvasGroup>();
    faceGroup.ignoreParentGroups = true;
    EXPECT_EQ(eng::Raycaster::Raycast({50, 50}).object.Get(), &face);
    // Undoes both group changes, so the steps below depend on the images and active flags alone.
    faceGroup.SetEnabled(false);
    group.blocksRaycasts = true;

    // From here the stack is taken apart from the top: Face stops being a target, then the image
    // of Card is disabled, then the objects are switched off. Each step must uncover the next box.
    face.GetComponent<eng::Image>()->raycastTarget = false;
    EXPECT_EQ(eng::Raycaster::Raycast({50, 50}).object.Get(), &card) << "a non-raycast image is ignored";
    card.GetComponent<eng::Image>()->SetEnabled(false);
    EXPECT_EQ(eng::Raycaster::Raycast({50, 50}).object.Get(), &back) << "a disabled image is ignored";
    card.SetActive(false);
    back.SetActive(false);
    EXPECT_FALSE(eng::Raycaster::Raycast({50, 50}).IsValid());
}

TEST_F(EventSystemTest, SyntheticEventReachesEveryHandlerOnTheObjectWithoutBubbling) {
    SceneObject& parent = MakeBox(canvas, "Parent", {0, 0}, {100, 100});
    SceneObject& button = MakeBox(parent, "Button", {0, 0}, {100, 100});
    // Would record a click if the event climbed to the parent, so its absence from the journal is
    // the proof that it does not.
    parent.AddComponent<uitest::ClickRecorder>(journal, "parent");
    button.AddComponent<uitest::ClickRecorder>(journal, "first");
    auto& disabled = button.AddComponent<uitest::ClickRecorder>(journal, "disabled");
    button.AddComponent<uitest::ClickRecorder>(journal, "second");
    disabled.SetEnabled(false);

    eng::PointerEventData data;
    // The member pointer selects the handler interface to call. The result is true because at
    // least one handler on the object took the event.
    EXPECT_TRUE(eng::ExecuteEvents::Execute(&button, data, &eng::IPointerClickHandler::OnPointerClick));
    // Handlers run in the order they were added, and the disabled one between them is passed over.
    EXPECT_EQ(Take(), (Journal{"first.click", "second.click"}));
    // Nothing on the button handles drops, so the result is false.
    EXPECT_FALSE(eng::ExecuteEvents::Execute(&button, data, &eng::IDropHandler::OnDrop));
}

TEST_F(EventSystemTest, TapBelowTheThresholdGivesDownUpClick) {
    SceneObject& button = MakeBox(canvas, "Button", {0, 0}, {100, 100});
    button.AddComponent<EventRecorder>(journal, "button");

    ui.Press({50, 50});
    ui.MoveTo({55, 54});  // 6.4 pixels: below the threshold of 10
    ui.Release();
    // The small movement leaves no trace: neither beginDrag nor drag appears, and the click still
    // comes.
    EXPECT_EQ(Take(), (Journal{"button.enter", "button.down", "button.up", "button.click"}));
}

TEST_F(EventSystemTest, DragDeliversBeginDragDragDropThenEndDragInFrameOrder) {
    SceneObject& card = MakeBox(canvas, "Card", {0, 0}, {100, 100});
    SceneObject& slot = MakeBox(canvas, "Slot", {400, 0}, {100, 100});
    card.AddComponent<EventRecorder>(journal, "card");
    slot.AddComponent<EventRecorder>(journal, "slot");
    // Slot under the card while it moves: the card lets raycasts through.
    card.AddComponent<eng::CanvasGroup>().blocksRaycasts = true;

    ui.Press({50, 50});
    EXPECT_EQ(Take(), (Journal{"card.enter", "card.down"}));
    // 5 pixels from the press, so still short of the threshold of 10.
    ui.MoveTo({55, 50});
    EXPECT_EQ(Take(), Journal{}) << "below the threshold nothing starts";
    // Now 20 pixels from the press. The frame that crosses the threshold delivers beginDrag and
    // the first drag together.
    ui.MoveTo({70, 50});
    EXPECT_EQ(Take(), (Journal{"card.beginDrag", "card.drag"}));
    card.GetComponent<eng::CanvasGroup>()->blocksRaycasts = false;
    ui.MoveTo({450, 50});
    // Hover is brought up to date before the drag is delivered, and the drag still goes to the
    // card although the pointer is over the slot.
    EXPECT_EQ(Take(), (Journal{"card.exit", "slot.enter", "card.drag"}));
    ui.Release();
    // The card took the press and is not under the pointer: no click.
    EXPECT_EQ(Take(), (Journal{"card.up", "slot.drop", "card.endDrag"}));
}

TEST_F(EventSystemTest, DownBubblesToTheNearestHandlerAndClickNeedsTheReleaseOverIt) {
    SceneObject& panel = MakeBox(canvas, "Panel", {0, 0}, {300, 300});
    SceneObject& label = MakeBox(panel, "Label", {0, 0}, {100, 100});
    SceneObject& other = MakeBox(canvas, "Other", {500, 0}, {100, 100});
    // Label has no recorder of its own, so a press on it has to climb to the panel.
    panel.AddComponent<EventRecorder>(journal, "panel");
    other.AddComponent<uitest::ClickRecorder>(journal, "other");
    (void)label;

    ui.TapAt({50, 50});
    EXPECT_EQ(Take(), (Journal{"panel.enter", "panel.down", "panel.up", "panel.click"}));

    // A finger pressed on the panel and lifted elsewhere: up goes to the
    // panel, no click anywhere (the mouse, unused now, keeps its hover).
    ui.useTouch = true;
    // The move is 500 pixels, so it becomes a drag as well as leaving the panel. Exit comes before
    // beginDrag, and the later events stay with the panel that took the press.
    ui.Press({50, 50});
    ui.MoveTo({550, 50});
    ui.Release();
    EXPECT_EQ(Take(), (Journal{"panel.enter", "panel.down", "panel.exit", "panel.beginDrag", "panel.drag", "panel.up",
                               "panel.endDrag"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHoveredChain) {
    SceneObject& a = MakeBox(canvas, "A", {0, 0}, {300, 300});
    SceneObject& a1 = MakeBox(a, "A1", {0, 0}, {100, 100});
    SceneObject& a2 = MakeBox(a, "A2", {200, 0}, {100, 100});
    SceneObject& b = MakeBox(canvas, "B", {500, 0}, {100, 100});
    a.AddComponent<EventRecorder>(journal, "a");
    a1.AddComponent<EventRecorder>(journal, "a1");
    a2.AddComponent<EventRecorder>(journal, "a2");
    b.AddComponent<EventRecorder>(journal, "b");

    ui.MoveTo({50, 50});
    // Entering a child also enters its parent, the inner object first.
    EXPECT_EQ(Take(), (Journal{"a1.enter", "a.enter"}));
    ui.MoveTo({250, 50});
    EXPECT_EQ(Take(), (Journal{"a1.exit", "a2.enter"})) << "the common parent stays entered";
    ui.MoveTo({550, 50});
    // The old chain is left from the inside out before the new object is entered.
    EXPECT_EQ(Take(), (Journal{"a2.exit", "a.exit", "b.enter"}));
    ui.MoveTo({1000, 1000});
    EXPECT_EQ(Take(), (Journal{"b.exit"}));
}

TEST_F(EventSystemTest, TouchesHoverOnlyWhileTheFingerIsDown) {
    eng::SceneObject& card = uitest::MakeBox(canvas, "Card", {0, 0}, {100, 100});
    card.AddComponent<uitest::EventRecorder>(journal, "card");
    ui.useTouch = true;
    ui.Tap("Canvas/Card");
    // A finger that lifts no longer points at anything, so the sequence closes with an exit. A
    // mouse tap ends without one, because the mouse stays where it is.
    EXPECT_EQ(Take(), (Journal{"card.enter", "card.down", "card.up", "card.click", "card.exit"}));
}

TEST_F(EventSystemTest, SelectionFollowsPressesAndCode) {
    SceneObject& first = MakeBox(canvas, "First", {0, 0}, {100, 100});
    SceneObject& second = MakeBox(canvas, "Second", {200, 0}, {100, 100});
    first.AddComponent<EventRecorder>(journal, "first");
    second.AddComponent<EventRecorder>(journal, "second");
    auto* system = eng::EventSystem::Current();
    ASSERT_NE(system, nullptr);

    system->SetSelectedGameObject(&first);
    // Selecting the object that is already selected must send nothing, hence the single
    // first.select below.
    system->SetSelectedGameObject(&first);
    system->SetSelectedGameObject(&second);
    // The old object hears of its deselection before the new one is selected.
    EXPECT_EQ(Take(), (Journal{"first.select", "first.deselect", "second.select"}));

    // Pressing empty space clears the selection.
    ui.TapAt({1000, 1000});
    EXPECT_EQ(Take(), (Journal{"second.deselect"}));
    EXPECT_EQ(system->GetCurrentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, HandlerDestroyingTheDraggedObjectEndsTheDragQuietly) {
    SceneObject& card = MakeBox(canvas, "Card", {0, 0}, {100, 100});
    card.AddComponent<EventRecorder>(journal, "card");
    ui.Press({50, 50});
    // 30 pixels from the press, enough to have the drag running when the card is destroyed.
    ui.MoveTo({80, 50});
    eng::DestroyImmediate(card);
    ui.MoveTo({90, 50});
    ui.Release();
    // Nothing is added after the destruction: no up, drop or endDrag, and no error in the console
    // either.
    EXPECT_EQ(Take(), (Journal{"card.enter", "card.down", "card.beginDrag", "card.drag"}));
    EXPECT_TRUE(kit.Console().Texts(eng::ConsoleStream::Error).empty());
}

// The hit test keeps its walk of a canvas's tree from frame to frame; every
// change of what lies under a pointer that stays still must still move the
// hover in the next frame. Front lies over Back, the pointer over both.
struct StillPointerCase {
    // Becomes part of the test's name, so it must be unique among the cases and consist of
    // letters, digits or underscores.
    const char* change;
    // A plain function pointer, so the lambdas cannot capture anything and get what they need as
    // arguments.
    void (*apply)(kit::Runtime& kit, SceneObject& back, SceneObject& front);
    // Holds what is recorded from the start of apply to the end of the frame after it, including
    // frames that apply runs itself.
    Journal expected;
};

// Takes the canvas, journal and pointer driver from the event system fixture and adds the case
// through GetParam.
class HoverUnderAStillPointerTest : public EventSystemTest, public ::testing::WithParamInterface<StillPointerCase> {};

TEST_P(HoverUnderAStillPointerTest, FollowsTheChangeInTheNextFrame) {
    SceneObject& back = MakeBox(canvas, "Back", {0, 0}, {100, 100});
    SceneObject& front = MakeBox(canvas, "Front", {0, 0}, {100, 100});
    back.AddComponent<EventRecorder>(journal, "back");
    front.AddComponent<EventRecorder>(journal, "front");
    ui.MoveTo({50, 50});
    // Fixes the starting point: Front covers Back completely, so only Front is hovered. It also
    // empties the journal before the change.
    ASSERT_EQ(Take(), (Journal{"front.enter"}));

    GetParam().apply(kit, back, front);
    // One frame and no pointer movement, so a hover that waited for the pointer to move would fail
    // here.
    kit.Tick();
    EXPECT_EQ(Take(), GetParam().expected);
}

// The usual outcome when Front stops being hit: it is left first, then Back is entered.
const Journal FRONT_TO_BACK{"front.exit", "back.enter"};

INSTANTIATE_TEST_SUITE_P(
    Changes, HoverUnderAStillPointerTest,
    ::testing::Values(
        // An inactive object gets no exit.
        StillPointerCase{"FrontDeactivated", [](kit::Runtime&, SceneObject&, SceneObject& front) { front.SetActive(false); },
                         Journal{"back.enter"}},
        StillPointerCase{"FrontImageDisabled",
                         [](kit::Runtime&, SceneObject&, SceneObject& front) {
                             // The object stays active, so unlike a deactivated one it does get
                             // its exit.
                             front.GetComponent<eng::Image>()->SetEnabled(false);
                         },
                         FRONT_TO_BACK},
        StillPointerCase{"FrontImageDestroyed",
                         [](kit::Runtime&, SceneObject&, SceneObject& front) {
                             // Only the image goes. Front and its recorder live on and can still
                             // report the exit.
                             eng::DestroyImmediate(*front.GetComponent<eng::Image>());
                         },
                         FRONT_TO_BACK},
        StillPointerCase{"FrontMovedAway",
                         [](kit::Runtime&, SceneObject&, SceneObject& front) {
                             // Front now spans 300 to 400 across, and the pointer at 50 misses it.
                             eng::RectTransform::Of(front).anchoredPosition = {300, 0};
                         },
                         FRONT_TO_BACK},
        StillPointerCase{"FrontScaledToNothing",
                         [](kit::Runtime&, SceneObject&, SceneObject& front) {
                             // With a scale of zero the box has no area left to hit.
                             eng::RectTransform::Of(front).localScale = glm::vec3(0.0f);
                         },
                         FRONT_TO_BACK},
        StillPointerCase{"BackBroughtToTheTop",
                         [](kit::Runtime&, SceneObject& back, SceneObject&) {
                             // Later siblings lie on top, so Back now covers Front without either
                             // of them moving.
                             eng::RectTransform::Of(back).SetAsLastSibling();
                         },
                         FRONT_TO_BACK},
        StillPointerCase{"GroupLettingRaycastsThroughAdded",
                         [](kit::Runtime&, SceneObject&, SceneObject& front) {
                             front.AddComponent<eng::CanvasGroup>().blocksRaycasts = false;
                         },
                         FRONT_TO_BACK},
        StillPointerCase{"ExistingGroupLetsRaycastsThrough",
                         [](kit::Runtime& kit, SceneObject&, SceneObject& front) {
                             auto& group = front.AddComponent<eng::CanvasGroup>();
                             // Lets a frame pass with the group in place and still blocking. What
                             // follows is then a change to one field of a known component, not the
                             // arrival of a new one.
                             kit.Tick();
                             group.blocksRaycasts = false;
                         },
                         FRONT_TO_BACK},
        StillPointerCase{"FrontSortedOnItsOwnBelowTheCanvas",
                         [](kit::Runtime& kit, SceneObject&, SceneObject& front) {
                             auto& nested = front.AddComponent<eng::Canvas>();
                             nested.sortingOrder = -1;
                             // The order of -1 is set but not yet in force, because
                             // overrideSorting is still off. After this frame the flag is the one
                             // thing that changes, and it drops Front below the outer canvas.
                             kit.Tick();
                             nested.overrideSorting = true;
                         },
                         FRONT_TO_BACK},
        StillPointerCase{"BoxAddedOnTop",
                         [](kit::Runtime&, SceneObject& back, SceneObject&) {
                             // The new box has no recorder, so the exit of Front is the whole
                             // record. Back stays covered and hears nothing.
                             MakeBox(*back.Parent(), "Top", {0, 0}, {100, 100});
                         },
                         Journal{"front.exit"}},
        // Back, now a child of Front, lies over it; Front stays hovered as its parent.
        StillPointerCase{"BackReparentedUnderFront",
                         [](kit::Runtime&, SceneObject& back, SceneObject& front) {
                             eng::RectTransform::Of(back).SetParent(&front);
                         },
                         Journal{"back.enter"}}),
    [](const ::testing::TestParamInfo<StillPointerCase>& info) { return std::string(info.param.change); });

}  // namespace
