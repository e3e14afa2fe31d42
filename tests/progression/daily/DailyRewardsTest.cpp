/*
 * Follows the daily rewards from the stored last claim to the offered day, the popup's animators
 * and the payment of a claim. Most tests write a claim into the profile, run InitData as a launch
 * would, call UpdateDailyRewards as the mission list does, and let frames pass before reading
 * animator states. The clock stands at 15:00 on a fixed day, so each claim time falls clearly
 * before or after a local midnight. Day indexes run from 0 to 4, while GetCurrentDayNumber counts
 * from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "mission_screens/MissionRewardsView.h"
#include "tests/kit/UiDriver.h"
#include "tests/progression/daily/DailyRewardsKit.h"

namespace {

using dailytest::At;
using dailytest::DailyRewardsFixture;
using jyr::views::DailyRewardsView;

class DailyRewardsTest : public DailyRewardsFixture {};

// Which day the popup offers from the last claim, and how the five days look
// once the frame has ended.
TEST_F(DailyRewardsTest, TheDayOfferedFollowsTheLastClaimByLocalMidnights) {
    struct Case {
        const char* name;
        int lastIndex;
        std::int64_t lastClaim;
        int offered;
    };
    // The limit is yesterday's midnight, included: a claim at that second continues the cycle, one
    // second earlier restarts it at index 0. The next day is the stored index plus one, so 2 leads
    // to 3, while 4 and the out-of-range 9 lead back to 0. A stored -3 leads to 1, just as a
    // stored 0 would.
    const std::vector<Case> cases = {
        {"never claimed", 1, 0, 0},
        {"yesterday at 23:59, day 3", 2, At(TODAY) - 60, 3},
        {"yesterday at midnight exactly, day 2", 1, At(YESTERDAY), 2},
        {"one second before yesterday's midnight", 2, At(YESTERDAY) - 1, 0},
        {"two days ago", 3, At(YESTERDAY) - 86400 + 3600, 0},
        {"yesterday, day 5: the cycle wraps", 4, At(YESTERDAY) + 3600, 0},
        {"yesterday, a stored index past the cycle", 9, At(YESTERDAY) + 3600, 0},
        {"yesterday, a negative stored index", -3, At(YESTERDAY) + 3600, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLastClaim(c.lastIndex, c.lastClaim);
        daily().InitData();
        daily().UpdateDailyRewards();
        // The same day is read in both countings: an offer of index 3 is day number 4 for callers
        // and for the popup's animator.
        EXPECT_EQ(daily().currentDayNumber, c.offered);
        EXPECT_EQ(daily().GetCurrentDayNumber(), c.offered + 1);
        EXPECT_EQ(PopupAnimator().GetInteger("DayNumber"), c.offered + 1);
        kit.Frames(2);
        EXPECT_EQ(StateOf(PopupAnimator()), "Shown");
        for (int day = 0; day < DailyRewardsView::NUMBER_OF_DAY; ++day) {
            // For an offer of index 3, days 0 to 2 are Claimed, day 3 is ToBeClaimed and day 4 is
            // Disabled.
            const char* expected = day < c.offered ? "Claimed" : day == c.offered ? "ToBeClaimed" : "Disabled";
            EXPECT_EQ(DayState(day), expected) << "day index " << day;
        }
        // The popup is hidden between cases, so that the next "Shown" comes from that case's own
        // offer and not from the one before.
        view->SetVisibilyPopup(false);
        kit.Frames(1);
    }
}

// The states wait for the end of the frame in which the popup was asked for.
TEST_F(DailyRewardsTest, TheDayStatesAreSetOnlyAfterTheEndOfTheFrame) {
    // The fresh profile has no claim, so this first offer is index 0 and gives the slots a known
    // state to change from.
    daily().UpdateDailyRewards();
    kit.Frames(2);
    ASSERT_EQ(DayState(0), "ToBeClaimed");
    ASSERT_EQ(DayState(1), "Disabled");

    // The next day's offer: the slots take their triggers only once the
    // frame has ended, so their animators move a frame later.
    SetLastClaim(0, At(YESTERDAY) + 60);
    // There is no InitData here: UpdateDailyRewards reads the stored claim itself. The first frame
    // still shows the old states, and the second shows day 0 claimed and day 1 offered.
    daily().UpdateDailyRewards();
    kit.Frames(1);
    EXPECT_EQ(DayState(0), "ToBeClaimed");
    EXPECT_EQ(DayState(1), "Disabled");
    kit.Frames(1);
    EXPECT_EQ(DayState(0), "Claimed");
    EXPECT_EQ(DayState(1), "ToBeClaimed");
    EXPECT_EQ(DayState(4), "Disabled");
}

TEST_F(DailyRewardsTest, AClaimTodayOffersNothingHoweverOftenTheListStarts) {
    // Midnight today already counts as today, as does a minute ago. Both are tried because the
    // first is the earliest claim that blocks an offer.
    for (const std::int64_t claim : {At(TODAY), At(NOW) - 60}) {
        SetLastClaim(2, claim);
        daily().InitData();
        for (int start = 0; start < 3; ++start) {
            daily().UpdateDailyRewards();
            kit.Frames(2);
        }
        EXPECT_EQ(StateOf(PopupAnimator()), "Hidden");
        // A relaunch on a claimed day still counts the day claimed for the achievements.
        EXPECT_EQ(daily().GetCurrentDayNumber(), 3);
    }
}

TEST_F(DailyRewardsTest, TheDayNumberWithoutAnOfferComesFromTheProfile) {
    struct Case {
        const char* name;
        int lastIndex;
        std::int64_t lastClaim;
        int dayNumber;
    };
    // Without an offer, the number is that of the last day claimed, not of the next: a claim of
    // index 1 yesterday gives 2, and would become 3 only once UpdateDailyRewards makes its offer.
    // An older claim, or none, gives 1.
    const std::vector<Case> cases = {
        {"claimed today", 3, At(NOW) - 600, 4},
        {"claimed yesterday", 1, At(YESTERDAY) + 60, 2},
        {"claimed two days ago", 3, At(YESTERDAY) - 60, 1},
        {"never claimed", 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLastClaim(c.lastIndex, c.lastClaim);
        daily().InitData();
        EXPECT_EQ(daily().GetCurrentDayNumber(), c.dayNumber);
    }
}

TEST_F(DailyRewardsTest, DiscoveryModeOrAMapTutorialNotDoneOffersNothing) {
    struct Case {
        const char* name;
        bool gameMode;
        bool first, second, third;
    };
    // The profile has no claim, so day 1 would be offered if nothing stood in the way. Each case
    // fails exactly one condition, which shows that any one of them is enough to hold the popup
    // back.
    const std::vector<Case> cases = {
        {"discovery mode", false, true, true, true},
        {"first map tutorial not done", true, false, true, true},
        {"second map tutorial not done", true, true, false, true},
        {"third map tutorial not done", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is set in every case, since the discovery mode of the first would otherwise
        // carry over and hide what the tutorials do.
        if (c.gameMode) {
            registry->backendManager->SetGameInGameMode();
        } else {
            registry->backendManager->SetGameInDiscoveryMode();
        }
        SetMapTutorialsDone(c.first, c.second, c.third);
        daily().InitData();
        daily().UpdateDailyRewards();
        kit.Frames(2);
        EXPECT_EQ(StateOf(PopupAnimator()), "Hidden");
        EXPECT_EQ(daily().GetCurrentDayNumber(), 1);
    }
}

// Both buttons claim the offered day: tapped through the event system, as a player would.
TEST_F(DailyRewardsTest, CloseAndClaimBothStoreTheDayAndPayItThroughTheRewardsScreen) {
    for (const std::string& button : {DailyRewardsView::CLOSE_BUTTON, DailyRewardsView::CLAIM_BUTTON}) {
        SCOPED_TRACE(button);
        // Puts the claim back to yesterday for each button; the first pass leaves a claim made
        // today, which would leave the second with no offer. Stored index 1 makes index 2, day 3,
        // the offered one.
        SetLastClaim(1, At(YESTERDAY) + 7200);
        daily().InitData();
        daily().UpdateDailyRewards();
        // More frames than elsewhere, because a real tap follows and the popup has to be open to
        // receive it.
        kit.Frames(30);
        ASSERT_EQ(StateOf(PopupAnimator()), "Shown");
        const int hoursBefore = profile().GetSavedBusinessHour();

        // Day 3 of the sample gives 5 business hours at every draw.
        kit.Random().PushReal(10.0);
        kit::UiDriver ui{kit};
        ASSERT_TRUE(ui.Tap("UIScene/" + button));
        kit.Frames(2);

        EXPECT_EQ(StateOf(PopupAnimator()), "Hidden");
        // What is stored is the index of the day just claimed, 2 for day 3, together with the
        // moment of the claim.
        EXPECT_EQ(profile().GetSavedDailyReward_DayNumber(), 2);
        EXPECT_EQ(profile().GetSavedDailyReward_TimeLastUpdateInSeconds(), At(NOW));
        jyr::managers::RewardsPhaseManager& rewards = *registry->rewardsPhaseManager;
        EXPECT_TRUE(rewards.isSpecialPhase);
        EXPECT_EQ(rewards.cardsToCliked, std::vector<std::string>{"RewardCard_BusinessHour_5"});

        // The hours are credited when the rewards screen is validated.
        jyr::views::MissionRewardsView* screen = views->missionRewardsView.Get();
        ASSERT_NE(screen, nullptr);
        // The drawn card is clicked before the screen is validated, as a player would do it;
        // validation then ends the special phase.
        rewards.ClickOnReward("RewardCard_BusinessHour_5");
        screen->validateButton->onClick.Invoke();
        EXPECT_FALSE(rewards.isSpecialPhase);
        EXPECT_EQ(profile().GetSavedBusinessHour(), hoursBefore + 5);

        // Claimed today: the next start of the list offers nothing.
        daily().UpdateDailyRewards();
        kit.Frames(2);
        EXPECT_EQ(StateOf(PopupAnimator()), "Hidden");
        EXPECT_EQ(daily().GetCurrentDayNumber(), 3);
    }
}

// The claim lives in the profile's game record: the next launch, a day later, offers the next day.
TEST_F(DailyRewardsTest, AClaimSurvivesARelaunchThroughTheGameRecord) {
    daily().UpdateDailyRewards();
    kit.Frames(2);
    kit.Random().PushReal(10.0);
    view->ClickOnClaim();
    ASSERT_EQ(profile().GetSavedDailyReward_TimeLastUpdateInSeconds(), At(NOW));

    // The record is taken after the claim, so it carries it. Creating the profile from this
    // record, and not from null as SetUp does, stands for the next launch.
    const auto record = profile().GetGameFromProfilPlayer();
    kit.Clock().Advance(86400);
    profile().CreateProfilPlayer(record, false);
    daily().InitData();
    // After the launch alone the number is still that of the claimed day, 1. The offer that
    // follows moves it to 2, because a day later the claim counts as yesterday's.
    EXPECT_EQ(daily().GetCurrentDayNumber(), 1);
    daily().UpdateDailyRewards();
    EXPECT_EQ(daily().currentDayNumber, 1);
    EXPECT_EQ(daily().GetCurrentDayNumber(), 2);
}

TEST_F(DailyRewardsTest, RepeatedLaunchesClaimOnceATap) {
    daily().InitData();
    daily().InitData();
    // With the one in SetUp, InitData has now run three times, yet the claim event holds a single
    // handler.
    EXPECT_EQ(view->OnClickOnClaim.Count(), 1u);
    daily().UpdateDailyRewards();
    kit.Frames(2);
    // Two draws are queued though one claim is expected: a handler called twice would find a draw
    // ready and show up as a second card.
    kit.Random().PushReal(10.0);
    kit.Random().PushReal(10.0);
    view->ClickOnClaim();
    EXPECT_EQ(registry->rewardsPhaseManager->cardsToCliked.size(), 1u);
}

// Game data without its miscellaneous part give no lists at all.
class DailyRewardsWithoutListsTest : public DailyRewardsFixture {
protected:
    // SetUp asks this after the object is built, so the override is the one it gets, and the lists
    // are absent from the first InitData on.
    bool WithMiscData() const override { return false; }
};

TEST_F(DailyRewardsWithoutListsTest, DataWithoutFiveListsIsReportedAndNothingIsOfferedOrPaid) {
    // This error was already logged by the InitData in SetUp, before the test makes any call of
    // its own.
    EXPECT_TRUE(Logged("THe number of list rewards and the number of daily rewards are not equal"));
    EXPECT_TRUE(daily().rewardsState.empty());

    daily().UpdateDailyRewards();
    kit.Frames(2);
    EXPECT_TRUE(Logged("Number of rewards (0) must be the same that the number of days (5)"));
    EXPECT_EQ(StateOf(PopupAnimator()), "Hidden");

    // The claim is called directly, with the popup hidden. Index 0 is not below a count of 0
    // rewards, so the claim is refused before anything is stored: the claim time stays 0 and no
    // rewards phase begins.
    view->ClickOnClaim();
    EXPECT_TRUE(Logged("The dayNumber (0) is superieur to the number of rewards !!!"));
    EXPECT_EQ(profile().GetSavedDailyReward_TimeLastUpdateInSeconds(), 0);
    EXPECT_FALSE(registry->rewardsPhaseManager->isSpecialPhase);
}

TEST_F(DailyRewardsTest, APopupPastTheFifthDayIsRefused) {
    // Valid indexes end at 4, so NUMBER_OF_DAY is the first one past the end. The states passed
    // are the full five, which leaves the day as the only reason for the refusal.
    view->ShowPopup(DailyRewardsView::NUMBER_OF_DAY, daily().rewardsState);
    kit.Frames(2);
    EXPECT_TRUE(Logged("There is only 5 days to claim. You try to show the number 5"));
    EXPECT_EQ(StateOf(PopupAnimator()), "Hidden");
}

// The texts of the popup and of its days as the sample content gives them.
TEST_F(DailyRewardsTest, ThePopupShowsTheTextsAndPicturesOfEachDay) {
    SetLastClaim(1, At(YESTERDAY) + 60);
    daily().UpdateDailyRewards();
    kit.Frames(2);
    auto text = [&](const std::string& path) { return Find(path)->GetComponent<eng::Text>()->text; };
    EXPECT_EQ(text(DailyRewardsView::POPUP + "/Title_Text"), "Daily rewards");
    EXPECT_EQ(text(DailyRewardsView::POPUP + "/Text"), "Come back every day");
    EXPECT_EQ(text(DailyRewardsView::CLAIM_BUTTON + "/Text"), "CLAIM");

    struct Day {
        int number;
        const char* info;
        const char* picture;
    };
    // The picture follows the day's type: Picto1 for a bonus card, Picto2 for hours, Picto3 for a
    // gift.
    const std::vector<Day> days = {
        {1, "+3 Business hours", "Picto2"}, {2, "1x Bonus card", "Picto1"}, {3, "+5 Business hours", "Picto2"},
        {4, "1x Bonus card", "Picto1"},     {5, "+1 Gift", "Picto3"},
    };
    for (const Day& day : days) {
        SCOPED_TRACE(day.number);
        const std::string path = DayPath(day.number);
        EXPECT_EQ(text(path + "/Title"), "Day " + std::to_string(day.number));
        EXPECT_EQ(text(path + "/Text"), day.info);
        // Every day has the claimed label's text filled in, even days not yet claimed; whether the
        // label is seen depends on its object being active, which is checked further down.
        EXPECT_EQ(text(path + "/Claimed_text"), "Claimed");
        // All three pictures are checked, so a day that shows the right one along with another
        // still fails.
        for (const std::string picture : {"Picto1", "Picto2", "Picto3"}) {
            EXPECT_EQ(Find(path + "/Picto/" + picture)->IsActiveSelf(), picture == day.picture) << picture;
        }
    }
    // Day 3 is offered: only the two days before it show their label.
    EXPECT_TRUE(Find(DayPath(1) + "/Claimed_text")->IsActiveSelf());
    EXPECT_TRUE(Find(DayPath(2) + "/Claimed_text")->IsActiveSelf());
    EXPECT_FALSE(Find(DayPath(3) + "/Claimed_text")->IsActiveSelf());
    EXPECT_FALSE(Find(DayPath(5) + "/Claimed_text")->IsActiveSelf());
}

}  // namespace
