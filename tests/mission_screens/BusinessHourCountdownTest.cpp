// The business-hour rules drive the real selection screen of the shipped
// scene through the view registry's link: the count, the countdown, and the hour that
// comes back when it reaches zero. The profile is the rules' recording one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/managers/ComponentTypes.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/MissionViewLinks.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Text.h"
#include "mission_screens/MissionSelectionView.h"
#include "tests/kit/MissionTestKit.h"

namespace {

using jyr::views::LocString;

class BusinessHourCountdownTest : public missiontest::MissionRulesTest {
protected:
    // Goes from the base kit to the loaded scene, then binds the screen and links it, so that the
    // rules find the real screen in place of the recording one when InitData runs.
    void SetUp() override {
        MissionRulesTest::SetUp();
        eng::SceneObject* loaded = LoadShippedUiScene();
        ASSERT_NE(loaded, nullptr);
        eng::SceneObject& root = *loaded;
        // The registry's own screen, bound and linked as the start-up binds the views.
        jyr::managers::GlobalViewsManager& views = *jyr::managers::GlobalViewsManager::Instance();
        selection = views.missionSelectionView.Get();
        jyr::utils::SceneObjectHierarchy hierarchy(root, 100, '/');
        selection->Bind(hierarchy);
        jyr::managers::LinkMissionViews(views);
        // These labels are the units seen in the countdown text, as in 00 h 36 min 40.
        selection->InitLocalisation(nullptr, LocString{"h", "HOUR"}, LocString{"min", "MINUTE"});
        businessHours.InitData();
        LoadSteps({"01:00:00", "01:00:00", "02:00:00"});
    }

    // The views registry is reached through a static instance that outlives the fixture, so it is
    // reset here, once the base has been torn down.
    void TearDown() override {
        MissionRulesTest::TearDown();
        jyr::managers::GlobalViewsManager::Reset();
    }

    int Now() { return static_cast<int>(kit.Clock().NowSecondsSince1970()); }
    std::string Count() { return selection->businessHourRemainingToPlayerText->text; }
    std::string Countdown() { return selection->businessHourTimerText->text; }

    jyr::views::MissionSelectionView* selection = nullptr;
};

TEST_F(BusinessHourCountdownTest, TheScreenCountsDownAndTheHourComesBackAtZero) {
    profile.businessHour = 0;
    // 5000 seconds cover the first step of 3600 and 1400 of the second, so one hour is given back
    // and 3600 - 1400 = 2200 seconds remain, which is 36 min 40.
    profile.stamp = Now() - 5000;
    businessHours.UpdateBusinessHour();
    kit.Tick();
    EXPECT_EQ(Count(), "1");
    EXPECT_TRUE(selection->businessHourTimerGO->IsActiveSelf());
    EXPECT_EQ(Countdown(), "00 h 36 min 40");
    EXPECT_TRUE(screen.calls.empty()) << "the rules reach the bound screen, not a stand-in";

    // One second short of the 2200, so the count must still be 1.
    kit.Clock().Advance(2199);
    kit.Tick();
    EXPECT_EQ(Countdown(), "00 h 00 min 01");
    EXPECT_EQ(profile.businessHour, 1);
    // The last second completes the second step: the count becomes 2 and the third step, two
    // hours, starts from its full length.
    kit.Clock().Advance(1);
    kit.Frames(2);
    EXPECT_EQ(profile.businessHour, 2);
    EXPECT_EQ(Count(), "2");
    EXPECT_TRUE(selection->makeUpdateTime) << "the next step's countdown";
    EXPECT_EQ(Countdown(), "02 h 00 min 00");

    businessHours.StopBusinessHourTimer();
    EXPECT_FALSE(selection->makeUpdateTime);
    // 8000 seconds exceed the 7200 of the third step, so another hour would be due if the timer
    // were still running.
    kit.Clock().Advance(8000);
    kit.Frames(2);
    EXPECT_EQ(profile.businessHour, 2);
}

}  // namespace
