// The map screen in the window: the location pins drawn over the map
// picture, the building pins hidden until the building layer shows, and every
// other screen of the user-interface scene drawn over the map.
#include <gtest/gtest.h>

#include <string>

#include "core/managers/AllManagers.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Png.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "mission_views/MissionLocationSelectionView.h"
#include "tests/desktop/GameWindow.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/kit/SampleContent.h"
#include "world/EnvironmentManager.h"
#include "world/ZoomMapManager.h"
#include "world/ZoomMapView.h"

namespace {

using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ToPixels;

const eng::Color LAGOON{0.122f, 0.541f, 0.541f, 1.0f};
const eng::Color SUN{1.0f, 0.698f, 0.247f, 1.0f};
const eng::Color SAND{0.957f, 0.945f, 0.918f, 1.0f};

const char* const LOCATION_PINS = "Canvas/UI/Map_Selection/Pins_Container/";
const char* const BUILDING_PINS = "Canvas/UI/Map/MapZoom/Pins_Diorama/";

class MapScreenWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<desktop_test::GameWindow>(std::filesystem::path(MAREVO_SOURCE_DIR_PATH) / "assets",
                                                            1920, 1080);
        ASSERT_TRUE(window->Opened()) << window->Error();
        (void)window->Engine().Scenes().LoadSceneAsync("Boot", eng::LoadSceneMode::Single);
        ASSERT_TRUE(window->FramesUntil(900, [&] { return Root("UIScene_Mobile") && Root("UIMenu_Mobile"); }));
        window->Frames(5);
        // The menu screens and the game's fade are over the map until the game starts.
        Root("UIMenu_Mobile")->SetActive(false);
        ui = Root("UIScene_Mobile");
        ui->RequireChild("Canvas/UI/Fading/Game_Fading")->SetActive(false);
        window->Frames(5);
    }

    eng::SceneObject* Root(const char* scene) {
        eng::Scene* found = window->Engine().Scenes().GetSceneByName(scene);
        return found && !found->GetRootObjects().empty() ? found->GetRootObjects().front() : nullptr;
    }
    // A pixel in the head of the pin at the path, beside the hole in its middle.
    eng::Color PinHead(const std::string& path) {
        const desktop_test::PixelRect pin =
            ToPixels(eng::RectTransform::Of(*ui->RequireChild(path + "/Look")).GetWorldRect(), 1080);
        const int x = pin.left + (pin.right - pin.left) * 20 / 96;
        const int y = pin.top + (pin.bottom - pin.top) * 44 / 120;
        return PixelAt(window->Capture(), x, y);
    }

    std::unique_ptr<desktop_test::GameWindow> window;
    eng::SceneObject* ui = nullptr;
};

TEST_F(MapScreenWindowTest, LocationPinsShowAtZoomOneAndBuildingPinsTakeTheirPlaceAboveIt) {
    for (const char* pin : {"Location_OldTown", "Location_Harbour", "Location_Hills"}) {
        EXPECT_TRUE(Near(PinHead(std::string(LOCATION_PINS) + pin), LAGOON, 12)) << pin;
    }
    EXPECT_FALSE(Near(PinHead(std::string(BUILDING_PINS) + "Picker_Beach"), SUN, 40));

    ui->RequireChild<eng::Animator>("Canvas/UI/Map_Selection/Pins_Container")->SetTrigger("OFF");
    ui->RequireChild<eng::Animator>("Canvas/UI/Map/MapZoom/Pins_Diorama")->SetTrigger("Show");
    ui->RequireChild<eng::Animator>(std::string(BUILDING_PINS) + "Picker_Beach")->SetTrigger("Show");
    window->Frames(20);
    ASSERT_TRUE(
        eng::Png::WriteFile(std::filesystem::path(testing::TempDir()) / "MapScreen.png", window->Capture()).Ok());
    EXPECT_TRUE(Near(PinHead(std::string(BUILDING_PINS) + "Picker_Beach"), SUN, 12));
    EXPECT_FALSE(Near(PinHead(std::string(LOCATION_PINS) + "Location_Harbour"), LAGOON, 40));
}

// A highlighted area is drawn over the zoom map's picture, the location pins over it.
TEST_F(MapScreenWindowTest, AnAreaHighlightShowsOverTheCityPicture) {
    const desktop_test::PixelRect area =
        ToPixels(eng::RectTransform::Of(*ui->RequireChild("Canvas/UI/Map/Areas/Area_Hills")).GetWorldRect(), 1080);
    // Left of the pin, in the hills.
    const int x = area.left + (area.right - area.left) / 5;
    const int y = (area.top + area.bottom) / 2;
    const eng::Color before = PixelAt(window->Capture(), x, y);
    ui->RequireChild<eng::Animator>("Canvas/UI/Map/Areas/Area_Hills")->SetTrigger("Show");
    ui->RequireChild<eng::Animator>("Canvas/UI/Map/Areas/Location_Harbour")->SetTrigger("Light");
    window->Frames(30);
    const eng::PixelImage frame = window->Capture();
    ASSERT_TRUE(eng::Png::WriteFile(std::filesystem::path(testing::TempDir()) / "MapAreas.png", frame).Ok());
    EXPECT_FALSE(Near(PixelAt(frame, x, y), before, 30));
    EXPECT_TRUE(Near(PinHead(std::string(LOCATION_PINS) + "Location_Hills"), LAGOON, 12));
}

