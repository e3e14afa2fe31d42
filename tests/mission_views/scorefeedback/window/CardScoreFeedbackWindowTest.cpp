// A board card's score popped over its top edge, drawn in the game's window
// at 1920 x 1080 and read back through the capture service.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/managers/GlobalViewsManager.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Png.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/RectTransform.h"
#include "mission_views/MissionLeftPanelView.h"
#include "tests/desktop/GameWindow.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::GameWindow;

eng::SceneObject* Root(GameWindow& window, const std::string& scene) {
    eng::Scene* found = window.Engine().Scenes().GetSceneByName(scene);
    if (!found || found->GetRootObjects().empty()) return nullptr;
    return found->GetRootObjects().front();
}

TEST(CardScoreFeedbackWindowTest, TheScoreIsDrawnOverTheCardsTopEdge) {
    REQUIRE_VIRTUAL_DISPLAY();
    GameWindow window(std::filesystem::path(MAREVO_SOURCE_DIR_PATH) / "assets", 1920, 1080);
    ASSERT_TRUE(window.Opened()) << window.Error();
    (void)window.Engine().Scenes().LoadSceneAsync("Boot", eng::LoadSceneMode::Single);
    ASSERT_TRUE(window.FramesUntil(900, [&] { return Root(window, "UIMenu_Mobile") != nullptr; }));
    Root(window, "UIMenu_Mobile")->RequireChild<eng::Animator>("Canvas/Loading")->SetTrigger("Hide");
    ASSERT_TRUE(window.FramesUntil(900, [&] {
        auto* views = jyr::managers::GlobalViewsManager::Instance();
        return Root(window, "UIScene_Mobile") != nullptr && views != nullptr && views->missionLeftPanelView;
    }));
    eng::SceneObject* ui = Root(window, "UIScene_Mobile");
    ui->RequireChild("Canvas/UI/Fading/Game_Fading")->SetActive(false);
    if (eng::SceneObject* login = Root(window, "UIMenu_Mobile")->FindChild("Canvas/Login")) login->SetActive(false);

    eng::SceneObject* card = eng::Instantiate("Gui_Assets/Prefabs/Card_Drag_MOBILE");
    ASSERT_NE(card, nullptr);
    card->SetParent(ui->RequireChild("Canvas/UI"));
    window.Frames(2);
    jyr::managers::GlobalViewsManager::Instance()->missionLeftPanelView->LaunchScoreTurnFeedback(card, "+50");
    window.Frames(20);
    const eng::PixelImage frame = window.Capture();
    EXPECT_TRUE(eng::Png::WriteFile(std::filesystem::path(testing::TempDir()) / "CardScoreFeedback.png", frame).Ok());

    const desktop_test::PixelRect badge =
        desktop_test::ToPixels(eng::RectTransform::Of(*card->RequireChild("ScoreFeedback")).GetWorldRect(), 1080);
    EXPECT_GT(badge.right - badge.left, 0) << "the badge has grown from nothing";
    EXPECT_TRUE(desktop_test::Near(desktop_test::PixelAt(frame, badge.left + 6, (badge.top + badge.bottom) / 2),
                                   eng::Color{1.0f, 0.698f, 0.247f, 1.0f}, 24));
}

}  // namespace
