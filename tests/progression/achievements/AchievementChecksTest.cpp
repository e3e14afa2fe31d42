#include <gtest/gtest.h>

#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SoundManager.h"
#include "data/managers/DataManager.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/progression/achievements/AchievementsFixture.h"

namespace achievementstest {
namespace {

class AchievementChecksTest : public AchievementsTest {};

// A quiz achievement aiming at every quiz of the data, and one at fewer
// quizzes than the player has answered: both stored no higher than their target.
TEST_F(AchievementChecksTest, AQuizAchievementTargetsTheDataOrItsValueAndStoresNoMore) {
    UseAchievements({{"Quiz_All", Type::Qtes, -1}, {"Quiz_Two", Type::Qtes, 2}});
    const int quizzes = static_cast<int>(registry->dataManager->GetAllQtes()->size());
    ASSERT_GT(quizzes, 2);
    EXPECT_EQ(achievements->GetTarget(*Find("Quiz_All")), quizzes);

    for (const auto& quiz : *registry->dataManager->GetAllQtes()) profile->UpdateSavedQteUnlockWithSuccess(quiz->id);
    const int unlockedBefore = Tracking().unlocked_achievements;
    StartCheck({Type::Qtes});
    RunSeconds(20);
    Settle();
    EXPECT_EQ(Saved("Quiz_All"), quizzes);
    EXPECT_EQ(Saved("Quiz_Two"), 2);
    EXPECT_EQ(Tracking().unlocked_achievements, unlockedBefore + 2);
}

// Two completions of one event: a banner each, 4.5 s apart, then one upload,
// then the expert check, which completes the expert achievement that needs
// both; that check starts no other.
TEST_F(AchievementChecksTest, TwoCompletionsShowTwoBannersThenUploadOnceThenCheckTheExperts) {
    UseAchievements({{"Won_One", Type::MissionWon, 1},
                     {"Won_Two", Type::MissionWon, 2},
                     {"Z_Expert", Type::Expert, 2, {"Won_One", "Won_Two"}}});
    const auto saved = profile->GetAllSavedMissions();
    ASSERT_GE(saved->size(), 2u);
    profile->UpdateSavedMission((*saved)[0]->id, true, 100, 2);
    profile->UpdateSavedMission((*saved)[1]->id, true, 120, 3);
    Settle();
    const int uploadsBefore = Uploads();
    const int unlockedBefore = Tracking().unlocked_achievements;

    const double start = Now();
    StartCheck({Type::MissionWon});
    RunSeconds(4.4);
    EXPECT_EQ(Uploads(), uploadsBefore);
    RunSeconds(5.0);
    ASSERT_TRUE(PumpUntil([&] { return Uploads() == uploadsBefore + 1; }));
    RunSeconds(6.0);
    Settle();

    ASSERT_EQ(rewardSounds.size(), 3u);
    EXPECT_NEAR(rewardSounds[0] - start, 0.0, 0.06);
    EXPECT_NEAR(rewardSounds[1] - rewardSounds[0], 4.5, 0.06);
    // The expert check begins once the first check has uploaded.
    EXPECT_NEAR(rewardSounds[2] - rewardSounds[1], 4.5, 0.06);
    EXPECT_EQ(Saved("Won_One"), 1);
    EXPECT_EQ(Saved("Won_Two"), 2);
    EXPECT_EQ(Saved("Z_Expert"), 2);
    EXPECT_EQ(Uploads(), uploadsBefore + 2);
    EXPECT_EQ(Tracking().unlocked_achievements, unlockedBefore + 3);
    EXPECT_TRUE(Tracking().level);
    EXPECT_FALSE(Tracking().level_plus);
}

// A check that moves nothing still uploads the game record; an achievement the
// profile lacks is never stored, nor counted.
TEST_F(AchievementChecksTest, EveryCheckUploadsAndAnAchievementMissingFromTheProfileNeverMoves) {
    UseAchievements({{"Score_Big", Type::ScoreTotal, 100000}});
    AddAchievementMissingFromProfile({"Score_Small", Type::ScoreTotal, 10});
    profile->UpdateSavedMission(profile->GetAllSavedMissions()->front()->id, true, 500, 2);
    Settle();
    const int uploadsBefore = Uploads();

    StartCheck({Type::ScoreTotal});
    ASSERT_TRUE(PumpUntil([&] { return Uploads() == uploadsBefore + 1; }));
    EXPECT_EQ(Saved("Score_Big"), 500);
    EXPECT_EQ(Saved("Score_Small"), -1);
    EXPECT_TRUE(rewardSounds.empty());

    StartCheck({Type::ScoreTotal});
    ASSERT_TRUE(PumpUntil([&] { return Uploads() == uploadsBefore + 2; }));
    EXPECT_EQ(Saved("Score_Big"), 500);

    achievements->CheckCompletedAchievement();
    kit.Frames(2);
    EXPECT_EQ(achievements->completedAchievements, 0);
}

// The daily achievements follow the day number down as well as up; a claimed
// or completed one stays as it is.
TEST_F(AchievementChecksTest, TheDailyProgressFallsBackToTheDayNumber) {
    UseAchievements({{"Daily_Five", Type::DailyReward, 5},
                     {"Daily_Three", Type::DailyReward, 3},
                     {"Daily_Claimed", Type::DailyReward, 2}});
    SetSaved("Daily_Five", 3);
    SetSaved("Daily_Three", 3);
    profile->UpdateSavedAchievementClaimed("Daily_Claimed");
    daily->day = 1;

    StartCheck({Type::DailyReward});
    RunSeconds(1);
    EXPECT_EQ(Saved("Daily_Five"), 1);
    EXPECT_EQ(Saved("Daily_Three"), 3);
    EXPECT_EQ(Saved("Daily_Claimed"), -1);

    daily->day = 4;
    StartCheck({Type::DailyReward});
    RunSeconds(1);
    EXPECT_EQ(Saved("Daily_Five"), 4);
}

// The recount counts completed, unclaimed achievements (and a claimed one only
// when its target is -1 with no all value) and shows the count on the top
// bar's badge.
TEST_F(AchievementChecksTest, TheRecountShowsTheCompletedUnclaimedCountOnTheBadge) {
    UseAchievements({{"Score_A", Type::ScoreTotal, 10},
                     {"Score_B", Type::ScoreTotal, 20},
                     {"Score_C", Type::ScoreTotal, 30},
                     {"Score_Claimed", Type::ScoreTotal, 5},
                     {"Daily_Any", Type::DailyReward, -1}});
    SetSaved("Score_A", 10);
    SetSaved("Score_B", 25);
    SetSaved("Score_C", 29);
    profile->UpdateSavedAchievementClaimed("Score_Claimed");
    profile->UpdateSavedAchievementClaimed("Daily_Any");

    achievements->CheckCompletedAchievement();
    kit.Frames(1);
    EXPECT_EQ(achievements->completedAchievements, 3);
    RunSeconds(2);
    eng::SceneObject* button = view->AchievementButtonObject();
    ASSERT_NE(button, nullptr);
    eng::Text* value = button->FindChild<eng::Text>("Pastille/Value");
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(value->Object().Parent()->IsActiveSelf());
    EXPECT_EQ(value->text, "3");
}

// Closing the video player checks the video achievements.
TEST_F(AchievementChecksTest, HidingTheVideoPlayerChecksTheVideos) {
    UseAchievements({{"Videos_Two", Type::Videos, 2}});
    const auto videos = registry->dataManager->GetAllVideos();
    ASSERT_TRUE(videos && !videos->empty());
    profile->UpdateSavedVideoSeen(videos->front()->id);
    registry->soundManager->HideVideoPlayer();
    RunSeconds(1);
    EXPECT_EQ(Saved("Videos_Two"), 1);
}

// Showing or hiding the top bar's button, as the mission list and a mission ask.
TEST_F(AchievementChecksTest, TheButtonFollowsTheMissionRules) {
    UseAchievements({{"Score_A", Type::ScoreTotal, 10}});
    achievements->SetAchievementButtonActive(true);
    EXPECT_TRUE(view->AchievementButtonObject()->IsActiveSelf());
    achievements->SetAchievementButtonActive(false);
    EXPECT_FALSE(view->AchievementButtonObject()->IsActiveSelf());
}

}  // namespace
}  // namespace achievementstest
