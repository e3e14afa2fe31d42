/*
 * Plays whole turns through the evaluation and checks the order of the noted view calls together
 * with the budget, satisfaction, score and turn record they leave. A typical test starts a
 * mission, lays and links cards, calls ValidateAndRun and reads the results; table tests that play
 * turns call NextCase before each mission. InOrder accepts extra calls in between, so repeats and
 * absences are checked by counting. The fault test also enters at EvaluateCards_PlayCombo, and the
 * quiz test calls InitCurrentDetailledTurn alone without playing a turn.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/model/Qte.h"
#include "mission/QTEPhaseManager.h"
#include "tests/mission/evaluation/EvaluationKit.h"

namespace evaltest {
namespace {

using jyr::utils::LogCategory;

jyr::model::List<std::string> Ids(const Strings& ids) { return std::make_shared<Strings>(ids); }

// True when the calls occur in the chain in this order (others may lie between).
::testing::AssertionResult InOrder(const Strings& chain, const Strings& expected) {
    auto at = chain.begin();
    for (const std::string& call : expected) {
        // The search goes on from just after the previous match, so a call listed twice must occur
        // twice. Taking the earliest match is enough, since it leaves the longest rest to search.
        at = std::find(at, chain.end(), call);
        if (at == chain.end()) {
            std::string shown;
            for (const std::string& entry : chain) shown += "\n  " + entry;
            return ::testing::AssertionFailure() << "missing or out of order: " << call << " in" << shown;
        }
        ++at;
    }
    return ::testing::AssertionSuccess();
}

// Covers the two outcomes for a lone item card: refused, with score 0 and unselected, or accepted,
// with its own score. The cost is paid in both.
TEST_F(EvaluationTest, AnItemCardsSatisfactionAndScoreFollowItsFitForTheTraveller) {
    struct Case {
        std::string card;
        float coefficient;
        int startSatisfaction;
        Strings chain;
        int satisfactionAfter;
        int cardScore;
    };
    // Bad_3: 4 x -3 = -12, with the coefficient of 1.5 leaving no mark, and 10 - 12 is held at 0.
    // Good_3: 40 + 4 = 44.
    const Case cases[] = {
        // A bad card takes four times its s, and the mission's satisfaction stops at 0.
        {"Bad_3",
         1.5f,
         10,
         {"Deck.SetCardWithStampBad Bad_3", "Panel.LaunchSatisfactionFeedbackBad -12 1",
          "Panel.SetGaugeHatchingWithLerp 0 25/1000", "Panel.LaunchScoreTurnFeedback Bad_3 0"},
         0,
         0},
        // A good one: 3 x 1.5 = 4.5, truncated; and its own score.
        {"Good_3",
         1.5f,
         40,
         {"Deck.SetCardWithStampGood Good_3", "Panel.LaunchSatisfactionFeedbackGood Good_3 4 2",
          "Panel.SetGaugeHatchingWithLerp 44 100/1000", "Panel.LaunchScoreTurnFeedback Good_3 +50"},
         44,
         50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        NextCase();
        // StartEvaluationMission leaves the score alone, so the previous case's total would carry
        // over.
        game.currentScore = 0;
        StartEvaluationMission(1, c.coefficient, c.startSatisfaction, {c.card});
        Lay(c.card, 1);
        ValidateAndRun();
        EXPECT_TRUE(InOrder(Chain(), c.chain));
        EXPECT_EQ(game.GetCurrentSatisfaction(), c.satisfactionAfter);
        const jyr::managers::DetailledTurn& record = evaluation->currentDetailledTurn;
        ASSERT_EQ(record.detailledCards->size(), 1U);
        EXPECT_EQ(record.detailledCards->front()->score, c.cardScore);
        EXPECT_EQ(record.detailledCards->front()->isSelected, c.cardScore > 0);
        EXPECT_EQ(record.nbSelectedCards + record.nbUnselectedCards, 1);
        // The end adds the traveller's whole satisfaction to the turn's score.
        EXPECT_EQ(record.satisfactionAddedToScore, c.satisfactionAfter);
        EXPECT_EQ(game.GetCurrentScore(), c.cardScore + c.satisfactionAfter);
        EXPECT_EQ(game.GetCurrentBudget(), 1000 - (c.card == "Bad_3" ? 30 : 100)) << "the cards are paid";
    }
}

// The kind of card counts before the slot: Turn_score_x2 in slot 1 still acts after both item
// cards and the combo, so that it doubles their points.
TEST_F(EvaluationTest, ItemCardsThenCombosOnceThenTurnWideBonusCardsThenTheSatisfaction) {
    struct Case {
        std::string name;
        Strings laid;
        Strings chain;
        bool comboPlayed;
    };
    // The gauge ends at 40 + 3 + 2 = 45 with both item cards and at 43 with Good_3 alone. The
    // combo names Good_3 first even when Good_2 lies in the first slot, following the catalogue's
    // list.
    const Case cases[] = {
        {"combo between the item cards and the bonus cards",
         {"Turn_score_x2", "Good_3", "Good_2"},
         {"Deck.SetCardWithStampGood Good_3", "Deck.SetCardWithStampGood Good_2", "Board.PlayCombo Good_3 Good_2",
          "Panel.LaunchScoreTurnFeedback Turn_score_x2 x2", "Panel.SetSatisfactionGaugeWithLerp 45",
          "Game.EndTurn_Start"},
         true},
        {"no bonus card: the combo after the last card",
         {"Good_2", "Good_3"},
         {"Deck.SetCardWithStampGood Good_2", "Deck.SetCardWithStampGood Good_3", "Board.PlayCombo Good_3 Good_2",
          "Panel.SetSatisfactionGaugeWithLerp 45", "Game.EndTurn_Start"},
         true},
        {"no combo: from the item card straight to the bonus card",
         {"Good_3", "Turn_score_x2"},
         {"Deck.SetCardWithStampGood Good_3", "Panel.LaunchScoreTurnFeedback Turn_score_x2 x2",
          "Panel.SetSatisfactionGaugeWithLerp 43", "Game.EndTurn_Start"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCase();
        game.currentScore = 0;
        evaluation->firstComboPopupAppeared = true;
        StartEvaluationMission(1, 1.0f, 40, c.laid);
        for (std::size_t index = 0; index < c.laid.size(); ++index) Lay(c.laid[index], static_cast<int>(index) + 1);
        ValidateAndRun();
        const Strings chain = Chain();
        EXPECT_TRUE(InOrder(chain, c.chain));
        // InOrder would let a second combo pass, so the plays are counted exactly.
        EXPECT_EQ(std::count(chain.begin(), chain.end(), "Board.PlayCombo Good_3 Good_2"), c.comboPlayed ? 1 : 0);
        EXPECT_EQ(evaluation->currentDetailledTurn.combos->size(), c.comboPlayed ? 1U : 0U);
        // Both are reset by the end of the evaluation, so no combo is carried into a next turn.
        EXPECT_TRUE(evaluation->combos.empty());
        EXPECT_EQ(evaluation->positionForCombo, 0);
    }
    // The last case's arithmetic: (50 from the card) x 2 from the bonus, then the satisfaction 43.
    EXPECT_EQ(game.GetCurrentScore(), 50 * 2 + 43);
}

TEST_F(EvaluationTest, TheTurnsScoreAddsCardsComboAndBonusBeforeTheSatisfaction) {
    StartEvaluationMission(1, 1.0f, 40, {"Good_3", "Good_2", "Turn_score_x2"});
    evaluation->firstComboPopupAppeared = true;
    // Armed after the mission start and before the validation, which must consume the hook: the
    // checks below find it empty and exactly one step noted.
    tutorial->Arm(&jyr::managers::TutorialManager::OnTurnValidated, "OnTurnValidated");
    Lay("Good_3", 1);
    Lay("Good_2", 2);
    Lay("Turn_score_x2", 3);
    ValidateAndRun();
    // The validation locks the board and hides what the player could act on.
    for (const char* call :
         {"Deck.EnableDragDeck false", "Deck.EnableZoomDeck false", "Board.EnableDragGameBoard false 3",
          "Deck.EnableToggleOnAllCard false", "Deck.SetVisibilityDeck false",
          "Board.SetVisibilityGameBoardsButKeepCardsVisible false", "Board.SetVisibilityValidateGameboardButton false",
          "Panel.SetVisibilityTurns false", "Board.SetVisibilityCardsOverlay true",
          "Board.SetInteractabilityValidateGameboardButton false", "Popup.HideConsigne",
          "Top.SetVisibilityMapToggle false", "Sound.PlayFX feedbackGood false", "Sound.Play happinessGain false false",
          "Sound.Stop happinessGain true", "Sound.PlayFX rewardStars false"}) {
        EXPECT_TRUE(journal.Has(call)) << call;
    }
    EXPECT_TRUE(tutorial->OnTurnValidated.IsEmpty()) << "the hook fires once";
    EXPECT_EQ(journal.Count("Tutorial.NextTutorialStep"), 1);
    // (50 + 20 + 40 for the combo) x 2, then the satisfaction 40 + 3 + 2.
    EXPECT_EQ(evaluation->turnScore, 220 + 45);
    EXPECT_EQ(game.GetCurrentScore(), 265);
    // 50 + 20 + 40 = 110, shown before the bonus card doubles it to 220.
    EXPECT_TRUE(journal.Has("Panel.SetScore 110 true")) << "the combo's points shown during its animation";
    EXPECT_TRUE(journal.Has("Panel.SetScore 265 true"));
    const jyr::managers::DetailledTurn& record = evaluation->currentDetailledTurn;
    EXPECT_EQ(record.turnNumber, 1);
    EXPECT_EQ(record.nbSelectedCards, 2);
    EXPECT_EQ(*record.bonusCards, Strings{"Turn_score_x2"});
    ASSERT_EQ(record.combos->size(), 1U);
    EXPECT_EQ(record.combos->front()->id, "Combo_Pair");
    EXPECT_EQ(game.GetCurrentBudget(), 1000 - 150);
}

// Linked cards are applied in two rounds: those for satisfaction first, then those for score. Link
// order counts only within a round, so Score_x3 acts last although it was linked before Sat_x3.
TEST_F(EvaluationTest, LinkedBonusCardsApplyInLinkOrderEachWithItsAnimationAndBudgetOnesNever) {
    StartEvaluationMission(1, 1.0f, 40, {"Good_3", "Sat_x2", "Sat_x3", "Score_x3", "Budget_card"});
    Lay("Good_3", 1);
    Lay("Score_x3", 2);
    Lay("Sat_x3", 3);
    Lay("Sat_x2", 4);
    Lay("Budget_card", 5);
    // Slots run Score_x3, Sat_x3, Sat_x2 while the links run Sat_x2, Score_x3, Sat_x3, so an
    // evaluation that followed the slots would fail the chain below.
    Link("Sat_x2", "Good_3");
    Link("Budget_card", "Good_3");
    Link("Score_x3", "Good_3");
    Link("Sat_x3", "Good_3");
    ValidateAndRun();
    // 3 x 2 x 3 = 18 satisfaction, in the order of linking (not of the slots); 50 x 3 = 150 score.
    EXPECT_TRUE(InOrder(
        Chain(),
        {"Deck.LaunchBonusLinkIndicatorAnimation Good_3 Sat_x2", "Deck.LaunchBonusLinkIndicatorAnimation Good_3 Sat_x3",
         "Panel.LaunchSatisfactionFeedbackGood Good_3 18 2", "Deck.LaunchBonusLinkIndicatorAnimation Good_3 Score_x3",
         "Panel.LaunchScoreTurnFeedback Good_3 +150"}));
    EXPECT_FALSE(journal.Has("Deck.LaunchBonusLinkIndicatorAnimation Good_3 Budget_card"));
    EXPECT_EQ(game.GetCurrentSatisfaction(), 58);
    EXPECT_EQ(evaluation->currentDetailledTurn.detailledCards->front()->score, 150);
    EXPECT_EQ(game.GetCurrentBudget(), 1000 - 100) << "the linked budget card gives nothing";
    // Every bonus card on the board is recorded, in evaluation order.
    EXPECT_EQ(*evaluation->currentDetailledTurn.bonusCards, (Strings{"Score_x3", "Sat_x3", "Sat_x2", "Budget_card"}));
    EXPECT_TRUE(evaluation->card_TargetCardsToClean.empty());
    EXPECT_EQ(journal.Count("Deck.RemoveBonusLinkIndicator Good_3 Sat_x2"), 0) << "the indicator stays";
}

// Each turn-wide effect works on what the turn has gained, not on the mission's total: doubling a
// budget gain of 0 adds 0, and doubling a satisfaction gain of 3 adds 3 more.
TEST_F(EvaluationTest, TurnWideBonusCardsActOnTheTurnsScoreBudgetAndSatisfaction) {
    struct Case {
        std::string item;
        std::string bonus;
        std::string shown;  // the bonus card's feedback, "" for none
        int budgetAfter;
        int satisfactionAfter;
    };
    // Budgets start from 1000 less the item's cost: 900 after Good_3, 920 with the added 20, 990
    // after Zero. Satisfaction starts from 40: 43 after Good_3, 46 with the doubling, and 43 - 4 =
    // 39 with the lowering card.
    const Case cases[] = {
        {"Good_3", "Turn_budget_x2", "Panel.LaunchFeedbackDiamond Turn_budget_x2 0", 900, 43},
        {"Good_3", "Turn_budget_add20", "Panel.LaunchFeedbackDiamond Turn_budget_add20 20", 920, 43},
        {"Good_3", "Turn_sat_x2", "Panel.LaunchSatisfactionFeedbackGood Turn_sat_x2 3 3", 900, 46},
        // An Add card shows a gain even when it lowers the turn's satisfaction: 3 - 4.
        {"Good_3", "Turn_sat_add_minus4", "Panel.LaunchSatisfactionFeedbackGood Turn_sat_add_minus4 -4 3", 900, 39},
        // A Mult card on a turn that gained nothing changes nothing and shows nothing.
        {"Zero", "Turn_sat_x2", "", 990, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item + " " + c.bonus);
        NextCase();
        StartEvaluationMission(1, 1.0f, 40, {c.item, c.bonus});
        Lay(c.item, 1);
        Lay(c.bonus, 2);
        ValidateAndRun();
        const Strings chain = Chain();
        if (c.shown.empty()) {
            // Looks for the id anywhere in a call, so a feedback of whatever kind for this card
            // would be found.
            EXPECT_EQ(std::count_if(chain.begin(), chain.end(),
                                    [&](const std::string& call) { return call.find(c.bonus) != std::string::npos; }),
                      0);
        } else {
            EXPECT_TRUE(
                InOrder(chain, {c.shown, "Panel.SetSatisfactionGaugeWithLerp " + std::to_string(c.satisfactionAfter)}));
        }
        EXPECT_EQ(game.GetCurrentBudget(), c.budgetAfter);
        EXPECT_EQ(game.GetCurrentSatisfaction(), c.satisfactionAfter);
    }
}

// With immediate flights the handlers run nested inside each launch, so a rule that subscribed
// only after launching would miss its event and stall the turn.
TEST_F(EvaluationTest, FlightsThatEndAtOnceStillCarryTheTurnToItsEnd) {
    StartEvaluationMission(1, 1.0f, 40, {"Good_3", "Bad_3", "Turn_sat_x2", "Turn_budget_add20"});
    evalScreens->flightsEndAtOnce = true;
    Lay("Good_3", 1);
    Lay("Bad_3", 2);
    Lay("Turn_sat_x2", 3);
    Lay("Turn_budget_add20", 4);
    ValidateAndRun();
    // 40 + 3 - 12 = 31, then the turn's -9 doubled: a further -9.
    EXPECT_EQ(game.GetCurrentSatisfaction(), 22);
    EXPECT_EQ(game.GetCurrentBudget(), 1000 - 130 + 20);
    EXPECT_TRUE(journal.Has("Sound.Stop happinessGain true"));
}

// Two parts: a validated turn holding a foreign object, a card worth 0 and an unsupported effect,
// then combos set up by hand with a card that isn't on the board.
TEST_F(EvaluationTest, FaultsAreReportedAndTheEvaluationGoesOn) {
    StartEvaluationMission(1, 1.0f, 40, {"Zero", "Turn_unknown"});
    Lay("Zero", 1);
    Lay("Turn_unknown", 2);
    eng::SceneObject& stranger = screens->slots.at(2)->CreateChild("Stranger");
    ValidateAndRun();
    EXPECT_EQ(CountLogged(LogCategory::ERROR, "ValidateTurn - card Stranger is not an item card nor an bonusCard"), 1U);
    EXPECT_EQ(CountLogged(LogCategory::ERROR, "Card Zero has a satisfaction of 0"), 1U);
    EXPECT_EQ(CountLogged(LogCategory::WARNING, "Non supporté"), 1U);
    EXPECT_FALSE(journal.Has("Deck.SetCardInGameBoard " + stranger.Name())) << "left out of the evaluation";
    EXPECT_TRUE(InOrder(Chain(), {"Deck.SetCardWithStampBad Zero", "Panel.SetSatisfactionGaugeWithLerp 40"}));
    const Strings chain = Chain();
    EXPECT_EQ(std::count_if(chain.begin(), chain.end(),
                            [](const std::string& call) { return call.rfind("Panel.LaunchSatisfaction", 0) == 0; }),
              0)
        << "no particles for a card of satisfaction 0";
    EXPECT_TRUE(journal.Has("Panel.LaunchScoreTurnFeedback Zero 0"));

    // A combo card missing from the board: reported, and the combo plays with what was found.
    auto pair = std::make_shared<jyr::model::Combo>();
    pair->id = "Combo_Ghost";
    // The absent id comes first, so the first argument of PlayCombo is the null one.
    pair->cardsIds = Ids({"Good_ghost", "Zero"});
    pair->effectsIds = Ids({"Combo_Add_Score_40"});
    // The copy takes over the pair's list pointers. Giving it a new cardsIds leaves the pair's
    // cards alone, while both go on sharing one effectsIds list.
    auto trio = std::make_shared<jyr::model::Combo>(*pair);
    trio->id = "Combo_Ghost_Trio";
    trio->cardsIds = Ids({"Zero", "Good_ghost", "Turn_unknown"});
    evaluation->firstComboPopupAppeared = true;
    evaluation->combos = {pair, trio};
    // Past the last sorted card, so that nothing is left to evaluate after the combos and the
    // chain runs on to the end of turn.
    evaluation->positionForEvaluation = static_cast<int>(evaluation->cardGOsSortedByPosition.size());
    evaluation->turnScore = 0;
    // Without this the first turn's EndTurn_Start note would end RunUntil before a single step.
    journal.calls.clear();
    evaluation->EvaluateCards_PlayCombo();
    RunUntil([this] { return journal.Has("Game.EndTurn_Start"); });
    EXPECT_EQ(CountLogged(LogCategory::ERROR, "PlayCombo - cardGO not found with id Good_ghost"), 2U);
    EXPECT_TRUE(InOrder(Chain(), {"Board.PlayCombo null Zero", "Deck.SetCardInCombo Zero",
                                  "Deck.SetCardInCombo Turn_unknown", "Game.EndTurn_Start"}));
    EXPECT_EQ(evaluation->currentDetailledTurn.combos->size(), 2U);
}

// Plays two turns with the same combo in each. The combo animates both times; only the explanation
// depends on the run's flag and on the combos owned.
TEST_F(EvaluationTest, TheComboExplanationShowsOnceARunAndOnlyWhileNoComboIsOwned) {
    struct Case {
        std::string name;
        bool ownsACombo;
        int popups;
    };
    const Case cases[] = {{"no combo owned: the first combo of the run only", false, 1},
                          {"a combo owned: never", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NextCase();
        if (c.ownsACombo) {
            // A profile built from the catalogue, in which the pair has been obtained.
            LoadSteps({});
            LoadMissions({});
            registry.playerProfilBackupManager->CreateProfilPlayer(nullptr, false);
            registry.playerProfilBackupManager->UpdateSavedCombosObtain("Combo_Pair");
            ASSERT_FALSE(registry.playerProfilBackupManager->GetSavedCombos(1, true)->empty());
        }
        StartEvaluationMission(2, 1.0f, 40, {"Good_3", "Good_2"});
        // Cleared after the mission start so that the first turn meets the flag unset; the second
        // turn must find it as the first left it.
        evaluation->firstComboPopupAppeared = false;
        Strings chain;
        for (int turn = 0; turn < 2; ++turn) {
            if (turn == 1) {
                // The next turn as the end of turn would leave it: cards back on the board, position 0.
                evaluation->positionForEvaluation = 0;
                // EndTurn_Start only notes its call in this fixture, so the step to the next turn
                // is made by hand.
                ++evaluation->turnNumber;
            }
            Lay("Good_3", 1);
            Lay("Good_2", 2);
            ValidateAndRun();
            const Strings turnChain = Chain();
            // ValidateAndRun empties the journal, so each turn's calls are copied out before the
            // next one runs.
            chain.insert(chain.end(), turnChain.begin(), turnChain.end());
        }
        EXPECT_EQ(std::count(chain.begin(), chain.end(), "Tutorial.ShowTutoComboPopup"), c.popups);
        EXPECT_EQ(std::count(chain.begin(), chain.end(), "Board.PlayCombo Good_3 Good_2"), 2);
        if (c.popups == 1) {
            EXPECT_TRUE(
                InOrder(chain, {"Tutorial.ShowTutoComboPopup", "Tutorial.Next", "Board.PlayCombo Good_3 Good_2"}))
                << "the animation waits for the explanation";
        }
    }
}

TEST_F(EvaluationTest, TheStartQuizAndItsGainBelongToTheFirstTurnsRecordOnly) {
    jyr::managers::QTEPhaseManager* quiz = registry.qtePhaseManager.get();
    ASSERT_NE(quiz, nullptr);
    struct Case {
        int turnNumber;
        bool goodAnswer;
        std::size_t quizzes;
        int score;
    };
    // A right answer on the first turn records the quiz and its 15 points, a wrong one records the
    // quiz with 0. On turn index 1 the quiz is still set, but neither it nor its points are
    // recorded.
    const Case cases[] = {{0, true, 1, 15}, {0, false, 1, 0}, {1, true, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.turnNumber) + (c.goodAnswer ? " right" : " wrong"));
        auto startQuiz = std::make_shared<jyr::model::Qte>();
        startQuiz->goodAnswer = c.goodAnswer;
        startQuiz->listEffectIds = Ids({"Quiz_Add_Score_15"});
        quiz->startQteChoosen = startQuiz;
        evaluation->turnNumber = c.turnNumber;
        // A leftover value, so that the 0 expected below proves the record is reset and not just
        // extended.
        evaluation->currentDetailledTurn.nbSelectedCards = 5;
        evaluation->InitCurrentDetailledTurn();
        const jyr::managers::DetailledTurn& record = evaluation->currentDetailledTurn;
        EXPECT_EQ(record.turnNumber, c.turnNumber + 1);
        EXPECT_EQ(record.qte->size(), c.quizzes);
        EXPECT_EQ(record.score, c.score);
        EXPECT_EQ(evaluation->GetScoreforCurrentTurn(), c.score);
        EXPECT_EQ(record.nbSelectedCards, 0);
    }
}

// The multiplier applies to the whole satisfaction and not to the card points: 40 + 2 = 42,
// doubled to 84, beside the plain 20.
TEST_F(EvaluationTest, TheSatisfactionJoinsTheScoreWithTheMultiplier) {
    StartEvaluationMission(1, 1.0f, 40, {"Good_2"});
    evaluation->multiplierSatisfaction = 2;
    // A score from before the turn, to tell adding from overwriting: 1000 + 20 + 84 = 1104.
    game.currentScore = 1000;
    Lay("Good_2", 1);
    ValidateAndRun();
    EXPECT_EQ(evaluation->currentDetailledTurn.satisfactionAddedToScore, 2 * 42);
    EXPECT_EQ(game.GetCurrentScore(), 1000 + 20 + 84);
    EXPECT_TRUE(journal.Has("Panel.SetScore 1104 true"));
    // This covers the end of turn too, which the recording phase takes off OnWaitTime itself.
    EXPECT_EQ(evaluation->OnWaitTime.Count(), 0U) << "no step is left waiting";
}

}  // namespace
}  // namespace evaltest
