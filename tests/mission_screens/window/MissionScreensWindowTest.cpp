// The mission list screens in the game's window at 1920 x 1080 and 2340 x 1080: the screen
// on the map, the paged list and the mission popup as the start-up binds
// them, read back through the capture service.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/managers/GlobalViewsManager.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Png.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/RectTransform.h"
#include "mission_screens/MissionPopupView.h"
#include "mission_screens/MissionSelectionPopupView.h"
#include "mission_screens/MissionSelectionView.h"
#include "tests/desktop/GameWindow.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::GameWindow;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ToPixels;
using jyr::managers::RewardType;
using jyr::views::LocString;

const eng::Color SAND{0.957f, 0.945f, 0.918f, 1.0f};
const eng::Color LAGOON{0.122f, 0.541f, 0.541f, 1.0f};
const eng::Color HARBOUR{0.133f, 0.188f, 0.310f, 1.0f};
const std::vector<RewardType> KINDS = {RewardType::Gift, RewardType::BusinessHour, RewardType::BonusCard};

// The phone layouts: the standard one, and the one of screens wider than 2:1.
struct Layout {
    int width;
    std::string menu, ui;
};

class MissionScreensWindowTest : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<GameWindow>(std::filesystem::path(MAREVO_SOURCE_DIR_PATH) / "assets",
                                              GetParam().width, 1080);
        ASSERT_TRUE(window->Opened()) << window->Error();
        (void)window->Engine().Scenes().LoadSceneAsync("Boot", eng::LoadSceneMode::Single);
        ASSERT_TRUE(window->FramesUntil(900, [&] { return Root(GetParam().menu) != nullptr; }));
        Root(GetParam().menu)->RequireChild<eng::Animator>("Canvas/Loading")->SetTrigger("Hide");
        ASSERT_TRUE(window->FramesUntil(900, [&] {
            auto* views = jyr::managers::GlobalViewsManager::Instance();
            return Root(GetParam().ui) != nullptr && views != nullptr && views->missionPopupView &&
                   views->missionPopupView->popupAnimator;
        }));
        ui = Root(GetParam().ui);
        ui->RequireChild("Canvas/UI/Fading/Game_Fading")->SetActive(false);
        // The instruction bar is the mission's, not the list's.
        ui->RequireChild("Canvas/UI/Consigne")->SetActive(false);
        if (eng::SceneObject* login = Root(GetParam().menu)->FindChild("Canvas/Login")) login->SetActive(false);
        auto* views = jyr::managers::GlobalViewsManager::Instance();
        selection = views->missionSelectionView.Get();
        list = views->missionSelectionPopupView.Get();
        popup = views->missionPopupView.Get();
    }

    eng::SceneObject* Root(const std::string& scene) {
        eng::Scene* found = window->Engine().Scenes().GetSceneByName(scene);
        if (!found || found->GetRootObjects().empty()) return nullptr;
        return found->GetRootObjects().front();
    }
    desktop_test::PixelRect PixelsOf(const std::string& path) {
        return ToPixels(eng::RectTransform::Of(*ui->RequireChild(path)).GetWorldRect(), 1080);
    }
    eng::PixelImage Shot(const std::string& name) {
        eng::PixelImage frame = window->Capture();
        const std::filesystem::path file =
            std::filesystem::path(testing::TempDir()) / (name + "_" + GetParam().ui + ".png");
        EXPECT_TRUE(eng::Png::WriteFile(file, frame).Ok());
        return frame;
    }

    std::unique_ptr<GameWindow> window;
    eng::SceneObject* ui = nullptr;
    jyr::views::MissionSelectionView* selection = nullptr;
    jyr::views::MissionSelectionPopupView* list = nullptr;
    jyr::views::MissionPopupView* popup = nullptr;
};

