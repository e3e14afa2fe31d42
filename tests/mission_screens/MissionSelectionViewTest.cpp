#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "mission/seams/MissionLinks.h"
#include "tests/mission_screens/MissionScreensFixture.h"

namespace {

using jyr::views::LocString;
using mission_screens_test::MissionScreensFixture;

const std::string MISSIONS_BADGE = "Canvas/UI/Profil_Selection/Buttons_Container/Missions_Button/Pastille";
const std::string CHALLENGE_BADGE = "Canvas/UI/Profil_Selection/Buttons_Container/Challenge_Button/Pastille";

class MissionSelectionViewTest : public MissionScreensFixture {
protected:
    eng::Text& BadgeText(const std::string& badge) { return *Object(badge + "/Value").GetComponent<eng::Text>(); }
    std::string TimerText() { return selection->businessHourTimerText->text; }
};

// The badge shows the value it was given half a second later; it plays its
// change only for a rise, and a 0 hides it.
TEST_F(MissionSelectionViewTest, TheCountBadgeShowsTheValueAndPlaysOnlyARise) {
    struct Case {
        std::string shown;
        bool active;
        int value;
        bool expectActive;
        std::string expectText;
        std::string expectState;
    };
    const Case cases[] = {
        {"3", true, 2, true, "2", "Idle"},  {"3", true, 0, false, "0", "Idle"}, {"0", false, 1, true, "1", "Pulse"},
        {"", false, 4, true, "4", "Pulse"}, {"2", true, 5, true, "5", "Pulse"},
    };
    for (const Case& c : cases) {
        eng::SceneObject& badge = Object(MISSIONS_BADGE);
        badge.SetActive(false);
        BadgeText(MISSIONS_BADGE).text = c.shown;
        badge.SetActive(c.active);
        kit.Frames(2);
        selection->SetValuePastilleMission(c.value);
        kit.RunFor(0.45);
        EXPECT_EQ(BadgeText(MISSIONS_BADGE).text, c.shown) << "not before half a second";
        kit.RunFor(0.1);
        EXPECT_EQ(badge.IsActiveSelf(), c.expectActive) << c.shown << " -> " << c.value;
        EXPECT_EQ(BadgeText(MISSIONS_BADGE).text, c.expectText) << c.shown << " -> " << c.value;
        if (c.expectActive) {
            EXPECT_EQ(StateOn(*badge.GetComponent<eng::Animator>()), c.expectState) << c.shown;
        }
    }
}

TEST_F(MissionSelectionViewTest, AClearedChallengesBadgeHidesAndTheAchievementBadgeGoesThroughAnyButton) {
    BadgeText(CHALLENGE_BADGE).text = "2";
    Object(CHALLENGE_BADGE).SetActive(true);
    selection->SetValuePastilleTournament(0);
    kit.RunFor(0.6);
    EXPECT_FALSE(Object(CHALLENGE_BADGE).IsActiveSelf());

    // The scene-object form reaches the badge of any button, here the missions one.
    selection->SetValuePastilleSceneObject(&Object("Canvas/UI/Profil_Selection/Buttons_Container/Missions_Button"), 7);
    kit.RunFor(0.6);
    EXPECT_TRUE(Object(MISSIONS_BADGE).IsActiveSelf());
    EXPECT_EQ(BadgeText(MISSIONS_BADGE).text, "7");
}

// The countdown reads hours, minutes and seconds of what is left (whole days
// dropped), and at zero shows the end text and tells the rules once.
TEST_F(MissionSelectionViewTest, TheRefillCountdownReadsWhatIsLeftAndEndsOnce) {
    selection->InitLocalisation(nullptr, LocString{"h", "HOUR"}, LocString{"min", "MINUTE"});
    struct Case {
        float seconds;
        std::string text;
    };
    const Case cases[] = {{3725.0f, "01 h 02 min 05"}, {90000.0f, "01 h 00 min 00"}, {59.0f, "00 h 00 min 59"}};
    for (const Case& c : cases) {
        selection->StartBusinessHourTimer(c.seconds);
        kit.Tick();
        EXPECT_EQ(TimerText(), c.text) << c.seconds;
        EXPECT_TRUE(selection->makeUpdateTime);
    }

    int ended = 0;
    const eng::Connection endedHandler = selection->TimerBH_Ended.Add(eng::HandlerKey::Explicit(&ended), [&] { ++ended; });
    selection->StartBusinessHourTimer(2.4f);
    kit.Clock().Advance(2);
    kit.Tick();
    EXPECT_EQ(TimerText(), "00 h 00 min 00");  // 0.4 s left: still running
    EXPECT_TRUE(selection->makeUpdateTime);
    EXPECT_EQ(ended, 0);
    kit.Clock().Advance(1);
    kit.Frames(3);
    EXPECT_EQ(TimerText(), "00 h 00 min 00");
    EXPECT_FALSE(selection->makeUpdateTime);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(selection->businessHourTimerText->Object().GetComponent<eng::Text>()->text, "00 h 00 min 00");

    // Closed before the end: nothing is told.
    selection->StartBusinessHourTimer(1.0f);
    selection->CloseBusinessHourTimer();
    kit.Clock().Advance(5);
    kit.Frames(2);
    EXPECT_EQ(ended, 1);
}

// The counter writes the count and reports the end of its change animation
// when that animation really ends; without the end behaviour it reports at once.
TEST_F(MissionSelectionViewTest, TheBusinessHourCounterReportsTheEndOfItsChange) {
    int ended = 0;
    selection->OnAnimationOnBusinessHourEnded.Add(eng::HandlerKey::Explicit(this), [&] { ++ended; }).Release();
    selection->SetBusinessHourRemaining(5);
    EXPECT_EQ(selection->businessHourRemainingToPlayerText->text, "5");
    kit.Tick();
    EXPECT_EQ(StateOn(*selection->businessHourAnimator), "ValueChanged");
    EXPECT_EQ(ended, 0);
    kit.RunFor(0.6);
    EXPECT_EQ(ended, 1);
    selection->SetEmptyBusinessHourRemaining(true);
    kit.Frames(2);
    EXPECT_EQ(StateOn(*selection->businessHourAnimator), "Empty");

    // An animator without the end behaviour (the badge's) ends at once.
    selection->businessHourAnimator = &AnimatorAt(MISSIONS_BADGE);
    selection->SetBusinessHourRemaining(3);
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(kit.Log().ContainsError("FeedbackEndStateMachine is missing on animator Pastille (eng::Animator)"));

    selection->businessHourAnimator = nullptr;
    selection->SetBusinessHourRemaining(1);
    EXPECT_TRUE(kit.Log().ContainsError("SetBusinessHourRemaining - businessHourAnimator is empty"));
}

TEST_F(MissionSelectionViewTest, TheButtonsRaiseTheirEventsAndTheScreenShowsAndHides) {
    int missions = 0, tournaments = 0;
    selection->OnClickOnMissionPetal.Add(eng::HandlerKey::Explicit(this, 1), [&] { ++missions; }).Release();
    selection->OnClickOnTournamentPetal.Add(eng::HandlerKey::Explicit(this, 2), [&] { ++tournaments; }).Release();
    selection->SetVisibilitySelectionMission(true);
    kit.RunFor(0.3);
    EXPECT_EQ(StateOn(*selection->missionSelectionAnimator), "Shown");
    ASSERT_TRUE(ui.Tap("UIScene/Canvas/UI/Profil_Selection/Buttons_Container/Missions_Button"));
    selection->SetInteractableTournamentButton(false);
    ui.Tap("UIScene/Canvas/UI/Profil_Selection/Buttons_Container/Challenge_Button");
    EXPECT_EQ(tournaments, 0);
    selection->SetInteractableTournamentButton(true);
    ui.Tap("UIScene/Canvas/UI/Profil_Selection/Buttons_Container/Challenge_Button");
    EXPECT_EQ(missions, 1);
    EXPECT_EQ(tournaments, 1);

    // Hidden, the buttons take no touch.
    selection->SetVisibilitySelectionMission(false);
    kit.RunFor(0.3);
    ui.Tap("UIScene/Canvas/UI/Profil_Selection/Buttons_Container/Missions_Button");
    EXPECT_EQ(missions, 1);

    selection->SetVisibilityBusinessHour(false);
    selection->SetVisibilityBusinessHourTimer(false);
    EXPECT_FALSE(Object("Canvas/UI/Profil_Selection/Turn_Indicator").IsActiveSelf());
    EXPECT_FALSE(Object("Canvas/UI/Profil_Selection/Timer").IsActiveSelf());
}

// The screen knows nothing of the rules: binding it links nothing; the view
// registry links the rules' face over it once every view is bound.
TEST_F(MissionSelectionViewTest, BindingLeavesTheRulesLinkToTheViewRegistry) {
    EXPECT_EQ(jyr::managers::GetMissionLinks().missionSelectionView, nullptr);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
