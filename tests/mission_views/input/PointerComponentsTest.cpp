// The toolkit-driven components played by frame scripts: the card's mouse
// component and its toggle's forwarding, pin hover, single clicks and slots.
#include <gtest/gtest.h>

#include "engine/object/Lifetime.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "mission_views/InteractionCardViewMouse.h"
#include "mission_views/InteractionCardViewTouch.h"
#include "mission_views/InteractionHover.h"
#include "mission_views/InteractionSingleClick.h"
#include "mission_views/InteractionSlotView.h"
#include "mission_views/ToggleEventBypass.h"
#include "tests/mission_views/input/CardInputFixture.h"

namespace inputtest {
namespace {

using eng::RuntimePlatform;
using jyr::views::InteractionCardViewMouse;
using jyr::views::InteractionCardViewTouch;
using jyr::views::InteractionHover;
using jyr::views::InteractionSingleClick;
using jyr::views::InteractionSlotView;
using jyr::views::ToggleEventBypass;

class PointerComponentsTest : public CardInputTest {
protected:
    void Tap(glm::vec2 point) {
        Press(point);
        Release();
    }
    void RecordDrops(InteractionSlotView& slot) {
        drops.push_back(slot.OnDropObject.Add(eng::HandlerKey::Explicit(this),
                                              [this](eng::SceneObject* s) { journal.push_back(s->Name() + ".Drop"); }));
    }
    std::vector<eng::Connection> drops;
};

TEST_F(PointerComponentsTest, ASingleClickIsReportedWithTheObjectAndAloneExceptOnAndroid) {
    struct Case {
        RuntimePlatform platform;
        Journal expected;
    };
    const std::vector<Case> cases = {
        {RuntimePlatform::LinuxPlayer, {"GO Turns", "Click"}},
        {RuntimePlatform::IPhonePlayer, {"GO Turns", "Click"}},
        {RuntimePlatform::Android, {}},
    };
    eng::SceneObject& area = MakeBox("Turns", {200.0f, 200.0f});
    auto& click = area.AddComponent<InteractionSingleClick>();
    eng::Connection withGO = click.OnClickWithGO.Add(
        eng::HandlerKey::Explicit(this), [this](eng::SceneObject* go) { journal.push_back("GO " + go->Name()); });
    eng::Connection alone = click.OnClick.Add(eng::HandlerKey::Explicit(this), [this] { journal.push_back("Click"); });
    for (const Case& c : cases) {
        eng::SystemInfo::SetPlatform(c.platform);
        journal.clear();
        Tap(Centre(area));
        EXPECT_EQ(journal, c.expected) << static_cast<int>(c.platform);
    }
}

TEST_F(PointerComponentsTest, HoverReportsTheObjectThenItsName) {
    eng::SceneObject& pin = MakeBox("Pin_Museum", {200.0f, 200.0f});
    auto& hover = pin.AddComponent<InteractionHover>();
    hover.OnEnterGO = [this](eng::SceneObject* go) { journal.push_back("enterGO " + go->Name()); };
    hover.OnEnterName = [this](const std::string& name) { journal.push_back("enter " + name); };
    hover.OnExitGO = [this](eng::SceneObject* go) { journal.push_back("exitGO " + go->Name()); };
    hover.OnExitName = [this](const std::string& name) { journal.push_back("exit " + name); };
    MoveTo(Centre(pin));
    MoveTo({1500.0f, 900.0f});
    EXPECT_EQ(journal, (Journal{"enterGO Pin_Museum", "enter Pin_Museum", "exitGO Pin_Museum", "exit Pin_Museum"}));
}

// The toggle is what the pointer hits: its clicks reach the card's mouse
// component, its enter and exit the card's polling component.
TEST_F(PointerComponentsTest, TheCardsToggleForwardsClicksAndHoverToTheCardsComponents) {
    eng::SceneObject& card = MakeCard("A", {100.0f, 100.0f});
    card.FindChild("Card_Toggle")->AddComponent<ToggleEventBypass>();
    auto& mouse = card.AddComponent<InteractionCardViewMouse>();
    Record("Mouse", mouse);
    Tap(Centre(card));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Mouse.Click"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Mouse.ClickForZoom"), 1);

