/*
 * Plays small controllers written as XML strings frame by frame and checks which state the
 * animator is in, how far it has got and what it called or wrote on the way. The tests set
 * parameters, and the next tick takes the transition they allow. Recording behaviours write
 * entries and exits to the journal, event receivers keep their own list of calls, and problems are
 * looked up on the kit's console. The later tests cover routines that wait on states, and
 * animators that are destroyed or hidden while they play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorStateWait.h"
#include "engine/object/Lifetime.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Instantiate.h"
#include "tests/kit/AnimTestKit.h"

namespace {

using animtest::AnimFixture;
using animtest::EventReceiver;
using animtest::TestFader;
using eng::Animator;
using Lines = std::vector<std::string>;

constexpr float DT = 0.1f;

// Show and Hide are triggers that lead from Idle to Show and back; Full and Count drive no
// transition and serve the parameter tests. Neither transition waits for its state's end, and a
// Show of 0.5 s gains 0.2 of normalized time per tick of DT.
constexpr const char* PANEL = R"(
<controller>
  <parameter name="Show" type="trigger"/>
  <parameter name="Hide" type="trigger"/>
  <parameter name="Full" type="bool"/>
  <parameter name="Count" type="int" default="4"/>
  <layer name="Base Layer" default="Idle">
    <state name="Idle"><transition to="Show"><condition parameter="Show" mode="if"/></transition></state>
    <state name="Show" length="0.5">
      <behaviour type="RecordingBehaviour"/>
      <transition to="Idle"><condition parameter="Hide" mode="if"/></transition>
    </state>
  </layer>
</controller>)";

class AnimatorTest : public AnimFixture {};

TEST_F(AnimatorTest, ATriggerMovesIdleToShowAndStatesAnswerToShortNameAndFullPath) {
    Animator& animator = MakeAnimator(PANEL);
    EXPECT_TRUE(animator.IsInitialized());
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));

    kit.Tick(DT);
    // A trigger is taken on the next tick, not at once. That tick enters Show at time 0 and does
    // not yet advance it; the one after adds 0.1 / 0.5 = 0.2.
    animator.SetTrigger("Show");
    kit.Tick(DT);
    const eng::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Show"));
    EXPECT_TRUE(info.IsName("Base Layer.Show"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_FALSE(info.IsName("Base Layer"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);

    kit.Tick(DT);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(1).IsValid());
    EXPECT_TRUE(kit.Console().Contains("there is no layer 1"));
}

TEST_F(AnimatorTest, ABehaviourHearsEachEntryAndEachExitOnce) {
    Animator& animator = MakeAnimator(PANEL);
    kit.Tick(DT);
    // Idle has no behaviour, so two passes leave exactly two entries and two exits of Show,
    // however many frames are spent in it.
    for (int pass = 0; pass < 2; ++pass) {
        animator.SetTrigger("Show");
        kit.Frames(3, DT);
        animator.SetTrigger("Hide");
        kit.Frames(3, DT);
    }
    EXPECT_EQ(Journal(), (Lines{"enter Base Layer.Show @0", "exit Base Layer.Show @0", "enter Base Layer.Show @0",
                                  "exit Base Layer.Show @0"}));
    EXPECT_NE(animator.GetBehaviour<animtest::RecordingBehaviour>(), nullptr);
    EXPECT_EQ(animator.GetBehaviour<animtest::OtherBehaviour>(), nullptr);
    EXPECT_EQ(animator.GetBehaviours<eng::StateMachineBehaviour>().size(), 1u);
}

TEST_F(AnimatorTest, UnknownBehaviourTypesAreReportedAndLeftOut) {
    Animator& animator = MakeAnimator(R"(
<controller><layer name="Base Layer"><state name="Idle">
  <behaviour type="NoSuchBehaviour"/><behaviour type="RecordingBehaviour"/>
</state></layer></controller>)");
    kit.Tick(DT);
    EXPECT_TRUE(kit.Console().Contains("'NoSuchBehaviour', which is no registered behaviour type"));
    EXPECT_EQ(Journal(), (Lines{"enter Base Layer.Idle @0"}));
    EXPECT_EQ(animator.GetBehaviours<eng::StateMachineBehaviour>().size(), 1u);
}

TEST_F(AnimatorTest, TimedEventsCallTheNamedMethodOnceWhenTheStatePassesTheirTime) {
    Animator& animator = MakeAnimator(R"(
<controller><layer name="Base Layer"><state name="Run" length="1" loop="true">
  <event time="0.4" method="TakeInt" int="7"/>
  <event time="0.6" method="TakeText" string="2;1.5"/>
  <event time="0.8" method="Nobody"/>
</state></layer></controller>)");
    EventReceiver& receiver = animator.Object().AddComponent<EventReceiver>();
    kit.Frames(2, 0.15f);  // 0.30
    EXPECT_TRUE(receiver.calls.empty());
    kit.Tick(0.15f);  // 0.45
    EXPECT_EQ(receiver.calls, (Lines{"TakeInt 7"}));
    kit.Frames(5, 0.15f);  // 1.20: the first play has passed its second event, the second play none yet
    EXPECT_EQ(receiver.calls, (Lines{"TakeInt 7", "TakeText 2;1.5"}));
    // Passing 1.4 and 1.6 and reaching 2.4 adds three calls; 'Nobody' has by then been passed
    // twice, at 0.8 and at 1.8.
    kit.Frames(8, 0.15f);  // 2.40
    EXPECT_EQ(receiver.calls, (Lines{"TakeInt 7", "TakeText 2;1.5", "TakeInt 7", "TakeText 2;1.5", "TakeInt 7"}));
    // The event without a receiver is reported once, not at every play.
    EXPECT_EQ(kit.Console().Texts(eng::ConsoleStream::Error).size(), 1u);
    EXPECT_TRUE(kit.Console().Contains("the event 'Nobody' of the state 'Base Layer.Run' finds no component"));
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesAScaledAnimatorButNotAnUnscaledOne) {
    Animator& scaled = MakeAnimator(PANEL, "Scaled");
    Animator& unscaled = MakeAnimator(PANEL, "Unscaled");
    unscaled.updateMode = eng::AnimatorUpdateMode::UnscaledTime;
    kit.Tick(DT);
    scaled.SetTrigger("Show");
    unscaled.SetTrigger("Show");
    kit.Tick(DT);
    // Both are at the start of Show when time stops. Three frames of 0.1 s bring the unscaled one
    // to 0.3 / 0.5 = 0.6, while the scaled one stays at 0 and keeps its Hide trigger pending.
    kit.Time().timeScale = 0.0f;
    scaled.SetTrigger("Hide");
    kit.Frames(3, DT);
    EXPECT_TRUE(scaled.GetCurrentAnimatorStateInfo(0).IsName("Show"));
    EXPECT_FLOAT_EQ(scaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_NEAR(unscaled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-5f);

    kit.Time().timeScale = 1.0f;
    kit.Tick(DT);  // the trigger set while frozen is taken now
    EXPECT_TRUE(scaled.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// Paths name children of the animator's object. The color curve gives no component and still finds
// the fader. The last two curves are meant to fail: one names a missing child, the other a
// component type the child does not have.
constexpr const char* FADE = R"(
<controller><layer name="Base Layer"><state name="Appear" length="2">
  <curve path="Fader" component="TestFader" property="alpha"><key time="0" value="0"/><key time="2" value="1"/></curve>
  <curve path="Fader" property="color" kind="color"><key time="0" value="0 0 0 1"/><key time="2" value="1 0.5 0 1"/></curve>
  <curve path="Badge" property="active"><key time="0" value="0"/><key time="1.5" value="1"/></curve>
  <curve path="Gone" property="alpha"><key time="0" value="0"/></curve>
  <curve path="Fader" component="TestTransform" property="alpha"><key time="0" value="0"/></curve>
</state></layer></controller>)";

TEST_F(AnimatorTest, CurvesWriteTheirPropertiesOverTheState) {
    eng::SceneObject& root = eng::CreateObject("Popup");
    TestFader& fader = root.CreateChild("Fader").AddComponent<TestFader>();
    eng::SceneObject& badge = root.CreateChild("Badge");
    Animator& animator = root.AddComponent<Animator>();
    // The children have to exist by now: paths are bound when the controller is set, which is why
    // both reports are there before the first tick.
    animator.SetController(animtest::ParseController(FADE));
    // The curves that cannot be bound are reported and the others still play.
    EXPECT_TRUE(kit.Console().Contains("names the child 'Gone', which is not there"));
    EXPECT_TRUE(kit.Console().Contains("finds no 'TestTransform' with a float property 'alpha' on 'Popup/Fader'"));

    EXPECT_FLOAT_EQ(fader.alpha, 1.0f);  // nothing is written before the first frame
    kit.Tick(DT);
    // The default state advances on the first tick, unlike one entered by a transition: 0.1 of 2 s
    // gives 0.05.
    EXPECT_NEAR(fader.alpha, 0.05f, 1e-5f);
    EXPECT_FALSE(badge.IsActiveSelf());
    // Ten ticks make 1.0 s. Alpha and red run from 0 to 1 and are at 0.5; green runs to 0.5 and is
    // at 0.25. The badge's flag is not blended: a straight line to its key at 1.5 s would be at
    // 0.67, yet it is still off.
    kit.Frames(9, DT);  // half the state's length
    EXPECT_NEAR(fader.alpha, 0.5f, 1e-5f);
    EXPECT_NEAR(fader.color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(fader.color.g, 0.25f, 1e-5f);
    EXPECT_FALSE(badge.IsActiveSelf());
    kit.Frames(10, DT);
    EXPECT_FLOAT_EQ(fader.alpha, 1.0f);
    EXPECT_TRUE(badge.IsActiveSelf());
    kit.Frames(5, DT);  // past the end of a state that does not loop: held at the end
    EXPECT_FLOAT_EQ(fader.alpha, 1.0f);
}

TEST_F(AnimatorTest, AnAnimatorWithoutAControllerSaysSoOnceAndFilesAreLoadedByPath) {
    eng::SceneObject& bare = eng::CreateObject("Bare");
    Animator& none = bare.AddComponent<Animator>();
    kit.Frames(3, DT);
    EXPECT_FALSE(none.IsInitialized());
    EXPECT_EQ(kit.Console().Texts(eng::ConsoleStream::Error),
              (Lines{"Animator on 'Bare' has no controller: it plays nothing, and nothing that waits for one of its "
                       "states can end"}));
    none.SetTrigger("Show");  // quietly ignored: it plays nothing
    // The wait is done at once but not reached, so a routine would resume and could tell the two
    // outcomes apart.
    const auto wait = none.WaitForExit("Show");
    EXPECT_TRUE(wait->IsDone()) << "nothing may wait on an animator that plays nothing";
    EXPECT_FALSE(wait->Reached());

    kit.WriteAsset("Animations/Panel.controller", PANEL);
    kit.WriteAsset("Prefabs/Panel.template", R"(<template><object name="Panel">
  <component type="Animator"><field name="controller">Animations/Panel</field></component>
</object></template>)");
    eng::SceneObject* panel = eng::Instantiate("Prefabs/Panel");
    ASSERT_NE(panel, nullptr);
    Animator* loaded = panel->GetComponent<Animator>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsInitialized());
    loaded->SetTrigger("Show");
    kit.Tick(DT);
    EXPECT_TRUE(loaded->GetCurrentAnimatorStateInfo(0).IsName("Show"));

    kit.Console().Clear();
    eng::SceneObject& broken = eng::CreateObject("Broken");
    Animator& missing = broken.AddComponent<Animator>();
    // The path is set after AddComponent, so the animator is turned off and on to make it load the
    // controller from there.
    missing.controllerPath = "Animations/Missing";
    missing.SetEnabled(false);
    missing.SetEnabled(true);
    EXPECT_TRUE(kit.Console().Contains("Animator on 'Broken': the controller 'Animations/Missing' cannot be loaded"));
    kit.Frames(2, DT);
    EXPECT_FALSE(kit.Console().Contains("has no controller"));  // one report is enough
}

TEST_F(AnimatorTest, DisablingStopsItAndEnablingStartsOverFromTheDefaults) {
    Animator& animator = MakeAnimator(PANEL);
    auto* behaviour = animator.GetBehaviour<animtest::RecordingBehaviour>();
    kit.Tick(DT);
    animator.SetBool("Full", true);
    animator.SetInteger("Count", 9);
    animator.SetTrigger("Show");
    kit.Tick(DT);

    // Disabling drops the playing state: there is no valid state info until it is enabled again,
    // and the values set above are lost. Enabling starts in Idle at once, without a tick, with
    // Count back from 9 to 4.
    animator.SetEnabled(false);
    EXPECT_FALSE(animator.IsInitialized());
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).IsValid());
    kit.Tick(DT);
    animator.SetEnabled(true);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(animator.GetBool("Full"));
    EXPECT_EQ(animator.GetInteger("Count"), 4);
    // Behaviours are kept, so their subscribers keep listening.
    EXPECT_EQ(animator.GetBehaviour<animtest::RecordingBehaviour>(), behaviour);
}

TEST_F(AnimatorTest, BehavioursAreFoundOnAnAnimatorThatHasNotPlayedYet) {
    kit.WriteAsset("Animations/Panel.controller", PANEL);
    eng::SceneObject& hidden = eng::CreateObject("Hidden");
    hidden.SetActive(false);
    Animator& animator = hidden.AddComponent<Animator>();
    animator.controllerPath = "Animations/Panel";
    EXPECT_FALSE(animator.IsInitialized());
    // Asking for a behaviour loads the controller from its path although the object is inactive,
    // so callers can subscribe before the panel is first shown.
    EXPECT_NE(animator.GetBehaviour<animtest::RecordingBehaviour>(), nullptr);
}

TEST_F(AnimatorTest, ParametersOfUnknownNamesOrKindsWarnAndChangeNothing) {
    Animator& animator = MakeAnimator(PANEL);
    animator.SetBool("Show", true);
    animator.SetTrigger("Shwo");
    EXPECT_TRUE(kit.Console().Contains("SetBool names 'Show', which is a trigger parameter, not a bool one"));
    EXPECT_TRUE(kit.Console().Contains("SetTrigger names 'Shwo', which is no parameter of 'test.controller'"));
    EXPECT_EQ(animator.GetInteger("Full"), 0);
    ASSERT_EQ(animator.Parameters().size(), 4u);
    // Parameters keep the order of the controller text, so index 2 is Full, and the rejected calls
    // added none to the four.
    EXPECT_EQ(animator.Parameters()[2].type, eng::AnimatorControllerParameterType::Bool);

    kit.Tick(DT);
    animator.SetTrigger("Show");
    animator.ResetTrigger("Show");
    kit.Tick(DT);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

// A component whose routine waits on an animator.
struct Waiter : eng::Component {
    bool done = false;
    bool reached = false;
    // The shared pointer is taken by value, so the routine keeps the wait alive and can still ask
    // it for the outcome after resuming, even when the animator is gone.
    eng::Routine Wait(std::shared_ptr<eng::AnimatorStateWait> wait) {
        co_await eng::WaitFor(wait);
        done = true;
        reached = wait->Reached();
    }
};

TEST_F(AnimatorTest, RoutinesWaitForAStateExitAndTheWaitEndsWhenTheAnimatorGoes) {
    Animator& animator = MakeAnimator(PANEL);
    Waiter& waiter = eng::CreateObject("Waiter").AddComponent<Waiter>();
    // The exit wait starts while Idle is playing; it does not end until Show has been entered and
    // left again.
    waiter.StartCoroutine(waiter.Wait(animator.WaitForExit("Show")));
    kit.Tick(DT);
    animator.SetTrigger("Show");
    kit.Frames(3, DT);
    EXPECT_FALSE(waiter.done);
    animator.SetTrigger("Hide");
    ASSERT_TRUE(kit.UpdateUntil(3, [&] { return waiter.done; }, DT));
    EXPECT_TRUE(waiter.reached);

    Waiter& second = eng::CreateObject("Second").AddComponent<Waiter>();
    second.StartCoroutine(second.Wait(animator.WaitForEnter("Show")));
    // Destroying the animator ends the pending wait without its state being reached. Otherwise the
    // second routine would never resume.
    eng::DestroyImmediate(animator.Object());
    ASSERT_TRUE(kit.UpdateUntil(3, [&] { return second.done; }, DT));
    EXPECT_FALSE(second.reached);
}

TEST_F(AnimatorTest, WaitsOnStatesThatDoNotExistEndAtOnce) {
    Animator& animator = MakeAnimator(PANEL);
    EXPECT_TRUE(animator.WaitForEnter("Shown")->IsDone());
    EXPECT_TRUE(kit.Console().Contains("'Shown' is no state of the layer 'Base Layer'"));
    EXPECT_TRUE(animator.WaitForEnter("Show", 3)->IsDone());
    // An existing state that is not playing leaves the wait open, here named by its full path; the
    // unknown name and the missing layer 3 above end at once.
    EXPECT_FALSE(animator.WaitForEnter("Base Layer.Show")->IsDone());
}

// Destroys the animator's object from inside its own exit notification.
struct Destroyer : eng::StateMachineBehaviour {
    // After this call the animator reference must not be used, neither here nor by the code that
    // sent the notification.
    void OnStateExit(Animator& animator, const eng::AnimatorStateInfo&, int) override {
        eng::DestroyImmediate(animator.Object());
    }
};

TEST_F(AnimatorTest, ABehaviourMayDestroyItsAnimatorWhileItIsNotified) {
    eng::StateBehaviourRegistry::Register<Destroyer>("Destroyer");
    // A lists Destroyer before the recorder: leaving A destroys the object first, so the
    // recorder's exit and B's entry never come.
    Animator& animator = MakeAnimator(R"(
<controller><parameter name="Go" type="trigger"/><layer name="L">
  <state name="A"><behaviour type="Destroyer"/><behaviour type="RecordingBehaviour"/>
    <transition to="B"><condition parameter="Go" mode="if"/></transition></state>
  <state name="B"><behaviour type="RecordingBehaviour"/></state>
</layer></controller>)");
    // The animator reference dangles after the second tick, so the test looks at this handle,
    // which turns null with its object.
    eng::Ref<eng::SceneObject> object(&animator.Object());
    kit.Tick(DT);
    animator.SetTrigger("Go");
    kit.Tick(DT);
    EXPECT_FALSE(object);
    // The step ended with the animator: no later behaviour heard anything.
    EXPECT_EQ(Journal(), (Lines{"enter L.A @0"}));
    kit.Frames(2, DT);
}

// Destroys its own object when an event calls it.
struct SelfDestruct : eng::Component {
    void Go() { eng::DestroyImmediate(Object()); }
};

TEST_F(AnimatorTest, CurvesAndEventsMayDeactivateOrDestroyTheirOwnAnimator) {
    eng::AnimationEventMethods::Register("Go", &SelfDestruct::Go);
    Animator& hiding = MakeAnimator(R"(
<controller><layer name="L"><state name="S" length="1">
  <curve property="active"><key time="0" value="1"/><key time="0.3" value="0"/></curve>
  <behaviour type="RecordingBehaviour"/>
</state></layer></controller>)", "Hiding");
    // Both events are due at 0.2 s and Go is written first, so the object is destroyed before Ping
    // gets its turn.
    Animator& doomed = MakeAnimator(R"(
<controller><layer name="L"><state name="S" length="1">
  <event time="0.2" method="Go"/><event time="0.2" method="Ping"/>
</state></layer></controller>)", "Doomed");
    doomed.Object().AddComponent<SelfDestruct>();
    animtest::EventReceiver& receiver = doomed.Object().AddComponent<animtest::EventReceiver>();
    eng::Ref<animtest::EventReceiver> receiverHandle(&receiver);
    kit.Frames(4, DT);
    EXPECT_FALSE(hiding.Object().IsActiveSelf());
    EXPECT_FALSE(hiding.IsInitialized());
    EXPECT_FALSE(receiverHandle);  // gone before the second event of that frame
    kit.Frames(2, DT);
    // Doomed has no recorder, so the one entry is Hiding's; being deactivated records no exit.
    EXPECT_EQ(Journal(), (Lines{"enter L.S @0"}));
}

}  // namespace
