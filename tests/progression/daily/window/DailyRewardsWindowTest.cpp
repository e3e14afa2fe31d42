// The daily rewards popup in the game's window at 1920 x 1080 and 2340 x 1080,
// as the start-up binds it, on the third day of a cycle: two days claimed, the
// third offered, the last two not reached yet.
#include <gtest/gtest.h>

#include "backend/BackendManager.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "mission/BusinessHourManager.h"
#include "mission/RewardsPhaseManager.h"
#include "progression/DailyRewardsManager.h"
#include "progression/DailyRewardsView.h"
#include "progression/TutorialManager.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/ShippedPalette.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/kit/DataTestKit.h"
#include "tests/kit/SampleContent.h"

namespace {

using desktop_test::Layout;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using jyr::views::DailyRewardsView;
using namespace desktop_test::palette;

// Runs its test once for each layout named at the end of the file, and builds a fresh window and
// game for that run.
class DailyRewardsWindowTest : public ::testing::TestWithParam<Layout> {
protected:
    // The window has to open and the start-up has to finish before the managers are touched. The
    // sample data, the profile and the finished tutorials are in place before the two InitData
    // calls, so those start from a complete state.
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<ShippedGameWindow>(GetParam());
        ASSERT_TRUE(window->Opened()) << window->Error();
        // The start counts as done once the popup has its animator. The checks run from the
        // outside in, because each one dereferences what the one before it has tested.
        ASSERT_TRUE(window->Start([] {
            auto* views = jyr::managers::GlobalViewsManager::Instance();
            return views != nullptr && views->dailyRewardsView && views->dailyRewardsView->popupAnimator;
        }));
        window->HideLogin();
        registry = jyr::managers::GlobalManager::Instance();
        datatest::LoadSampleGameData(*registry->dataManager);
        registry->playerProfilBackupManager->CreateProfilPlayer(nullptr, false);
        registry->backendManager->SetGameInGameMode();
        jyr::managers::TutorialManager& tutorial = *registry->tutorialManager;
        tutorial.tutorialMap1IsDone = true;
        tutorial.tutorialMap2IsDone = true;
        tutorial.tutorialMap3IsDone = true;
        registry->rewardsPhaseManager->InitData();
        registry->dailyRewardsManager->InitData();
    }

    std::unique_ptr<ShippedGameWindow> window;
    jyr::managers::GlobalManager* registry = nullptr;
};

TEST_P(DailyRewardsWindowTest, TheThirdDayIsOfferedBetweenTwoClaimedAndTwoToCome) {
    // Day 2 claimed a minute after yesterday's midnight.
    jyr::managers::PlayerProfilBackupManager& profile = *registry->playerProfilBackupManager;
    // Saved day numbers count from 0 while the slots in the window count from 1, so a saved 1 is
    // the second slot.
    profile.UpdateSavedDailyReward_DayNumber(1);
    profile.UpdateSavedDailyReward_TimeLastUpdateInSeconds(
        registry->businessHourManager->GetYesterdayAtMidnightInSeconds() + 60);
    // Works from the saved day and time, so both must be written first: with the last claim at
    // 00:01 yesterday, the next slot is due today.
    registry->dailyRewardsManager->UpdateDailyRewards();
    window->Frames(40);
    const eng::PixelImage shot = window->Shot("DailyRewardsDay3");

    // In a slot 200 pixels high the sample lies 80 below its top and 20 in from its left edge.
    auto slotColour = [&](int dayNumber) {
        const desktop_test::PixelRect slot = window->PixelsOf(DailyRewardsView::DAY_PREFIX + std::to_string(dayNumber));
        // Beside the picture, inside the rounded corners.
        return PixelAt(shot, slot.left + 20, slot.top + (slot.bottom - slot.top) * 2 / 5);
    };
    EXPECT_TRUE(Near(slotColour(1), LAGOON, 14));
    EXPECT_TRUE(Near(slotColour(2), LAGOON, 14));
    EXPECT_TRUE(Near(slotColour(3), SUN, 14));
    // The wider tolerance makes this check harder to pass: the colour has to be clearly away from
    // that of the offered day.
    EXPECT_FALSE(Near(slotColour(4), SUN, 40));
    const desktop_test::PixelRect claim = window->PixelsOf(DailyRewardsView::CLAIM_BUTTON);
    EXPECT_TRUE(Near(PixelAt(shot, claim.left + 30, (claim.top + claim.bottom) / 2), LAGOON, 14));
}

INSTANTIATE_TEST_SUITE_P(Layouts, DailyRewardsWindowTest,
                         ::testing::Values(desktop_test::StandardLayout(), desktop_test::WideLayout()),
                         desktop_test::LayoutName);

}  // namespace
