// The satisfaction gauge drawn in the game's window at 1920 x 1080 and
// 2340 x 1080, as the start-up binds it, read back through the capture
// service: the fill in the neutral colour with a pending gain hatched beyond it.
#include <gtest/gtest.h>

#include <string>

#include "core/managers/GlobalViewsManager.h"
#include "core/utils/UIConsts.h"
#include "engine/object/SceneObject.h"
#include "mission_views/MissionLeftPanelView.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::Layout;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using jyr::views::LocString;
using jyr::views::MissionLeftPanelView;

// Each test runs once per layout, with a window of its own for every run.
class GaugeWindowTest : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        // Must come before the window is created, which needs a display to open on.
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<ShippedGameWindow>(GetParam());
        ASSERT_TRUE(window->Opened()) << window->Error();
        // The start-up is given a condition to reach: the manager exists, the panel is registered
        // in it and the panel's animator is set. The tests are in this order because each one
        // relies on the one before it.
        ASSERT_TRUE(window->Start([] {
            auto* views = jyr::managers::GlobalViewsManager::Instance();
            return views != nullptr && views->missionLeftPanelView && views->missionLeftPanelView->leftPanelAnimator;
        }));
        window->HideLogin();
        panel = jyr::managers::GlobalViewsManager::Instance()->missionLeftPanelView.Get();
    }

    // Owns the running game; the panel below is a plain pointer into it and must not be used once
    // the window is gone.
    std::unique_ptr<ShippedGameWindow> window;
    MissionLeftPanelView* panel = nullptr;
};

TEST_P(GaugeWindowTest, TheFillAndThePendingGainAreDrawnInTheGauge) {
    panel->InitLocalisation(nullptr, LocString{"1 day", ""}, LocString{"XXX days", ""},
                            LocString{"Mission profile", ""});
    // The bounds are 0 and 100 and the thresholds 20 and 80, so the 40 set below falls in the
    // neutral band.
    panel->InitLeftPanel("Mission4", LocString{"A family by the sea", ""}, 3, LocString{"One week", ""}, "1200",
                         LocString{"Family", ""}, {LocString{"Beach", ""}}, LocString{"Travels often", ""}, 0, 100, 20,
                         80);
    panel->ShowWithoutPopup();
    panel->SetActiveSatisfactionGauge(true);
    panel->SetApertureSatisfactionGauge(true);
    panel->SetMultiplierSatisfaction(1);
    panel->SetSatisfactionGauge(40);
    panel->InitGaugeHatching();
    // The gauge stays at 40 while the hatching grows towards 70, which leaves 30 points pending
    // beyond the fill.
    panel->SetGaugeHatchingWithLerp(70, 1.0f);
    // The hatching grows over several frames, so the picture is taken only after it has had time
    // to appear.
    window->Frames(90);
    const eng::PixelImage frame = window->Shot("Gauge");

    const desktop_test::PixelRect fill = window->PixelsOf(MissionLeftPanelView::GAUGE_FILL);
    const int middle = (fill.top + fill.bottom) / 2;
    const jyr::utils::Color32 neutral = jyr::utils::UIConsts::GAUGE_NEUTRAL_COLOR;
    // Sampled 10 pixels inside the left edge and halfway up, away from the border and from the
    // hatching at the other end. The tolerance of 16 accepts small differences in the drawn
    // colour.
    EXPECT_TRUE(Near(PixelAt(frame, fill.left + 10, middle),
                     eng::Color{neutral.r / 255.0f, neutral.g / 255.0f, neutral.b / 255.0f, 1.0f}, 16));
    const desktop_test::PixelRect plus = window->PixelsOf(MissionLeftPanelView::GAUGE_FILL + "/Block_plus");
    // Only a positive width is asked for, as the width in pixels depends on the layout.
    EXPECT_GT(plus.right - plus.left, 0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, GaugeWindowTest,
                         ::testing::Values(desktop_test::StandardLayout(), desktop_test::WideLayout()),
                         desktop_test::LayoutName);

}  // namespace
