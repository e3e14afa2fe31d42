/*
 * Checks the life of queued tutorial steps, from their order in the queue to the moment the game
 * may go on. InitSteps sorts the steps, a fired hook shows the one at the front, and the caller's
 * continuation runs either at once or after the player taps Next. A step with an overlay or an
 * element waits, and one with neither does not. The tests count continuations to show that the
 * game is neither left hanging nor resumed twice, and they also cover steps that cannot be shown
 * and the separate combo explanation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log/ILog.h"
#include "engine/ui/Button.h"
#include "tests/progression/tutorial/TutorialFixture.h"

namespace tutorialtest {
namespace {

using jyr::managers::TutorialManager;

// Front of the queue first, so the list reads in the order in which the steps will be shown.
std::vector<std::string> QueuedIds(const TutorialManager& tutorial) {
    std::vector<std::string> ids;
    for (const auto& step : tutorial.tutorialStepFIFO) ids.push_back(step->id);
    return ids;
}

TEST_F(TutorialTest, StepsAreQueuedInIdOrderComparedAsText) {
    tutorial.InitSteps(Steps({{"S_2", "OnMissionStart"}, {"S_10", "OnMissionStart"}, {"S_1", "OnGamePhaseBegin"}}),
                       "Mission1");
    // S_10 comes before S_2 because the first differing characters are compared, and 1 sorts
    // before 2. Step numbers therefore need leading zeros, as in Step_01, to follow their numeric
    // order.
    EXPECT_EQ(QueuedIds(tutorial), (std::vector<std::string>{"S_1", "S_10", "S_2"}));
    EXPECT_EQ(tutorial.currentMissionID, "Mission1");
    // The data's own steps may be stored in any order.
    tutorial.InitSteps(Steps({{"Mission1_Step_04", "OnTurnValidated"}, {"Mission1_Step_01", "OnMissionStart"}}), "");
    EXPECT_EQ(QueuedIds(tutorial), (std::vector<std::string>{"Mission1_Step_01", "Mission1_Step_04"}));
}

TEST_F(TutorialTest, TwoStepsOfOneHookShowInTurnAndTheContinuationRunsOnceAfterTheLast) {
    const std::string first = CONTAINER + "/Mission1_Step_01";
    const std::string second = CONTAINER + "/Mission1_Step_02";
    // Given in reverse order on purpose: the first panel shown must be that of Step_01, which also
    // carries the three-hour effect.
    tutorial.InitSteps(Steps({{"Mission1_Step_02", "OnMissionStart", "", true},
                              {"Mission1_Step_01", "OnMissionStart", "", true, {"Effect_BusinessHour_3"}}}),
                       "Mission1");
    const int hours = SavedHours();

    Fire(&TutorialManager::OnMissionStart);
    // Leaves the panel time to finish appearing before its Next button is checked and tapped.
    kit.Frames(20);
    EXPECT_TRUE(IsActive(first));
    EXPECT_TRUE(IsActive(OVERLAY));
    EXPECT_TRUE(IsActive(first + "/NextButton"));
    // The mission's own text for phones.
    EXPECT_EQ(TextOf(first + "/Text"), "Meet the family.");
    EXPECT_EQ(continuations, 0);

    ASSERT_TRUE(ui.Tap(first + "/NextButton"));
    kit.Frames(20);
    EXPECT_FALSE(IsActive(first));
    EXPECT_TRUE(IsActive(second));
    EXPECT_TRUE(IsActive(OVERLAY));
    // Still none, although the first step is over: the next step in the queue names the same hook,
    // so the caller goes on waiting.
    EXPECT_EQ(continuations, 0);
    // The first step's effects follow the showing of the second.
    EXPECT_EQ(SavedHours(), hours + 3);

    ASSERT_TRUE(ui.Tap(second + "/NextButton"));
    kit.Frames(2);
    EXPECT_EQ(continuations, 1);
    EXPECT_FALSE(IsActive(second));
    EXPECT_FALSE(IsActive(OVERLAY));
    // The continuation passed by Fire removes the handler, so an empty hook also confirms that it
    // ran.
    EXPECT_TRUE(tutorial.OnMissionStart.IsEmpty());
    EXPECT_TRUE(tutorial.tutorialStepFIFO.empty());
}

TEST_F(TutorialTest, AStepWithoutOverlayOrElementLetsTheGameGoOnAndStaysUpWithoutItsEffects) {
    const std::string panel = CONTAINER + "/Map_Tuto_1_Step_01";
    const std::string following = CONTAINER + "/Map_Tuto_3_Step_02";
    // Listed out of order as well. Map_Tuto_1_Step_01 sorts first, so it is the one that the first
    // hook finds.
    tutorial.InitSteps(Steps({{"Map_Tuto_3_Step_02", "OnMissionPopupShown", "", true},
                              {"Map_Tuto_1_Step_01", "OnMissionListShown", "", false, {"Effect_BusinessHour_3"}}}),
                       "");
    const int hours = SavedHours();
    Fire(&TutorialManager::OnMissionListShown);
    // Checked before any frame runs, so the continuation must have been called within Fire itself.
    EXPECT_EQ(continuations, 1);
    kit.Frames(20);
    EXPECT_TRUE(IsActive(panel));
    EXPECT_FALSE(IsActive(panel + "/NextButton"));
    EXPECT_FALSE(IsActive(OVERLAY));
    // The step names a three-hour effect, but nothing ended the step, so the saved hours stay as
    // they were.
    EXPECT_EQ(SavedHours(), hours);
    // A map tutorial's text comes from the map's texts.
    EXPECT_EQ(TextOf(panel + "/Text"), "Tap to meet your first traveller.");

    // It stays until the next step shows.
    Fire(&TutorialManager::OnMissionPopupShown);
    kit.Frames(2);
    EXPECT_FALSE(IsActive(panel));
    EXPECT_TRUE(IsActive(following));
    EXPECT_TRUE(IsActive(OVERLAY));
    EXPECT_EQ(TextOf(following + "/Text"), "Good luck!");
    // Closes the waiting step without a tap on Next. Both the panel and the overlay must go.
    tutorial.CloseTutoPopups();
    EXPECT_FALSE(IsActive(following));
    EXPECT_FALSE(IsActive(OVERLAY));
}

TEST_F(TutorialTest, AHookFiredAgainBeforeItsContinuationMovesTheQueueOn) {
    tutorial.InitSteps(Steps({{"Mission1_Step_01", "OnCharacsShown", "", true},
                              {"Mission1_Step_02", "OnGamePhaseBegin", "", true}}),
                       "Mission1");
    // Invoked without Fire, so neither continuation unbinds the handler and the second call finds
    // it still there.
    tutorial.OnCharacsShown.Invoke([this] { ++continuations; }, {});
    tutorial.OnCharacsShown.Invoke([this] { ++continuations; }, {});
    // Step_02 names OnGamePhaseBegin, yet the second OnCharacsShown brings it up: a firing takes
    // the front of the queue, whatever hook that step names.
    EXPECT_TRUE(IsActive(CONTAINER + "/Mission1_Step_02"));
    EXPECT_FALSE(IsActive(CONTAINER + "/Mission1_Step_01"));
    EXPECT_TRUE(tutorial.tutorialStepFIFO.empty());
}

TEST_F(TutorialTest, AContinuationThatFiresTheNextHookNeitherSkipsNorRepeatsAStep) {
    // The first step lets the game go on at once; its continuation reaches the
    // moment of the second step, which is shown then, and the first not again.
    tutorial.InitSteps(Steps({{"Mission1_Step_01", "OnItemCardDropped"},
                              {"Mission1_Step_02", "OnBonusCardDropped", "", true},
                              {"Mission1_Step_03", "OnTurnValidated", "", true}}),
                       "Mission1");
    // Step_01 does not wait, so its continuation runs inside this call and fires the second hook.
    // That shows Step_02, which waits, and leaves Step_03 alone in the queue.
    tutorial.OnItemCardDropped.Invoke([this] { Fire(&TutorialManager::OnBonusCardDropped); }, {});
    EXPECT_TRUE(IsActive(CONTAINER + "/Mission1_Step_02"));
    ASSERT_EQ(tutorial.tutorialStepFIFO.size(), 1u);
    EXPECT_EQ(tutorial.tutorialStepFIFO.front()->id, "Mission1_Step_03");

    // A lone step of that kind whose continuation fires a hook empties the queue once, no more.
    tutorial.InitSteps(Steps({{"Mission1_Step_04", "OnMapShown"}}), "Mission1");
    // The outer call uses up the single step and runs its continuation, which fires the same hook
    // while it is still bound. The inner call meets an empty queue, so its own continuation runs
    // at once and the count is 1.
    tutorial.OnMapShown.Invoke([this] { tutorial.OnMapShown.Invoke([this] { ++continuations; }, {}); }, {});
    EXPECT_EQ(continuations, 1);
    EXPECT_TRUE(tutorial.tutorialStepFIFO.empty());
}

// Whatever a step lacks, the hook returns and the caller's continuation runs at once.
TEST_F(TutorialTest, AStepThatCannotShowLogsAndLetsTheGameGoOn) {
    // Each case lacks one thing, and the text is the part of the log line that tells its reason
    // from the others.
    struct Case {
        const char* name;
        std::vector<StepValues> steps;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"empty queue", {}, "no tutorial step waits"},
        {"no panel", {{"Nowhere_Step", "OnMissionStart", "", true}}, "has no panel"},
        {"no such hook", {{"Mission1_Step_01", "OnNothingAtAll", "", true}}, "no hook named 'OnNothingAtAll'"},
        {"no element", {{"Mission1_Step_01", "OnMissionStart", "No_Such_Button", true}}, "names no active object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit.Log().Clear();
        continuations = 0;
        tutorial.InitSteps(Steps(c.steps), "Mission1");
        // Bound by hand because InitSteps binds nothing to this hook when the queue is empty or
        // the step names an unknown hook. Clearing first avoids a second handler in the cases
        // where it did bind.
        tutorial.OnMissionStart.Clear();
        tutorial.OnMissionStart.Add(&tutorial, &TutorialManager::NextTutorialStep);
        tutorial.OnMissionStart.Invoke([this] { ++continuations; }, {});
        EXPECT_EQ(continuations, 1);
        EXPECT_TRUE(kit.Log().Contains(c.logged));
        // A step that cannot be shown still leaves the queue, so it does not block the steps after
        // it.
        EXPECT_TRUE(tutorial.tutorialStepFIFO.empty());
        EXPECT_FALSE(IsActive(OVERLAY));
        EXPECT_FALSE(IsActive(CONTAINER + "/Mission1_Step_01"));
    }
}

TEST_F(TutorialTest, TheComboExplanationHoldsTheComboUntilNextAndRunsEachContinuationOnce) {
    const std::string combo = CONTAINER + "/Tutorial_Combo";
    int first = 0, second = 0;
    // Called directly, without InitSteps or a queue, since the combo explanation is not one of the
    // queued steps.
    tutorial.ShowTutoComboPopup([&] { ++first; }, {});
    kit.Frames(20);
    EXPECT_TRUE(IsActive(combo + "/NextButton"));
    EXPECT_EQ(TextOf(combo + "/Text"), "Some cards score more together: that is a combo!");
    EXPECT_FALSE(IsActive(OVERLAY));
    // The panel has been up for 20 frames and the continuation has still not run. It waits for the
    // tap below.
    EXPECT_EQ(first, 0);
    ASSERT_TRUE(ui.Tap(combo + "/NextButton"));
    kit.Frames(20);
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(IsActive(combo + "/NextButton"));

    // Shown again in a later run: only that run's combo goes on, also when
    // a run ended (a log-out) while its explanation was still up.
    int abandoned = 0;
    // This explanation gets no tap before the next call replaces it, so its continuation must be
    // dropped and not saved up for the later tap.
    tutorial.ShowTutoComboPopup([&] { ++abandoned; }, {});
    tutorial.ShowTutoComboPopup([&] { ++second; }, {});
    kit.Frames(20);
    ASSERT_TRUE(ui.Tap(combo + "/NextButton"));
    kit.Frames(2);
    // Still 1 from the first tap, so a continuation that has run is forgotten and the second tap
    // runs the latest one alone.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(abandoned, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace tutorialtest
