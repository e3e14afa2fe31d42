// The results screen's gauge on the shipped scene in simulated time: the
// markers placed along it, the run to the final score past the reward steps
// with their sounds, the score beeps, the tap that completes it, and the
// win and loss looks.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/mission_screens/results/ResultsScreenFixture.h"

namespace results_screen_test {
namespace {

using ResultsGaugeTest = ResultsScreenFixture;

// The marker's x as the gauge sets it, in local space, so it can be compared with the truncated
// offsets the tests work out by hand.
float MarkerX(eng::SceneObject& marker) { return eng::RectTransform::Of(marker).GetLocalPosition().x; }

TEST_F(ResultsGaugeTest, TheMarkersAreNamedAndPlacedByTheirThresholdsWithTheLookOfTheirRewards) {
    // Read before the screen opens, while the marker still has its scene name; opening renames it
    // to its threshold. Placement may change x but must leave this y alone.
    const float y = eng::RectTransform::Of(Marker("Reward2")).GetLocalPosition().y;
    OpenScreen({300, 1000, 2000}, 2200);
    // 300 x 271 / 2200 = 36.95 and 2000 x 271 / 2200 = 246.36 truncate; 1000 gives 123.
    struct Case {
        std::string name;
        float x;
        std::string kind;
    };
    for (const Case& c : {Case{"300", 36 - 164.6f, "Luck"}, Case{"1000", 123 - 164.6f, "Stamina"},
                          Case{"2000", 246 - 164.6f, "Bonus"}}) {
        SCOPED_TRACE(c.name);
        eng::SceneObject& marker = Marker(c.name);
        EXPECT_TRUE(marker.IsActiveSelf());
        EXPECT_FLOAT_EQ(MarkerX(marker), c.x);
        EXPECT_FLOAT_EQ(eng::RectTransform::Of(marker).GetLocalPosition().y, y);
        // State 0 carries the look of the reward kind and state 1 whether the step has been
        // reached, so a freshly opened screen has its kinds set and every step OFF.
        EXPECT_EQ(StateOf(GAUGE_INDICATOR + "/" + c.name, 0), c.kind);
        EXPECT_EQ(StateOf(GAUGE_INDICATOR + "/" + c.name, 1), "OFF");
    }
    // The same position as a plain number, 123 - 164.6, independent of the expression in the
    // table.
    EXPECT_FLOAT_EQ(MarkerX(Marker("1000")), -41.6f);
    EXPECT_EQ(TextAt(SCORE), "0");
    EXPECT_EQ(Object(GAUGE_INDICATOR + "/Gauge").GetComponent<eng::Slider>()->GetValue(), 0.0f);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ResultsGaugeTest, ListsThatDoNotMatchTheMarkersLeaveThemAsTheyWereWithTheError) {
    // A valid opening first, so the markers have names and positions that a refused list could
    // disturb.
    OpenScreen({100, 200, 300}, 600);
    const float before = MarkerX(Marker("200"));
    struct Case {
        std::vector<int> steps;
        std::vector<RewardType> kinds;
        std::string error;
    };
    // Each case breaks one rule: two steps and two kinds agree with each other but not with the
    // three markers, while three steps fit the markers but lack a kind.
    for (const Case& c : {Case{{150, 250},
                               {RewardType::Gift, RewardType::Gift},
                               "The number of stepReward is different of the number of rewardsAnimator"},
                          Case{{150, 250, 350},
                               {RewardType::Gift, RewardType::Gift},
                               "The number of stepReward is different of the number of rewardsType"}}) {
        SCOPED_TRACE(c.error);
        kit.Log().Clear();
        // The maximum differs from the first opening so that a list applied by mistake would show:
        // the middle marker stands at 200 x 271 / 600, truncated to 90, whereas 250 of 700 would
        // move it to 96.
        view->InitPopup({"VICTORY", "VICTORY"}, c.kinds, c.steps, 700);
        EXPECT_EQ(Errors(), std::vector<std::string>{c.error});
        EXPECT_EQ(ChildNames(GAUGE_INDICATOR), (std::vector<std::string>{"Gauge", "100", "200", "300"}));
        EXPECT_FLOAT_EQ(MarkerX(Marker("200")), before);
    }
}

TEST_F(ResultsGaugeTest, AWonGaugeRunsToTheScoreAndFiresEachReachedStepOnceIncludingOneEqualToTheScore) {
    // The score equals the second threshold, so reaching a step includes landing exactly on it:
    // 100 and 200 fire, 300 does not.
    OpenScreen({100, 200, 300}, 600);
    view->StartGauge(200, true);
    RunGauge();
    EXPECT_EQ(TextAt(SCORE), "200");
    EXPECT_FLOAT_EQ(Object(GAUGE_INDICATOR + "/Gauge").GetComponent<eng::Slider>()->GetValue(), 200.0f / 600.0f);
    EXPECT_EQ(CountOf("OnEndAnimation"), 1u);
    EXPECT_EQ(CountOf("PlayFX rewardGain"), 2u);
    kit.Tick();
    EXPECT_EQ(StateOf(GAUGE_INDICATOR + "/100", 1), "ON");
    EXPECT_EQ(StateOf(GAUGE_INDICATOR + "/200", 1), "ON");
    EXPECT_EQ(StateOf(GAUGE_INDICATOR + "/300", 1), "OFF");
    // Steps that have fired leave the list; what remains is the one still above the score.
    EXPECT_EQ(view->stepRewards, (std::vector<int>{300}));
    // The gauge stays idle afterwards.
    kit.RunFor(1.0);
    EXPECT_EQ(CountOf("OnEndAnimation"), 1u);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ResultsGaugeTest, ALostMissionRunsTheGaugeWithoutStepsFadesTheMusicAndPlaysTheFailSoundLater) {
    OpenScreen({100, 200, 300}, 600, false);
    // The whole journal is compared before the gauge starts, which also shows that a lost screen
    // plays no win sound on opening.
    EXPECT_EQ(journal, (std::vector<std::string>{"FadeOut musicGameplay keep", "PlayFXDelayed missionEndFail 1.7"}));
    view->StartGauge(350, false);
    RunGauge();
    EXPECT_EQ(TextAt(SCORE), "350");
    EXPECT_EQ(CountOf("OnEndAnimation"), 1u);
    // A score of 350 lies above all three thresholds, so the silence comes from the loss and not
    // from a low score.
    EXPECT_EQ(CountOf("PlayFX rewardGain"), 0u);
    EXPECT_EQ(CountOf("PlayFX missionEndWin"), 0u);
    for (const char* step : {"100", "200", "300"}) EXPECT_EQ(StateOf(GAUGE_INDICATOR + "/" + step, 1), "OFF");
    EXPECT_EQ(StateOf(VICTORY, 1), "Lost");
    EXPECT_TRUE(Object(VICTORY + "/Popup/Header/Stamp_Lost").IsActiveSelf());

    // Won: the win sound at once, and the header of a won mission.
    journal.clear();
    view->SetStateVictoryBilanPopup(true);
    kit.Tick();
    EXPECT_EQ(journal, std::vector<std::string>{"PlayFX missionEndWin"});
    EXPECT_EQ(StateOf(VICTORY, 1), "Win");
    EXPECT_TRUE(Object(VICTORY + "/Popup/Header/Stamp_Win").IsActiveSelf());
}

TEST_F(ResultsGaugeTest, ATournamentHidesEveryMarkerAndPlaysNoStepSound) {
    OpenScreen({}, 600);
    // With no steps the markers keep their scene names and are hidden. Unlike a list of the wrong
    // length, an empty one raises no error.
    for (const char* marker : {"Reward1", "Reward2", "Reward3"}) EXPECT_FALSE(Marker(marker).IsActiveSelf());
    view->StartGauge(400, true);
    RunGauge();
    EXPECT_EQ(TextAt(SCORE), "400");
    EXPECT_EQ(CountOf("PlayFX rewardGain"), 0u);
    EXPECT_EQ(CountOf("OnEndAnimation"), 1u);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ResultsGaugeTest, AScoreBeepSoundsEveryFourthFrameItsPitchRisingWithTheGaugeUpToTwo) {
    OpenScreen({100, 200, 300}, 600);
    // The beep counter starts from zero here, so that the first beep falls on frame 4 whatever
    // frames ran while the screen opened.
    view->fxFramecounter = 0;
    // One and a half times the maximum: 900 / 600 + 1 would give a pitch of 2.5, so the run goes
    // through the cap of 2.
    view->StartGauge(900, true);
    std::vector<int> beepFrames;
    std::vector<float> pitches;
    int frame = 0;
    // The frame limit keeps a gauge that never ends from hanging the test; the assertion after the
    // loop then reports it.
    while (view->lerpActive && frame < 3600) {
        journal.clear();
        kit.Tick();
        ++frame;
        const std::vector<std::string> pitched = Only("AdjustPitch scoreBip ");
        if (pitched.empty()) continue;
        beepFrames.push_back(frame);
        pitches.push_back(std::stof(pitched.front().substr(std::string("AdjustPitch scoreBip ").size())));
        // The pitch is set before the beep plays.
        EXPECT_LT(std::find(journal.begin(), journal.end(), pitched.front()),
                  std::find(journal.begin(), journal.end(), "PlayFX scoreBip"));
        // The pitch follows the value shown: min(value / maximum + 1, 2).
        EXPECT_NEAR(pitches.back(), std::min(std::stof(TextAt(SCORE)) / 600.0f + 1.0f, 2.0f), 1e-4f);
    }
    ASSERT_FALSE(view->lerpActive);
    ASSERT_GE(beepFrames.size(), 3u);
    for (std::size_t i = 0; i < beepFrames.size(); ++i) EXPECT_EQ(beepFrames[i], static_cast<int>(4 * (i + 1)));
    // Equal neighbours count as sorted, which the beeps past the maximum need, as they all stay at
    // 2.
    EXPECT_TRUE(std::is_sorted(pitches.begin(), pitches.end()));
    EXPECT_FLOAT_EQ(pitches.back(), 2.0f);
    // Past the maximum the slider stays full and the score counts on to its end.
    EXPECT_EQ(TextAt(SCORE), "900");
    EXPECT_FLOAT_EQ(Object(GAUGE_INDICATOR + "/Gauge").GetComponent<eng::Slider>()->GetValue(), 1.0f);
}

TEST_F(ResultsGaugeTest, TheGaugeSpeedsUpFivePercentAFrameUntilPastHalfThenWithTheSquareOfItsProgress) {
    OpenScreen({100, 200, 300}, 600);
    // A score far beyond the maximum keeps the gauge running through both phases, the speeding up
    // and the run past full.
    view->StartGauge(100000, true);
    const float dt = 1.0f / 60.0f;
    // 0.05 x 1.05^47 is still below 0.5; the 48th frame takes it past, and there it stays.
    kit.Frames(47, dt);
    EXPECT_LT(view->deltaSpeed, 0.5f);
    kit.Frames(1, dt);
    const float top = view->deltaSpeed;
    EXPECT_GT(top, 0.5f);
    // The bounds are close: 47 frames give about 0.495 and 48 give about 0.520, so one frame more
    // or less would be noticed.
    EXPECT_NEAR(top, 0.05f * std::pow(1.05f, 48.0f), 1e-4f);
    ASSERT_TRUE(kit.UpdateUntil(
        3600, [&] { return view->deltaLerp >= 1.0f; }, dt));
    EXPECT_FLOAT_EQ(view->deltaSpeed, top);
    // Past the maximum each frame goes on by the speed times the square of the progress.
    for (int frame = 0; frame < 3; ++frame) {
        // The step depends on the progress before the frame. Near a progress of 1 it is about 0.52
        // x 1 x 1/60, or 0.0087.
        const float before = view->deltaLerp;
        kit.Tick(dt);
        EXPECT_NEAR(view->deltaLerp - before, top * before * before * dt, 1e-5f);
    }
    EXPECT_FLOAT_EQ(view->deltaSpeed, top);
    EXPECT_TRUE(view->lerpActive);
}

TEST_F(ResultsGaugeTest, ATapOnTheOverlayMidGaugeFiresEveryReachedStepAtOnceAndEndsOnTheNextFrame) {
    OpenScreen({100, 200, 300}, 600);
    kit.RunFor(0.5);
    view->StartGauge(250, true);
    kit.Frames(3);
    ASSERT_TRUE(view->lerpActive);
    // No step has been passed yet, so both rewards counted below come from the tap.
    ASSERT_LT(std::stoi(TextAt(SCORE)), 100);
    journal.clear();
    ASSERT_TRUE(Tap(VICTORY + "/Overlay"));
    // The tap's frame: the steps fire together; the next frame shows the score and ends the gauge.
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(CountOf("OnStopGaugeAnimation"), 1u);
    EXPECT_EQ(CountOf("PlayFX rewardGain"), 2u);
    kit.Tick();
    EXPECT_FALSE(view->lerpActive);
    EXPECT_EQ(TextAt(SCORE), "250");
    // Still two: the closing frame must not fire again the steps the tap has already fired.
    EXPECT_EQ(CountOf("PlayFX rewardGain"), 2u);
    kit.RunFor(1.0);
    EXPECT_EQ(CountOf("OnEndAnimation"), 1u);
    EXPECT_EQ(StateOf(GAUGE_INDICATOR + "/300", 1), "OFF");
}

TEST_F(ResultsGaugeTest, ATapBeforeThisScreensGaugeOnlyAsksForTheRowsEvenAfterAnEarlierScreen) {
    // An earlier screen whose score passed every step.
    OpenScreen({100, 200, 300}, 600);
    // A score of 500 passes every step and leaves a finished gauge behind, the state that the next
    // opening has to reset.
    view->StartGauge(500, true);
    RunGauge();
    // The next screen, not yet started: a tap completes the rows and nothing else.
    OpenScreen({100, 200, 300}, 600, false);
    kit.RunFor(0.5);
    // Opening a lost screen records its own music fade and fail sound; they are cleared so that
    // the journal holds the tap's effect alone.
    journal.clear();
    ASSERT_TRUE(Tap(VICTORY + "/Overlay"));
    kit.RunFor(0.5);
    EXPECT_EQ(journal, std::vector<std::string>{"OnStopGaugeAnimation"});
    EXPECT_EQ(view->deltaLerp, 0.0f);
    EXPECT_FALSE(view->lerpActive);
    EXPECT_EQ(TextAt(SCORE), "0");
    for (const char* step : {"100", "200", "300"}) EXPECT_EQ(StateOf(GAUGE_INDICATOR + "/" + step, 1), "OFF");
}

TEST_F(ResultsGaugeTest, AGaugeWithoutAPositiveMaximumShowsNoMarkerAndEndsAtOnce) {
    // Marker positions and the slider are shares of the maximum, which neither zero nor a negative
    // number can give, so both take the same path.
    for (int max : {0, -5}) {
        SCOPED_TRACE(max);
        journal.clear();
        OpenScreen({100, 200, 300}, max);
        for (const char* marker : {"Reward1", "Reward2", "Reward3"}) EXPECT_FALSE(Marker(marker).IsActiveSelf());
        view->StartGauge(150, true);
        // No frame has run since the start: the call itself shows the score and raises the end.
        EXPECT_FALSE(view->lerpActive);
        EXPECT_EQ(TextAt(SCORE), "150");
        EXPECT_EQ(CountOf("OnEndAnimation"), 1u);
        ASSERT_TRUE(Tap(VICTORY + "/Overlay"));
        kit.RunFor(0.5);
        // The tap comes after the gauge has ended and must not raise the end again. No reward
        // sounds either, although 150 is above the first threshold.
        EXPECT_EQ(CountOf("OnEndAnimation"), 1u);
        EXPECT_EQ(CountOf("PlayFX rewardGain"), 0u);
        EXPECT_TRUE(Errors().empty());
    }
}

}  // namespace
}  // namespace results_screen_test
