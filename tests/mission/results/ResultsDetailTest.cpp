/*
 * Checks the page that shows one played turn in detail: opening it with OnClickOnSearch, closing
 * it with OnClickOnClose, and the quiz and combo data handed to it. A test calls RunMission first
 * and then ShowAll, which launches the results and stops the gauge so that the rows can be
 * clicked. The outcome is read from the journal, from the data the recording screens keep, or from
 * the results manager. The quiz text getters and the card lookup are called directly and need no
 * launch.
 */
#include <gtest/gtest.h>

#include "tests/mission/results/ResultsKit.h"

namespace resultstest {
namespace {

using jyr::managers::TutorialManager;
using jyr::utils::LogCategory;

class ResultsDetailTest : public ResultsTest {
protected:
    std::shared_ptr<jyr::model::Qte> CathedralQuiz() {
        auto quiz = std::make_shared<jyr::model::Qte>();
        quiz->id = "Qte_Cathedral_Steps";
        // The assignment below writes through the list pointer, so a list has to be in place
        // first.
        quiz->listAnswersIds = jyr::model::NewList<std::string>();
        *quiz->listAnswersIds = {"Qte_Cathedral_Steps_Answer_1", "Qte_Cathedral_Steps_Answer_2"};
        return quiz;
    }
    std::shared_ptr<jyr::model::Combo> Combo(const Strings& cardIds) {
        auto combo = std::make_shared<jyr::model::Combo>();
        combo->id = "Combo";
        combo->cardsIds = jyr::model::NewList<std::string>();
        *combo->cardsIds = cardIds;
        return combo;
    }
    // Launches the turns and shows every row at once.
    void ShowAll(std::vector<DetailledTurn> turns, bool victory) {
        // With an extra score of 0, only the turns carry points.
        Launch(std::move(turns), 0, victory);
        screens->OnStopGaugeAnimation();
    }
};

TEST_F(ResultsDetailTest, ThePageShowsTheTurnOfTheCurrentMission) {
    RunMission();
    ShowAll({Turn(1, 10), Turn(2, 20)}, true);
    kit.RunFor(2.1);
    // A second mission of the run: its turn 2 is the one shown.
    ShowAll({Turn(1, 30), Turn(2, 40), Turn(3, 50)}, false);
    // Launching writes calls of its own; clearing the journal leaves just those caused by the
    // click.
    journal.calls.clear();
    screens->OnClickOnSearch.Invoke(2);
    // The arguments read as turn 2 of 3 with score 40. A lookup in the first launch's turns would
    // have given turn 2 of 2 with score 20.
    EXPECT_EQ(
        journal.calls,
        (Strings{"Sound.PlayFX clic false", "Bilan.SetActiveParticles false", "Bilan.SetVisibilityBilanPopup false",
                 "Expanded.InitExpandedView Mission4 2 3 score 40", "Expanded.SetVisibilityExpandedBilanPopup true",
                 "Expanded.SetStateVictoryExpandedBilan false"}));
    EXPECT_EQ(results.currentViewedTurn, 2);

    journal.calls.clear();
    screens->OnClickOnClose.Invoke();
    // The particles stay off on the way back because the second launch was a defeat.
    EXPECT_EQ(journal.calls, (Strings{"Sound.PlayFX clic false", "Expanded.SetVisibilityExpandedBilanPopup false",
                                      "Bilan.SetVisibilityBilanPopup true", "Bilan.SetActiveParticles false"}));
}

TEST_F(ResultsDetailTest, AnUnknownTurnOpensThePageWithItsPreviousContent) {
    RunMission();
    ShowAll({Turn(1, 10)}, true);
    journal.calls.clear();
    // Only turn 1 was launched. The unknown turn logs an error and skips InitExpandedView, yet the
    // page still becomes visible and 5 is stored as the viewed turn.
    screens->OnClickOnSearch.Invoke(5);
    EXPECT_EQ(Logged(LogCategory::ERROR),
              (Strings{" - OpenDetailledView() - missionBilanExpandedView doesn't have turn ID"}));
    EXPECT_TRUE(Calls("Expanded.InitExpandedView").empty());
    EXPECT_TRUE(journal.Has("Expanded.SetVisibilityExpandedBilanPopup true"));
    EXPECT_EQ(results.currentViewedTurn, 5);
}

TEST_F(ResultsDetailTest, OnlyTheFirstQuizHasAPageAndAComboShowsItsFirstTwoCards) {
    RunMission();
    DetailledTurn turn = Turn(1, 10);
    auto second = std::make_shared<jyr::model::Qte>();
    second->id = "Qte_Other";
    // Copies of a turn share its lists, so what is pushed here is also in the record that ShowAll
    // passes on.
    turn.qte->push_back(CathedralQuiz());
    turn.qte->push_back(second);
    // Item_B comes third and is left out: the page gets Item_A and Bonus_X.
    turn.combos->push_back(Combo({"Item_A", "Bonus_X", "Item_B"}));
    // A combo short of a second card keeps its page, with that card empty.
    turn.combos->push_back(Combo({"Item_B"}));
    // An empty combo keeps its page too, so three combos give three entries, the last one without
    // a first card.
    turn.combos->push_back(Combo({}));
    ShowAll({turn}, true);
    screens->OnClickOnSearch.Invoke(1);

    EXPECT_EQ(screens->shownQuiz.QTEQuestion.content, "How many steps lead to the top of Saint Aurel Cathedral?");
    ASSERT_EQ(screens->shownQuiz.QTEAnswers.size(), 2u);
    EXPECT_EQ(screens->shownQuiz.QTEAnswers[0].content, "112");
    EXPECT_EQ(screens->shownQuiz.QTEAnswersId,
              (Strings{"Qte_Cathedral_Steps_Answer_1", "Qte_Cathedral_Steps_Answer_2"}));
    // The page data leaves the name empty, although GetQTEName does find a text for this same
    // quiz.
    EXPECT_EQ(screens->shownQuiz.QTEName, LocString());
    ASSERT_EQ(screens->shownCombos.size(), 3u);
    EXPECT_EQ(screens->shownCombos[0].pageId, -1);
    ASSERT_NE(screens->shownCombos[0].card1, nullptr);
    ASSERT_NE(screens->shownCombos[0].card2, nullptr);
    EXPECT_EQ(screens->shownCombos[0].card1->id, "Item_A");
    EXPECT_EQ(screens->shownCombos[0].card2->id, "Bonus_X");
    ASSERT_NE(screens->shownCombos[1].card1, nullptr);
    EXPECT_EQ(screens->shownCombos[1].card1->id, "Item_B");
    EXPECT_EQ(screens->shownCombos[1].card2, nullptr);
    EXPECT_EQ(screens->shownCombos[2].card1, nullptr);
    // Compares list pointers: the screen receives the turn's own list with both quizzes in it,
    // even though texts are looked up for the first one only.
    EXPECT_EQ(screens->shownTurn.qte, turn.qte);
}

TEST_F(ResultsDetailTest, TheQuizTextsAnswerEmptyForAMissingQuiz) {
    RunMission();
    // The leftover entry shows that GetQTEAnswers empties the caller's id list even when there is
    // no quiz.
    Strings ids{"stale"};
    EXPECT_EQ(results.GetQTEQuestion(nullptr), LocString("", ""));
    EXPECT_TRUE(results.GetQTEAnswers(nullptr, ids).empty());
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(results.GetQTEName(nullptr), LocString("", ""));
    // Each getter logs one error with its own wording, in the order of the calls above.
    EXPECT_EQ(Logged(LogCategory::ERROR), (Strings{"GetQuestionFromQTE - qte is empty", "GetAnswers - qte is empty",
                                                   "GetNameFromQTE - qte is empty"}));
    EXPECT_EQ(results.GetQTEName(CathedralQuiz()).content, "Cathedral steps");
    // The card lookup: an item card, a bonus card, none.
    EXPECT_EQ(results.GetCard("Item_A")->id, "Item_A");
    EXPECT_EQ(results.GetCard("Bonus_X")->id, "Bonus_X");
}

TEST_F(ResultsDetailTest, TheTutorialStepsOfThePageAreReachedOnce) {
    RunMission();
    ShowAll({Turn(1, 10)}, true);
    // Each step is armed once while the page is opened and closed twice, so the second round must
    // add no tutorial call.
    tutorial->Arm(&TutorialManager::OnClickOnTurnDetails, "OnClickOnTurnDetails");
    screens->OnClickOnSearch.Invoke(1);
    tutorial->Arm(&TutorialManager::OnTurnDetailsClosed, "OnTurnDetailsClosed");
    screens->OnClickOnClose.Invoke();
    screens->OnClickOnSearch.Invoke(1);
    screens->OnClickOnClose.Invoke();
    EXPECT_EQ(Calls("Tutorial."), (Strings{"Tutorial.hook OnClickOnTurnDetails", "Tutorial.hook OnTurnDetailsClosed"}));
    // Reopened on a won mission, the stars come back on closing.
    EXPECT_EQ(journal.calls.back(), "Bilan.SetActiveParticles true");
}

}  // namespace
}  // namespace resultstest