    // A card without the touch component: enter and exit go nowhere.
    MoveTo({1500.0f, 900.0f});
    auto& touchInput = card.AddComponent<InteractionCardViewTouch>();
    MoveTo(Centre(card));
    EXPECT_EQ(touchInput._positionState, InteractionCardViewTouch::POSITION_STATE::INSIDE);
    MoveTo({1500.0f, 900.0f});
    EXPECT_EQ(touchInput._positionState, InteractionCardViewTouch::POSITION_STATE::OUTSIDE);
}

// The toolkit's own drag: the slot beneath gets the toolkit's drop, the drag
// end comes at once, and the release after a drag is no click.
TEST_F(PointerComponentsTest, TheMouseComponentFollowsTheToolkitsDragOntoASlot) {
    eng::SceneObject& card = MakeCard("A", {100.0f, 100.0f});
    auto& mouse = card.AddComponent<InteractionCardViewMouse>();
    Record("A", mouse);
    eng::SceneObject& slot = MakeBox("Slot", {1000.0f, 100.0f});
    RecordDrops(slot.AddComponent<InteractionSlotView>());

    Press(Centre(card));
    MoveTo(Centre(card) + glm::vec2(0.0f, 40.0f));
    EXPECT_TRUE(mouse.onDrag);
    EXPECT_FALSE(card.FindChild<eng::CanvasGroup>("Card_Toggle")->blocksRaycasts);
    MoveTo(Centre(slot));
    journal.clear();
    Release();
    EXPECT_EQ(journal, (Journal{"Slot.Drop", "A.DragEnd", "Slot.Drop"}));  // the toolkit's drop, then the poll's
    EXPECT_FALSE(mouse.onDrag);
    EXPECT_TRUE(card.FindChild<eng::CanvasGroup>("Card_Toggle")->blocksRaycasts);

    // Without the drag permission the toolkit's drag moves nothing.
    mouse.canDrag = false;
    journal.clear();
    const glm::vec2 at = Centre(card);
    Press(at);
    MoveTo(at + glm::vec2(0.0f, 40.0f));
    Release();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.DragStart"), 0);
    EXPECT_EQ(glm::vec2(eng::RectTransform::Of(card).GetWorldRect().Center()), at);
}

// A slot takes a drop from the mouse released over it, or, on a phone, from
// the finger lifted over it; a finger that only slides off is no drop.
TEST_F(PointerComponentsTest, ASlotTakesTheDropOfAReleaseOverIt) {
    eng::SceneObject& slot = MakeBox("Slot", {1000.0f, 100.0f});
    auto& slotInput = slot.AddComponent<InteractionSlotView>();
    RecordDrops(slotInput);
    eng::Connection enters = slotInput.OnEnterPointer.Add(
        eng::HandlerKey::Explicit(this), [this](eng::SceneObject* s) { journal.push_back(s->Name() + ".Enter"); });
    eng::Connection exits = slotInput.OnExitPointer.Add(
        eng::HandlerKey::Explicit(this), [this](eng::SceneObject* s) { journal.push_back(s->Name() + ".Exit"); });

    Tap(Centre(slot));
    MoveTo({100.0f, 900.0f});
    EXPECT_EQ(journal, (Journal{"Slot.Enter", "Slot.Drop", "Slot.Exit"}));

    touch = true;
    eng::SystemInfo::SetPlatform(RuntimePlatform::Android);
    journal.clear();
    Press(Centre(slot));
    MoveTo({100.0f, 900.0f});
    Release();
    EXPECT_EQ(journal, (Journal{"Slot.Enter", "Slot.Exit"}));
    journal.clear();
    Tap(Centre(slot));
    EXPECT_EQ(journal, (Journal{"Slot.Enter", "Slot.Exit", "Slot.Drop"}));
}

}  // namespace
}  // namespace inputtest
