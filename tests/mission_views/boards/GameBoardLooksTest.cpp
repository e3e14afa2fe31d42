#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "mission_screens/CardComboAnimations.h"
#include "tests/mission_views/boards/GameBoardsFixture.h"

namespace {

using boards_test::GameBoardsTest;
using jyr::managers::Sounds;
using jyr::views::SlotState;
using jyr::views::SlotTaken;
using Strings = std::vector<std::string>;

// Showing board N shows the boards and leaves only N active; hiding them
// leaves the boards' activity as it was. The board shown is the one the
// zoomed card browses.
TEST_F(GameBoardsTest, ShowingABoardActivatesItAloneAndHidingKeepsActivity) {
    Bind();
    view->SetVisibilityGameBoard(true, 4);
    kit.RunFor(0.5);
    EXPECT_EQ(StateAt(BOARDS), "Shown");
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(Object(BoardPath(n)).IsActiveSelf(), n == 4) << n;
    EXPECT_TRUE(Object(BoardPath(4) + "/Content").IsActiveInHierarchy());
    EXPECT_EQ(view->FindActualGameboard(), 4);

    view->SetVisibilityGameBoard(true, 3);
    kit.RunFor(0.5);
    EXPECT_EQ(view->FindActualGameboard(), 3) << "not the first bound board: the one of this turn";
    const glm::vec3 slotCentre = eng::RectTransform::Of(Slot(3, 2)).GetPosition();
    EXPECT_EQ(eng::Raycaster::Raycast({slotCentre.x, slotCentre.y}).object.Get(), &Slot(3, 2));

    view->SetVisibilityGameBoard(false, 0);
    kit.RunFor(0.5);
    EXPECT_EQ(StateAt(BOARDS), "Hidden");
    EXPECT_TRUE(Object(BoardPath(3)).IsActiveSelf());
    EXPECT_NE(eng::Raycaster::Raycast({slotCentre.x, slotCentre.y}).object.Get(), &Slot(3, 2))
        << "hidden slots catch no pointer";

    view->SetVisibilityGameBoards(true);
    kit.RunFor(0.5);
    EXPECT_EQ(StateAt(BOARDS), "Shown");
    view->SetVisibilityGameBoards(false);
    kit.RunFor(0.5);
    EXPECT_EQ(StateAt(BOARDS), "Hidden");
    EXPECT_TRUE(Errors().empty());
}

// The boards' backgrounds go while the cards on them stay; the overlay and
// the validate button follow the rules' calls.
TEST_F(GameBoardsTest, BackgroundsOverlayAndValidateButtonFollowTheRules) {
    Bind();
    view->SetVisibilityGameBoard(true, 3);
    eng::SceneObject& card = NewCard("Card_A", &Slot(3, 1));
    kit.RunFor(0.5);
    eng::SceneObject& background = Object(BoardPath(3) + "/Content/Background");
    EXPECT_TRUE(background.IsActiveInHierarchy());

    view->SetVisibilityGameBoardsButKeepCardsVisible(false);
    kit.RunFor(0.5);
    EXPECT_FALSE(background.IsActiveInHierarchy());
    EXPECT_TRUE(card.IsActiveInHierarchy());
    view->SetVisibilityGameBoardsButKeepCardsVisible(true);
    kit.RunFor(0.5);
    EXPECT_TRUE(background.IsActiveInHierarchy());

    eng::SceneObject& overlay = Object("Canvas/UI/CardsOverlay");
    view->SetVisibilityCardsOverlay(true);
    EXPECT_TRUE(overlay.IsActiveSelf());
    view->SetVisibilityCardsOverlay(false);
    EXPECT_FALSE(overlay.IsActiveSelf());

    eng::Button& button = *view->validateGameboardButton;
    EXPECT_FALSE(button.Object().IsActiveSelf()) << "no button before a turn shows it";
    view->SetVisibilityValidateGameboardButton(true);
    view->SetInteractabilityValidateGameboardButton(true);
    EXPECT_TRUE(button.Object().IsActiveSelf());
    EXPECT_TRUE(button.GetInteractable());
    view->SetInteractabilityValidateGameboardButton(false);
    view->SetVisibilityValidateGameboardButton(false);
    EXPECT_FALSE(button.GetInteractable());
    EXPECT_FALSE(button.Object().IsActiveSelf());
    EXPECT_TRUE(Errors().empty());
}

// Slot looks by slot number, by slot object and for the slots a drag
// addresses: a slot holding only its "DroppedAnime" is free, one holding a
// card beside it is taken.
TEST_F(GameBoardsTest, SlotLooksFollowTheirStateAndWhetherTheyHoldACard) {
    Bind();
    view->SetVisibilityGameBoard(true, 3);
    NewCard("Card_A", &Slot(3, 2));
    kit.Tick();

    const std::tuple<SlotState, SlotTaken, Strings> cases[] = {
        {SlotState::DragOut, SlotTaken::Both, {"DragOut", "DragOut", "DragOut"}},
        {SlotState::Off, SlotTaken::Unoccupied, {"OFF", "DragOut", "OFF"}},
        {SlotState::Off_withCard, SlotTaken::Occupied, {"OFF", "OFF_WithCard", "OFF"}},
        {SlotState::DragOver, SlotTaken::Occupied, {"OFF", "DragOver", "OFF"}},
    };
    for (const auto& [state, taken, expected] : cases) {
        view->SetAllContainerSlotInState(3, state, taken);
        kit.Tick();
        Strings looks;
        for (int k = 1; k <= 3; ++k) looks.push_back(StateAt(SlotPath(3, k)));
        EXPECT_EQ(looks, expected) << static_cast<int>(state) << " " << static_cast<int>(taken);
    }

    view->SetContainerSlotState(3, 1, SlotState::DragOver);
    view->SetContainerSlotState(3, &Slot(3, 3), SlotState::DragDrop);
    kit.Tick();
    EXPECT_EQ(StateAt(SlotPath(3, 1)), "DragOver");
    EXPECT_EQ(StateAt(SlotPath(3, 3)), "CardDropped");

    // Slots and boards that are not there, and states outside the table, change nothing.
    view->SetContainerSlotState(3, 9, SlotState::DragOut);
    view->SetContainerSlotState(8, 1, SlotState::DragOut);
    view->SetContainerSlotState(3, 1, static_cast<SlotState>(7));
    view->SetAllContainerSlotInState(8, SlotState::DragOut, SlotTaken::Both);
    view->SetContainerSlotState(3, nullptr, SlotState::DragOut);
    kit.Tick();
    EXPECT_EQ(StateAt(SlotPath(3, 1)), "DragOver");
    EXPECT_TRUE(Errors().empty());
    view->SetContainerSlotState(3, &Object(BoardPath(3) + "/Content/Background"), SlotState::DragOut);
    EXPECT_EQ(ErrorsContaining("SetContainerSlotState - containerGO Background is not a valable slot"), 1u);
}

// Stands in for the combo animation: notes what the boards hand it.
class RecordingCombo : public jyr::views::CardComboAnimations {
public:
    std::vector<std::string> calls;
    void SetComboCards(eng::SceneObject* card1, eng::SceneObject* card2) override {
        calls.push_back("SetComboCards " + card1->Name() + " " + card2->Name());
    }
    void StartComboAnimation() override { calls.push_back("StartComboAnimation"); }
};

// A combo hands both cards to the combo animation, starts it and asks for
// the combo sound a quarter second later; the animation's score moment and
// end come out as the boards' events. Without the animation nothing plays.
TEST_F(GameBoardsTest, ACombosCardsGoToTheComboAnimationWithItsSound) {
    // The scene's combo component replaced before binding, as the boards find it.
    eng::SceneObject& boards = Object(BOARDS);
    eng::DestroyImmediate(*boards.GetComponent<jyr::views::CardComboAnimations>());
    RecordingCombo& combo = boards.AddComponent<RecordingCombo>();
    Bind();
    ASSERT_EQ(view->cardComboAnimations.Get(), &combo);

    std::vector<std::string> heard;
    view->PlayFXDelayed
        .Add(eng::HandlerKey::Explicit(this, 1),
             [&](Sounds sound, float delay, bool loop) {
                 heard.push_back("sound " + std::to_string(static_cast<int>(sound)) + " " + std::to_string(delay) +
                                 (loop ? " loop" : ""));
             })
        .Release();
    view->OnAddScoreDuringCombo.Add(eng::HandlerKey::Explicit(this, 2), [&] { heard.push_back("score"); }).Release();
    view->OnAnimationComboEnded.Add(eng::HandlerKey::Explicit(this, 3), [&] { heard.push_back("ended"); }).Release();

    eng::SceneObject& first = NewCard("Card_A", &Slot(3, 1));
    eng::SceneObject& second = NewCard("Card_B", &Slot(3, 2));
    view->PlayCombo(&first, &second);
    EXPECT_EQ(combo.calls, (Strings{"SetComboCards Card_A Card_B", "StartComboAnimation"}));
    combo.OnAddScore.Invoke();
    combo.OnEndAnimation.Invoke();
    EXPECT_EQ(heard, (Strings{"sound " + std::to_string(static_cast<int>(Sounds::cardCombo)) + " 0.250000", "score",
                              "ended"}));

    // Bound again, the combo's events still reach the boards once.
    Bind();
    heard.clear();
    combo.OnAddScore.Invoke();
    EXPECT_EQ(heard, Strings{"score"});

    eng::DestroyImmediate(combo);
    heard.clear();
    view->PlayCombo(&first, &second);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(ErrorsContaining("CardComboAnimations is empty"), 1u);
}

}  // namespace
