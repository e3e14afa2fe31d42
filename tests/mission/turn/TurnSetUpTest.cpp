#include <gtest/gtest.h>

#include "tests/mission/turn/TurnKit.h"

namespace turntest {
namespace {

using jyr::utils::LogCategory;

class TurnSetUpTest : public TurnRulesTest {};

TEST_F(TurnSetUpTest, TheFirstTurnIsAnnouncedWithItsShareAndSetUpFromTheAccommodationsBudget) {
    StartMission(3, 1000, {"Item_A"}, {});
    // A value that differs from the mission's own 40: the first turn has to overwrite it, so a
    // surviving 7 would mean the gauge was never started.
    game.currentSatisfaction = 7;
    StartTurn();

    EXPECT_EQ(phase->startBudget, 1000);
    EXPECT_EQ(screens->popupTitle.content, "TURN 1");
    EXPECT_TRUE(journal.Has("Popup.ShowPopup TURN 1 / 333 NOTHING -1 true 1 1 3")) << "the Turn picto, turn 1 of 3";
    EXPECT_TRUE(journal.Has("Sound.Play musicGameplay true true"));
    EXPECT_TRUE(journal.Has("Results.SetVisibilityBackground true"));
    EXPECT_EQ(screens->OnPopupIsHided.Count(), 0U) << "the set-up runs once per popup";

    // The first turn replaces the budget with its share and starts the gauge at the mission's satisfaction.
    EXPECT_EQ(game.GetCurrentBudget(), 333);
    EXPECT_EQ(phase->budgetByTurn, 333);
    EXPECT_EQ(game.GetCurrentSatisfaction(), 40);
    for (const char* call :
         {"Top.SetVisibilityMapToggle true", "Top.SetInteractibilityMapToggle true",
          "Board.SetVisibilityValidateGameboardButton true", "Board.InitGameBoard 3", "Deck.SetVisibilityDeck true",
          "Panel.SetVisibilityTurns true", "Panel.SetVisualNumberOfTurns 1 3",
          "Board.SetVisibilityGameBoardsButKeepCardsVisible true", "Board.SetVisibilityGameBoard true 3",
          "Panel.SetLengthOfStayLogo 1", "Popup.ShowConsigne Drag cards onto the board. 0",
          "Panel.SetActiveSatisfactionGauge true", "Panel.SetApertureSatisfactionGauge true",
          "Panel.SetMultiplierSatisfaction 1", "Panel.SetSatisfactionGauge 40", "Panel.InitGaugeHatching",
          "Panel.SetBudget 333 true", "Deck.SetInteractabilityCard Item_A true"}) {
        EXPECT_TRUE(journal.Has(call)) << call;
    }
    EXPECT_FALSE(journal.Has("Board.SetVisibilityCardsOverlay true")) << "an affordable card: no game over";
}

TEST_F(TurnSetUpTest, LaterTurnsFoldTheUnspentBudgetIntoTheirShare) {
    StartMission(3, 1000, {"Item_C"}, {});
    struct Step {
        int spent;
        int announced;
        int granted;
    };
    // 1000 over 3: 333; then 333 + what is left; the last turn also gets the remainder.
    const Step steps[] = {{300, 333, 333}, {366, 366, 366}, {0, 334, 334}};
    // The turns share one mission without a reset, since each share depends on what the turn
    // before left: 1000 / 3 = 333, and spending 300 leaves 33; 333 + 33 = 366, all spent; then 333
    // + 0 + the remainder of 1 = 334.
    for (const Step& step : steps) {
        SCOPED_TRACE(phase->turnNumber);
        journal.calls.clear();
        StartTurn();
        EXPECT_EQ(screens->popupContent.content, std::to_string(step.announced));
        EXPECT_EQ(phase->budgetByTurn, step.granted);
        EXPECT_EQ(screens->popupTitle.content, "TURN " + std::to_string(phase->turnNumber + 1));
        // Spending and advancing are done by hand, as no card is played here. turnNumber counts
        // from zero, which is why the expected title adds one.
        game.currentBudget -= step.spent;
        ++phase->turnNumber;
    }
    EXPECT_EQ(journal.Count("Panel.SetActiveSatisfactionGauge true"), 0)
        << "the gauge is set up on the first turn only";
}

TEST_F(TurnSetUpTest, AMissingTurnIsReportedAndLeftWithoutSetUp) {
    StartMission(1, 100, {"Item_A"}, {});
    // Index 1 is one past this mission's single turn, so the rules must report it before reading
    // the list.
    phase->turnNumber = 1;
    StartTurn();
    EXPECT_EQ(
        CountLogged(LogCategory::ERROR, "PlayCardsPhase - You try to play turn number 1 but there are only 1 turns"),
        1U);
    // The null entry makes the list two long, so index 1 now passes the range check and meets the
    // separate check for an empty turn.
    game.currentMission->turns->push_back(nullptr);
    StartTurn();
    EXPECT_EQ(CountLogged(LogCategory::ERROR, "PlayCardsPhase - Turn is empty"), 1U);
    EXPECT_FALSE(journal.Has("Board.InitGameBoard 3"));
}

TEST_F(TurnSetUpTest, NoAffordableItemCardEndsThePlayHalfASecondLater) {
    struct Case {
        std::string name;
        Strings items, bonus;
        Strings playedBefore;
        int budget;  // one turn: the whole budget is the turn's
        bool gameOver;
    };
    // With one turn the share is the whole budget, so the cases can sit right on the price: Item_A
    // is playable at 100 and not at 99. In the last two, a played card uses up one copy only, so
    // two Item_C with one played still leave one.
    const Case cases[] = {
        {"an item costing exactly the budget is affordable", {"Item_A"}, {}, {}, 100, false},
        {"one less and it is not", {"Item_A"}, {}, {}, 99, true},
        {"affordable bonus cards do not count", {"Item_B"}, {"Bonus_Target3", "Bonus_Turn"}, {}, 200, true},
        {"every deck item already played, with budget left", {"Item_A", "Item_C"}, {}, {"Item_A", "Item_C"}, 900, true},
        {"a second copy of a played card is still in the deck", {"Item_C", "Item_C"}, {}, {"Item_C"}, 900, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCase();
        journal.calls.clear();
        StartMission(1, c.budget, c.items, c.bonus);
        for (const std::string& id : c.playedBefore)
            phase->allSelectedItemCardPlayed.push_back(cards.GetItemCard(id, true));
        const std::string gameOver = "Game Over because there is no playable card this turn";
        // The log keeps counting from case to case, so each case is judged by the difference.
        const std::size_t before = CountLogged(LogCategory::ERROR, gameOver);
        StartTurn();
        EXPECT_EQ(CountLogged(LogCategory::ERROR, gameOver) - before, c.gameOver ? 1U : 0U);
        EXPECT_EQ(journal.Has("Board.SetVisibilityCardsOverlay true"), c.gameOver);
        // The runs of 0.45 and 0.1 seconds straddle the half-second wait: nothing is launched
        // after the first, and by 0.55 the play has ended.
        kit.RunFor(0.45);
        EXPECT_FALSE(journal.Has("Review.LaunchPhase 0")) << "not before half a second";
        kit.RunFor(0.1);
        EXPECT_EQ(phase->hasGameOverByNoCardsToPlay, c.gameOver);
        EXPECT_EQ(journal.Count("Game.EndTurn_FeedbackClient"), c.gameOver ? 1 : 0);
        if (c.gameOver) {
            const Strings tail(journal.calls.end() - 10, journal.calls.end());
            EXPECT_EQ(tail, (Strings{"Popup.HideConsigne", "Top.SetVisibilityMapToggle false",
                                     "Board.SetVisibilityGameBoard false 0", "Panel.SetVisibilityTurns false",
                                     "Game.InitCurrentDetailledTurn", "Deck.SetVisibilityDeck false",
                                     "Results.SetVisibilityBackground false", "Board.SetVisibilityCardsOverlay false",
                                     "Review.LaunchPhase 0", "Game.EndTurn_FeedbackClient"}));
            EXPECT_EQ(phase->OnWaitTime.Count(), 0U);
        }
    }
}

TEST_F(TurnSetUpTest, TheMapToggleSwapsTheBoardForTheMapAndBack) {
    StartMission(2, 100, {"Item_A"}, {});
    StartTurn();
    tutorial->Arm(&jyr::managers::TutorialManager::OnMapShown, "OnMapShown");
    tutorial->Arm(&jyr::managers::TutorialManager::OnMapHidden, "OnMapHidden");
    int hooks = 0;
    for (const bool mapShown : {true, false, true}) {
        // Hooks noted in the previous round are added up before the journal is cleared, and the
        // last round is added after the loop. The rounds give 1, 1 and 0.
        hooks += static_cast<int>(journal.Starting("Tutorial.hook").size());
        journal.calls.clear();
        screens->OnSwitch.Invoke(mapShown);
        // The board's side is visible exactly when the map is not, so its calls carry the opposite
        // flag, while the instruction text and the map follow mapShown itself.
        const std::string shown = Flag(!mapShown);
        EXPECT_EQ(journal.Starting("Results."), Strings{"Results.SetVisibilityBackground " + shown});
        EXPECT_TRUE(journal.Has("Deck.SetVisibilityDeck " + shown));
        EXPECT_TRUE(journal.Has("Board.SetVisibilityGameBoards " + shown));
        EXPECT_TRUE(journal.Has("Board.SetVisibilityValidateGameboardButton " + shown));
        EXPECT_TRUE(journal.Has("Popup.SetConsigneText " + Flag(mapShown) + " Drag cards onto the board."));
        EXPECT_TRUE(journal.Has("Review.SetVisibilityMap " + Flag(mapShown)));
    }
    // Each hook fires once: the second showing of the map finds it unbound.
    hooks += static_cast<int>(journal.Starting("Tutorial.hook").size());
    EXPECT_EQ(hooks, 2);
    EXPECT_EQ(tutorial->OnMapShown.Count(), 0U);
    EXPECT_EQ(tutorial->OnMapHidden.Count(), 0U);
}

TEST_F(TurnSetUpTest, SettingUpAMissionAgainBindsEachHandlerOnce) {
    StartMission(2, 100, {"Item_A"}, {});
    // StartMission has already set the mission up once, so a handler added again instead of
    // replaced would be counted three times after these two calls.
    phase->InitData();
    phase->InitData();
    EXPECT_EQ(screens->OnSwitch.Count(), 1U);
    EXPECT_EQ(screens->OnValidateTurn.Count(), 1U);
    EXPECT_EQ(screens->PlayFXDelayed.Count(), 1U);
    EXPECT_EQ(screens->OnDrop.Count(), 1U);
    EXPECT_EQ(screens->OnDragStart.Count(), 1U);
    EXPECT_EQ(screens->OnDragEnd.Count(), 1U);
    EXPECT_EQ(screens->OnEnter.Count(), 1U);
    EXPECT_EQ(screens->OnExit.Count(), 1U);
    screens->OnValidateTurn.Invoke();
    EXPECT_EQ(journal.Count("Game.EvaluateCards_Start"), 1);
    // The deck's lists are the deck phase's own.
    EXPECT_EQ(phase->deckItemCards, deck->items);
    EXPECT_EQ(phase->deckBonusCards, deck->bonus);
}

}  // namespace
}  // namespace turntest

namespace turntest {
namespace {

TEST(TurnBudget, AStartBudgetBelowTheNumberOfTurnsGoesToTheLastTurn) {
    struct Case {
        int turn, turns, start, current, expected;
    };
    // A share is the whole quotient plus what is left, and the last turn adds the remainder. For 2
    // over 3 turns the quotient is 0, so turns 0 and 1 get nothing and turn 2 gets 2, or 7 with 5
    // in hand. For 1000 it is 333 + 1 + 666.
    const Case cases[] = {
        {0, 3, 2, 0, 0},
        {1, 3, 2, 0, 0},
        {2, 3, 2, 0, 2},
        {2, 3, 2, 5, 7},
        // Nothing spent over three turns: the last one ends with the whole start budget.
        {2, 3, 1000, 666, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.turn) + " of " + std::to_string(c.turns));
        EXPECT_EQ(jyr::managers::GamePhaseManager::GetBudgetForTurn(c.turn, c.turns, c.start, c.current), c.expected);
    }
}

}  // namespace
}  // namespace turntest
