/*
 * Plays a mission's end on a simulated clock and checks what the results phase sends to its
 * screens: header, score rows, then gauge or unlock. RunMission comes first in the tests, then
 * Launch, or InitData with a direct LaunchBilan, and after that the clock is advanced. Two shared
 * records hold the outcome: the journal keeps calls as text in order, while the timed list keeps
 * rows and the gauge start with the time they arrived. Both keep growing until cleared, so a test
 * that launches again empties what it is about to compare.
 */
#include <gtest/gtest.h>

#include "tests/mission/results/ResultsKit.h"

namespace resultstest {
namespace {

using jyr::utils::LogCategory;

class ResultsRowsTest : public ResultsTest {};

// The whole journal is compared right after Launch, before the clock moves, so a call that is
// added, dropped or reordered fails here.
TEST_F(ResultsRowsTest, TheScreenOpensAndFillsItsHeaderBeforeTheFirstRow) {
    RunMission();
    // The location has to be in place before Launch, because the background call made during
    // Launch carries its id.
    game.currentProfil.selectedLocation = std::make_shared<jyr::model::Location>();
    game.currentProfil.selectedLocation->id = "Area_Old_Town";
    Launch({Turn(1, 40)}, 25, true);
    EXPECT_EQ(
        journal.calls,
        (Strings{"Expanded.InitLocalisation Characteristics / More information / TURN", "Bilan.InitLocalisation",
                 "Bilan.isUnlocked false", "Bilan.SetVisibilityBilanPopup true", "Bilan.SetStateVictoryBilanPopup true",
                 "Bilan.SetInteractabilityNextButton false", "Expanded.SetVisibilityExpandedBilanPopup false",
                 "Bilan.SetActiveParticles true", "Bilan.InitPopup VICTORY 120 [100,200,300] 2200",
                 "Bilan.ShowLocationBackground Area_Old_Town"}));

    // Lost, with a location that has no background of its name: the stars
    // stay off, the title says so, and the background falls back to "Temp".
    journal.calls.clear();
    game.currentProfil.selectedLocation->id = "Area_Harbour";
    Launch({Turn(1, 40)}, 25, false);
    EXPECT_TRUE(journal.Has("Bilan.SetActiveParticles false"));
    EXPECT_TRUE(journal.Has("Bilan.InitPopup MISSION FAILED 120 [100,200,300] 2200"));
    EXPECT_EQ(Calls("Bilan.ShowLocationBackground"),
              (Strings{"Bilan.ShowLocationBackground Area_Harbour", "Bilan.ShowLocationBackground Temp"}));
    results.SetVisibilityBackground(false);
    EXPECT_EQ(journal.calls.back(), "Bilan.HideAllLocationsBackground");
}

// Rows are two seconds apart, starting two seconds after launch, and the closing step takes the
// next slot. Three turns give rows at 2, 4 and 6, the extra row at 8 and the gauge at 10. With a
// total of zero or less there is no gauge, and the unlock happens in that slot instead.
TEST_F(ResultsRowsTest, RowsComeEveryTwoSecondsThenTheGaugeOrTheUnlock) {
    struct Case {
        const char* name;
        std::vector<int> scores;
        int extra;
        std::vector<double> rowTimes;  // the turn rows, then the extra row
        bool gauge;
        double endTime;  // the gauge's start, or the unlock
    };
    // The totals are 100, 25, 0 and -20, so the first two cases run the gauge and the last two
    // unlock directly.
    const std::vector<Case> cases{
        {"three turns", {40, 0, 35}, 25, {2, 4, 6, 8}, true, 10},
        {"no turn", {}, 25, {2}, true, 4},
        {"a total of 0", {0, 0}, 0, {2, 4, 6}, false, 8},
        {"a negative total", {10}, -30, {2, 4}, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.calls.clear();
        // The timed list is indexed from zero below, so rows of the previous case must be gone.
        screens->timed.clear();
        RunMission();
        std::vector<DetailledTurn> turns;
        int total = c.extra;
        for (std::size_t index = 0; index < c.scores.size(); ++index) {
            turns.push_back(Turn(static_cast<int>(index) + 1, c.scores[index]));
            total += c.scores[index];
        }
        // The clock runs on from case to case, so times are measured from this launch and not from
        // zero.
        const double start = kit.Time().time;
        Launch(turns, c.extra, true);
        // Nothing is shown, saved or usable before the first row.
        EXPECT_TRUE(screens->timed.empty());
        // A negative value means the unlock has not been seen yet.
        double unlockedAt = -1;
        // The condition also records the unlock time while it polls. It stops at the gauge start
        // or at the unlock, whichever this case reaches, and the limit ends the wait if neither
        // comes.
        kit.UpdateUntil(2000, [&] {
            // The check on the negative value keeps the first sighting, as the journal goes on
            // containing the unlock on later polls.
            if (unlockedAt < 0 && journal.Has("Bilan.isUnlocked true")) unlockedAt = kit.Time().time - start;
            return !screens->timed.empty() &&
                   (screens->timed.back().call.rfind("Bilan.StartGauge", 0) == 0 || unlockedAt >= 0);
        });
        // The size is asserted first because the loop below indexes the list; the gauge start
        // counts as one entry after the rows.
        ASSERT_EQ(screens->timed.size(), c.rowTimes.size() + (c.gauge ? 1 : 0));
        for (std::size_t index = 0; index < c.rowTimes.size(); ++index) {
            EXPECT_NEAR(screens->timed[index].time - start, c.rowTimes[index], 0.02) << screens->timed[index].call;
        }
        // Starting the gauge must not unlock anything. The unlock waits for the end event, which
        // the test raises itself.
        if (c.gauge) {
            EXPECT_EQ(screens->timed.back().call, "Bilan.StartGauge " + std::to_string(total) + " true");
            EXPECT_NEAR(screens->timed.back().time - start, c.endTime, 0.02);
            EXPECT_FALSE(journal.Has("Bilan.isUnlocked true"));
            EXPECT_FALSE(journal.Has("Bilan.SetInteractabilityNextButton true"));
            screens->OnEndAnimation.Invoke();
        } else {
            EXPECT_NEAR(unlockedAt, c.endTime, 0.02);
        }
        // The score is the sum of the turns and the extra points, and it may be negative: 10 with
        // -30 leaves -20.
        EXPECT_EQ(results.currentScore, total);
        EXPECT_EQ(journal.Count("Bilan.isUnlocked true"), 1);
        // The gauge's end unlocks once: a later end event does nothing more.
        screens->OnEndAnimation.Invoke();
        EXPECT_EQ(journal.Count("Bilan.isUnlocked true"), 1);
    }
}

// Covers how a turn's lists become row arguments. The quiz flag is true for the turn holding one
// quiz and false for both a null and an empty list, so only the separate quiz visual tells those
// two apart.
TEST_F(ResultsRowsTest, EachRowCarriesItsTurnAndTheExtraRowItsPoints) {
    RunMission();
    DetailledTurn first = Turn(1, 40);
    first.nbSelectedCards = 2;
    first.nbUnselectedCards = 1;
    first.satisfactionAddedToScore = 7;
    first.qte->push_back(std::make_shared<jyr::model::Qte>());
    first.combos->push_back(std::make_shared<jyr::model::Combo>());
    DetailledTurn second = Turn(2, 35);
    // A turn with no quiz list shows no quiz; one with an empty list still asks for the quiz visual.
    second.qte = nullptr;
    // A missing combo list is shown as a count of 0 and does not stop the row.
    second.combos = nullptr;
    DetailledTurn third = Turn(3, 0);
    std::vector<DetailledTurn> turns{first, second, third};
    // The five parts all differ, so two swapped arguments would show in the row text. They add up
    // to the score of 20.
    jyr::managers::ExtraPoint extra{.pointsForTurns = 6,
                                    .pointsForVideos = 5,
                                    .pointsForSatisfaction = 4,
                                    .pointForBudget = 3,
                                    .pointForAccomodation = 2,
                                    .score = 20};
    // LaunchBilan is called directly here, after the set-up it needs, so that the test keeps its
    // own turn list and can see it emptied.
    results.InitData();
    results.LaunchBilan(turns, extra, false, LocString("feedback", "Feedback_Id"));
    // The phase takes the turns over.
    EXPECT_TRUE(turns.empty());
    // Three turn rows at 2, 4 and 6, the extra row at 8 and the gauge at 10, with a small margin
    // for the last frame.
    kit.RunFor(10.1);
    EXPECT_EQ(Calls("Bilan.Add"), (Strings{"Bilan.AddTurnToPopup TURN 1 1 40 true 2 1 1 7 false", "Bilan.AddVisualTurn",
                                           "Bilan.AddVisualQte", "Bilan.AddTurnToPopup TURN 2 2 35 false 0 0 0 0 false",
                                           "Bilan.AddVisualTurn", "Bilan.AddTurnToPopup TURN 3 3 0 false 0 0 0 0 false",
                                           "Bilan.AddVisualTurn", "Bilan.AddVisualQte",
                                           "Bilan.AddExtraPointsToPopup EXTRA POINTS 20 6 5 4 3 2 3 false"}));
    EXPECT_EQ(results.maxTurnNumber, 3);
    // Once the extra row has been shown, the stored extra score reads -1.
    EXPECT_EQ(results.extraPoint.score, -1);
    // Lost with a positive score: the gauge runs, with no reward steps.
    EXPECT_EQ(screens->timed.back().call, "Bilan.StartGauge 95 false");
}

// An extra score of -1 equals the value left behind after the extra row is shown, so that number
// alone cannot mean the row is done. The row must still come and count: 10 - 1 gives 9.
TEST_F(ResultsRowsTest, AnExtraTotalOfMinusOneStillGetsItsRow) {
    RunMission();
    Launch({Turn(1, 10)}, -1, true);
    // The turn row comes at 2, the extra row at 4 and the gauge at 6.
    kit.RunFor(6.1);
    EXPECT_EQ(Calls("Bilan.AddExtraPointsToPopup").size(), 1u);
    EXPECT_EQ(results.currentScore, 9);
    EXPECT_EQ(screens->timed.back().call, "Bilan.StartGauge 9 true");
}

// A tap shows all remaining rows at once but leaves the pending two-second step running. The rows
// must not come a second time when that step fires.
TEST_F(ResultsRowsTest, TheOverlayTapBeforeTheFirstRowShowsEveryRowOnce) {
    RunMission();
    const double start = kit.Time().time;
    Launch({Turn(1, 40), Turn(2, 0), Turn(3, 35)}, 25, true);
    kit.RunFor(0.5);
    ASSERT_TRUE(screens->OnStopGaugeAnimation);
    screens->OnStopGaugeAnimation();
    // Three turns and the extra row, all added by the one tap at half a second.
    EXPECT_EQ(screens->timed.size(), 4u);
    EXPECT_EQ(screens->timed.back().call.rfind("Bilan.AddExtraPointsToPopup", 0), 0u);
    // A second tap has nothing left to show.
    screens->OnStopGaugeAnimation();
    EXPECT_EQ(screens->timed.size(), 4u);
    // The pending step finds nothing left and starts the gauge within two seconds.
    kit.RunFor(2.0);
    ASSERT_EQ(screens->timed.size(), 5u);
    EXPECT_EQ(screens->timed.back().call, "Bilan.StartGauge 100 true");
    // The gauge starts 2.0 seconds after launch and not 2.5, so the tap does not restart the wait.
    EXPECT_NEAR(screens->timed.back().time - start, 2.0, 0.02);
    // Two more step lengths pass to show that the gauge is started only once.
    kit.RunFor(4.0);
    EXPECT_EQ(screens->timed.size(), 5u);
}

// InitData alone binds the tap callback, so it can be invoked with no results launched; it must
// then find no rows to add.
TEST_F(ResultsRowsTest, ATapOutsideTheResultsAddsNoRow) {
    RunMission();
    results.InitData();
    screens->OnStopGaugeAnimation();
    EXPECT_TRUE(screens->timed.empty());
}

// InitData runs again for later missions, so binding must not stack up: with two handlers, one
// click would act twice.
TEST_F(ResultsRowsTest, HandlersAreBoundOnceAndTheSoundRequestsReachTheSoundManager) {
    RunMission();
    results.InitData();
    results.InitData();
    EXPECT_EQ(screens->OnClickOnMapButton.Count(), 1u);
    EXPECT_EQ(screens->OnClickOnSearch.Count(), 1u);
    EXPECT_EQ(screens->OnClickOnClose.Count(), 1u);
    EXPECT_EQ(screens->OnClickOnPrint.Count(), 1u);

    journal.calls.clear();
    // The screens only ask for sounds, and the names change on the way: PlayMusic arrives as Play
    // and FadeOut as InitFadeOut, with the flags passed on in order.
    screens->PlayFX(jyr::managers::Sounds::missionEndWin, false);
    screens->PlayMusic(jyr::managers::Sounds::musicMenu, true, true);
    screens->FadeOut(jyr::managers::Sounds::musicGameplay, false);
    screens->ExpandedPlayFX(jyr::managers::Sounds::clic, false);
    EXPECT_EQ(journal.calls, (Strings{"Sound.PlayFX missionEndWin false", "Sound.Play musicMenu true true",
                                      "Sound.InitFadeOut musicGameplay false", "Sound.PlayFX clic false"}));
    // Print produces nothing.
    screens->OnClickOnPrint.Invoke();
    // The four entries are the sound calls above, so the print click added none.
    EXPECT_EQ(journal.calls.size(), 4u);
    EXPECT_TRUE(Logged(LogCategory::ERROR).empty());
}

}  // namespace
}  // namespace resultstest