// A popup of the game is drawn over the map and its pins.
TEST_F(MapScreenWindowTest, PopupsAreDrawnOverTheMap) {
    ui->RequireChild<eng::Animator>("Canvas/UI/Popups/Info_Popup2")->SetTrigger("Show");
    window->Frames(40);
    const desktop_test::PixelRect popup =
        ToPixels(eng::RectTransform::Of(*ui->RequireChild("Canvas/UI/Popups/Info_Popup2/Popup")).GetWorldRect(), 1080);
    const desktop_test::PixelRect pin = ToPixels(
        eng::RectTransform::Of(*ui->RequireChild(std::string(LOCATION_PINS) + "Location_OldTown/Look")).GetWorldRect(),
        1080);
    ASSERT_TRUE(pin.left >= popup.left && pin.right <= popup.right && pin.top >= popup.top &&
                pin.bottom <= popup.bottom);
    EXPECT_TRUE(Near(PinHead(std::string(LOCATION_PINS) + "Location_OldTown"), SAND, 12));
}

// The map as the mission list shows it, dragged with the mouse in the window,
// then a location pin chosen with two clicks.
TEST_F(MapScreenWindowTest, TheMapFollowsAMouseDragAndAPinsClicksChooseItsLocation) {
    jyr::managers::GlobalManager* registry = jyr::managers::GlobalManager::Instance();
    ASSERT_NE(registry, nullptr);
    datatest::LoadSampleGameData(*registry->dataManager);
    registry->gameManager->LaunchGame();
    // The daily reward the launch offers steps aside.
    ui->RequireChild("Canvas/UI/DailyRewards")->SetActive(false);
    registry->environmentManager->SetVisiblityDioramasContainer(true, false);
    jyr::managers::ZoomMapManager& manager = *registry->zoomMapManager;
    ASSERT_TRUE(manager.zoomMapView);
    jyr::views::ZoomMapView& view = *manager.zoomMapView;
    view.zoomSlider->SetValue(3.0f);
    window->Frames(5);

    // Press, four moves a frame apart, release: the map's corner moves as the pointer did.
    const Uint32 id = SDL_GetWindowID(window->Platform().Window());
    const auto mouse = [&](Uint32 type, glm::vec2 at) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = id;
            event.motion.x = static_cast<int>(at.x);
            event.motion.y = static_cast<int>(at.y);
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.windowID = id;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = static_cast<int>(at.x);
            event.button.y = static_cast<int>(at.y);
        }
        SDL_PushEvent(&event);
        window->Frames(1);
    };
    const glm::vec2 from = window->ToWindow({900.0f, 500.0f});
    const glm::vec2 to = window->ToWindow({760.0f, 560.0f});
    const glm::vec2 before(view.mapZoom->GetPosition());
    mouse(SDL_MOUSEMOTION, from);
    mouse(SDL_MOUSEBUTTONDOWN, from);
    for (int step = 1; step <= 4; ++step) mouse(SDL_MOUSEMOTION, from + (to - from) * (step / 4.0f));
    mouse(SDL_MOUSEBUTTONUP, to);
    const glm::vec2 moved = glm::vec2(view.mapZoom->GetPosition()) - before;
    EXPECT_NEAR(moved.x, -140.0f, 2.0f);
    EXPECT_NEAR(moved.y, 60.0f, 2.0f);

    manager.ResetZoom();
    window->Frames(30);
    const std::string pin = std::string(LOCATION_PINS) + "Location_Hills";
    const glm::vec2 head = eng::RectTransform::Of(*ui->RequireChild(pin + "/Look")).GetWorldRect().Center();
    for (int click = 0; click < 2 && !manager.locationIsSelected; ++click) {
        window->Click(window->ToWindow(head));
        window->Frames(3);
    }
    EXPECT_TRUE(manager.locationIsSelected);
    EXPECT_EQ(manager.currentLocation, "Location_Hills");
    window->Frames(30);
    ASSERT_TRUE(
        eng::Png::WriteFile(std::filesystem::path(testing::TempDir()) / "MapChosen.png", window->Capture()).Ok());
    // The location popup is not built yet: its leave event stands for the player's leave.
    jyr::managers::GlobalViewsManager::Instance()->missionLocationSelectionView->OnLeaveLocation.Invoke();
    EXPECT_TRUE(manager.canPan);
}

}  // namespace