TEST_P(MissionScreensWindowTest, TheListAndThePopupAreDrawnWhereTheirPanelsAre) {
    selection->InitLocalisation(nullptr, LocString{"h", ""}, LocString{"min", ""});
    selection->SetVisibilitySelectionMission(true);
    selection->SetBusinessHourRemaining(4);
    selection->StartBusinessHourTimer(3725.0f);
    selection->SetValuePastilleMission(2);
    selection->SetValuePastilleTournament(1);
    window->Frames(60);
    const eng::PixelImage screenFrame = Shot("MissionSelection");
    const desktop_test::PixelRect missions = PixelsOf("Canvas/UI/Profil_Selection/Buttons_Container/Missions_Button");
    EXPECT_TRUE(Near(PixelAt(screenFrame, missions.left + 30, (missions.top + missions.bottom) / 2), LAGOON, 12));
    const desktop_test::PixelRect hours = PixelsOf("Canvas/UI/Profil_Selection/Turn_Indicator");
    EXPECT_TRUE(Near(PixelAt(screenFrame, hours.right - 20, hours.bottom - 20), HARBOUR, 12));

    list->InitLocalisation(nullptr, LocString{"Missions", ""}, LocString{"Perfect!", ""}, LocString{"GO", ""});
    list->InitPopup(0, 3);
    list->AddMission("Mission4", 140, 3, KINDS, true);
    list->AddMission("Mission5", 60, 1, KINDS, true);
    list->AddMission("Mission6", 0, 0, KINDS, true);
    for (int i = 7; i <= 13; ++i) list->AddMission("Mission" + std::to_string(i), 0, 0, KINDS, false);
    list->SetVisibilityPopup(true);
    window->Frames(60);
    const eng::PixelImage listFrame = Shot("MissionList");
    const desktop_test::PixelRect panel = PixelsOf("Canvas/UI/Missions/Popup");
    const desktop_test::PixelRect header = PixelsOf("Canvas/UI/Missions/Popup/Header");
    EXPECT_TRUE(Near(PixelAt(listFrame, panel.left + 30, panel.bottom - 30), SAND, 12));
    EXPECT_TRUE(Near(PixelAt(listFrame, header.left + 60, (header.top + header.bottom) / 2), LAGOON, 12));

    list->SetVisibilityPopup(false);
    popup->InitLocalisation(nullptr, LocString{"Mission profile", ""}, LocString{"Start", ""},
                            LocString{"One turn", ""}, LocString{"XXX turns", ""}, LocString{"Perfect!", ""});
    popup->ShowPopup("Mission4", LocString{"Anna and Tom want a quiet week with their two children.", ""}, "2", 4,
                     LocString{"One week", ""}, LocString{"A family by the sea", ""}, LocString{"Family", ""},
                     {LocString{"Beach", ""}, LocString{"Culture", ""}}, "1200", true, 2, KINDS, 90,
                     {"Video1", "Video2", "Video3", "Video4"}, true);
    window->Frames(60);
    const eng::PixelImage popupFrame = Shot("MissionPopup");
    const desktop_test::PixelRect popupPanel = PixelsOf("Canvas/UI/Profil_Selection/Profil_Popup/Popup");
    const desktop_test::PixelRect bandeau = PixelsOf("Canvas/UI/Profil_Selection/Profil_Popup/Popup/Bandeau_MOBILE");
    EXPECT_TRUE(Near(PixelAt(popupFrame, popupPanel.right - 30, popupPanel.top + 30), SAND, 12));
    EXPECT_TRUE(Near(PixelAt(popupFrame, bandeau.left + 20, bandeau.bottom - 20), HARBOUR, 12));
}

INSTANTIATE_TEST_SUITE_P(Layouts, MissionScreensWindowTest,
                         ::testing::Values(Layout{1920, "UIMenu_Mobile", "UIScene_Mobile"},
                                           Layout{2340, "UIMenu_Mobile_3", "UIScene_Mobile_3"}),
                         [](const auto& info) { return std::string(info.param.width == 1920 ? "Standard" : "Wide"); });

}  // namespace
