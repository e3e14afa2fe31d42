// A board card's score popped over its top edge, drawn in the game's window
// at 1920 x 1080 and read back through the capture service.
#include <gtest/gtest.h>

#include <string>

#include "core/managers/GlobalViewsManager.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "mission_views/MissionLeftPanelView.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::ShippedGameWindow;

// Launches a score on a shipped card in the real window and checks that its badge has a size and
// its expected colour in the captured picture.
TEST(CardScoreFeedbackWindowTest, TheScoreIsDrawnOverTheCardsTopEdge) {
    REQUIRE_VIRTUAL_DISPLAY();
    ShippedGameWindow window(desktop_test::StandardLayout());
    ASSERT_TRUE(window.Opened()) << window.Error();
    // Start is given a condition: the manager must exist and hold the left panel, which is used
    // further down. The null test comes first because the panel is read through the manager.
    ASSERT_TRUE(window.Start([] {
        auto* views = jyr::managers::GlobalViewsManager::Instance();
        return views != nullptr && views->missionLeftPanelView;
    }));
    eng::SceneObject* ui = &window.Ui();
    window.HideLogin();

    eng::SceneObject* card = eng::Instantiate("Gui_Assets/Prefabs/Card_Drag_MOBILE");
    ASSERT_NE(card, nullptr);
    card->SetParent(ui->RequireChild("Canvas/UI"));
    window.Frames(2);
    jyr::managers::GlobalViewsManager::Instance()->missionLeftPanelView->LaunchScoreTurnFeedback(card, "+50");
    window.Frames(20);
    const eng::PixelImage frame = window.Capture();
    EXPECT_TRUE(window.Save(frame, "CardScoreFeedback.png"));

    // No frame runs between the capture and this measurement, so the rectangle fits the picture.
    const desktop_test::PixelRect badge = window.PixelsOf(*card->RequireChild("ScoreFeedback"));
    EXPECT_GT(badge.right - badge.left, 0) << "the badge has grown from nothing";
    // One pixel is probed, 6 in from the left edge at half height. The colour is about 255, 178,
    // 63 in bytes, with a tolerance of 24.
    EXPECT_TRUE(desktop_test::Near(desktop_test::PixelAt(frame, badge.left + 6, (badge.top + badge.bottom) / 2),
                                   eng::Color{1.0f, 0.698f, 0.247f, 1.0f}, 24));
}

}  // namespace
