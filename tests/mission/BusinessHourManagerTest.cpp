/*
 * Checks how business hours are regained over time, saved, and shown with a countdown. The saved
 * count selects the current step, and the time since the saved stamp is spent on that step and the
 * following ones until the number of steps is reached. UpdateBusinessHour turns that result into
 * profile writes, an upload, a tracking send and screen calls, which the tests read back as
 * ordered lists of strings. Time comes from the kit's clock, so stamps are set relative to Now()
 * and the clock is moved by hand.
 */
#include "mission/BusinessHourManager.h"

#include <gtest/gtest.h>

#include "tests/kit/MissionTestKit.h"

namespace {

using jyr::managers::OperationType;
using jyr::utils::LogCategory;
using missiontest::Strings;

class BusinessHourManagerTest : public missiontest::MissionRulesTest {
protected:
    void SetUp() override {
        MissionRulesTest::SetUp();
        // Steps of 3600, 3600 and 7200 seconds. Their number, three, is also the highest count
        // that waiting can reach.
        LoadSteps({"01:00:00", "01:00:00", "02:00:00"});
    }

    int Now() { return static_cast<int>(kit.Clock().NowSecondsSince1970()); }
};

TEST_F(BusinessHourManagerTest, HoursComeBackStepByStepUpToTheNumberOfSteps) {
    struct Case {
        const char* name;
        int count;
        int stampFromNow;  // seconds before now; a positive stamp offset is in the future
        bool neverStamped;
        // The new count, then the seconds left until the next hour; 0 when no countdown is needed.
        std::pair<int, int> expected;
    };
    // After 5000 s the first step's 3600 are used up and 1400 have gone into the second, leaving
    // 2200. After 7300 s two steps are done and 100 s of the third have passed, leaving 7100. The
    // saved count decides where to begin: with 2 hours and a fresh stamp the wait is the third
    // step's 7200.
    const std::vector<Case> cases{
        {"one step done, the next running", 0, -5000, false, {1, 2200}},
        {"nothing done yet", 0, -100, false, {0, 3500}},
        {"two steps done", 0, -7300, false, {2, 7100}},
        {"all steps done", 1, -20000, false, {3, 0}},
        {"at the maximum", 3, -20000, false, {3, 0}},
        {"above the maximum", 5, -20000, false, {5, 0}},
        // A step ending on the current second is not counted yet.
        {"a step ends now", 0, -3600, false, {0, 0}},
        {"just stamped", 2, 0, false, {2, 7200}},
        {"stamp in the future", 1, 10, false, {1, 0}},
        // Counted from 2017-01-09 06:00: every step is long done.
        {"never stamped", 0, 0, true, {3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile.businessHour = c.count;
        profile.stamp = c.neverStamped ? 0 : Now() + c.stampFromNow;
        EXPECT_EQ(businessHours.CalculateBusinessHourObtainedByTime(), c.expected);
    }
    // The log is not cleared between cases, so this list also shows that the stamp 10 s ahead is
    // the only case that reports an error.
    EXPECT_EQ(Logged(LogCategory::ERROR),
              (Strings{"Last Time Update for business hour (" + std::to_string(Now() + 10) +
                       ") is superieur to current date (" + std::to_string(Now()) + ") !!!"}));
    // The calculation only reads the profile; saving and stamping are left to UpdateBusinessHour.
    EXPECT_TRUE(profile.calls.empty());

    // Seven seconds before the end of the 32-bit clock a step still ends
    // past it, without overflow.
    kit.Clock().Set({2038, 1, 19, 3, 14, 0, 0});
    ASSERT_EQ(Now(), 2147483640);
    profile.businessHour = 0;
    // The step ends at 2147483630 + 3600 = 2147487230, above the 32-bit limit of 2147483647. The
    // 10 s already waited still leave 3590.
    profile.stamp = Now() - 10;
    EXPECT_EQ(businessHours.CalculateBusinessHourObtainedByTime(), (std::pair<int, int>{0, 3590}));
}

TEST_F(BusinessHourManagerTest, RegainedHoursAreSavedStampedUploadedAndTheCountdownRuns) {
    profile.businessHour = 0;
    profile.stamp = Now() - 5000;
    businessHours.UpdateBusinessHour();

    EXPECT_EQ(profile.calls, (Strings{"UpdateSavedBusinessHour 1 Replace", "StampNow"}));
    // The stamp is now: the 1400 s already waited on the running step are not kept.
    EXPECT_EQ(profile.stamp, Now());
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(trackingSends, 1);
    EXPECT_EQ(screen.calls, (Strings{"Empty false", "Remaining 1", "TimerVisible true", "StartTimer 2200"}));
    EXPECT_TRUE(screen.TimerBH_Ended);

    // The countdown reaches 0: exactly one more hour, stamped, uploaded, and
    // the next step's countdown.
    kit.Clock().Advance(2200);
    profile.calls.clear();
    screen.calls.clear();
    // The handler has to grant the hour itself. The stamp was moved to the earlier update, so only
    // 2200 s have passed since it, and measuring that against the second step's 3600 would give
    // nothing.
    screen.EndCountdown();
    EXPECT_EQ(profile.businessHour, 2);
    EXPECT_EQ(profile.calls, (Strings{"UpdateSavedBusinessHour 2 Replace", "StampNow"}));
    EXPECT_EQ(profile.stamp, Now());
    EXPECT_EQ(uploads, 2);
    EXPECT_EQ(trackingSends, 2);
    EXPECT_EQ(screen.calls,
              (Strings{"TimerEnded", "Empty false", "Remaining 2", "TimerVisible true", "StartTimer 7200"}));

    // Starting a mission drops the countdown and its end handler.
    screen.calls.clear();
    businessHours.StopBusinessHourTimer();
    EXPECT_FALSE(screen.TimerBH_Ended);
    EXPECT_EQ(screen.calls, (Strings{"CloseTimer"}));
}

TEST_F(BusinessHourManagerTest, NothingIsSavedOrSentWhenNoHourCameBack) {
    struct Case {
        const char* name;
        int count;
        int stampFromNow;
        Strings screenCalls;
    };
    // With one hour saved the second step is running: 3600 - 600 leaves 3000. The other two cases
    // have nothing to count down, so the timer is hidden and not started.
    const std::vector<Case> cases{
        {"at the maximum", 3, -20000, {"Empty false", "Remaining 3", "TimerVisible false"}},
        {"stamp in the future", 0, 60, {"Empty true", "Remaining 0", "TimerVisible false"}},
        {"step still running", 1, -600, {"Empty false", "Remaining 1", "TimerVisible true", "StartTimer 3000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        profile.Clear();
        profile.businessHour = c.count;
        profile.stamp = Now() + c.stampFromNow;
        screen.calls.clear();
        // Dropped before each case, so that a handler left by an earlier one cannot pass for a new
        // one.
        screen.TimerBH_Ended = nullptr;
        businessHours.UpdateBusinessHour();
        EXPECT_TRUE(profile.calls.empty());
        // The stamp must stay where it was. Moving it without granting an hour would throw away
        // the time already waited on the running step.
        EXPECT_EQ(profile.stamp, Now() + c.stampFromNow);
        EXPECT_EQ(screen.calls, c.screenCalls);
        EXPECT_EQ(static_cast<bool>(screen.TimerBH_Ended), c.screenCalls.back().starts_with("StartTimer"));
    }
    EXPECT_EQ(uploads, 0);
    EXPECT_EQ(trackingSends, 0);
}

TEST_F(BusinessHourManagerTest, ShownCountFollowsTheOperationOnTheSavedCountWithoutChangingIt) {
    struct Case {
        int value;
        OperationType operation;
        Strings screenCalls;
    };
    // The saved count is 3. Taking away 5 would give -2 and is shown as 0, adding 2 shows 5, and
    // Replace shows the given value without regard to the saved one. "Empty" is true exactly when
    // the shown number is 0.
    const std::vector<Case> cases{
        {5, OperationType::Substract, {"Empty true", "Remaining 0"}},
        {0, OperationType::Replace, {"Empty true", "Remaining 0"}},
        {3, OperationType::Substract, {"Empty true", "Remaining 0"}},
        {2, OperationType::Substract, {"Empty false", "Remaining 1"}},
        {2, OperationType::Add, {"Empty false", "Remaining 5"}},
        {7, OperationType::Replace, {"Empty false", "Remaining 7"}},
    };
    profile.businessHour = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.screenCalls));
        screen.calls.clear();
        businessHours.SetCurrentBusinessHourView(c.value, c.operation);
        EXPECT_EQ(screen.calls, c.screenCalls);
    }
    EXPECT_EQ(profile.businessHour, 3);
    EXPECT_TRUE(profile.calls.empty());
}

TEST_F(BusinessHourManagerTest, AMissionIsRealizableWhileTheCostDoesNotExceedTheSavedCount) {
    profile.businessHour = 3;
    EXPECT_TRUE(businessHours.IsMissionRealizable(0));
    EXPECT_TRUE(businessHours.IsMissionRealizable(3));
    EXPECT_FALSE(businessHours.IsMissionRealizable(4));
    profile.businessHour = 0;
    // A mission that costs nothing stays possible even with no hours left.
    EXPECT_TRUE(businessHours.IsMissionRealizable(0));
    EXPECT_FALSE(businessHours.IsMissionRealizable(1));
}

TEST_F(BusinessHourManagerTest, ClockHelpersReadTheLocalWallClockInWholeSeconds) {
    kit.Clock().Set({2024, 3, 1, 8, 30, 15, 999});
    // 1709251200 is 2024-03-01 at midnight, and 08:30:15 adds 30615 seconds. The trailing 999 is
    // dropped, not rounded up.
    EXPECT_EQ(businessHours.GetCurrentDateInSeconds(), 1709251200 + 8 * 3600 + 30 * 60 + 15);
    EXPECT_EQ(businessHours.GetTodayAtMidnightInSeconds(), 1709251200);
    // One day of 86400 seconds earlier, which crosses the month boundary into 29 February of a
    // leap year.
    EXPECT_EQ(businessHours.GetYesterdayAtMidnightInSeconds(), 1709164800);
}

}  // namespace
