/*
 * Drives the state machine runner by hand, with fixed time steps, and checks the order of what it
 * reports. A test starts the runner on a parsed controller, sets parameters, steps, and then reads
 * either the runner's own state or the journal of the recorder, which is the listener passed to
 * each step. Runner and recorder live in the fixture and keep their state between steps, so tests
 * clear the journal when only the next step matters. The runner enters its default state at the
 * first step, not at the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/StateMachineRunner.h"
#include "tests/kit/AnimTestKit.h"

namespace {

using animtest::ParseController;
using eng::StateMachineRunner;
using Journal = std::vector<std::string>;

// Writes what the runner tells into a journal; samples are left out unless
// asked for, to keep the journals short.
class Recorder : public eng::StateMachineListener {
public:
    // Keeps a reference to the runner for looking up state names, so the runner must outlive the
    // recorder.
    explicit Recorder(const StateMachineRunner& runner) : runner(runner) {}
    Journal journal;
    bool recordSamples = false;
    std::string stopOn;  // an entry after which the listener reports a stop

    // The result of a callback tells the runner whether to go on: true continues the step, false
    // ends it.
    bool OnStateEnter(std::size_t layer, std::size_t state) override { return Note("enter " + Name(layer, state)); }
    bool OnStateExit(std::size_t layer, std::size_t state) override { return Note("exit " + Name(layer, state)); }
    bool OnEvent(std::size_t, std::size_t, const eng::AnimationEvent& event) override {
        return Note("event " + event.method);
    }
    bool OnSample(std::size_t layer, std::size_t state, float time) override {
        // A skipped sample still returns true, or leaving samples out would stop the runner.
        if (!recordSamples) return true;
        // std::to_string writes six decimals, and the first four characters keep two of them: 0.1
        // becomes "0.10". This holds for times below 10; from there on a decimal is lost.
        return Note("sample " + Name(layer, state) + " " + std::to_string(time).substr(0, 4));
    }

private:
    std::string Name(std::size_t layer, std::size_t state) const {
        return runner.Controller()->layers[layer].states[state].fullPath;
    }
    bool Note(std::string entry) {
        // The entry is written before the comparison, so the one that causes the stop is itself in
        // the journal.
        journal.push_back(entry);
        return entry != stopOn;
    }
    const StateMachineRunner& runner;
};

class RunnerTest : public ::testing::Test {
protected:
    void Start(const char* xml) {
        controller = ParseController(xml);
        // A fatal check leaves only this helper, not the test that called it, but it does keep a
        // null controller from reaching the runner.
        ASSERT_NE(controller, nullptr);
        runner.Start(controller);
    }
    void Step(float dt, int times = 1) {
        for (int i = 0; i < times; ++i) runner.Step(dt, recorder);
    }
    // The name must be declared in the controller. The lookup's -1 for an unknown name would turn
    // into a huge index in this cast.
    std::size_t Parameter(const char* name) const { return static_cast<std::size_t>(controller->FindParameter(name)); }
    const std::string& Current(std::size_t layer = 0) const {
        return controller->layers[layer].states[runner.CurrentState(layer)].name;
    }

    std::shared_ptr<const eng::AnimatorController> controller;
    StateMachineRunner runner;
    // Declared after the runner it refers to, so it is built later and destroyed earlier.
    Recorder recorder{runner};
};

// State indices are Idle 0, Show 1, Shown 2, Hide 3. Idle and Shown wait for a trigger, while Show
// and Hide leave by themselves at the end of one play.
constexpr const char* SHOW_HIDE = R"(
<controller>
  <parameter name="Show" type="trigger"/>
  <parameter name="Hide" type="trigger"/>
  <layer name="Base Layer" default="Idle">
    <state name="Idle"><transition to="Show"><condition parameter="Show" mode="if"/></transition></state>
    <state name="Show" length="0.5">
      <event time="0" method="Start"/>
      <transition to="Shown" exitTime="1"/>
    </state>
    <state name="Shown"><transition to="Hide"><condition parameter="Hide" mode="if"/></transition></state>
    <state name="Hide"><transition to="Idle" exitTime="1"/></state>
  </layer>
</controller>)";

TEST_F(RunnerTest, TheDefaultStateIsEnteredAtTheFirstStepAndTriggersAreConsumedByTheirTransition) {
    Start(SHOW_HIDE);
    recorder.recordSamples = true;
    // The first step enters the state, samples it at 0, and then still advances by the full step,
    // which gives the second sample at 0.10.
    Step(0.1f);
    EXPECT_EQ(recorder.journal, (Journal{"enter Base Layer.Idle", "sample Base Layer.Idle 0.00",
                                         "sample Base Layer.Idle 0.10"}));

    recorder.journal.clear();
    runner.Parameters().SetFlag(Parameter("Show"), true);
    // The old state's clock moves on first, hence its sample at 0.20, and transitions are tested
    // after that. The new state is only sampled at 0: it gets no share of this step's time.
    Step(0.1f);
    // Exit before enter; the new state's events at 0 and its curves at 0 come with its entry.
    EXPECT_EQ(recorder.journal,
              (Journal{"sample Base Layer.Idle 0.20", "exit Base Layer.Idle", "enter Base Layer.Show", "event Start",
                       "sample Base Layer.Show 0.00"}));
    EXPECT_FALSE(runner.Parameters().GetFlag(Parameter("Show")));
    // The arguments are layer and state index: Show was entered once and Idle was left once.
    EXPECT_EQ(runner.EntryCount(0, 1), 1u);
    EXPECT_EQ(runner.ExitCount(0, 0), 1u);
}

TEST_F(RunnerTest, ATriggerThatNoTransitionTestsStaysSetUntilConsumedOrReset) {
    Start(SHOW_HIDE);
    runner.Parameters().SetFlag(Parameter("Hide"), true);  // only "Shown" tests it
    Step(0.1f, 5);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_TRUE(runner.Parameters().GetFlag(Parameter("Hide")));

    runner.Parameters().SetFlag(Parameter("Show"), true);
    Step(0.1f);        // Idle -> Show
    // Show lasts 0.5 and was entered at time 0, so two steps of 0.25 reach exactly one play, its
    // exit time.
    Step(0.25f, 2);    // Show reaches its end: -> Shown
    EXPECT_EQ(Current(), "Shown");
    Step(0.1f);        // the old Hide trigger is still set and is used now
    EXPECT_EQ(Current(), "Hide");
    EXPECT_FALSE(runner.Parameters().GetFlag(Parameter("Hide")));
}

TEST_F(RunnerTest, ExitTimesOfOneOrMoreHoldFromThenOnAndLowerOnesAtThatPointOfEachPlay) {
    Start(R"(
<controller>
  <parameter name="Go" type="bool"/>
  <layer name="L" default="Loop">
    <state name="Loop" loop="true" length="1">
      <transition to="Done" exitTime="0.5"><condition parameter="Go" mode="if"/></transition>
    </state>
    <state name="Done" length="1"><transition to="Loop" exitTime="2"/></state>
  </layer>
</controller>)");
    // An exit time below 1 counts only in the step that passes it. Here 0.5 goes by while Go is
    // false, and that chance is lost.
    Step(0.1f, 7);  // past 0.5 of the first play without the condition
    EXPECT_EQ(Current(), "Loop");
    runner.Parameters().SetFlag(Parameter("Go"), true);
    Step(0.1f, 7);  // 1.4: the second play's 0.5 is still ahead
    EXPECT_EQ(Current(), "Loop");
    EXPECT_NEAR(runner.NormalizedTime(0), 1.4, 1e-6);
    // From 1.4 to 1.6 the clock passes 1.5, the halfway point of the second play, now with Go set.
    Step(0.2f);
    EXPECT_EQ(Current(), "Done");

    runner.Parameters().SetFlag(Parameter("Go"), false);
    // Three steps of 0.5 make 1.5 plays, still short of the exit time of 2.
    Step(0.5f, 3);
    EXPECT_EQ(Current(), "Done");
    Step(0.6f);  // 2.1 plays: an exit time above 1 holds once reached
    EXPECT_EQ(Current(), "Loop");
}

TEST_F(RunnerTest, AnyStateTransitionsComeFirstAndReenterOnlyWhenAllowed) {
    Start(R"(
<controller>
  <parameter name="Reset" type="trigger"/>
  <parameter name="Again" type="trigger"/>
  <layer name="L" default="A">
    <state name="A"><transition to="B"><condition parameter="Reset" mode="if"/></transition></state>
    <state name="B"/>
    <state name="C"/>
    <anyState>
      <transition to="C"><condition parameter="Reset" mode="if"/></transition>
      <transition to="C" canTransitionToSelf="true"><condition parameter="Again" mode="if"/></transition>
    </anyState>
  </layer>
</controller>)");
    runner.Parameters().SetFlag(Parameter("Reset"), true);
    Step(0.1f);
    EXPECT_EQ(Current(), "C");  // the any-state transition wins over A's own

    // C is already the current state. The first any-state transition leads to C without allowing
    // reentry, so it is not taken, and a transition that is not taken does not consume its
    // trigger.
    runner.Parameters().SetFlag(Parameter("Reset"), true);
    recorder.journal.clear();
    Step(0.1f);
    EXPECT_TRUE(recorder.journal.empty());  // no way back into C for that one
    EXPECT_TRUE(runner.Parameters().GetFlag(Parameter("Reset")));

    runner.Parameters().SetFlag(Parameter("Again"), true);
    Step(0.1f);
    // Reentry is a full exit and enter of the same state. Reset is still set from before and does
    // not get in the way.
    EXPECT_EQ(recorder.journal, (Journal{"exit L.C", "enter L.C"}));
}

TEST_F(RunnerTest, ConditionsCompareIntsFloatsAndBools) {
    Start(R"(
<controller>
  <parameter name="N" type="int"/>
  <parameter name="W" type="float"/>
  <parameter name="B" type="bool" default="true"/>
  <layer name="L"><state name="S"/></layer>
</controller>)");
    using Mode = eng::AnimatorConditionMode;
    struct Case {
        const char* parameter;
        Mode mode;
        float threshold;
        bool expected;
    };
    runner.Parameters().SetInt(Parameter("N"), -3);
    runner.Parameters().SetFloat(Parameter("W"), 0.25f);
    // Greater and Less are strict: -3 is not greater than -3, and 0.25 is not less than 0.25. B is
    // never set in this test, so its true value comes from the default in the XML.
    const Case cases[] = {
        {"N", Mode::Greater, -4, true}, {"N", Mode::Greater, -3, false}, {"N", Mode::Less, -2, true},
        {"N", Mode::Equals, -3, true},  {"N", Mode::NotEqual, -3, false}, {"W", Mode::Greater, 0.2f, true},
        {"W", Mode::Less, 0.25f, false}, {"B", Mode::If, 0, true},         {"B", Mode::IfNot, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runner.Parameters().Holds(eng::AnimatorCondition{Parameter(c.parameter), c.mode, c.threshold}),
                  c.expected)
            << c.parameter << " mode " << static_cast<int>(c.mode) << " threshold " << c.threshold;
    }
}

TEST_F(RunnerTest, EventsFireOnceWhenPassedAndOncePerLoop) {
    Start(R"(
<controller>
  <layer name="L">
    <state name="Loop" loop="true" length="1">
      <event time="0" method="Top"/>
      <event time="0.4" method="Mid"/>
      <event time="0.9" method="End"/>
    </state>
  </layer>
</controller>)");
    // A step of no time still enters the state and fires the event at 0.
    Step(0.0f);
    EXPECT_EQ(recorder.journal, (Journal{"enter L.Loop", "event Top"}));
    recorder.journal.clear();
    Step(0.3f);
    EXPECT_TRUE(recorder.journal.empty());
    // The end of a step belongs to that step, while its start does not: the next step begins at
    // 0.4 and does not fire Mid again.
    Step(0.1f);  // reaches 0.4 exactly
    EXPECT_EQ(recorder.journal, (Journal{"event Mid"}));
    recorder.journal.clear();
    Step(0.7f);  // 0.4 -> 1.1: the end of this play, then the top of the next, in time order
    EXPECT_EQ(recorder.journal, (Journal{"event End", "event Top"}));
    recorder.journal.clear();
    // The clock goes from 1.1 to 6.1, passing each event five times, yet each is told once. The
    // order follows the play from 0.1 on, so Top comes last.
    Step(5.0f);  // several plays in one frame: each event once
    EXPECT_EQ(recorder.journal, (Journal{"event Mid", "event End", "event Top"}));
}

TEST_F(RunnerTest, AStopReportedByTheListenerEndsTheStepAtOnce) {
    Start(SHOW_HIDE);
    Step(0.1f);
    runner.Parameters().SetFlag(Parameter("Show"), true);
    recorder.journal.clear();
    recorder.stopOn = "exit Base Layer.Idle";
    // After the listener's stop the step may not go on to enter Show, so the exit is the only
    // entry.
    runner.Step(0.1f, recorder);
    EXPECT_EQ(recorder.journal, (Journal{"exit Base Layer.Idle"}));
}

TEST_F(RunnerTest, SpeedScalesTheStateClock) {
    Start(R"(<controller><layer name="L"><state name="S" length="2" speed="0.5"/></layer></controller>)");
    // One second at speed 0.5 advances the state by 0.5, a quarter of its length of 2.
    Step(1.0f);
    EXPECT_DOUBLE_EQ(runner.StateTime(0), 0.5);
    EXPECT_DOUBLE_EQ(runner.NormalizedTime(0), 0.25);
    // Seven more seconds add 3.5, for a state time of 4, or 2 plays. The normalized time is not
    // held at 1.
    Step(7.0f);  // past the end of a state that does not loop: the count goes on
    EXPECT_DOUBLE_EQ(runner.NormalizedTime(0), 2.0);
}

}  // namespace
