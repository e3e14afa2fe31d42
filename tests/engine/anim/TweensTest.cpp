/*
 * Runs tweens on real scene objects, frame by frame, and compares positions and scales with values
 * worked out by hand. Each tween has an owner component and a target object, and either one can
 * end it: by stopping, or by being destroyed. Starting a tween returns a handle that can be asked,
 * stopped or awaited, and that is false when the tween could not start. Tweens move only when the
 * kit runs a frame, so the number of frames times DT is the time that has passed. The set of
 * running tweens is shared by all owners, which the counts rely on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/object/Lifetime.h"
#include "engine/runtime/Waits.h"
#include "tests/kit/AnimTestKit.h"

namespace {

using animtest::AnimFixture;
using animtest::TestTransform;
using eng::Ease;
using eng::Tweens;

// The durations below are multiples of this step, so tweens end on a frame and the expected values
// stay simple fractions.
constexpr float DT = 0.1f;

// A tween's owner: any component.
struct Owner : eng::Component {
    bool done = false;
    // A routine that suspends until the tween's completion is done. The flag therefore shows that
    // the wait is over, not merely that the routine was started.
    eng::Routine Await(eng::TweenHandle handle) {
        co_await eng::WaitFor(Tweens::Completion(handle));
        done = true;
    }
};

class TweensTest : public AnimFixture {
protected:
    TestTransform& Card(const char* name, glm::vec3 position = glm::vec3(0.0f)) {
        TestTransform& transform = eng::CreateObject(name).AddComponent<TestTransform>();
        transform.position = position;
        return transform;
    }
    Owner& MakeOwner(const char* name) { return eng::CreateObject(name).AddComponent<Owner>(); }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    // The tolerance absorbs the rounding that builds up when a duration is reached by adding many
    // float steps.
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(TweensTest, AMoveByFollowsItsEaseAndCompletesOnce) {
    Owner& owner = MakeOwner("Owner");
    TestTransform& card = Card("Card", {10, 5, 0});
    int updates = 0;
    int completions = 0;
    // The options are, in order, the ease, a callback for each update and a callback for
    // completion. Later tests pass {} to leave out the update callback.
    const eng::TweenHandle handle = Tweens::MoveBy(owner, card.Object(), {100, 0, 0}, 1.0f,
                                                   {Ease::QuadOut, [&] { ++updates; }, [&] { ++completions; }});
    ASSERT_TRUE(handle);
    kit.Frames(5, DT);
    // Quadratic out at half time: 1 - (1 - 0.5)² = 0.75 of the way.
    ExpectNear(card.position, {85, 5, 0});
    EXPECT_EQ(updates, 5);
    EXPECT_TRUE(Tweens::IsRunning(handle));

    kit.Frames(5, DT);
    ExpectNear(card.position, {110, 5, 0});
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::IsRunning(handle));
    // Extra frames after the end show that a finished tween neither updates nor completes again.
    kit.Frames(3, DT);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 10);
}

TEST_F(TweensTest, ToFromAndByMoveAndScaleFromTheCurrentValue) {
    Owner& owner = MakeOwner("Owner");
    TestTransform& a = Card("A", {1, 1, 1});
    TestTransform& b = Card("B", {4, 4, 0});
    TestTransform& c = Card("C");
    c.localScale = {2, 2, 2};
    Tweens::MoveTo(owner, a.Object(), {3, 1, 1}, 0.4f, {Ease::QuadInOut});
    // Runs from the given value to the one the object has now, so B ends where it began, at (4, 4,
    // 0).
    Tweens::MoveFrom(owner, b.Object(), {0, 0, 0}, 0.4f);
    ExpectNear(b.position, {0, 0, 0});  // a "from" shows its start at once
    // MoveBy adds an offset, but ScaleBy multiplies per component: (2, 2, 2) by (0.5, 2, 1) ends
    // at (1, 4, 2).
    Tweens::ScaleBy(owner, c.Object(), {0.5f, 2, 1}, 0.4f);
    kit.Tick(DT);
    // In-out at a quarter: 2 × 0.25² = 0.125 of the way.
    ExpectNear(a.position, {1.25f, 1, 1});
    // With no options given the ease is linear: a quarter of the way from (0, 0, 0) to (4, 4, 0).
    ExpectNear(b.position, {1, 1, 0});
    kit.Frames(3, DT);
    ExpectNear(a.position, {3, 1, 1});
    ExpectNear(b.position, {4, 4, 0});
    ExpectNear(c.localScale, {1, 4, 2});

    Tweens::ScaleFrom(owner, c.Object(), {0, 0, 0}, 0.2f);
    Tweens::ScaleTo(owner, a.Object(), {3, 3, 3}, 0.0f);  // no duration: done at the first step
    kit.Tick(DT);
    // Half of 0.2 seconds has passed, so the scale is halfway from 0 to the (1, 4, 2) left by the
    // ScaleBy.
    ExpectNear(c.localScale, {0.5f, 2, 1});
    ExpectNear(a.localScale, {3, 3, 3});
}

TEST_F(TweensTest, APathIsFollowedInOrderAtAnEvenSpeed) {
    Owner& owner = MakeOwner("Owner");
    TestTransform& particle = Card("Particle", {50, 50, 0});
    std::vector<glm::vec3> seen;
    bool completed = false;
    // 30 then 40 units: 70 at 100 units a second is 0.7 s.
    Tweens::MoveAlongPath(owner, particle.Object(), {{0, 0, 0}, {30, 0, 0}, {30, 40, 0}}, eng::PathPace::Speed(100),
                          {Ease::Linear, [&] { seen.push_back(particle.position); }, [&] { completed = true; }});
    // The object jumps from (50, 50, 0) to the first point of the path when the tween is started,
    // before any frame runs.
    ExpectNear(particle.position, {0, 0, 0});
    kit.Frames(7, DT);
    ASSERT_EQ(seen.size(), 7u);
    // Each frame covers 10 units. The third ends exactly on the corner at 30, and the fourth is 10
    // units into the second segment.
    ExpectNear(seen[0], {10, 0, 0});
    ExpectNear(seen[2], {30, 0, 0});
    ExpectNear(seen[3], {30, 10, 0});
    ExpectNear(seen[6], {30, 40, 0});
    EXPECT_TRUE(completed);

    // In a given time instead, with an ease over the whole path.
    Tweens::MoveAlongPath(owner, particle.Object(), {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}}, eng::PathPace::Time(1.0f),
                          {Ease::QuadIn});
    // Half the time under QuadIn is 0.5² = 0.25 of the whole length. The ease applies to the path
    // as a whole, not to each segment.
    kit.Frames(5, DT);
    ExpectNear(particle.position, {0, 5, 0});  // 0.25 of 20 units
}

TEST_F(TweensTest, StoppingOneOwnersTweensLeavesAnothersRunning) {
    Owner& first = MakeOwner("First");
    Owner& second = MakeOwner("Second");
    TestTransform& a = Card("A");
    TestTransform& b = Card("B");
    bool firstCompleted = false;
    bool secondCompleted = false;
    Tweens::MoveBy(first, a.Object(), {10, 0, 0}, 0.5f, {Ease::Linear, {}, [&] { firstCompleted = true; }});
    Tweens::ScaleTo(first, b.Object(), {6, 6, 6}, 0.5f);
    // B now has two tweens from different owners, one on its scale and one on its position, so
    // stopping by owner must separate them on the same object.
    Tweens::MoveBy(second, b.Object(), {10, 0, 0}, 0.5f, {Ease::Linear, {}, [&] { secondCompleted = true; }});
    kit.Frames(2, DT);
    Tweens::StopAllOwnedBy(first);
    EXPECT_EQ(Tweens::RunningCount(), 1u);
    kit.Frames(3, DT);
    // Two of five frames had run: 0.4 of 10 units is 4, and the scale went 0.4 of the way from 1
    // to 6, which is 3. Nothing is put back or finished by a stop.
    ExpectNear(a.position, {4, 0, 0});  // stopped where it was
    ExpectNear(b.position, {10, 0, 0});
    ExpectNear(b.localScale, {3, 3, 3});
    EXPECT_FALSE(firstCompleted);
    EXPECT_TRUE(secondCompleted);
}

TEST_F(TweensTest, TweensStopPerObjectAndEndQuietlyWhenTheirObjectOrOwnerDies) {
    Owner& owner = MakeOwner("Owner");
    Owner& doomedOwner = MakeOwner("Doomed");
    TestTransform& a = Card("A");
    TestTransform& b = Card("B");
    TestTransform& c = Card("C");
    int completions = 0;
    const auto count = [&] { ++completions; };
    const eng::TweenHandle onA = Tweens::MoveBy(owner, a.Object(), {1, 0, 0}, 0.5f, {Ease::Linear, {}, count});
    const eng::TweenHandle onB = Tweens::MoveBy(owner, b.Object(), {1, 0, 0}, 0.5f, {Ease::Linear, {}, count});
    const eng::TweenHandle onC = Tweens::MoveBy(doomedOwner, c.Object(), {1, 0, 0}, 0.5f, {Ease::Linear, {}, count});
    const eng::TweenHandle stopped = Tweens::ScaleBy(owner, b.Object(), {2, 2, 2}, 0.5f, {Ease::Linear, {}, count});
    kit.Tick(DT);
    // Four ways to end a tween are used here: by target object, by handle, by destroying the
    // target, and by destroying the owner.
    Tweens::StopAll(a.Object());
    Tweens::Stop(stopped);
    eng::Destroy(b.Object());
    eng::DestroyImmediate(doomedOwner.Object());
    // Six frames are more than the 0.4 seconds that were left, so a tween that had survived would
    // have completed and been counted.
    kit.Frames(6, DT);
    EXPECT_FALSE(Tweens::IsRunning(onA));
    EXPECT_FALSE(Tweens::IsRunning(onB));
    EXPECT_FALSE(Tweens::IsRunning(onC));
    EXPECT_EQ(completions, 0);
    // The target of the dead owner's tween still exists and stays where the single frame left it,
    // at a fifth of the way.
    ExpectNear(c.position, {0.2f, 0, 0});
}

TEST_F(TweensTest, TimeScaleZeroFreezesTweensAndRoutinesCanWaitForOne) {
    Owner& owner = MakeOwner("Owner");
    TestTransform& card = Card("Card");
    const eng::TweenHandle handle = Tweens::MoveBy(owner, card.Object(), {10, 0, 0}, 0.3f);
    owner.StartCoroutine(owner.Await(handle));
    kit.Tick(DT);
    kit.Time().timeScale = 0.0f;
    kit.Frames(5, DT);
    // One frame of three was run before the freeze, and the five frozen frames add nothing to it.
    ExpectNear(card.position, {10.0f / 3.0f, 0, 0});
    EXPECT_FALSE(owner.done);
    kit.Time().timeScale = 1.0f;
    // The remaining 0.2 seconds need two frames. The limit of 4 leaves room for the routine to
    // resume.
    ASSERT_TRUE(kit.UpdateUntil(4, [&] { return owner.done; }, DT));
    ExpectNear(card.position, {10, 0, 0});
    // A wait on a tween that never started is over at once.
    EXPECT_TRUE(Tweens::Completion(eng::TweenHandle{})->IsDone());
}

TEST_F(TweensTest, TweensThatCannotStartAreReported) {
    Owner& owner = MakeOwner("Owner");
    eng::SceneObject& bare = eng::CreateObject("Bare");
    // The bare object has no component with a position to move, so the handle is false and the
    // console names the operation, the property and the object.
    EXPECT_FALSE(Tweens::MoveTo(owner, bare, {1, 0, 0}, 1.0f));
    EXPECT_TRUE(kit.Console().Contains("MoveTo finds no component with a vector property 'position' on 'Bare'"));
    TestTransform& card = Card("Card");
    EXPECT_FALSE(Tweens::MoveAlongPath(owner, card.Object(), {}, eng::PathPace::Speed(1)));
    // A speed of 0 would never reach the end of the path, so it is refused at the start.
    EXPECT_FALSE(Tweens::MoveAlongPath(owner, card.Object(), {{0, 0, 0}, {1, 0, 0}}, eng::PathPace::Speed(0)));
    EXPECT_TRUE(kit.Console().Contains("has no point"));
    EXPECT_TRUE(kit.Console().Contains("which is not above 0"));
    EXPECT_EQ(Tweens::RunningCount(), 0u);
}

TEST_F(TweensTest, ACompletionMayStartTheNextTweenWhichBeginsAFrameLater) {
    Owner& owner = MakeOwner("Owner");
    TestTransform& card = Card("Card");
    // The callback captures owner and card by reference. Both outlive it, since the frames are run
    // inside this test.
    Tweens::ScaleTo(owner, card.Object(), {2, 2, 2}, 0.2f, {Ease::QuadIn, {}, [&] {
                        Tweens::ScaleTo(owner, card.Object(), {1, 1, 1}, 0.2f, {Ease::QuadOut});
                    }});
    kit.Frames(2, DT);
    // The second tween was started during this frame but has not been stepped yet, so the scale is
    // still the first one's end value. The count of 1 below is the new tween; the finished one is
    // gone.
    ExpectNear(card.localScale, {2, 2, 2});
    EXPECT_EQ(Tweens::RunningCount(), 1u);
    kit.Tick(DT);
    ExpectNear(card.localScale, {1.25f, 1.25f, 1.25f});  // out at half: 0.75 of the way back
    kit.Tick(DT);
    ExpectNear(card.localScale, {1, 1, 1});
}

TEST_F(TweensTest, StoppingEverythingEndsEveryOwnersTweensEvenFromACallback) {
    Owner& first = MakeOwner("First");
    Owner& second = MakeOwner("Second");
    TestTransform& a = Card("A");
    TestTransform& b = Card("B");
    int completions = 0;
    const auto count = [&] { ++completions; };
    Tweens::MoveBy(first, a.Object(), {10, 0, 0}, 0.5f, {Ease::Linear, {}, count});
    Tweens::MoveBy(second, b.Object(), {10, 0, 0}, 0.5f, {Ease::Linear, {}, count});
    kit.Frames(2, DT);
    Tweens::StopEverything();
    EXPECT_EQ(Tweens::RunningCount(), 0u);
    kit.Frames(4, DT);
    // Both had run 0.2 of 0.5 seconds, so each stays at 4 of 10 units.
    ExpectNear(a.position, {4, 0, 0});
    ExpectNear(b.position, {4, 0, 0});
    EXPECT_EQ(completions, 0);

    // A completion that stops everything also ends the tweens after it in the same pass.
    Tweens::ScaleTo(first, a.Object(), {2, 2, 2}, 0.1f, {Ease::Linear, {}, [] { Tweens::StopEverything(); }});
    // Started after the tween whose completion stops everything, so it comes later in the same
    // pass. That order is what the test depends on.
    Tweens::MoveBy(second, b.Object(), {10, 0, 0}, 0.5f, {Ease::Linear, {}, count});
    kit.Tick(DT);
    EXPECT_EQ(Tweens::RunningCount(), 0u);
    ExpectNear(a.localScale, {2, 2, 2});
    ExpectNear(b.position, {4, 0, 0});  // stopped before its first step
    kit.Frames(4, DT);
    ExpectNear(b.position, {4, 0, 0});
    // Still 0 for the whole test: a tween that is stopped does not call its completion.
    EXPECT_EQ(completions, 0);
}

}  // namespace
