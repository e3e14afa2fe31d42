// The map screen in the window: the location pins drawn over the map
// picture, the building pins hidden until the building layer shows, and every
// other screen of the user-interface scene drawn over the map.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Png.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/desktop/GameWindow.h"
#include "tests/desktop/VirtualDisplay.h"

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

}  // namespace
