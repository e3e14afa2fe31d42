/*
 * Checks how the game boards view finds its boards, slots, button and overlay in a scene by object
 * name, and how it behaves when some are missing or badly named. Each test first changes the scene
 * if it needs to, then calls Bind and looks at the view's maps, events and reported errors. The
 * order matters, because the view works with what it found while binding. Slot input is simulated
 * by invoking the events of a slot's InteractionSlotView directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "mission_screens/CardComboAnimations.h"
#include "mission_views/InteractionSlotView.h"
#include "tests/mission_views/boards/GameBoardsFixture.h"

namespace {

using boards_test::GameBoardsTest;
using jyr::views::InteractionSlotView;

// Keys come in the map's own iteration order, so comparing with a list checks the order as well as
// the content.
std::vector<int> Keys(const auto& map) {
    std::vector<int> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

// The shipped scene: one board per slot count a turn offers, each with its
// slots in order, every board hidden, the overlay off, the template rectangle,
// the validate button and the combo animation found, and nothing reported.
TEST_F(GameBoardsTest, TheShippedBoardsBindWithTheirSlotsButtonAndComboAnimation) {
    Bind();

    EXPECT_EQ(Keys(view->gameboardGOByNumber), (std::vector<int>{1, 2, 3, 4}));
    // Fatal, because the loop below would pass without checking anything if the map were empty.
    ASSERT_EQ(Keys(view->cardContainerGOByNumberByGameBoardNumber), (std::vector<int>{1, 2, 3, 4}));
    for (const auto& [number, slots] : view->cardContainerGOByNumberByGameBoardNumber) {
        std::vector<int> expected;
        // A board's number is also its slot count: board 3 must have exactly the slots 1, 2 and 3.
        for (int k = 1; k <= number; ++k) expected.push_back(k);
        EXPECT_EQ(Keys(slots), expected) << "board " << number;
        for (const auto& [k, slot] : slots) {
            // Stops before the slot is dereferenced on the next lines.
            ASSERT_TRUE(slot);
            EXPECT_NE(slot->GetComponent<InteractionSlotView>(), nullptr) << "slot " << k << " of " << number;
            EXPECT_NE(slot->GetComponent<eng::Animator>(), nullptr);
        }
    }
    for (const auto& [number, board] : view->gameboardGOByNumber) EXPECT_FALSE(board->IsActiveSelf()) << number;
    EXPECT_FALSE(Object("Canvas/UI/CardsOverlay").IsActiveSelf());
    EXPECT_TRUE(view->cardDragSettings);
    EXPECT_TRUE(view->validateGameboardButton);
    ASSERT_TRUE(view->cardComboAnimations);
    EXPECT_TRUE(view->cardComboAnimations->ComboContainer1 && view->cardComboAnimations->ComboContainer2);
    EXPECT_TRUE(view->cardComboAnimations->ComboAnimator);
    EXPECT_EQ(view->FindActualGameboard(), -1) << "no board is shown yet";
    for (const std::string& line : Errors()) ADD_FAILURE() << line;
}

// Names the binding cannot take: a board number twice, a board or slot
// suffix that is no number, a slot number twice; a slot without animator is
// reported and still bound.
TEST_F(GameBoardsTest, BadBoardAndSlotNamesAreReportedAndSkipped) {
    eng::SceneObject& boards = Object(BOARDS);
    // Boards 3, 4 and then 3 again.
    eng::Instantiate(Object(BoardPath(3)), &boards).SetName("GameBoardx3");
    boards.CreateChild("GameBoardxA");
    // The suffix is a valid number, so the board itself is bound although it has no slots.
    boards.CreateChild("GameBoardx7");  // no "CardsContainer": a board without slots
    eng::SceneObject& slots = Object(BoardPath(4) + "/Content/CardsContainer");
    slots.CreateChild("CardContainerB");
    // The copy is not renamed, so it yields index 2 a second time on board 4.
    eng::Instantiate(Slot(4, 2), &slots);
    // Created without components. The InteractionSlotView used on it further down is therefore one
    // that Bind has added.
    eng::SceneObject& bare = slots.CreateChild("CardContainer9");
    Bind();

    EXPECT_EQ(Keys(view->gameboardGOByNumber), (std::vector<int>{1, 2, 3, 4, 7}));
    // Compares addresses, since both boards carry the same name and a name could not tell which
    // one was kept.
    EXPECT_EQ(view->gameboardGOByNumber.Find(3)->Get(), &Object(BoardPath(3))) << "the first board 3 is kept";
    EXPECT_FALSE(view->cardContainerGOByNumberByGameBoardNumber.Contains(7));
    EXPECT_FALSE(Object(BOARDS + "/GameBoardx7").IsActiveSelf());
    const std::vector<std::string> expected = {
        "Bind - GameBoardx4 contains CardContainer but suffixe is not an int",
        "Bind - Index 2 for GameBoardx4 already exists in dico cardContainerGOByNumberByGameBoardNumber",
        "Bind - Object CardContainer9 in GameBoardx4 doesn't have a component Animator",
        "Bind - Index 3 for GameBoardx3 already exists in dico gameboardGOByNumber",
        "Bind - GameBoardxA contains GameBoardx but suffixe is not an int",
    };
    // Exactly once each: a bad name must neither pass unnoticed nor be reported repeatedly.
    for (const std::string& message : expected) EXPECT_EQ(ErrorsContaining(message), 1u) << message;
    view->InitGameBoard(7);
    EXPECT_TRUE(view->GetSelectedCardGOs(7, true).empty());
    // The total is compared after the two calls on board 7, so an extra error from either of them
    // would show here.
    EXPECT_EQ(Errors().size(), expected.size()) << "a board without slots is empty, not missing";

    const auto& board4 = *view->cardContainerGOByNumberByGameBoardNumber.Find(4);
    // The unnumbered slot and the second slot 2 are left out, while slot 9 is kept although
    // numbers 5 to 8 do not exist.
    EXPECT_EQ(Keys(board4), (std::vector<int>{1, 2, 3, 4, 9}));
    std::vector<eng::SceneObject*> dropped;
    view->OnDrop.Add(eng::HandlerKey::Explicit(this), [&](eng::SceneObject* slot) { dropped.push_back(slot); })
        .Release();
    bare.GetComponent<InteractionSlotView>()->OnDropObject.Invoke(&bare);
    EXPECT_EQ(dropped, std::vector<eng::SceneObject*>{&bare}) << "a slot without animator still takes drops";
}

// The slots' input reaches the view's three events with the slot, once each
// even when the view is bound again to the same scene.
TEST_F(GameBoardsTest, SlotInputIsForwardedOnceWithTheSlot) {
    Bind();
    // Binding again is the point of the test: if the view subscribed a second time, each input
    // below would be heard twice.
    Bind();
    std::vector<std::string> heard;
    const auto note = [&](const std::string& what) {
        // The label is captured by value, because the parameter is gone once note returns, whereas
        // heard is shared by all handlers.
        return [&heard, what](eng::SceneObject* slot) { heard.push_back(what + " " + slot->Name()); };
    };
    view->OnDrop.Add(eng::HandlerKey::Explicit(this, 1), note("drop")).Release();
    view->OnEnter.Add(eng::HandlerKey::Explicit(this, 2), note("enter")).Release();
    view->OnExit.Add(eng::HandlerKey::Explicit(this, 3), note("exit")).Release();

    eng::SceneObject& slot = Slot(3, 2);
    auto& input = *slot.GetComponent<InteractionSlotView>();
    // The second Bind has to reuse the component that is already on the slot.
    EXPECT_EQ(slot.GetComponents<InteractionSlotView>().size(), 1u);
    // Invoked in the order enter, drop, exit, so an input forwarded to the wrong event changes the
    // list compared below.
    input.OnEnterPointer.Invoke(&slot);
    input.OnDropObject.Invoke(&slot);
    input.OnExitPointer.Invoke(&slot);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter CardContainer2", "drop CardContainer2", "exit CardContainer2"}));
}

// A scene without the boards' animator binds no board, slot or button, and
// every operation on them reports or does nothing instead of failing.
TEST_F(GameBoardsTest, WithoutTheBoardsAnimatorNothingIsBoundAndEveryCallIsSafe) {
    // Destroyed at once and before Bind, so the view cannot find these objects any more.
    eng::DestroyImmediate(Object(BOARDS));
    eng::DestroyImmediate(Object("Canvas/UI/CardsOverlay"));
    Bind();
    // Cleared after binding, so the counts below cover only the calls that follow and not what
    // Bind reported about the missing objects.
    kit.Log().Clear();
    kit.Console().Clear();

    EXPECT_TRUE(view->gameboardGOByNumber.empty());
    view->InitGameBoard(3);
    view->SetVisibilityGameBoard(true, 3);
    view->SetVisibilityGameBoards(true);
    view->SetVisibilityGameBoardsButKeepCardsVisible(false);
    view->SetVisibilityCardsOverlay(true);
    view->SetVisibilityValidateGameboardButton(true);
    view->SetInteractabilityValidateGameboardButton(true);
    view->SetAllContainerSlotInState(3, jyr::views::SlotState::DragOut, jyr::views::SlotTaken::Both);
    view->PlayCombo(nullptr, nullptr);
    EXPECT_TRUE(view->GetSelectedCardGOs(3, true).empty());
    EXPECT_EQ(view->FindActualGameboard(), -1);

    EXPECT_EQ(ErrorsContaining("InitGameBoard - You try to use an non-existent gameBoard with value 3"), 1u);
    EXPECT_EQ(ErrorsContaining("SetVisibilityGameBoards - gameboardsAnimator is empty"), 3u);
    EXPECT_EQ(ErrorsContaining("cardsOverlay is empty"), 1u);
    EXPECT_EQ(ErrorsContaining("SetInteractabilityValidateGameboardButton - validateGameboardButton is empty"), 1u);
    // This fragment is also part of the message checked just above, so the two matches are that
    // message and one more.
    EXPECT_EQ(ErrorsContaining("validateGameboardButton is empty"), 2u);
    EXPECT_EQ(ErrorsContaining("CardComboAnimations is empty"), 1u);
    EXPECT_EQ(ErrorsContaining("GetSelectedCardByPosition - You try to access to a unexistant gameBoard 3"), 1u);
}

}  // namespace
