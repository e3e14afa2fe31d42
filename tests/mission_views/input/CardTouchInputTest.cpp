// The polling card component played by frame scripts: clicks, hover, the two
// drag thresholds, one dragged card at a time, drops on slots and taps.
#include <gtest/gtest.h>

#include "engine/object/Lifetime.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "mission_views/InteractionCardViewTouch.h"
#include "mission_views/InteractionSlotView.h"
#include "tests/mission_views/input/CardInputFixture.h"

namespace inputtest {
namespace {

using jyr::views::InteractionCardViewTouch;
using jyr::views::InteractionSlotView;

class CardTouchInputTest : public CardInputTest {
protected:
    InteractionCardViewTouch& TouchCard(const std::string& name, glm::vec2 min) {
        eng::SceneObject& card = MakeCard(name, min);
        auto& input = card.AddComponent<InteractionCardViewTouch>();
        Record(name, input);
        return input;
    }
    static eng::CanvasGroup& GroupOf(InteractionCardViewTouch& card) {
        return *card.Object().FindChild<eng::CanvasGroup>("Card_Toggle");
    }
};

TEST_F(CardTouchInputTest, APressReleasedInTimeOverTheCardIsAClick) {
    struct Case {
        int heldFrames;
        bool canZoom;
        Journal expected;
    };
    const std::vector<Case> cases = {
        {3, true, {"A.Enter", "A.Exit", "A.ClickForZoom", "A.Click"}},  // released after 0.3 s
        {6, true, {"A.Enter", "A.Exit"}},  // after 0.6 s: too late
        {3, false, {"A.Enter", "A.Exit", "A.Click"}},  // zoom not allowed
    };
    for (const Case& c : cases) {
        InteractionCardViewTouch& card = TouchCard("A", {100.0f, 100.0f});
        card.canZoom = c.canZoom;
        journal.clear();
        Press(Centre(card.Object()));
        Frames(c.heldFrames - 1);
        Release();
        EXPECT_EQ(journal, c.expected) << "held " << c.heldFrames << " frames";
        eng::DestroyImmediate(card.Object());
        MoveTo({1500.0f, 900.0f});
    }
}

TEST_F(CardTouchInputTest, AHandCardLeavesOnlyUpwardsWhileABoardCardLeavesInAnyDirection) {
    struct Case {
        bool canHover;
        glm::vec2 moved;
        bool drags;
    };
    const std::vector<Case> cases = {
        {true, {40.0f, 5.0f}, false},  // in the hand, sideways is browsing
        {true, {0.0f, 10.0f}, true},  {true, {0.0f, -10.0f}, true},
        {false, {6.0f, 8.0f}, true},  // on a board: squared distance exactly 100
        {false, {6.0f, 7.0f}, false},
    };
    for (const Case& c : cases) {
        InteractionCardViewTouch& card = TouchCard("A", {100.0f, 100.0f});
        card.canHover = c.canHover;
        const glm::vec2 start = Centre(card.Object());
        Press(start);
        journal.clear();
        MoveTo(start + c.moved);
        const bool started = std::find(journal.begin(), journal.end(), "A.DragStart") != journal.end();
        EXPECT_EQ(started, c.drags) << "hover " << c.canHover << " moved " << c.moved.x << "," << c.moved.y;
        EXPECT_EQ(card._isDragging, c.drags);
        Release();
        Frames(2);
        eng::DestroyImmediate(card.Object());
        MoveTo({1500.0f, 900.0f});
    }
}

// The drag lifts the card's hit blocking so the slot beneath sees the pointer;
// its drop comes in the release frame, the drag end 0.1 s later.
TEST_F(CardTouchInputTest, ADropOnASlotComesInTheReleaseFrameAndTheDragEndAfterwards) {
    for (bool withTouch : {false, true}) {
        SCOPED_TRACE(withTouch ? "touch" : "mouse");
        touch = withTouch;
        eng::SystemInfo::SetPlatform(withTouch ? eng::RuntimePlatform::Android : eng::RuntimePlatform::LinuxPlayer);
        InteractionCardViewTouch& card = TouchCard("A", {100.0f, 100.0f});
        eng::SceneObject& slot = MakeBox("Slot", {1000.0f, 100.0f});
        auto& slotInput = slot.AddComponent<InteractionSlotView>();
        eng::Connection drops = slotInput.OnDropObject.Add(
            eng::HandlerKey::Explicit(this), [this](eng::SceneObject* s) { journal.push_back(s->Name() + ".Drop"); });

        const glm::vec2 start = Centre(card.Object());
        Press(start);
        MoveTo(start + glm::vec2(0.0f, 20.0f));
        EXPECT_FALSE(GroupOf(card).blocksRaycasts);
        EXPECT_EQ(InteractionCardViewTouch::CurrentDragCard(), &card);
        MoveTo(Centre(slot));
        EXPECT_EQ(glm::vec2(eng::RectTransform::Of(card.Object()).GetPosition()), Centre(slot));
        journal.clear();
        Release();
        ASSERT_FALSE(journal.empty());
        EXPECT_EQ(journal.front(), "Slot.Drop");
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.DragEnd"), 0);
        EXPECT_TRUE(GroupOf(card).blocksRaycasts);
        EXPECT_EQ(InteractionCardViewTouch::CurrentDragCard(), nullptr);
        Frames(1);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.DragEnd"), 1);

        drops.Disconnect();
        eng::DestroyImmediate(card.Object());
        eng::DestroyImmediate(slot);
        Frames(1);
    }
}

TEST_F(CardTouchInputTest, WhileOneCardIsDraggedTheOthersRaiseNothing) {
    InteractionCardViewTouch& a = TouchCard("A", {100.0f, 100.0f});
    InteractionCardViewTouch& b = TouchCard("B", {600.0f, 100.0f});
    const glm::vec2 start = Centre(a.Object());
    Press(start);
    MoveTo(start + glm::vec2(0.0f, 15.0f));
    ASSERT_TRUE(a._isDragging);
    MoveTo(Centre(b.Object()));
    MoveTo(Centre(b.Object()) + glm::vec2(0.0f, 30.0f));
    Release();
    Frames(3);
    MoveTo({1500.0f, 900.0f});
    Press(Centre(b.Object()));  // the next press belongs to B again
    Release();
    Journal ofB;
    for (const std::string& entry : journal) {
        if (entry.rfind("B.", 0) == 0) ofB.push_back(entry);
    }
    EXPECT_EQ(ofB, (Journal{"B.Enter", "B.Exit", "B.ClickForZoom", "B.Click"}));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.DragEnd"), 1);
}

// A drag that ends over another card is no tap of that card, whichever of
// the two polls first in the release frame.
TEST_F(CardTouchInputTest, ADragReleasedOverAnotherCardIsNoClickOfIt) {
    for (const bool draggedFirst : {true, false}) {
        journal.clear();
        InteractionCardViewTouch* first = nullptr;
        InteractionCardViewTouch* second = nullptr;
        if (draggedFirst) {
            first = &TouchCard("A", {100.0f, 100.0f});
            second = &TouchCard("B", {600.0f, 100.0f});
        } else {
            second = &TouchCard("B", {600.0f, 100.0f});
            first = &TouchCard("A", {100.0f, 100.0f});
        }
        const glm::vec2 start = Centre(first->Object());
        Press(start);
        MoveTo(start + glm::vec2(0.0f, 15.0f));
        ASSERT_TRUE(first->_isDragging);
        // As the boards do: their cards let the drag through to the slots, and take hits again at the drop.
        GroupOf(*second).blocksRaycasts = false;
        MoveTo(Centre(second->Object()));
        Release();
        GroupOf(*second).blocksRaycasts = true;
        Frames(3);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.Click"), 0) << draggedFirst;
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.ClickForZoom"), 0) << draggedFirst;
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.DragEnd"), 1) << draggedFirst;
        eng::Destroy(first->Object());
        eng::Destroy(second->Object());
        Frames(1);
    }
}

// A drag the rules cancel by forbidding drags ends without a drag end, and
// the card takes hits again so it can still be tapped.
TEST_F(CardTouchInputTest, ForbiddingDragsDuringADragCancelsItSilentlyAndKeepsTheCardTappable) {
    InteractionCardViewTouch& card = TouchCard("A", {100.0f, 100.0f});
    const glm::vec2 start = Centre(card.Object());
    Press(start);
    MoveTo(start + glm::vec2(0.0f, 12.0f));
    ASSERT_TRUE(card._isDragging);
    card.canDrag = false;
    Frames(1);
    EXPECT_FALSE(card._isDragging);
    EXPECT_EQ(InteractionCardViewTouch::CurrentDragCard(), nullptr);
    EXPECT_TRUE(GroupOf(card).blocksRaycasts);
    Release();
    Frames(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.DragEnd"), 0);

    journal.clear();
    MoveTo({1500.0f, 900.0f});
    Press(Centre(card.Object()));
    Release();
    EXPECT_EQ(journal, (Journal{"A.Enter", "A.Exit", "A.ClickForZoom", "A.Click"}));
}

// A finger lifted over the card ends its hover at once: the exit and the
// frame's release both see the tap, and only the first counts it.
TEST_F(CardTouchInputTest, AMobileTapGivesExactlyOneClick) {
    touch = true;
    for (auto platform : {eng::RuntimePlatform::Android, eng::RuntimePlatform::IPhonePlayer}) {
        eng::SystemInfo::SetPlatform(platform);
        InteractionCardViewTouch& card = TouchCard("A", {100.0f, 100.0f});
        journal.clear();
        Press(Centre(card.Object()));
        Release();
        Frames(1);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.Click"), 1);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.ClickForZoom"), 1);
        EXPECT_EQ(card._positionState, InteractionCardViewTouch::POSITION_STATE::OUTSIDE);
        eng::DestroyImmediate(card.Object());
    }
}

}  // namespace
}  // namespace inputtest
