/*
 * Drives the animation and toggle helper components against a live test engine, where frames
 * advance only when a test asks for them. Each test builds its scene objects, links them to a
 * helper through its public fields, calls the helper or moves the linked objects, ticks, and then
 * reads the animators, emitters, texts or positions. Order matters throughout: links are made
 * before the first tick, and animator states are read only after a tick has carried the triggers
 * through. Two classes besides the main helper get a test of their own: the state marker that
 * announces the end of a feedback state, and the toggle mirror.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/AnimationHelpers.h"
#include "core/ui/AnimatorStateMachine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/runtime/Console.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/kit/EngineServices.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "mission_screens/Particle2DEmitter.h"
#include "tests/kit/ShellFixture.h"

namespace {

using Assets::Scripts::IntegrationHelpers::AnimationHelpers;

// Notes each start with its duration.
class RecordingEmitter : public jyr::views::Particle2DEmitter {
public:
    // Kept as a list rather than a single value so that a second start in the same case shows up
    // as an extra entry.
    std::vector<float> started;
    void StartEmitting(float duration) override { started.push_back(duration); }
};

class AnimationHelpersTest : public testing_support::ShellFixture {
protected:
    // The helper sits on an object of its own, and the fixture only borrows the pointer; the scene
    // keeps the component.
    void SetUp() override { helpers = &eng::CreateObject("Helpers").AddComponent<AnimationHelpers>(); }
    AnimationHelpers* helpers = nullptr;
};

TEST_F(AnimationHelpersTest, ParameterSettersSkipAnimatorsWithoutTheParameter) {
    eng::Animator& popup = AnimatorOn(eng::CreateObject("Popup"), "Animations/ShowHide");
    eng::Animator& badge = AnimatorOn(eng::CreateObject("Badge"), "Animations/Badge");
    // The null entry makes every setter below walk past a link that is not there.
    helpers->LinkedAnimators = {&popup, &badge, nullptr};
    kit.Tick();
    // Cleared after the first tick so that only lines logged from here on, by the setters or the
    // next tick, can fail the emptiness check.
    kit.Console().Clear();

    helpers->SetTriggerParameterForLinkedAnimators("Show");
    helpers->SetBoolParameterForLinkedAnimatorsToTrue("Show");  // a trigger, not a flag
    // The name exists on the badge but as a trigger. If the setter matched by name alone it would
    // touch the wrong kind of parameter; the badge staying in Idle and the silent console show
    // that it does not.
    helpers->SetIntParamForLinkedAnimatorsTo_2("ValueChanged");
    kit.Tick();
    EXPECT_EQ(StateOf(popup), "Shown");
    EXPECT_EQ(StateOf(badge), "Idle");
    EXPECT_TRUE(kit.Console().Lines().empty());
    // A parameter is found by name and type together: the same name answers true for Trigger and
    // false for Int.
    EXPECT_TRUE(AnimationHelpers::AnimatorParamExists(&badge, "ValueChanged", eng::AnimatorControllerParameterType::Trigger));
    EXPECT_FALSE(AnimationHelpers::AnimatorParamExists(&badge, "ValueChanged", eng::AnimatorControllerParameterType::Int));
}

TEST_F(AnimationHelpersTest, EmitterTextsPickTheEmitterAndItsDuration) {
    std::vector<RecordingEmitter*> emitters;
    for (int i = 0; i < 3; ++i) {
        emitters.push_back(&eng::CreateObject("Emitter" + std::to_string(i)).AddComponent<RecordingEmitter>());
        helpers->linkedParticle2dEmitters.push_back(emitters.back());
    }
    struct Case {
        std::string text;
        int emitter;  // -1: none starts
        float duration;
    };
    // With a semicolon, the first number picks the emitter and the second is its duration: "2;1.5"
    // starts emitter 2 for 1.5. Without one, "5" neither picks an emitter nor sets a duration, so
    // emitter 0 starts with 0. In "9;1" the index lies beyond the three emitters and none starts.
    // A duration of zero, as in "1;0", still counts as a start.
    for (const Case& c : {Case{"2;1.5", 2, 1.5f}, Case{"5", 0, 0.0f}, Case{"9;1", -1, 0.0f}, Case{"1;0", 1, 0.0f}}) {
        // The recordings must be emptied for each text, or starts of the previous case would be
        // compared with this one.
        for (auto* emitter : emitters) emitter->started.clear();
        helpers->StartEmitting(c.text);
        for (int i = 0; i < 3; ++i) {
            // All three emitters are compared, so a start on the wrong emitter fails as surely as
            // a missing one.
            const std::vector<float> expected = i == c.emitter ? std::vector<float>{c.duration} : std::vector<float>{};
            EXPECT_EQ(emitters[static_cast<std::size_t>(i)]->started, expected) << c.text << " emitter " << i;
        }
    }
    helpers->StopEmitting(7);  // outside the list: nothing
}

TEST_F(AnimationHelpersTest, FollowersMoveByTheFollowedObjectsMovementOnceFollowingIsOn) {
    eng::SceneObject& leader = eng::CreateObject("Leader");
    eng::SceneObject& follower = eng::CreateObject("Follower");
    eng::SceneObject& late = eng::CreateObject("Late");
    // The starting place is away from the origin, so moving by an offset gives a different result
    // from copying the leader's position.
    eng::RectTransform::Of(follower).SetPosition({10.0f, 10.0f, 0.0f});
    helpers->SceneObjectToFollow = &leader;
    helpers->SceneObjectsFollowing = {&follower};
    kit.Tick();

    eng::RectTransform::Of(leader).SetPosition({5.0f, 0.0f, 0.0f});
    kit.Tick();  // not following yet: only the previous position is refreshed
    helpers->StartFollowHorizontally();
    // The leader goes from the refreshed 5 to 8, so the follower moves by 3, from 10 to 13.
    // Measured from the leader's first position it would have landed on 18. The leader's y of 4 is
    // ignored because following is horizontal.
    eng::RectTransform::Of(leader).SetPosition({8.0f, 4.0f, 0.0f});
    kit.Tick();
    EXPECT_EQ(eng::RectTransform::Of(follower).GetPosition(), glm::vec3(13.0f, 10.0f, 0.0f));

    helpers->SceneObjectsFollowing.push_back(&late);  // no recorded start position
    // Zero stops and leaves the followers where they are; one also puts them back at their start,
    // here (10, 10). The late follower makes the list longer than the recorded starts, which the
    // return has to cope with.
    helpers->StopFollow(0);
    EXPECT_EQ(eng::RectTransform::Of(follower).GetPosition(), glm::vec3(13.0f, 10.0f, 0.0f));
    helpers->StopFollow(1);
    EXPECT_EQ(eng::RectTransform::Of(follower).GetPosition(), glm::vec3(10.0f, 10.0f, 0.0f));
}

TEST_F(AnimationHelpersTest, CanvasGroupsShowWithoutCatchingTouchesWhenAsked) {
    auto& group = eng::CreateObject("Group").AddComponent<eng::CanvasGroup>();
    helpers->LinkedCanvasGroups = {&group};
    // The argument decides only whether touches are blocked, independently of the alpha: a hidden
    // group can still block them, and a shown one can let them through.
    helpers->HideLinkedCanvasGroups(1);
    EXPECT_EQ(group.alpha, 0.0f);
    EXPECT_TRUE(group.blocksRaycasts);
    helpers->ShowLinkedCanvasGroups(0);
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_FALSE(group.blocksRaycasts);
}

TEST_F(AnimationHelpersTest, TheEndEventFiresOncePerExitFromItsState) {
    // The controller has to be written before AnimatorOn asks for it by path. Only the Feedback
    // state carries the behaviour, so going from Idle to Feedback must not raise the end event.
    kit.WriteAsset("Animations/Feedback.controller", R"(<controller>
  <parameter name="Play" type="trigger"/>
  <parameter name="Done" type="trigger"/>
  <layer name="Base Layer" default="Idle">
    <state name="Idle"><transition to="Feedback"><condition parameter="Play" mode="if"/></transition></state>
    <state name="Feedback">
      <behaviour type="FeedbackEndStateMachine"/>
      <transition to="Idle"><condition parameter="Done" mode="if"/></transition>
    </state>
  </layer>
</controller>)");
    eng::Animator& animator = AnimatorOn(eng::CreateObject("Card"), "Animations/Feedback");
    auto* marker = animator.GetBehaviour<jyr::utils::FeedbackEndStateMachine>();
    // A fatal check, because the marker is dereferenced from here on.
    ASSERT_NE(marker, nullptr);
    int ends = 0;
    kit.Tick();
    animator.SetTrigger("Play");
    kit.Tick();
    marker->OnAnimationEnd.Add(eng::HandlerKey::Explicit(this), [&] { ++ends; }).Release();  // added during the state
    animator.SetTrigger("Done");
    // One frame more than the single tick used to enter the state, so an event that repeated after
    // the exit would push the count past one.
    kit.Frames(2);
    EXPECT_EQ(ends, 1);
    animator.SetTrigger("Play");
    kit.Tick();
    animator.SetTrigger("Done");
    kit.Frames(2);
    EXPECT_EQ(ends, 2);
    // Resetting drops the handler, which holds a local counter by reference.
    marker->ResetEventOnAnimationEnd();
    EXPECT_TRUE(marker->OnAnimationEnd.IsEmpty());
}

TEST_F(AnimationHelpersTest, ToggleHelpersMirrorTheStartingValueOnTheFirstFrameAndEveryChange) {
    kit::AttachEngineServices(kit.Engine());
    kit.WriteAsset("Sounds/FX/On.clip", "length=1\n");
    eng::SceneObject& object = eng::CreateObject("Filter");
    auto& toggle = object.AddComponent<eng::Toggle>();
    // Set silently and before the helper exists, so the helper has to read the starting value
    // itself; no change event brings it.
    toggle.SetIsOnWithoutNotify(false);
    auto& label = eng::CreateObject("Label").AddComponent<eng::Text>();
    label.text = "Beach";
    auto& copy = eng::CreateObject("Copy").AddComponent<eng::Text>();
    eng::SceneObject& shownIfOn = eng::CreateObject("Check");
    auto& soundOff = eng::CreateObject("Off").AddComponent<eng::AudioSource>();
    // Without this the source could start by itself, and IsPlaying would no longer prove that the
    // helper played it.
    soundOff.SetPlayOnAwake(false);
    soundOff.SetClip(eng::AudioClip::Load("Sounds/FX/On"));
    auto& helper = object.AddComponent<Assets::Scripts::IntegrationHelpers::ToggleHelpers>();
    helper.toggleTextToCopy = &label;
    helper.TextsToFillWithToggleText = {&copy};
    helper.SceneObjectsToShowIfON = {&shownIfOn};
    helper.LinkedAnimator = &AnimatorOn(eng::CreateObject("Look"), "Animations/ShowHide");
    helper.AudioIfOFF = &soundOff;

    kit.Frames(2);
    EXPECT_EQ(copy.text, "Beach");
    EXPECT_FALSE(shownIfOn.IsActiveSelf());
    EXPECT_TRUE(soundOff.IsPlaying());
    EXPECT_EQ(StateOf(*helper.LinkedAnimator), "Hidden");

    // The copy is read only after both the new text and the toggle change, so this does not tell
    // which of the two refreshed it.
    helper.InitText("Mountain");
    toggle.SetIsOn(true);
    kit.Tick();
    EXPECT_EQ(copy.text, "Mountain");
    EXPECT_TRUE(shownIfOn.IsActiveSelf());
    EXPECT_EQ(StateOf(*helper.LinkedAnimator), "Shown");
}

}  // namespace
