/*
 * Pins down the order of one engine frame and the services that drive it. Probe and the Waiter
 * routines write each step to a journal, which is compared with the expected sequence or counted.
 * Further tests cover fixed steps, scaled clocks, and the test kit's own rule that a condition
 * never met or an unscripted random draw fails the test. The last ones check the system random
 * source and the conversion of dates to seconds.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Find.h"
#include "tests/kit/EngineFixture.h"

namespace {

using eng::Routine;
using eng::SceneObject;
using Journal = std::vector<std::string>;

// Notes each frame-loop call, and starts routines waiting at every point of the frame.
struct Probe : eng::Component {
    Journal* journal = nullptr;
    explicit Probe(Journal& journal) : journal(&journal) {}
    void FixedUpdate() override { journal->push_back("FixedUpdate"); }
    void Update() override { journal->push_back("Update"); }
    void LateUpdate() override { journal->push_back("LateUpdate"); }
    void OnGUI() override { journal->push_back("OnGUI"); }
    void OnDestroy() override { journal->push_back("OnDestroy"); }
};

// The label and the wait are taken by value so that they live in the coroutine's own frame while
// it is suspended. The journal is a reference and must outlive the routine.
Routine Waiter(Journal& journal, std::string label, eng::detail::WaitAwaiter wait) {
    co_await std::move(wait);
    journal.push_back(label);
}

class FrameLoopTest : public kit::EngineFixture {
protected:
    Journal journal;
};

TEST_F(FrameLoopTest, OneFrameRunsItsStepsInOrder) {
    SceneObject& object = eng::CreateObject("Probe");
    Probe& probe = object.AddComponent<Probe>(journal);
    auto inputHook = kit.Engine().Hooks().Add(eng::FrameStage::Input, [&] { journal.push_back("input"); });
    auto animationHook = kit.Engine().Hooks().Add(eng::FrameStage::Animation, [&] { journal.push_back("animation"); });
    auto renderHook = kit.Engine().Hooks().Add(eng::FrameStage::Render, [&] { journal.push_back("render"); });
    kit.Tick(0.02f);  // Start has run; now wait for every point of the next frame
    // Drops what the first tick recorded, so the comparison covers exactly one frame.
    journal.clear();

    probe.StartCoroutine(Waiter(journal, "fixed wait", eng::WaitForFixedUpdate()));
    probe.StartCoroutine(Waiter(journal, "frame wait", eng::WaitForNextFrame()));
    probe.StartCoroutine(Waiter(journal, "end of frame wait", eng::WaitForEndOfFrame()));
    // 0.01 seconds is less than the 0.02 of the coming frame, so this wait ends within it, after
    // the frame wait that was started earlier.
    probe.StartCoroutine(Waiter(journal, "time wait", eng::WaitForSeconds(0.01)));
    // The destroy is deferred: the object still goes through the whole frame, and OnDestroy comes
    // last, even after the end of frame wait.
    eng::Destroy(object);
    kit.Tick(0.02f);

    EXPECT_EQ(journal, (Journal{"FixedUpdate", "fixed wait", "input", "Update", "frame wait", "time wait", "animation",
                                "LateUpdate", "OnGUI", "render", "end of frame wait", "OnDestroy"}));
    // The hooks capture the journal by reference, so they are removed before the test ends.
    kit.Engine().Hooks().Remove(inputHook);
    kit.Engine().Hooks().Remove(animationHook);
    kit.Engine().Hooks().Remove(renderHook);
    EXPECT_EQ(kit.Engine().Hooks().Count(eng::FrameStage::Input), 0u);
}

// The expected number is frames times dt times timeScale, divided by a fixed step of 0.02.
// HalfSpeed gives 5 * 0.04 * 0.5 = 0.1 seconds, so 5 steps; a single frame of 0.01 does not fill
// one step.
struct FixedStepCase {
    // Becomes part of the test's name, so it must be unique in the suite and made of letters,
    // digits and underscores.
    const char* name;
    float timeScale;
    float dt;
    int frames;
    int expectedFixedUpdates;
};
// WithParamInterface adds the parameter without bringing in a second testing::Test base beside the
// fixture's.
class FixedStepTest : public FrameLoopTest, public ::testing::WithParamInterface<FixedStepCase> {};

TEST_P(FixedStepTest, RunsAsManyFixedStepsAsScaledTimeAllows) {
    const FixedStepCase& c = GetParam();
    eng::CreateObject("Probe").AddComponent<Probe>(journal);
    kit.Time().timeScale = c.timeScale;
    kit.Frames(c.frames, c.dt);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "FixedUpdate"), c.expectedFixedUpdates);
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedStepTest,
                         ::testing::Values(FixedStepCase{"OnePerFrame", 1.0f, 0.02f, 10, 10},
                                           FixedStepCase{"SeveralInALongFrame", 1.0f, 0.1f, 2, 10},
                                           FixedStepCase{"NoneInShortFrames", 1.0f, 0.01f, 1, 0},
                                           FixedStepCase{"HalfSpeed", 0.5f, 0.04f, 5, 5},
                                           FixedStepCase{"Frozen", 0.0f, 0.1f, 10, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameLoopTest, ClocksFollowTheFrameTimeAndTheTimeScale) {
    kit.Time().timeScale = 0.5f;
    // Four frames of 0.25 make 1.0 second unscaled and 0.5 at half speed. The delta times describe
    // the last frame alone: 0.25 * 0.5 = 0.125.
    kit.Frames(4, 0.25f);
    EXPECT_EQ(kit.Time().frameCount, 4u);
    EXPECT_DOUBLE_EQ(kit.Time().unscaledTime, 1.0);
    EXPECT_DOUBLE_EQ(kit.Time().time, 0.5);
    EXPECT_FLOAT_EQ(kit.Time().deltaTime, 0.125f);
    EXPECT_FLOAT_EQ(kit.Time().unscaledDeltaTime, 0.25f);
}

TEST_F(FrameLoopTest, UpdateUntilStopsAsSoonAsTheConditionHolds) {
    int updates = 0;
    struct Counter : eng::Component {
        int* count;
        explicit Counter(int& count) : count(&count) {}
        void Update() override { ++*count; }
    };
    eng::CreateObject("Counter").AddComponent<Counter>(updates);
    // Update runs once a frame, so the condition first holds after frame 7; 100 is merely the
    // limit.
    EXPECT_TRUE(kit.UpdateUntil(100, [&] { return updates == 7; }));
    EXPECT_EQ(kit.Time().frameCount, 7u);
}

TEST(EngineKitTest, UpdateUntilFailsTheTestWhenTheStepsRunOut) {
    kit::Runtime kit;
    // Starts as true so that the false checked below can only come from the call.
    bool result = true;
    // The macro catches the expected failure, so this test passes only if the kit reports one
    // containing this text.
    EXPECT_NONFATAL_FAILURE(result = kit.UpdateUntil(5, [] { return false; }), "did not hold within 5 frames");
    EXPECT_FALSE(result);
    EXPECT_EQ(kit.Time().frameCount, 5u);
}

TEST(EngineKitTest, UnscriptedRandomDrawFailsTheTest) {
    kit::Runtime kit;
    EXPECT_NONFATAL_FAILURE(kit.Engine().Random().Index(4), "unscripted random index draw");
    // A scripted value is checked against the range asked for: 9 does not fit a draw from 0 to 3.
    kit.Random().PushIndex(9);
    EXPECT_NONFATAL_FAILURE(kit.Engine().Random().Index(4), "outside [0, 4)");
}

TEST_F(FrameLoopTest, RandomDrawsAndTheWallClockComeFromTheInjectedSources) {
    kit.Random().PushIndex(3);
    kit.Random().PushReal(42.5);
    EXPECT_EQ(kit.Engine().Random().Index(5), 3);
    EXPECT_DOUBLE_EQ(kit.Engine().Random().Real(0.0, 100.0), 42.5);

    kit.Clock().Set({2017, 10, 2, 8, 30, 15, 0});
    EXPECT_EQ(kit.Engine().Clock().NowSecondsSince1970(), 1506933015);
    // 86400 seconds are one day, so the date moves on and the time of day stays the same.
    kit.Clock().Advance(86400);
    EXPECT_EQ(kit.Engine().Clock().Now(), (eng::LocalDateTime{2017, 10, 3, 8, 30, 15, 0}));
}

TEST(SystemRandomSourceTest, DrawsStayInTheirRanges) {
    eng::SystemRandomSource random;
    for (int i = 0; i < 1000; ++i) {
        const int index = random.Index(3);
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 3);
        const double real = random.Real(0.0, 100.0);
        // The upper end is allowed for real numbers, whereas an index must stay below its bound.
        EXPECT_GE(real, 0.0);
        EXPECT_LE(real, 100.0);
    }
    // An empty range has no valid index; the source answers 0 for it.
    EXPECT_EQ(random.Index(0), 0);
}

// A seed replays the same draws, so a scripted run of the game repeats itself.
TEST(SystemRandomSourceTest, TheSameSeedGivesTheSameDraws) {
    eng::SystemRandomSource first(7), second(7), other(8);
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        const double a = first.Real(0.0, 1.0);
        EXPECT_EQ(a, second.Real(0.0, 1.0));
        // One difference in the 20 draws is enough, since two seeds may agree on a single draw.
        differs = differs || a != other.Real(0.0, 1.0);
        EXPECT_EQ(first.Index(10), second.Index(10));
        // Drawn only to keep this source in step with the other two, so that a difference comes
        // from the seed and not from the position in the sequence.
        other.Index(10);
    }
    EXPECT_TRUE(differs);
}

TEST(LocalDateTimeTest, SecondsSince1970RoundTrip) {
    // The last second of a leap day: an error in the leap year rule or in the carry to the next
    // day would break the round trip.
    const eng::LocalDateTime leapDay{2024, 2, 29, 23, 59, 59, 0};
    EXPECT_EQ(eng::LocalDateTime::FromSecondsSince1970(leapDay.SecondsSince1970()), leapDay);
    EXPECT_EQ((eng::LocalDateTime{1970, 1, 1, 0, 0, 0, 0}).SecondsSince1970(), 0);
    // Times before 1970 count downwards from zero, so the second just before it is -1.
    EXPECT_EQ((eng::LocalDateTime{1969, 12, 31, 23, 59, 59, 0}).SecondsSince1970(), -1);
}

}  // namespace
