// The results screen in the game's window at 1920 x 1080 and 2340 x 1080, as
// the start-up binds it: a won screen with its rows, the gauge run past its
// steps and the stars flying, then a lost one, over a location's picture.
// The frames go as PNGs into the test's temporary folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/managers/GlobalViewsManager.h"
#include "engine/object/SceneObject.h"
#include "mission_screens/MissionBilanView.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/ShippedPalette.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::Layout;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using jyr::managers::RewardType;
using jyr::views::LocString;
using namespace desktop_test::palette;

const std::vector<RewardType> KINDS = {RewardType::Gift, RewardType::BusinessHour, RewardType::BonusCard};
const std::string POPUP = "Canvas/UI/Victory/Popup";

// Runs once for each layout: the window is made at the parameter's size and the game's own
// start-up binds the view.
class ResultsWindowTest : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<ShippedGameWindow>(GetParam());
        ASSERT_TRUE(window->Opened()) << window->Error();
        // The condition is asked while the game is still starting, so it goes from the manager
        // inwards and stops at the first thing not there yet. A set bilanAnimator is taken as the
        // sign that the view is bound.
        ASSERT_TRUE(window->Start([] {
            auto* views = jyr::managers::GlobalViewsManager::Instance();
            return views != nullptr && views->missionBilanView && views->missionBilanView->bilanAnimator;
        }));
        window->ClearTheMap();
        view = jyr::managers::GlobalViewsManager::Instance()->missionBilanView.Get();
    }

    // A results screen as the results phase opens and fills it.
    void Fill(bool victory, int total) {
        // A second Fill in the same test finds the screen unlocked by the first, so the lock is
        // put back before anything is filled in.
        view->isUnlocked = false;
        view->SetVisibilityBilanPopup(true);
        view->SetStateVictoryBilanPopup(victory);
        view->SetInteractabilityNextButton(false);
        view->SetActiveParticles(victory);
        view->InitPopup(victory ? LocString{"VICTORY", ""} : LocString{"FAILED", ""}, KINDS, {100, 200, 300}, 600);
        // ShowLocationBackground returns false for a location that has no picture, and Temp then
        // takes its place.
        if (!view->ShowLocationBackground("Location_Harbour")) view->ShowLocationBackground("Temp");
        view->AddTurnToPopup({"TURN 1", ""}, 1, 90, true, 3, 1, 1, 20, victory);
        view->AddTurnToPopup({"TURN 2", ""}, 2, 60, false, 2, 2, 0, -10, victory);
        view->AddTurnToPopup({"TURN 3", ""}, 3, 45, false, 2, 0, 1, 5, victory);
        // The turns score 90 + 60 + 45 = 195, so the extra row brings the sum to the total. For
        // 280 it is 85, which is also 60 + 10 + 0 + 10 + 5.
        view->AddExtraPointsToPopup({"EXTRA POINTS", ""}, total - 195, 60, 10, 0, 10, 5, 3, victory);
        view->StartGauge(total, victory);
        ASSERT_TRUE(window->FramesUntil(1800, [&] { return !view->lerpActive; }));
        view->isUnlocked = true;
        view->SetInteractabilityNextButton(true);
        view->SetInteractabilityAllTurnElement(true);
        window->Frames(30);
    }

    std::unique_ptr<ShippedGameWindow> window;
    jyr::views::MissionBilanView* view = nullptr;
};

TEST_P(ResultsWindowTest, AWonAndALostResultsScreenAreDrawnOverTheLocationsPicture) {
    Fill(true, 280);
    const eng::PixelImage won = window->Shot("ResultsWon");
    // Measured once on the won screen; the header's place is used again for the lost picture, so
    // it must be the same in both.
    const desktop_test::PixelRect header = window->PixelsOf(POPUP + "/Header");
    const desktop_test::PixelRect panel = window->PixelsOf(POPUP);
    const desktop_test::PixelRect gauge = window->PixelsOf(POPUP + "/Footer/GaugeIndicator/Gauge");
    EXPECT_TRUE(Near(PixelAt(won, header.right - 30, (header.top + header.bottom) / 2), LAGOON, 12));
    EXPECT_TRUE(Near(PixelAt(won, panel.left + 12, panel.bottom - 200), SAND, 12));
    // The fill is Sun up to 280 of 600 and the track beyond it.
    EXPECT_TRUE(
        Near(PixelAt(won, gauge.left + (gauge.right - gauge.left) / 10, (gauge.top + gauge.bottom) / 2), SUN, 16));
    // Six pixels from the right end is close to 600, well past the fill's end at 280 / 600, or
    // about 47 percent. The wider tolerance of 40 demands a clear difference from Sun.
    EXPECT_FALSE(Near(PixelAt(won, gauge.right - 6, (gauge.top + gauge.bottom) / 2), SUN, 40));

    view->SetActiveParticles(false);
    Fill(false, 150);
    window->Frames(120);
    const eng::PixelImage lost = window->Shot("ResultsLost");
    EXPECT_TRUE(Near(PixelAt(lost, header.right - 30, (header.top + header.bottom) / 2), CORAL, 12));
}

// The sampled points are worked out from measured rectangles, so the same checks serve both sizes.
INSTANTIATE_TEST_SUITE_P(Layouts, ResultsWindowTest,
                         ::testing::Values(desktop_test::StandardLayout(), desktop_test::WideLayout()),
                         desktop_test::LayoutName);

}  // namespace
