#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "mission_views/InteractionCardView.h"
#include "tests/mission_views/boards/GameBoardsFixture.h"

namespace {

using boards_test::GameBoardsTest;
using jyr::views::InteractionCardView;
using Strings = std::vector<std::string>;

class GameBoardCardsTest : public GameBoardsTest {
protected:
    // A card of that id lying in slot K of board N, as a drop leaves it.
    eng::SceneObject& CardIn(int board, int slot, const std::string& id) { return NewCard(id, &Slot(board, slot)); }
};

// The cards lying on a board are listed slot by slot in binding order, or in
// slot number order when sorted; a slot's "DroppedAnime" is never a card.
TEST_F(GameBoardCardsTest, CardsOnABoardComeInBindingOrderOrSortedBySlot) {
    eng::SceneObject& container = Object(BoardPath(3) + "/Content/CardsContainer");
    Slot(3, 2).SetSiblingIndex(0);  // slots bound 2, 1, 3
    ASSERT_EQ(ChildNames(container), (Strings{"CardContainer2", "CardContainer1", "CardContainer3"}));
    Bind();
    CardIn(3, 1, "Card_A");
    CardIn(3, 2, "Card_B");
    CardIn(3, 3, "Card_C");

    EXPECT_EQ(Names(view->GetSelectedCardGOs(3, false)), (Strings{"Card_B", "Card_A", "Card_C"}));
    EXPECT_EQ(Names(view->GetSelectedCardGOs(3, true)), (Strings{"Card_A", "Card_B", "Card_C"}));
    EXPECT_EQ(view->GetSelectedCardIDs(3, false), (Strings{"Card_B", "Card_A", "Card_C"}));
    EXPECT_EQ(view->GetSelectedCardIDs(3, true), (Strings{"Card_A", "Card_B", "Card_C"}));
    EXPECT_TRUE(view->GetSelectedCardGOs(2, true).empty()) << "the other boards hold nothing";
    EXPECT_TRUE(Errors().empty());
}

// The card in a slot: none for an empty slot, the first card (with a report)
// when two lie there, and a report for no slot at all.
TEST_F(GameBoardCardsTest, TheCardInASlotIsItsFirstCard) {
    Bind();
    EXPECT_EQ(view->GetCardGOInContainer(&Slot(3, 1)), nullptr) << "only DroppedAnime";
    eng::SceneObject& first = CardIn(3, 1, "Card_A");
    EXPECT_EQ(view->GetCardGOInContainer(&Slot(3, 1)), &first);
    EXPECT_TRUE(Errors().empty());
    CardIn(3, 1, "Card_B");
    EXPECT_EQ(view->GetCardGOInContainer(&Slot(3, 1)), &first);
    EXPECT_EQ(ErrorsContaining("GetCardInContainer - There are more than one card in container"), 1u);
    EXPECT_EQ(view->GetCardGOInContainer(nullptr), nullptr);
    EXPECT_EQ(ErrorsContaining("GetCardInContainer - containerGO is empty"), 1u);
}

// Each turn empties its board at once, keeping the slots' "DroppedAnime",
// binds the validate button to the turn's validation once however many turns
// came before, and makes it wait for the rules.
TEST_F(GameBoardCardsTest, EveryTurnEmptiesItsBoardAndTheValidateButtonIsBoundOnce) {
    Bind();
    int validations = 0;
    view->OnValidateTurn.Add(eng::HandlerKey::Explicit(this), [&] { ++validations; }).Release();
    CardIn(3, 1, "Card_A");
    CardIn(3, 1, "Card_B");
    CardIn(3, 3, "Card_C");
    CardIn(4, 1, "Card_D");

    for (int turn = 0; turn < 3; ++turn) view->InitGameBoard(3);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(ChildNames(Slot(3, k)), Strings{"DroppedAnime"}) << k;
    EXPECT_EQ(view->GetSelectedCardIDs(4, true), Strings{"Card_D"}) << "another board is left as it is";
    eng::Button& button = *view->validateGameboardButton;
    EXPECT_FALSE(button.GetInteractable());
    EXPECT_EQ(button.onClick.Count(), 1u);

    view->SetVisibilityGameBoard(true, 3);
    view->SetVisibilityValidateGameboardButton(true);
    view->SetInteractabilityValidateGameboardButton(true);
    kit.RunFor(0.5);
    ASSERT_TRUE(ui.Tap("UIScene/" + BOARDS + "/Validate_Button"));
    EXPECT_EQ(validations, 1);

    view->ClearGameBoard(4);
    EXPECT_TRUE(view->GetSelectedCardGOs(4, true).empty());
    view->InitGameBoard(7);
    EXPECT_EQ(ErrorsContaining("InitGameBoard - You try to use an non-existent gameBoard with value 7"), 1u);
}

// A dropped card: the slot plays its drop and settles holding it, the card
// becomes the slot's child, stops hovering, shows itself on the board, and
// takes the template rectangle's place and size, centred in its slot.
TEST_F(GameBoardCardsTest, ADroppedCardSettlesInItsSlot) {
    Bind();
    view->SetVisibilityGameBoard(true, 3);
    eng::SceneObject& card = NewAnimatedCard("Card_A");
    card.SetParent(&Object("Canvas/UI"));
    InteractionCardView& input = card.AddComponent<InteractionCardView>();
    kit.Frames(2);
    // As the hand's layout leaves it: anchored at its parent's top left corner.
    eng::RectTransform::Of(card).anchorMin = eng::RectTransform::Of(card).anchorMax = glm::vec2(0.0f, 1.0f);
    eng::RectTransform::Of(card).pivot = glm::vec2(0.0f, 1.0f);

    eng::SceneObject& slot = Slot(3, 2);
    view->SetCardInGameBoardContainer(&card, &slot);
    kit.Tick();
    EXPECT_EQ(StateAt(SlotPath(3, 2)), "CardDropped");
    EXPECT_EQ(card.Parent(), &slot);
    EXPECT_FALSE(input.canHover);
    EXPECT_EQ(StateOf(*card.GetComponent<eng::Animator>()), "OnGameBoard");
    const eng::RectTransform& rect = eng::RectTransform::Of(card);
    const eng::RectTransform& settings = *view->cardDragSettings;
    EXPECT_EQ(rect.sizeDelta, settings.sizeDelta);
    EXPECT_EQ(rect.anchoredPosition, settings.anchoredPosition);
    const glm::vec3 centre = eng::RectTransform::Of(slot).GetPosition();
    EXPECT_NEAR(rect.GetPosition().x, centre.x, 0.01f);
    EXPECT_NEAR(rect.GetPosition().y, centre.y, 0.01f);

    kit.RunFor(0.6);
    EXPECT_EQ(StateAt(SlotPath(3, 2)), "OFF_WithCard") << "the drop's flash ends on its own";
    // Once the card's landing has played, it rests at the settings' scale, within its slot.
    EXPECT_EQ(rect.localScale, settings.localScale);
    const eng::Rect cardRect = rect.GetWorldRect();
    const eng::Rect slotRect = eng::RectTransform::Of(slot).GetWorldRect();
    EXPECT_LT(cardRect.Size().x, slotRect.Size().x) << "the card fits in its slot";
    EXPECT_LT(cardRect.Size().y, slotRect.Size().y);
    EXPECT_EQ(view->GetCardGOInContainer(&slot), &card);

    // Missing halves change nothing.
    view->SetCardInGameBoardContainer(nullptr, &slot);
    view->SetCardInGameBoardContainer(&card, nullptr);
    EXPECT_EQ(card.Parent(), &slot);
    EXPECT_TRUE(Errors().empty());
}

// The rules' permissions on the cards of a board: dragging through their
// input component (reported where a card has none), hit-testing through
// their image; the other boards' cards are left alone.
TEST_F(GameBoardCardsTest, DragAndHitTestingAreSwitchedForTheCardsOfOneBoard) {
    Bind();
    eng::SceneObject& a = CardIn(3, 1, "Card_A");
    eng::SceneObject& b = CardIn(3, 2, "Card_B");
    eng::SceneObject& other = CardIn(4, 1, "Card_D");
    auto& inputA = a.AddComponent<InteractionCardView>();
    auto& inputOther = other.AddComponent<InteractionCardView>();

    view->EnableDragGameBoard(false, 3);
    EXPECT_FALSE(inputA.canDrag);
    EXPECT_TRUE(inputOther.canDrag);
    EXPECT_EQ(ErrorsContaining("EnableDrag - No component InteractionCardView on Card_B"), 1u);
    view->EnableDragGameBoard(true, 3);
    EXPECT_TRUE(inputA.canDrag);

    // The cards take the pointer on their toggle laid over the visuals.
    const auto hits = [](eng::SceneObject& card) { return jyr::views::MissionGameBoardView::CardHitImage(card)->raycastTarget; };
    ASSERT_NE(jyr::views::MissionGameBoardView::CardHitImage(a), a.GetComponent<eng::Image>());
    view->EnableRaycastTargetOnAllCards(3, false);
    EXPECT_FALSE(hits(a));
    EXPECT_FALSE(hits(b));
    EXPECT_TRUE(hits(other));
    view->EnableRaycastTargetOnAllCards(3, true);
    EXPECT_TRUE(hits(a));
}

// The four matching marks of an item card show, each on its own, whether
// the traveller's criterion is met; the acceptance itself shows nothing.
TEST_F(GameBoardCardsTest, MatchingFeedbacksMarkEachCriterion) {
    Bind();
    view->SetVisibilityGameBoard(true, 3);
    kit.Tick();
    struct Case {
        bool accepted, location, categories, profile, stay;
    };
    const Case cases[] = {
        {true, true, false, true, false}, {false, false, true, false, true}, {true, true, true, true, true}};
    const std::string marks[] = {"Localisation", "Flag", "Profil", "Stopover"};
    for (const Case& c : cases) {
        eng::SceneObject& card = CardIn(3, 1, "Card_A");
        view->SetCardMatchingFeedbacks(&card, c.accepted, c.location, c.categories, c.profile, c.stay);
        kit.RunFor(0.3);
        const bool met[] = {c.location, c.categories, c.profile, c.stay};
        for (int i = 0; i < 4; ++i) {
            eng::SceneObject* mark = card.FindChild("Feedback/" + marks[i]);
            ASSERT_NE(mark, nullptr) << marks[i];
            EXPECT_EQ(StateOf(*mark->GetComponent<eng::Animator>()), met[i] ? "Good" : "Disabled") << marks[i];
        }
        eng::DestroyImmediate(card);
    }
    view->SetCardMatchingFeedbacks(&eng::CreateObject("Bare"), true, true, true, true, true);
    view->SetCardMatchingFeedbacks(nullptr, true, true, true, true, true);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
