/*
 * Exercises the drag, drop and link rules of a turn by raising the recording screens' events, as a
 * player's gestures would, and then comparing three things: the parent of each card, the two link
 * dictionaries, and the calls written to the journal. Cards and slots are real scene objects, so
 * the board is whatever hangs under the slots. A test starts with Start and then either drags
 * cards through the event sequence or lays them straight into slots when it needs a board without
 * the side effects of a drop. Loops over cases call NextCase before Start, because Start puts a
 * new set of cards in the hand.
 */
#include <gtest/gtest.h>

#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/mission/turn/TurnKit.h"

namespace turntest {
namespace {

using jyr::managers::SlotState;
using jyr::managers::TutorialManager;
using jyr::utils::LogCategory;

class DragAndDropTest : public TurnRulesTest {
protected:
    // A one-turn mission: the turn's budget is the whole budget.
    void Start(int budget) {
        // Costs from the fixture's catalogue: Item_A 100, Item_B 300, Item_C 50, Bonus_Target2 20,
        // Bonus_Target3 10, Bonus_Turn 30, Bonus_Add5 15. The budgets in the tests are chosen
        // around these sums.
        StartMission(1, budget, {"Item_A", "Item_B", "Item_C"},
                     {"Bonus_Target2", "Bonus_Target3", "Bonus_Turn", "Bonus_Add5"});
        StartTurn();
        // Opening the mission and the turn also writes to the journal; clearing it here lets the
        // tests check exact lists of calls from the first gesture on.
        journal.calls.clear();
    }
    // Slots are numbered from 1, as in their names CardContainer1 to CardContainer3; a number
    // outside 1 to 3 would index past the vector.
    eng::SceneObject* Slot(int number) { return screens->slots[static_cast<std::size_t>(number - 1)]; }
    // Lays the card in the slot without a gesture, as a board already holding it.
    void Lay(const std::string& id, int slot) { Card(id).SetParent(Slot(slot)); }
    // The two link dictionaries, written "item: bonus bonus; ..." and "bonus>item ...".
    std::string Links() const {
        // An item card without bonus cards still prints as "Item_A:; ", which differs from the
        // empty string of a board with no entries. A handle whose object was destroyed prints as
        // "gone". The trailing spaces belong to the expected strings.
        std::string text;
        for (const auto& [item, bonus] : dragAndDrop->itemCardIDLinkToListBonusCardGO) {
            text += item + ":";
            for (const auto& card : bonus) text += " " + (card ? card->Name() : "gone");
            text += "; ";
        }
        for (const auto& [bonus, item] : dragAndDrop->bonusCardIDLinkToItemCardGO) {
            text += bonus + ">" + (item ? item->Name() : "gone") + " ";
        }
        return text;
    }
    // Gives the last state set on the slot, or "unset" when none was recorded since the screens
    // were made or NextCase cleared the list.
    std::string SlotStateOf(int number) {
        for (const auto& [name, state] : screens->slotStates) {
            if (name == Slot(number)->Name()) return StateName(state);
        }
        return "unset";
    }
};

TEST_F(DragAndDropTest, ACardIsValidWhenTheBudgetLeftCoversItAndATargetBonusHasAnItem) {
    struct Case {
        std::string card;
        int budget;
        Strings board;
        bool valid;
        std::string warning;  // "" for none
    };
    // The budgets sit on the boundary. With Item_C laid, 150 leaves exactly 100 for Item_A and is
    // enough, while 149 leaves 99. Bonus_Target2 needs 50 + 20 = 70, so 69 fails; Bonus_Target3
    // needs 50 + 10 = 60. Bonus_Turn acts on the turn rather than on a card, so an empty board
    // does not stop it.
    const Case cases[] = {
        {"Item_A", 150, {"Item_C"}, true, ""},
        {"Item_A", 149, {"Item_C"}, false, "Not enough budget for this card. 2"},
        {"Bonus_Target2", 500, {}, false, "Place an attraction first. 2"},
        {"Bonus_Target2", 500, {"Item_C"}, true, ""},
        {"Bonus_Target2", 69, {"Item_C"}, false, "Not enough budget for this card. 2"},
        {"Bonus_Target3", 60, {"Item_C"}, true, ""},
        {"Bonus_Turn", 30, {}, true, ""},
        {"Bonus_Turn", 29, {}, false, "Not enough budget for this card. 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card + " with " + std::to_string(c.budget));
        // Must run before Start: cards are found by name, and leftovers of the previous case would
        // be found in place of the new ones or counted as spent budget.
        NextCase();
        Start(c.budget);
        int slot = 1;
        for (const std::string& id : c.board) Lay(id, slot++);
        // The card asked about is still in the hand, so what is already spent comes from the laid
        // board alone.
        EXPECT_EQ(phase->IsValidCard(c.card), c.valid);
        EXPECT_EQ(journal.Starting("Popup.ShowConsigne"),
                  c.warning.empty() ? Strings{} : Strings{"Popup.ShowConsigne " + c.warning});
    }
}

TEST_F(DragAndDropTest, AnUnknownCardIsLetThroughWithAnError) {
    Start(100);
    // An id found in neither catalogue yields true, so the error log is the one trace that
    // something was wrong.
    EXPECT_TRUE(phase->IsValidCard("Card_Nobody"));
    EXPECT_EQ(CountLogged(LogCategory::ERROR, "This card Card_Nobody is not an itemCard or a bonusCard"), 1U);
}

TEST_F(DragAndDropTest, AnAcceptedDropPlacesTheCardAndTheLaterDragEndLeavesItThere) {
    Start(500);
    eng::SceneObject& card = Card("Item_A");
    // Cards are created without a canvas group; it is added before the drag starts so that the
    // hiding and showing can be read from its alpha.
    auto& group = card.AddComponent<eng::CanvasGroup>();
    screens->OnDragStart.Invoke(&card);
    EXPECT_EQ(group.alpha, 0.0f) << "hidden until it is moved under the drag container";
    EXPECT_EQ(SlotStateOf(1), "DragOut");
    EXPECT_TRUE(journal.Has("Board.EnableRaycastTargetOnAllCards 3 false"));
    EXPECT_TRUE(journal.Has("Deck.SetCardInDrag Item_A"));
    EXPECT_TRUE(journal.Has("Sound.PlayFX cardFromToHand false"));
    // The move under the drag container is deferred, so the card stays hidden from the start of
    // the drag until this tick has run it.
    kit.Tick();
    EXPECT_EQ(Parent("Item_A"), "OnDrag_Container");
    EXPECT_EQ(group.alpha, 1.0f);

    screens->OnEnter.Invoke(Slot(2));
    EXPECT_EQ(SlotStateOf(2), "DragOver");
    screens->OnExit.Invoke(Slot(2));
    EXPECT_EQ(SlotStateOf(2), "DragOut");

    // The drop event comes before the drag end. An accepted drop clears cardToDragGO, and that is
    // how the later drag end knows there is no card to send back.
    screens->OnDrop.Invoke(Slot(2));
    EXPECT_EQ(dragAndDrop->cardToDragGO, nullptr);
    EXPECT_EQ(Parent("Item_A"), "CardContainer2");
    EXPECT_TRUE(journal.Has("Sound.PlayFX cardPlace false"));
    // 500 - 100 for Item_A leaves 400.
    EXPECT_TRUE(journal.Has("Panel.SetBudget 400 true"));
    EXPECT_EQ(Links(), "Item_A:; ") << "an item card on the board has its entry";
    journal.calls.clear();
    screens->OnDragEnd.Invoke(&card);
    EXPECT_EQ(Parent("Item_A"), "CardContainer2");
    // Comparing the whole journal proves that the drag end does nothing but turn the raycast
    // targets back on: no sound, no second move, no new budget.
    EXPECT_EQ(journal.calls, Strings{"Board.EnableRaycastTargetOnAllCards 3 true"});

    // Slot highlights only follow a drag.
    screens->OnEnter.Invoke(Slot(1));
    EXPECT_NE(SlotStateOf(1), "DragOver");
}

TEST_F(DragAndDropTest, ACardOrContainerGoneBeforeTheEndOfTheFrameIsLeftAlone) {
    Start(500);
    screens->OnDragStart.Invoke(&Card("Item_A"));
    // Destroyed between the start of the drag and the deferred move, so the move has to cope with
    // a card that no longer exists.
    eng::DestroyImmediate(Card("Item_A"));
    kit.Frames(2);
    EXPECT_EQ(dragAndDrop->cardToDragGO, nullptr) << "the weak handle reads null";
    EXPECT_EQ(dragContainer->ChildCount(), 0U);

    auto& group = Card("Item_C").AddComponent<eng::CanvasGroup>();
    screens->OnDragStart.Invoke(&Card("Item_C"));
    eng::DestroyImmediate(*dragContainer);
    // Card also searches this container and skips it when null; a pointer left to the destroyed
    // object would be followed by the lookups below.
    dragContainer = nullptr;
    kit.Frames(2);
    // With no container to move to, the card keeps its parent, yet the deferred step must still
    // restore the alpha that the drag start set to 0.
    EXPECT_EQ(Card("Item_C").Parent()->Name(), "Hand");
    EXPECT_EQ(group.alpha, 1.0f) << "never left invisible";
}

TEST_F(DragAndDropTest, ARefusedOrMissedDropSendsTheCardBackToTheHand) {
    struct Case {
        std::string name;
        std::string card;
        int budget;
        bool onSlot;
        Strings sounds;
        bool warning;
    };
    // The first cardFromToHand is the card being picked up, the last one its return. A refused
    // drop adds "invalid" between them; a drop beside the slots raises no drop event, so there is
    // neither that sound nor a warning. Item_B costs 300 against 250, whereas Bonus_Target2 costs
    // just 20 and is refused for want of an item card.
    const Case cases[] = {
        {"too expensive", "Item_B", 250, true, {"cardFromToHand", "invalid", "cardFromToHand"}, true},
        {"a target bonus without an item",
         "Bonus_Target2",
         250,
         true,
         {"cardFromToHand", "invalid", "cardFromToHand"},
         true},
        {"dropped beside every slot", "Item_A", 250, false, {"cardFromToHand", "cardFromToHand"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCase();
        Start(c.budget);
        Drag(Card(c.card), c.onSlot ? Slot(1) : nullptr);
        EXPECT_EQ(Parent(c.card), "Hand");
        EXPECT_EQ(dragAndDrop->cardToDragGO, nullptr);
        Strings sounds;
        for (const std::string& call : journal.Starting("Sound.PlayFX ")) {
            // "Sound.PlayFX " is 13 characters long, so the name runs from index 13 to the next
            // space: "Sound.PlayFX invalid false" gives "invalid".
            sounds.push_back(call.substr(13, call.find(' ', 13) - 13));
        }
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_EQ(journal.Starting("Popup.ShowConsigne").size(), c.warning ? 1U : 0U);
        EXPECT_EQ(SlotStateOf(1), "Off");
        EXPECT_TRUE(screens->GetSelectedCardIDs(3, false).empty());
    }
}

TEST_F(DragAndDropTest, ATargetBonusOnTheOnlyItemsSlotIsRefusedWithoutAText) {
    Start(500);
    Drag(Card("Item_A"), Slot(1));
    journal.calls.clear();
    // The budget suffices and an item card is on the board, but taking its slot would send that
    // item away and leave the bonus nothing to link to. The refusal is heard as a sound and no
    // popup explains it.
    Drag(Card("Bonus_Target2"), Slot(1));
    EXPECT_EQ(Parent("Bonus_Target2"), "Hand");
    EXPECT_EQ(Parent("Item_A"), "CardContainer1");
    EXPECT_TRUE(journal.Has("Sound.PlayFX invalid false"));
    EXPECT_TRUE(journal.Starting("Popup.ShowConsigne").empty());
}

TEST_F(DragAndDropTest, DroppingOnAnOccupiedSlotCountsTheOccupantThenSendsItAndItsBonusCardsBack) {
    // Both budgets reach the same board. 160 leaves 160 - 120 = 40, too little for Item_C at 50;
    // 200 leaves 80, which is enough. Had the occupant's 100 been given back first, 160 would have
    // passed too.
    for (const int budget : {160, 200}) {
        SCOPED_TRACE(budget);
        NextCase();
        Start(budget);
        Drag(Card("Item_A"), Slot(1));
        Drag(Card("Bonus_Target2"), Slot(2));
        // The tap ends the wait for a link; until then the bonus card lies in its slot without
        // being tied to the item card.
        screens->OnClick.Invoke(&Card("Item_A"));
        ASSERT_EQ(Links(), "Item_A: Bonus_Target2; Bonus_Target2>Item_A ");
        journal.calls.clear();
        // Left: budget - 100 - 20, with the occupant still counted; Item_C costs 50.
        Drag(Card("Item_C"), Slot(1));
        if (budget == 160) {
            // A refusal must leave the occupant, its bonus card and both dictionaries untouched.
            EXPECT_EQ(Parent("Item_C"), "Hand");
            EXPECT_EQ(Parent("Item_A"), "CardContainer1");
            EXPECT_EQ(Links(), "Item_A: Bonus_Target2; Bonus_Target2>Item_A ");
            continue;
        }
        EXPECT_EQ(Parent("Item_C"), "CardContainer1");
        EXPECT_EQ(Parent("Item_A"), "Hand");
        EXPECT_EQ(Parent("Bonus_Target2"), "Hand");
        EXPECT_TRUE(journal.Has("Deck.RemoveAllBonusLinkIndicator Item_A"));
        EXPECT_EQ(Links(), "Item_C:; ");
        // Item_A and Bonus_Target2 are back in the hand, so Item_C is the one card paid for: 200 -
        // 50 = 150.
        EXPECT_TRUE(journal.Has("Panel.SetBudget 150 true"));
    }
}

TEST_F(DragAndDropTest, TappingAnItemLinksTheWaitingBonusAndShowsItsEffect) {
    struct Case {
        std::string bonus;
        std::string indicator;
    };
    // The quoted part is the text shown on the item card, the number after it the target property
    // cast to int, as the recording screens write it.
    const Case cases[] = {{"Bonus_Target2", "'x 2' 2"}, {"Bonus_Target3", "'x 3' 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        NextCase();
        Start(500);
        // Armed anew in each pass, because NextCase empties the list of hooks.
        tutorial->Arm(&TutorialManager::OnEffectApplied, "OnEffectApplied");
        Drag(Card("Item_A"), Slot(1));
        Drag(Card("Item_C"), Slot(3));
        journal.calls.clear();
        Drag(Card(c.bonus), Slot(2));

        // Waiting for the link: dragging, zooming and the validate button are off.
        EXPECT_EQ(dragAndDrop->bonusCardWaitingForLinkGO, &Card(c.bonus));
        for (const std::string& call : Strings{
                 "Deck.EnableOverlay true", "Deck.SetCardInLetsFloat " + c.bonus, "Deck.SetCardInBonusLinkWait Item_A",
                 "Deck.SetCardInBonusLinkWait Item_C", "Board.SetInteractabilityValidateGameboardButton false",
                 "Deck.EnableDragDeck false", "Deck.EnableZoomDeck false", "Board.EnableDragGameBoard false 3"}) {
            EXPECT_TRUE(journal.Has(call)) << call;
        }
        EXPECT_FALSE(journal.Has("Deck.SetCardInBonusLinkWait " + c.bonus));
        // The tap listeners exist just for the wait. They must be gone after the choice, or a
        // later tap would be taken for another answer.
        EXPECT_EQ(screens->OnClick.Count(), 1U);
        EXPECT_EQ(screens->OnClickOverlay.Count(), 1U);

        journal.calls.clear();
        screens->OnClick.Invoke(&Card("Item_C"));
        EXPECT_EQ(Links(), "Item_A:; Item_C: " + c.bonus + "; " + c.bonus + ">Item_C ");
        EXPECT_TRUE(journal.Has("Deck.AddBonusLinkIndicatorToCard Item_C " + c.bonus + " " + c.indicator));
        // Slot 3 holds the tapped Item_C, not the bonus card that was dropped in slot 2.
        EXPECT_EQ(SlotStateOf(3), "DragDrop");
        EXPECT_EQ(journal.Count("Tutorial.hook OnEffectApplied"), 1);
        // The item card that was not chosen has to leave its waiting look as well.
        EXPECT_TRUE(journal.Has("Deck.SetCardInGameBoard Item_A"));
        EXPECT_TRUE(journal.Has("Deck.EnableOverlay false"));
        EXPECT_TRUE(journal.Has("Deck.EnableDragDeck true"));
        EXPECT_EQ(dragAndDrop->bonusCardWaitingForLinkGO, nullptr);
        EXPECT_EQ(screens->OnClick.Count(), 0U);
        EXPECT_EQ(screens->OnClickOverlay.Count(), 0U);
        // Three cards with two items among them meet the minimum of two, so the button that the
        // wait had switched off comes back on.
        EXPECT_TRUE(screens->validateInteractable);
    }
}

TEST_F(DragAndDropTest, ATapBesideTheItemCardsSendsTheWaitingBonusBack) {
    Start(500);
    Drag(Card("Item_A"), Slot(1));
    Drag(Card("Bonus_Target2"), Slot(2));
    // The overlay tap cancels the wait. The bonus card goes home, while the item card keeps its
    // now empty entry and can be linked later.
    screens->OnClickOverlay.Invoke(&screens->board);
    EXPECT_EQ(Parent("Bonus_Target2"), "Hand");
    EXPECT_EQ(Links(), "Item_A:; ");
    EXPECT_EQ(screens->OnClick.Count(), 0U);

    // A tap on a hand card is no item card of the board either.
    Drag(Card("Bonus_Target2"), Slot(2));
    // Item_B is an item card but lies in the hand, so tapping it cancels like a tap on the overlay
    // instead of making a link.
    screens->OnClick.Invoke(&Card("Item_B"));
    EXPECT_EQ(Parent("Bonus_Target2"), "Hand");
    EXPECT_EQ(Links(), "Item_A:; ");
}

TEST_F(DragAndDropTest, DraggingALinkedCardOffUndoesItsLinks) {
    Start(500);
    Drag(Card("Item_A"), Slot(1));
    Drag(Card("Bonus_Target2"), Slot(2));
    screens->OnClick.Invoke(&Card("Item_A"));
    Drag(Card("Bonus_Target3"), Slot(3));
    screens->OnClick.Invoke(&Card("Item_A"));
    // One item card can carry several bonus cards: its list keeps them in the order they were
    // linked, and each bonus card has its own entry pointing back.
    ASSERT_EQ(Links(), "Item_A: Bonus_Target2 Bonus_Target3; Bonus_Target2>Item_A Bonus_Target3>Item_A ");

    // A linked bonus dragged away loses its link and its indicator.
    journal.calls.clear();
    // With a null slot no drop event is raised, which stands for letting the card go outside the
    // board.
    Drag(Card("Bonus_Target2"), nullptr);
    EXPECT_TRUE(journal.Has("Deck.RemoveBonusLinkIndicator Item_A Bonus_Target2"));
    EXPECT_EQ(Links(), "Item_A: Bonus_Target3; Bonus_Target3>Item_A ");
    EXPECT_EQ(Parent("Bonus_Target2"), "Hand");

    // An item card dragged off takes its bonus cards back to the hand.
    Drag(Card("Item_A"), nullptr);
    EXPECT_EQ(Parent("Item_A"), "Hand");
    EXPECT_EQ(Parent("Bonus_Target3"), "Hand");
    // The item card's entry disappears with it, so both dictionaries end up empty rather than
    // holding an entry with no bonus cards.
    EXPECT_EQ(Links(), "");
    EXPECT_TRUE(screens->GetSelectedCardIDs(3, false).empty());
}

TEST_F(DragAndDropTest, TheLinksLogTheirInconsistenciesAndStayAsTheyWere) {
    Start(500);
    // Lay skips the drop and with it the creation of the link entry, which gives the state the
    // first error needs.
    Lay("Item_A", 1);
    Lay("Bonus_Target2", 2);
    // No entry for the item card yet.
    EXPECT_FALSE(dragAndDrop->AddItemCardLink(&Card("Item_A"), &Card("Bonus_Target2")));
    EXPECT_EQ(CountLogged(LogCategory::ERROR,
                          "AddItemCardLink - itemCard Item_A doesn't have an entry in dico "
                          "bonusCardGOLinkByItemCardID"),
              1U);
    EXPECT_FALSE(dragAndDrop->AddItemCardLink(&Card("Bonus_Turn"), &Card("Bonus_Target2"))) << "not an item card";
    dragAndDrop->CreateItemCardLink("Item_A");
    dragAndDrop->CreateItemCardLink("Bonus_Turn");
    EXPECT_EQ(Links(), "Item_A:; ") << "only item cards get an entry";
    EXPECT_TRUE(dragAndDrop->AddItemCardLink(&Card("Item_A"), &Card("Bonus_Target2")));
    // Adding the same bonus card twice is refused and logged; the count of that error is checked
    // further down, after the cleanup of Bonus_Add5.
    EXPECT_FALSE(dragAndDrop->AddItemCardLink(&Card("Item_A"), &Card("Bonus_Target2")));
    // An adding effect reads "+ ".
    EXPECT_TRUE(dragAndDrop->AddItemCardLink(&Card("Item_A"), &Card("Bonus_Add5")));
    EXPECT_TRUE(journal.Has("Deck.AddBonusLinkIndicatorToCard Item_A Bonus_Add5 '+ 5' 0"));
    dragAndDrop->CleanBonusCardLink(&Card("Bonus_Add5"), true);
    EXPECT_EQ(CountLogged(LogCategory::ERROR,
                          "AddItemCardLink - bonusCard already exists in dico "
                          "itemCardIDByBonusCardID"),
              1U);
    EXPECT_EQ(Links(), "Item_A: Bonus_Target2; Bonus_Target2>Item_A ");

    // A bonus link whose item entry went away.
    dragAndDrop->itemCardIDLinkToListBonusCardGO.clear();
    dragAndDrop->CleanBonusCardLink(&Card("Bonus_Target2"), true);
    EXPECT_EQ(CountLogged(LogCategory::ERROR,
                          "An existing link exists in bonusCard dico but not in itemCard dico "
                          "b: Bonus_Target2 i: Item_A"),
              1U);
    // The link pointing back survives the failed cleanup, which lets the next step use it against
    // an entry that exists but is empty.
    EXPECT_EQ(Links(), "Bonus_Target2>Item_A ");
    // An entry that does not hold the bonus.
    dragAndDrop->CreateItemCardLink("Item_A");
    dragAndDrop->CleanBonusCardLink(&Card("Bonus_Target2"), true);
    EXPECT_EQ(
        CountLogged(LogCategory::ERROR, "BonusCardGO is empty in dico bonusCardGOLinkByItemCardID b: Bonus_Target2"),
        1U);
    // Neither inconsistent cleanup reaches the step that removes the indicator. The name matters,
    // as Bonus_Add5 was cleaned normally above.
    EXPECT_FALSE(journal.Has("Deck.RemoveBonusLinkIndicator Item_A Bonus_Target2"));
}

TEST_F(DragAndDropTest, TheValidateButtonNeedsAnItemAndTheMinimumOfCards) {
    // Each false case fails a different way: no cards, one card under the minimum, and two cards
    // that meet the minimum without an item card among them.
    struct Case {
        Strings board;
        bool interactable;
    };
    // The mission asks for two cards per turn.
    const Case cases[] = {
        {{}, false},
        {{"Item_A"}, false},
        {{"Item_A", "Bonus_Turn"}, true},
        {{"Bonus_Turn", "Bonus_Target3"}, false},
        {{"Item_A", "Item_C", "Bonus_Turn"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board.size());
        NextCase();
        Start(500);
        int slot = 1;
        for (const std::string& id : c.board) Lay(id, slot++);
        // Laying cards changes parents and nothing else; this call is what reads the board and
        // sets the button.
        phase->ApplyModificationForPositioningCard();
        EXPECT_EQ(screens->validateInteractable, c.interactable);
    }
}

TEST_F(DragAndDropTest, TheHandShowsWhatTheBudgetLeftAllowsAndTheTutorialHooksFollowTheBoard) {
    Start(150);
    // Armed in the reverse of the order expected below, so that order reflects how the phase
    // raises the hooks.
    tutorial->Arm(&TutorialManager::OnSecondBonusCardDropped, "OnSecondBonusCardDropped");
    tutorial->Arm(&TutorialManager::OnBonusCardDropped, "OnBonusCardDropped");
    tutorial->Arm(&TutorialManager::OnItemCardDropped, "OnItemCardDropped");
    Lay("Item_A", 1);
    Lay("Bonus_Turn", 2);
    Lay("Bonus_Target3", 3);
    phase->ApplyModificationForPositioningCard();
    // Left: 150 - 100 - 30 - 10 = 10.
    EXPECT_TRUE(journal.Has("Panel.SetBudget 10 true"));
    // Against the 10 left, Bonus_Target3 at 10 just fits, while 20, 30, 50 and 100 do not. Cards
    // already on the board are judged by the same rule as those in the hand.
    for (const char* call :
         {"Deck.SetInteractabilityCard Item_A false", "Deck.SetInteractabilityCard Item_C false",
          "Deck.SetInteractabilityCard Bonus_Target3 true", "Deck.SetInteractabilityCard Bonus_Target2 false",
          "Deck.SetInteractabilityCard Bonus_Turn false"}) {
        EXPECT_TRUE(journal.Has(call)) << call;
    }
    EXPECT_EQ(journal.Starting("Tutorial.hook"),
              (Strings{"Tutorial.hook OnItemCardDropped", "Tutorial.hook OnBonusCardDropped",
                       "Tutorial.hook OnSecondBonusCardDropped"}));

    // Without an item card, a target bonus cannot be played however cheap.
    journal.calls.clear();
    // Taking Item_A off leaves 150 - 30 - 10 = 110, so budget cannot be the reason Bonus_Target3
    // at 10 is switched off.
    Card("Item_A").SetParent(&screens->hand);
    phase->ApplyModificationForPositioningCard();
    EXPECT_TRUE(journal.Has("Deck.SetInteractabilityCard Bonus_Target3 false"));
    EXPECT_TRUE(journal.Starting("Tutorial.hook").empty()) << "each hook fires once";
}

}  // namespace
}  // namespace turntest
