// The map screen of the shipped game, played through the pointer as a player
// would: the game boots down its start-up road, the map is shown as the
// mission list shows it, and the zoom buttons, the slider, a drag of the map
// and a location pin are driven with the mouse through the event system.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "core/input/TwoStepsControls.h"
#include "core/log/LogCategory.h"
#include "core/managers/AllManagers.h"
#include "core/managers/GameManager.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "mission_views/MissionLocationSelectionView.h"
#include "tests/kit/ShellFixture.h"
#include "tests/kit/UiDriver.h"
#include "tests/kit/SampleContent.h"
#include "world/EnvironmentManager.h"
#include "world/ZoomMapManager.h"
#include "world/ZoomMapView.h"

namespace {

using jyr::managers::GlobalManager;

const std::string UI = "UIScene/Canvas/UI/";

class MapThroughTheUiTest : public testing_support::ShellFixture {
protected:
    void SetUp() override {
        eng::Screen::SetResolution(1920, 1080);
        registry = BootShippedGame();
        ASSERT_NE(registry, nullptr);
        datatest::LoadSampleGameData(*registry->dataManager);
        // A signed-in player has a tracking record.
        registry->trackingManager->SetTrackingDataNewProfile();
        // What the menu flow calls once the player is in.
        registry->gameManager->LaunchGame();

        // The menus cannot yet lead to the map: they and the game's fade step aside, and the map
        // is shown as the mission list shows it.
        eng::Scene* menu = kit.Engine().Scenes().GetSceneByName("UIMenu_Mobile");
        ASSERT_TRUE(menu && !menu->GetRootObjects().empty());
        menu->GetRootObjects().front()->SetActive(false);
        ASSERT_NE(ui.Find(UI + "Fading/Game_Fading"), nullptr);
        ui.Find(UI + "Fading/Game_Fading")->SetActive(false);
        // So does the daily reward the launch offers.
        ui.Find(UI + "DailyRewards")->SetActive(false);
        registry->environmentManager->SetVisiblityDioramasContainer(true, false);
        registry->zoomMapManager->SetPickersActive();
        kit.Frames(30);
        manager = registry->zoomMapManager.get();
        view = manager->zoomMapView.Get();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        eng::Input::Reset();
        ShellFixture::TearDown();
    }
    glm::vec2 MapCorner() { return glm::vec2(view->mapZoom->GetPosition()); }
    glm::vec2 SliderAt(float value) {
        const eng::Rect rect = eng::RectTransform::Of(view->zoomSlider->Object()).GetWorldRect();
        const float along = (value - view->zoomSlider->GetMinValue()) /
                            (view->zoomSlider->GetMaxValue() - view->zoomSlider->GetMinValue());
        return {rect.min.x + along * rect.Width(), rect.Center().y};
    }

    kit::UiDriver ui{kit};
    GlobalManager* registry = nullptr;
    jyr::managers::ZoomMapManager* manager = nullptr;
    jyr::views::ZoomMapView* view = nullptr;
};

TEST_F(MapThroughTheUiTest, TheMapIsZoomedDraggedAndALocationChosenAndLeft) {
    // The plus button steps the slider, and the slider zooms.
    ASSERT_TRUE(ui.Tap(UI + "Zoom/Button+"));
    kit.Frames(2);
    EXPECT_NEAR(view->currentZoom, 1.1f, 1e-3f);
    ASSERT_TRUE(ui.Tap(UI + "Zoom/Button-"));
    kit.Frames(2);
    EXPECT_NEAR(view->currentZoom, 1.0f, 1e-3f);

    // Dragging the slider's handle zooms to its value without dragging the map.
    ui.DragBetween(SliderAt(1.0f), SliderAt(3.0f));
    kit.Frames(2);
    EXPECT_GT(view->currentZoom, 2.5f);
    EXPECT_NEAR(view->currentZoom, view->zoomSlider->GetValue(), 1e-3f);
    EXPECT_FALSE(manager->sliderInUse);

    // A drag on the map moves it with the pointer.
    const glm::vec2 before = MapCorner();
    ui.DragBetween({900.0f, 500.0f}, {760.0f, 560.0f});
    const glm::vec2 moved = MapCorner() - before;
    EXPECT_NEAR(moved.x, -140.0f, 1.0f);
    EXPECT_NEAR(moved.y, 60.0f, 1.0f);

    // Back to zoom 1, where the location pins show; a pin's second tap chooses its location.
    ui.DragBetween(SliderAt(view->zoomSlider->GetValue()), SliderAt(1.0f) - glm::vec2(20.0f, 0.0f));
    kit.Frames(30);
    ASSERT_NEAR(view->currentZoom, 1.0f, 1e-3f);
    const std::string pin = UI + "Map_Selection/Pins_Container/Location_Harbour";
    for (int tap = 0; tap < 2 && !manager->locationIsSelected; ++tap) ASSERT_TRUE(ui.Tap(pin));
    EXPECT_TRUE(manager->locationIsSelected);
    EXPECT_EQ(manager->currentLocation, "Location_Harbour");
    EXPECT_FALSE(manager->canPan);

    // The location's popup opens; its close button leaves the location.
    kit.RunFor(0.5);
    ASSERT_TRUE(ui.Tap(UI + "Popups/Hood_Popup/Close_Button"));
    EXPECT_FALSE(manager->locationIsSelected);
    EXPECT_TRUE(manager->canPan);
    EXPECT_FALSE(ui.Find(pin)->GetComponent<jyr::utils::TwoStepsToggle>()->IsOn());
    // No game service answers this test: the mission list's news fetch is refused, as offline.
    for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::ERROR)) {
        if (line.rfind("OnGetNewsRejected", 0) != 0) ADD_FAILURE() << line;
    }
}

}  // namespace
