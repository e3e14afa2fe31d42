/*
 * Plays the deck phase through its screen events and checks what the player is offered, what ends
 * up in the deck and when the turns take over. Each test builds a mission, starts the phase,
 * closes the popup and answers the generations, then compares the shared journal, the deck lists
 * and the log. Draws are scripted to take the first candidate, so the cards on show can be named
 * exactly. The cases run from the full course to its shortcuts: decks filled without a choice,
 * empty generations and refused ticks. The last test covers the step before, where the location
 * phase hands over.
 */
#include "mission/DeckPhaseManager.h"

#include <gtest/gtest.h>

#include "mission/LocationPhaseManager.h"
#include "tests/mission/deck/DeckPhaseKit.h"

namespace {

using decktest::Accepted;
using decktest::DeckMission;
using decktest::Refused;
using jyr::managers::TutorialManager;
using jyr::utils::LogCategory;
using missiontest::BonusXml;
using missiontest::SavedEntry;
using missiontest::Strings;

class DeckPhaseManagerTest : public decktest::DeckPhaseTest {
protected:
    void SetUp() override {
        DeckPhaseTest::SetUp();
        // Three cards suit the traveller and three do not, so a generation of four can be dealt
        // half and half and still leave one of each kind unseen.
        LoadCatalogue({.items = {Accepted("A1"), Accepted("A2"), Accepted("A3"), Refused("R1"), Refused("R2"),
                                 Refused("R3")},
                       .bonus = {BonusXml("B1", {}), BonusXml("B2", {}), BonusXml("B3", {}), BonusXml("B4", {})}});
        // B4 exists but is not owned. It can be offered only when a mission's starting list names
        // it.
        profile.bonusCards = {{"B1", 1}, {"B2", 1}, {"B3", 1}};
    }
};

// The full course with default values: three item cards over two generations, then one bonus card
// out of two on show, then the hand-over to the turns.
TEST_F(DeckPhaseManagerTest, TheItemsAreChosenOverGenerationsThenTheBonusAndTheDeckGoesToTheTurns) {
    // Both hooks are armed before the phase starts, so the journal shows at which point each one
    // is raised.
    tutorial->Arm(&TutorialManager::OnSelectionPhaseOver, "selectionOver");
    tutorial->Arm(&TutorialManager::OnBonusCardSelectionPhaseBegin, "bonusBegin");
    RunMission({});
    Start();
    // The intro popup: the title in upper case, the first turn's budget (300 over 3 turns) and the line break.
    EXPECT_EQ(deckShell.popupTitle, "CRÉEZ VOTRE DECK");
    // Both occurrences of the placeholder are filled in, and the two characters of the written
    // line break have become a real one.
    EXPECT_EQ(deckShell.popupContent, "Budget 100 per turn\nSpend 100 well");
    EXPECT_TRUE(journal.InOrder({"Zoom.ActivateSelect", "Pickers.InitData", "Selection.InitLocalisation Traits / More / Bonus",
                                 "Hand.InitLocalisation", "Bilan.SetVisibilityBackground true",
                                 "Popup.ShowPopup -1 false 0 -1 -1"}));
    // Nothing is dealt while the popup is open; hiding it is what starts the first generation.
    EXPECT_TRUE(selection.shown.empty());

    // Closing the popup deals the first generation: 2 matching cards, 2 others,
    // shown in a drawn order (always the first card here).
    Script(9);
    shell.OnPopupIsHided.Invoke();
    EXPECT_EQ(selection.shown, (Strings{"A1", "A2", "R1", "R2"}));
    // The numbers after InitSelectionCards are the size of the item deck and the cards already in
    // it, here 3 and 0. The cards are added before the grid becomes visible, and the deal
    // animation starts last, under the overlay.
    EXPECT_TRUE(journal.InOrder({"Selection.SetSelectedCardsValueChanged false", "Zoom.Clear", "Sound.Play 2 true true",
                                 "Selection.InitSelectionCards 3 0", "Selection.SetVisibilityCardsOverlay true",
                                 "Hand.EnableToggleOnAllCard false", "Selection.AddCard A1",
                                 "Selection.SetVisibilitySelectionItemCards true",
                                 "Selection.SetVisibilitySelectionBonusCards false",
                                 "Selection.SetVisibilitySelectionCards true", "Hand.SetVisibilityDeck true",
                                 "TopBar.SetVisibilityMapToggle true", "TopBar.SetInteractibilityMapToggle false",
                                 "Popup.ShowConsigne Budget 100 per turn\nSpend 100 well 0", "Selection.Items Deal"}));
    // The overlay and the locked map toggle last as long as the deal animation, so the player
    // cannot act on cards still in motion.
    EndDeal();
    EXPECT_TRUE(journal.InOrder({"Selection.Items Deal", "TopBar.SetInteractibilityMapToggle true",
                                 "Selection.SetVisibilityCardsOverlay false"}));

    // Two ticks reach the generation's maximum; the deck follows the ticking order.
    Tick("R1");
    Tick("A2");
    // The id passed along is the card ticked last, not the full choice: R1 is also selected but is
    // not named.
    EXPECT_TRUE(journal.Has("Selection.EnabledSelectionAllItemCardUnselected false 'A2'"));
    // Queued before validating, because the end of the flight to the hand deals the next
    // generation within the same call.
    Script(8);
    ValidateAndPutInDeck({"R1", "A2"});
    EXPECT_EQ(DeckItemIds(), (Strings{"R1", "A2"}));
    EXPECT_EQ(hand.cards, (Strings{"R1", "A2"}));
    // The next generation wants 2 - 1 + 1 matching cards, never the deck's
    // cards, and the cards passed over only once the pool has run dry.
    EXPECT_TRUE(journal.Has("Selection.InitSelectionCards 3 2"));
    // A3 and R3 have not been seen yet, so they lead their kinds. A1 and R2 were shown and passed
    // over, and return to make up two matching and two other cards. R1 and A2 are in the deck and
    // stay away.
    EXPECT_EQ(selection.shown, (Strings{"A3", "A1", "R3", "R2"}));
    EXPECT_EQ(CountLogged(LogCategory::WARNING, "GetItemCardsForOneGeneration - remainingItemCards is empty"), 1u);
    EndDeal();

    // The third card fills the item deck: the bonus selection follows.
    Tick("A1");
    // The count carries on from the deck: 2 held plus this tick makes 3 of 3. The other cards are
    // disabled although the generation would allow a second tick, because the deck is full.
    EXPECT_TRUE(journal.InOrder({"Selection.SetCurrentNumberSelectedCards 3", "Selection.SetSelectedCardsValueChanged true",
                                 "Selection.EnabledSelectionAllItemCardUnselected false 'A1'"}));
    Script(4);
    ValidateAndPutInDeck({"A1"});
    EXPECT_EQ(DeckItemIds(), (Strings{"R1", "A2", "A1"}));
    // Two of the three owned bonus cards are offered, as two fit on screen. B4 is not owned and
    // could not appear.
    EXPECT_EQ(selection.shown, (Strings{"B1", "B2"}));
    // The bonus selection has a count of its own: it starts at 0 of 1 although three item cards
    // are in the deck.
    EXPECT_TRUE(journal.InOrder({"Selection.InitSelectionCards 1 0", "Selection.SetVisibilitySelectionCards true",
                                 "Selection.SetVisibilitySelectionItemCards false",
                                 "Selection.SetVisibilitySelectionBonusCards true", "Popup.ShowConsigne Pick a bonus 0",
                                 "Selection.Bonus Deal", "Tutorial.hook bonusBegin"}));
    EndDeal();
    Tick("B2");
    EXPECT_TRUE(journal.Has("Selection.EnabledSelectionAllBonusCardUnselected false 'B2'"));
    // Some of the calls expected below, such as Zoom.Clear, were also made at the start. Clearing
    // the journal makes sure they are matched at the end of the phase.
    journal.calls.clear();
    ValidateAndPutInDeck({"B2"}, true);
    EXPECT_EQ(DeckBonusIds(), (Strings{"B2"}));
    EXPECT_EQ(hand.cards, (Strings{"R1", "A2", "A1", "B2"}));
    // The last card reaches the hand before the grid is cleaned up. The turns are prepared before
    // their popup is shown, the hand's toggles come back on, and sound 2, started with the first
    // deal, is stopped.
    EXPECT_TRUE(journal.InOrder({"Selection.Bonus PutInDeck", "Hand.AddCardInDeck B2", "Selection.SetVisibilitySelectionCards false",
                                 "Selection.CleanCardsContainers", "Zoom.Clear", "Hand.EnableZoomDeck true",
                                 "Zoom.DeactivateSelect", "TopBar.SetVisibilityMapToggle false", "Popup.HideConsigne",
                                 "Turns.InitData", "Hand.EnableToggleOnAllCard true", "Sound.Stop 2 true",
                                 "Turns.PlaceCards_ShowPopup"}));
    // The 9, 8 and 4 scripted draws have all been used. A change in how many draws a generation
    // takes shows up here.
    EXPECT_TRUE(kit.Random().IsExhausted());

    // The turn's popup is the next to be hidden: the selection hook fires once,
    // however many validations bound it.
    EXPECT_FALSE(journal.Has("Tutorial.hook selectionOver"));
    shell.OnPopupIsHided.Invoke();
    shell.OnPopupIsHided.Invoke();
    EXPECT_EQ(journal.Count("Tutorial.hook selectionOver"), 1);
}

// Walks one generation through valid and refused changes, and checks after each that the screens,
// the log and the counters agree.
TEST_F(DeckPhaseManagerTest, TicksAndUnticksFollowTheLimitsAndRefusalsChangeNothing) {
    // A deck of five keeps the deck's own limit out of reach, so the refusals below come from the
    // generation's limit. With minimum and maximum both at 2, the second tick enables validation
    // and closes the grid at once.
    RunMission({.itemDeck = 5, .minimumItems = 2, .maximumItems = 2});
    Start();
    Script(9);
    shell.OnPopupIsHided.Invoke();
    EndDeal();

    struct Step {
        bool select;
        std::string id;
        // The complete list of calls the step may cause, compared for equality. An empty list
        // states that a refusal reaches no screen.
        Strings calls;
        std::string error;
        int selected;
    };
    const std::string counter = "Selection.SetCurrentNumberSelectedCards ";
    const std::string notFull = "Selection.SetSelectedCardsValueChanged false";
    // The rows build on one another and cannot be reordered: the count goes 1, 1, 2, 2, 1, 1, 0,
    // 0. Ticks play sound 11 while unticks are silent. The grid is opened again only when the
    // count leaves the maximum, so the step from 1 to 0 makes no such call.
    const std::vector<Step> steps = {
        {true, "A1", {"Sound.PlayFX 11 false", counter + "1", notFull}, "", 1},
        {true, "A1", {}, "StateModifiedForSelectedCard - You try to add an existing cardID", 1},
        {true, "A2",
         {"Sound.PlayFX 11 false", counter + "2", notFull, "Selection.SetInteractabilitySelectedCardsButton true",
          "Selection.EnabledSelectionAllItemCardUnselected false 'A2'"},
         "", 2},
        // Beyond the generation's maximum: ignored without a word.
        {true, "R1", {}, "", 2},
        {false, "A2",
         {counter + "1", notFull, "Selection.SetInteractabilitySelectedCardsButton false",
          "Selection.EnabledSelectionAllItemCardUnselected true ''"},
         "", 1},
        {false, "R2", {}, "StateModifiedForSelectedCard - You try to remove an unknow cardID", 1},
        {false, "A1", {counter + "0", notFull, "Selection.SetInteractabilitySelectedCardsButton false"}, "", 0},
        {false, "A1", {}, "StateModifiedForSelectedCard - You try to uncheck a card but currentCardsSelected is < 0", 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE((step.select ? "tick " : "untick ") + step.id);
        // Calls and log are cleared for each row, while the selection itself carries over from the
        // row before.
        journal.calls.clear();
        kit.Log().Clear();
        Tick(step.id, step.select);
        EXPECT_EQ(journal.calls, step.calls);
        if (step.error.empty()) {
            EXPECT_EQ(CountLogged(LogCategory::ERROR, ""), 0u);
        } else {
            EXPECT_TRUE(kit.Log().ContainsError(step.error));
        }
        // Both counters are checked after each row, since a refused tick must leave the two of
        // them alone and they have to agree during the first generation.
        EXPECT_EQ(deck.currentCardsSelected, step.selected);
        EXPECT_EQ(deck.currentCardsSelectedDuringTurn, step.selected);
    }
}

// Four starting bonus cards for a deck of two make a choice, and a maximum of one per generation
// stretches it over two generations.
TEST_F(DeckPhaseManagerTest, AStartingBonusListLongerThanTheDeckIsOfferedWholeEveryGeneration) {
    // One starting item card fills the item deck without a choice.
    RunMission({.itemDeck = 1, .bonusDeck = 2, .maximumBonus = 1, .startingItems = {"A1"},
                .startingBonus = {"B1", "B2", "B3", "B4"}});
    Start();
    // The popup still appears although the item deck is already filled, because the bonus cards
    // leave the player something to choose.
    EXPECT_TRUE(journal.Has("Popup.ShowPopup -1 false 0 -1 -1"));
    Script(4);
    shell.OnPopupIsHided.Invoke();
    EXPECT_EQ(hand.cards, (Strings{"A1"}));
    // This is the entry an item selection for a deck of one would have left. A1 went to the hand
    // without it.
    EXPECT_FALSE(journal.Has("Selection.InitSelectionCards 1 0"));
    // All four are on show although the mission puts two bonus cards on screen: the starting list
    // is not cut to that number. B4 is included without being owned.
    EXPECT_EQ(selection.shown, (Strings{"B1", "B2", "B3", "B4"}));
    EndDeal();

    // The map toggle hides the phase behind the city map and says what to pick.
    journal.calls.clear();
    deckShell.OnSwitch.Invoke(true);
    // Compared for equality, so switching to the map makes these five calls and no more. The
    // phase's own parts are hidden before the map becomes visible.
    EXPECT_EQ(journal.calls, (Strings{"Bilan.SetVisibilityBackground false", "Selection.SetVisibilitySelectionCards false",
                                      "Hand.SetVisibilityDeck false", "Popup.SetConsigneText true Pick a bonus",
                                      "Pickers.SetVisibilityMap true"}));
    deckShell.OnSwitch.Invoke(false);
    EXPECT_TRUE(journal.Has("Selection.SetVisibilitySelectionCards true"));

    // The bonus untick is refused while nothing is taken in the whole selection.
    Tick("B3", false);
    EXPECT_TRUE(kit.Log().ContainsError(
        "StateModifiedForSelectedBonusCard - You try to uncheck a card but currentCardsSelected is < 0"));
    Tick("B1");
    Tick("B2");
    // The second tick is ignored, as one bonus card per generation is the maximum here.
    EXPECT_EQ(deck.bonusCardIDsSelected, (Strings{"B1"}));
    // The second generation also needs its four draws, queued before the flight ends. After the
    // last validation no draws are queued, because the deck is then full and nothing more is
    // dealt.
    Script(4);
    ValidateAndPutInDeck({"B1"}, true);
    // The card taken is offered again, and can be taken again.
    EXPECT_TRUE(journal.Has("Selection.InitSelectionCards 2 1"));
    EXPECT_EQ(selection.shown, (Strings{"B1", "B2", "B3", "B4"}));
    EndDeal();
    Tick("B1");
    ValidateAndPutInDeck({"B1"}, true);
    // The same bonus card fills both places, so the bonus deck has to accept duplicates when it is
    // filled from a starting list by choice.
    EXPECT_EQ(DeckBonusIds(), (Strings{"B1", "B1"}));
    EXPECT_EQ(DeckItemIds(), (Strings{"A1"}));
    EXPECT_TRUE(journal.Has("Turns.PlaceCards_ShowPopup"));
    EXPECT_TRUE(kit.Random().IsExhausted());
}

// When nothing is left to choose, launching is enough to reach the turns: no popup opens, so no
// event has to be raised by the test.
TEST_F(DeckPhaseManagerTest, ADeckFilledWithoutAChoiceShowsNoPopupAndNoSelection) {
    struct Case {
        std::string name;
        DeckMission mission;
        std::vector<SavedEntry> owned;
        Strings items;
        // Expected bonus deck, in order. For owned cards that is the order of the saved entries,
        // so B2 before B1.
        Strings bonus;
        std::string error;
    };
    // Starting cards that fit are taken as they are, even if they leave the deck short: five of
    // six in the first case. Owning B2 twice still puts it in the deck once. B3 comes from the
    // mission's list although the player owns no bonus card at all.
    const std::vector<Case> cases = {
        {"five starting cards in a deck of six, no bonus card",
         {.itemDeck = 6, .bonusDeck = 0, .startingItems = {"A1", "A2", "A3", "R1", "R2"}},
         {{"B1", 1}},
         {"A1", "A2", "A3", "R1", "R2"},
         {},
         ""},
        {"an unknown and a repeated starting card are skipped",
         {.itemDeck = 3, .bonusDeck = 0, .startingItems = {"A1", "Nope", "A1"}},
         {},
         {"A1"},
         {},
         "No ItemCard with id Nope"},
        {"two owned bonus cards in a bonus deck of three",
         {.itemDeck = 1, .bonusDeck = 3, .startingItems = {"A1"}},
         {{"B2", 2}, {"B1", 1}},
         {"A1"},
         {"B2", "B1"},
         ""},
        {"starting bonus cards within the deck",
         {.itemDeck = 1, .bonusDeck = 2, .startingItems = {"A1"}, .startingBonus = {"B3", "Nope"}},
         {},
         {"A1"},
         {"B3"},
         "No BonusCard with id Nope"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.calls.clear();
        // The recording hand does not empty itself, and the one fixture serves all the cases, so
        // the previous case's cards have to go first.
        hand.cards.clear();
        kit.Log().Clear();
        profile.bonusCards = c.owned;
        RunMission(c.mission);
        // The same manager is started again for each case, so preparing the phase also has to drop
        // the deck left by the case before.
        Start();
        EXPECT_EQ(DeckItemIds(), c.items);
        EXPECT_EQ(DeckBonusIds(), c.bonus);
        // The hand receives the item cards first and the bonus cards after them, whatever the
        // case.
        Strings inHand = c.items;
        inHand.insert(inHand.end(), c.bonus.begin(), c.bonus.end());
        EXPECT_EQ(hand.cards, inHand);
        // Cards put in without a choice are not counted as selected by the player.
        EXPECT_EQ(deck.currentCardsSelected, 0);
        EXPECT_TRUE(journal.Starting("Popup.ShowPopup").empty());
        EXPECT_TRUE(journal.Starting("Selection.InitSelectionCards").empty());
        EXPECT_TRUE(journal.InOrder({"Turns.InitData", "Turns.PlaceCards_ShowPopup"}));
        // Only the expected error is looked for; a case with an empty text makes no statement
        // about the log.
        if (!c.error.empty()) {
            EXPECT_TRUE(kit.Log().ContainsError(c.error));
        }
    }
}

// Zero cards on screen must not leave the player in front of an empty grid: the phase goes on to
// the turns with an empty bonus deck.
TEST_F(DeckPhaseManagerTest, AnEmptyBonusGenerationEndsThePhaseWithTheCardsTaken) {
    // Three owned bonus cards for a deck of one: a choice, but no card on screen.
    RunMission({.itemDeck = 1, .bonusDeck = 1, .bonusOnScreen = 0, .startingItems = {"A1"}});
    Start();
    // The popup is shown first, since three owned cards for one place count as a choice. The empty
    // generation is found only once the popup closes.
    shell.OnPopupIsHided.Invoke();
    EXPECT_TRUE(journal.Starting("Selection.InitSelectionCards").empty());
    EXPECT_TRUE(DeckBonusIds().empty());
    EXPECT_TRUE(journal.InOrder({"Turns.InitData", "Turns.PlaceCards_ShowPopup"}));
}

// With two cards for a deck of three, the item deck can never be filled, so the phase has to end
// when the cards run out.
TEST_F(DeckPhaseManagerTest, AnItemSelectionWithNoCardLeftToProposeEndsInsteadOfWaitingForEver) {
    LoadCatalogue({.items = {Accepted("A1"), Refused("R1")}});
    RunMission({.itemDeck = 3, .bonusDeck = 0, .matchingAtStart = 1});
    Start();
    Script(4);
    shell.OnPopupIsHided.Invoke();
    // Four places on screen but two cards to show: the generation is simply smaller, with the
    // matching card taken first.
    EXPECT_EQ(selection.shown, (Strings{"A1", "R1"}));
    EndDeal();
    Tick("A1");
    Tick("R1");
    ValidateAndPutInDeck({"A1", "R1"});
    // Both cards are in the deck: the next generation has nothing to propose.
    EXPECT_TRUE(kit.Log().Contains("no item card left to propose"));
    EXPECT_EQ(DeckItemIds(), (Strings{"A1", "R1"}));
    // The second generation is set up with 2 of 3 cards and then given up. The overlay is lifted
    // before the turns begin, as no deal animation will end to do it.
    EXPECT_TRUE(journal.InOrder({"Selection.InitSelectionCards 3 2", "Selection.SetVisibilityCardsOverlay false",
                                 "Turns.InitData", "Turns.PlaceCards_ShowPopup"}));
    // Only the first generation was dealt. A second deal without cards would wait for an end of
    // animation that nothing raises.
    EXPECT_EQ(journal.Count("Selection.Items Deal"), 1);
    EXPECT_TRUE(kit.Random().IsExhausted());
}

// Follows a choice made in the zoom popup through the grid and back to the popup's own questions,
// then checks that the connection is cut at the end of the phase.
TEST_F(DeckPhaseManagerTest, TheZoomedCardAsksAndSelectsThroughThePhaseUntilItEnds) {
    RunMission({.itemDeck = 2, .bonusDeck = 0});
    Start();
    Script(9);
    shell.OnPopupIsHided.Invoke();
    EndDeal();
    // Stops the test here if the phase has not handed over its questions, since calling an empty
    // function would throw.
    ASSERT_TRUE(zoom.IsCardSelected && zoom.CanSelect);

    // The popup's select toggle clicks the grid's card, whose toggle change is the tick.
    zoom.OnSelectCurrent.Invoke(true, "A2");
    EXPECT_TRUE(journal.Has("Selection.switchChosenSelectionCard A2"));
    // The answer comes from the phase's selection: the popup's event toggled the grid card, and
    // the grid's own event then registered the tick.
    EXPECT_TRUE(zoom.IsCardSelected("A2"));
    EXPECT_FALSE(zoom.IsCardSelected("A1"));
    EXPECT_TRUE(zoom.CanSelect());
    Tick("R1");
    // A2 and R1 make two of two, so the popup may not offer another selection. With A2 alone it
    // still could.
    EXPECT_FALSE(zoom.CanSelect());
    zoom.OnNext.Invoke("A2", "R1");
    zoom.OnPrevious.Invoke("R1", "A2");
    // Next and previous lead to the same grid call, with the card left behind first and the card
    // now shown second.
    EXPECT_TRUE(journal.InOrder({"Selection.switchToggledSelectionCard A2 R1", "Selection.switchToggledSelectionCard R1 A2"}));

    ValidateAndPutInDeck({"A2", "R1"});
    EXPECT_TRUE(journal.Has("Turns.PlaceCards_ShowPopup"));
    // Once the phase has ended, the popup's moves and selections no longer reach the grid.
    journal.calls.clear();
    zoom.OnNext.Invoke("A2", "R1");
    zoom.OnSelectCurrent.Invoke(true, "A1");
    EXPECT_TRUE(journal.calls.empty());
    // An emptied std::function converts to false, which shows that the phase has taken its
    // question back from the popup.
    EXPECT_FALSE(zoom.IsCardSelected);
    EXPECT_TRUE(kit.Random().IsExhausted());
}

// Uses the English texts of the content folder in place of the short ones from the fixture, so the
// placeholder in that file has to be the one the phase replaces.
TEST_F(DeckPhaseManagerTest, TheSampleInstructionShowsTheFirstTurnsBudget) {
    const auto root = datatest::SourceDir() / "content" / "Game";
    ASSERT_TRUE(data.SetData_LocUIGame(datatest::ReadFileBytes(root / "English" / "UIGame_English.xml")));
    // One item place without starting cards is enough of a choice to bring up the popup, and 300
    // over 3 turns gives the 100 expected in the text.
    RunMission({.itemDeck = 1, .bonusDeck = 0, .turns = 3});
    Start();
    EXPECT_EQ(deckShell.popupTitle, "BUILD YOUR DECK");
    EXPECT_EQ(deckShell.popupContent, "Pick the cards that suit your traveller.\nYour budget for the first turn: 100.");

    struct Case {
        std::string sentence, placeholder, expected;
    };
    for (const Case& c : std::vector<Case>{{"XXX then XXX", "XXX", "100 then 100"},
                                            {"no placeholder", "XXX", "no placeholder"},
                                            {"XXX", "", "XXX"}}) {
        // The number comes from the running mission, so RunMission has to be called first. An
        // empty placeholder must return the sentence unchanged: an empty text is found at each
        // position, and replacing it over and over would not end.
        EXPECT_EQ(deck.ReplaceBaliseByBudget(c.sentence, c.placeholder), c.expected);
    }
}

// The location phase hands over to a freshly prepared deck phase.
struct RecordingDeck final : jyr::managers::DeckPhaseManager {
    // Both steps only leave a note, so the hand-over can be watched without a mission being set up
    // or a deck phase running.
    explicit RecordingDeck(decktest::Journal& journal) : journal(journal) {}
    void InitData() override { journal.Note("Deck.InitData"); }
    void LaunchPhase() override { journal.Note("Deck.LaunchPhase"); }
    decktest::Journal& journal;
};

TEST_F(DeckPhaseManagerTest, TheLocationPhasePreparesTheDeckPhaseBeforeLaunchingIt) {
    // The fixture's deck reference still points at the manager replaced here, so this test relies
    // on the journal alone.
    registry.deckPhaseManager = std::make_unique<RecordingDeck>(journal);
    // A location phase of its own, ended without having been played. It finds the deck phase
    // through the registry, which is why the recorder has to be in place before EndPhase.
    jyr::managers::LocationPhaseManager location;
    location.EndPhase();
    // Equality rules out a second preparation or launch. In the opposite order the deck phase
    // would start on data that had not been prepared.
    EXPECT_EQ(journal.Starting("Deck."), (Strings{"Deck.InitData", "Deck.LaunchPhase"}));
}

}  // namespace
