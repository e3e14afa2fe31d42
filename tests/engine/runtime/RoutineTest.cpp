/*
 * Drives routines started on a component frame by frame, and checks when their segments run, what
 * wakes them and what ends them. A test starts a routine through a Host, which runs it up to its
 * first wait inside the start call, and then advances time by hand with kit.Tick, kit.Frames or
 * kit.RunFor. The routine reports by writing to a journal, counter or flag owned by the test, so
 * the outcome can still be read after the routine or its object is gone. Expected results depend
 * on exact frame counts and step sizes, so changing either means working out the numbers again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/Waits.h"
#include "tests/kit/EngineFixture.h"

namespace {

using eng::Routine;
using eng::SceneObject;
using Journal = std::vector<std::string>;

struct Host : eng::Component {};

// Frame, step and clock values read where a routine resumes.
struct Resumed {
    std::uint64_t frame;
    double time;
};

// The base is constructed before the members, and the members in the order they are declared. So
// object must stay above host, which is added to it.
class RoutineTest : public kit::EngineFixture {
protected:
    SceneObject& object = eng::CreateObject("Host");
    Host& host = object.AddComponent<Host>();
    Journal journal;
};

// Both references are held across the wait, so the vector and the clock must outlive the routine.
// The clock is read on resuming, not at the start.
Routine WaitThenNote(double seconds, std::vector<Resumed>& resumed, const eng::Time& time) {
    co_await eng::WaitForSeconds(seconds);
    resumed.push_back({time.frameCount, time.time});
}

TEST_F(RoutineTest, FirstSegmentRunsInsideTheStartCall) {
    // The journal comes in as a parameter because a coroutine frame keeps its parameters but not a
    // lambda's captures. Those stay in the lambda object, which would then have to outlive the
    // routine.
    auto routine = [](Journal& journal) -> Routine {
        journal.push_back("first");
        co_await eng::WaitForNextFrame();
        journal.push_back("second");
    };
    eng::RoutineHandle handle = host.StartCoroutine(routine(journal));
    EXPECT_EQ(journal, (Journal{"first"}));
    EXPECT_TRUE(host.IsRoutineRunning(handle));
    kit.Tick();
    EXPECT_EQ(journal, (Journal{"first", "second"}));
    EXPECT_FALSE(host.IsRoutineRunning(handle));
}

TEST_F(RoutineTest, HalfSecondWaitResumesAfterHalfASecondOfScaledTime) {
    std::vector<Resumed> resumed;
    host.StartCoroutine(WaitThenNote(0.5, resumed, kit.Time()));
    // Four steps reach 0.4 seconds, just short of the deadline. The fifth reaches 0.5, hence frame
    // 5 below.
    kit.Frames(4, 0.1f);
    EXPECT_TRUE(resumed.empty());
    kit.Tick(0.1f);
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_EQ(resumed[0].frame, 5u);
}

TEST_F(RoutineTest, ScaledWaitNeverResumesAtTimeScaleZeroButRealtimeWaitDoes) {
    std::vector<Resumed> scaled;
    bool realtimeDone = false;
    auto realtime = [](bool& done) -> Routine {
        co_await eng::WaitForSecondsRealtime(0.5);
        done = true;
    };
    kit.Time().timeScale = 0.0f;
    host.StartCoroutine(WaitThenNote(0.5, scaled, kit.Time()));
    host.StartCoroutine(realtime(realtimeDone));
    // Ten real seconds pass while scaled time stands still, so the realtime wait of 0.5 ends and
    // the scaled one gets no nearer.
    kit.RunFor(10.0, 0.1f);
    EXPECT_TRUE(scaled.empty());
    EXPECT_TRUE(realtimeDone);
    kit.Time().timeScale = 2.0f;
    // At scale 2 a step of 0.125 counts as 0.25, so two frames make up the whole 0.5 the frozen
    // wait still had to run.
    kit.Frames(2, 0.125f);
    EXPECT_EQ(scaled.size(), 1u);
}

struct ZeroWaitCase {
    const char* name;
    double seconds;
};
class ZeroWaitTest : public RoutineTest, public ::testing::WithParamInterface<ZeroWaitCase> {};

// A wait with nothing to run down still gives up the current frame: it does not resume inside the
// start call, but in frame 1.
TEST_P(ZeroWaitTest, ResumesOnTheNextFrame) {
    std::vector<Resumed> resumed;
    host.StartCoroutine(WaitThenNote(GetParam().seconds, resumed, kit.Time()));
    EXPECT_TRUE(resumed.empty());
    kit.Tick();
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_EQ(resumed[0].frame, 1u);
}

// The case name becomes part of the test name, so it must be unique here and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ZeroWaitTest,
                         ::testing::Values(ZeroWaitCase{"Zero", 0.0}, ZeroWaitCase{"Negative", -1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, RoutinesDueTogetherResumeInStartOrder) {
    auto named = [](Journal& journal, std::string name, double seconds) -> Routine {
        co_await eng::WaitForSeconds(seconds);
        journal.push_back(name);
    };
    Host& second = eng::CreateObject("Other").AddComponent<Host>();
    // All three come due in the third frame, b's deadline first.
    host.StartCoroutine(named(journal, "a", 0.3));
    // Starting b between the other two, on another object and with an earlier deadline, tells
    // start order apart from deadline order and from grouping by owner.
    second.StartCoroutine(named(journal, "b", 0.25));
    host.StartCoroutine(named(journal, "c", 0.3));
    kit.Frames(3, 0.1f);
    EXPECT_EQ(journal, (Journal{"a", "b", "c"}));
}

TEST_F(RoutineTest, RoutineStopsWhenItsObjectIsDeactivatedOrDestroyed) {
    auto counting = [](int& count) -> Routine {
        while (true) {
            co_await eng::WaitForNextFrame();
            ++count;
        }
    };
    int deactivatedCount = 0;
    eng::RoutineHandle first = host.StartCoroutine(counting(deactivatedCount));
    kit.Frames(2);
    object.SetActive(false);
    EXPECT_FALSE(host.IsRoutineRunning(first));
    // Reactivating does not bring the routine back: deactivation ended it for good, so the count
    // stays at the 2 reached before.
    object.SetActive(true);
    kit.Frames(3);
    EXPECT_EQ(deactivatedCount, 2);

    int destroyedCount = 0;
    host.StartCoroutine(counting(destroyedCount));
    kit.Tick();
    eng::Destroy(object);  // the routine still runs in this frame, before the object goes
    kit.Frames(3);
    // One count comes from the Tick before Destroy and one from the frame in which the object
    // goes.
    EXPECT_EQ(destroyedCount, 2);
    EXPECT_EQ(kit.Engine().Routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutineStopsWhenAnAncestorIsDeactivatedAndAWaitUntilNeverFires) {
    SceneObject& parent = eng::CreateObject("Parent");
    Host& child = parent.CreateChild("Child").AddComponent<Host>();
    bool condition = false;
    bool resumed = false;
    auto waiting = [](bool& condition, bool& resumed) -> Routine {
        co_await eng::WaitUntil([&condition] { return condition; });
        resumed = true;
    };
    child.StartCoroutine(waiting(condition, resumed));
    kit.Frames(2);
    parent.SetActive(false);
    // The condition turns true only after the parent was deactivated, so a wait that had merely
    // been paused would fire in the frames below.
    condition = true;
    parent.SetActive(true);
    kit.Frames(2);
    EXPECT_FALSE(resumed);

    child.StartCoroutine(waiting(condition, resumed));
    EXPECT_FALSE(resumed);  // a true condition still waits for the next frame
    kit.Tick();
    EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, OwnerDestroyedMidWaitIsNeverResumed) {
    struct Flag {
        bool resumed = false;
    };
    auto flag = std::make_shared<Flag>();
    auto waiting = [](std::shared_ptr<Flag> flag) -> Routine {
        co_await eng::WaitForSeconds(1.0);
        flag->resumed = true;
    };
    host.StartCoroutine(waiting(flag));
    kit.RunFor(0.5);
    // This falls halfway through the one-second wait. The two seconds that follow run well past
    // the old deadline.
    eng::DestroyImmediate(object);
    kit.RunFor(2.0);
    EXPECT_FALSE(flag->resumed);
    // The coroutine frame, and the copy of the shared flag it held, are gone.
    EXPECT_EQ(flag.use_count(), 1);
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnObjectEndsAtItsNextSuspension) {
    auto selfDestroying = [](SceneObject& owner, Journal& journal) -> Routine {
        co_await eng::WaitForNextFrame();
        // The body is still executing when its owner goes, so it runs on to the next co_await and
        // ends there. From here on it must not touch owner; the journal belongs to the fixture and
        // stays valid.
        eng::DestroyImmediate(owner);
        journal.push_back("after destroy");
        co_await eng::WaitForNextFrame();
        journal.push_back("never");
    };
    host.StartCoroutine(selfDestroying(object, journal));
    kit.Frames(3);
    EXPECT_EQ(journal, (Journal{"after destroy"}));
    EXPECT_EQ(kit.Engine().Routines().Count(), 0u);
}

TEST_F(RoutineTest, StopOneAndStopAll) {
    auto forever = [](int& count) -> Routine {
        while (true) {
            // Counting comes before the wait, so starting alone gives 1. The first routine is
            // stopped there, while the others gain one more from the single Tick before
            // StopAllCoroutines.
            ++count;
            co_await eng::WaitForNextFrame();
        }
    };
    int a = 0, b = 0, c = 0;
    eng::RoutineHandle first = host.StartCoroutine(forever(a));
    host.StartCoroutine(forever(b));
    host.StartCoroutine(forever(c));
    host.StopCoroutine(first);
    kit.Tick();
    host.StopAllCoroutines();
    kit.Frames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 2);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectLogsAndNeverRuns) {
    object.SetActive(false);
    // The co_return is what makes this lambda a coroutine. Calling it does not run the body, so a
    // refused start leaves the journal empty.
    auto never = [](Journal& journal) -> Routine {
        journal.push_back("ran");
        co_return;
    };
    EXPECT_FALSE(host.StartCoroutine(never(journal)));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(kit.Console().Contains("object 'Host' is inactive"));
}

TEST_F(RoutineTest, NestedRoutineRunsInsideTheOuterOneWhichResumesWhenItEnds) {
    auto inner = [](Journal& journal) -> Routine {
        journal.push_back("inner start");
        co_await eng::WaitForSeconds(0.2);
        journal.push_back("inner end");
    };
    auto outer = [inner](Journal& journal) -> Routine {
        journal.push_back("outer start");
        co_await inner(journal);
        journal.push_back("outer end");
    };
    eng::RoutineHandle handle = host.StartCoroutine(outer(journal));
    EXPECT_EQ(journal, (Journal{"outer start", "inner start"}));
    // Two frames of 0.1 cover the inner wait of 0.2. The outer routine goes on in the same frame
    // in which the inner one ends.
    kit.Frames(2, 0.1f);
    EXPECT_EQ(journal, (Journal{"outer start", "inner start", "inner end", "outer end"}));
    EXPECT_FALSE(host.IsRoutineRunning(handle));
}

TEST_F(RoutineTest, StoppingAnOuterRoutineAlsoEndsTheRoutineItAwaits) {
    auto inner = [](std::shared_ptr<int> token) -> Routine {
        co_await eng::WaitForSeconds(10.0);
        ++*token;
    };
    auto outer = [inner](std::shared_ptr<int> token) -> Routine { co_await inner(token); };
    auto token = std::make_shared<int>(0);
    eng::RoutineHandle handle = host.StartCoroutine(outer(token));
    // The three owners are the test's own pointer and the parameter copies in the outer and inner
    // coroutine frames. Stopping the outer routine must free both frames, which brings the count
    // back to 1.
    EXPECT_EQ(token.use_count(), 3);
    host.StopCoroutine(handle);
    EXPECT_EQ(token.use_count(), 1);
}

// Finished by hand through a plain field, which notifies nobody, so a waiting routine learns of it
// by asking IsDone.
struct FakeOperation : eng::AsyncOperation {
    bool done = false;
    bool IsDone() const override { return done; }
    float Progress() const override { return done ? 1.0f : 0.0f; }
};

TEST_F(RoutineTest, GenericOperationIsPolledAndGoesOnAtOnceWhenAlreadyDone) {
    auto operation = std::make_shared<FakeOperation>();
    auto waiting = [](std::shared_ptr<FakeOperation> operation, Journal& journal) -> Routine {
        co_await eng::WaitFor(operation);
        journal.push_back("done");
        co_await eng::WaitFor(operation);  // already done: no frame passes
        journal.push_back("again");
    };
    host.StartCoroutine(waiting(operation, journal));
    kit.Frames(3);
    EXPECT_TRUE(journal.empty());
    operation->done = true;
    kit.Tick();
    EXPECT_EQ(journal, (Journal{"done", "again"}));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithALoggedError) {
    auto throwing = []() -> Routine {
        co_await eng::WaitForNextFrame();
        // Thrown after a wait, so it is raised while a frame runs and not in StartCoroutine. Tick
        // must still return normally.
        throw std::runtime_error("broken step");
    };
    host.StartCoroutine(throwing());
    kit.Tick();
    EXPECT_TRUE(kit.Console().Contains("broken step"));
    EXPECT_EQ(kit.Engine().Routines().Count(), 0u);
}

}  // namespace
