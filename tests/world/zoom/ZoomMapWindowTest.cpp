// The zoom map in the game's window: the city picture fills the screen at
// zoom 1 with the zoom controls over it, and the slider enlarges it about
// the screen centre.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/managers/GlobalViewsManager.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/ShippedPalette.h"
#include "tests/desktop/VirtualDisplay.h"
#include "world/ZoomMapView.h"

namespace {

using desktop_test::Layout;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using namespace desktop_test::palette;

// Colours of the city picture.
const eng::Color SEA{0.184f, 0.435f, 0.561f, 1.0f};

class ZoomMapWindowTest : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<ShippedGameWindow>(GetParam());
        ASSERT_TRUE(window->Opened()) << window->Error();
        ASSERT_TRUE(window->Start());
    }
    // A pixel of the frame at a point of the 1080-high layout (y down).
    eng::Color LayoutPixel(const eng::PixelImage& frame, float x, float y) {
        const float scale = static_cast<float>(frame.height) / 1080.0f;
        return PixelAt(frame, static_cast<int>(x * scale), static_cast<int>(y * scale));
    }
    void Save(const eng::PixelImage& frame, const std::string& name) {
        ASSERT_TRUE(window->Save(frame, name + ".png"));
    }

    std::unique_ptr<ShippedGameWindow> window;
};

TEST_P(ZoomMapWindowTest, TheMapFillsTheScreenAndTheSliderZoomsIt) {
    jyr::views::ZoomMapView* view = jyr::managers::GlobalViewsManager::Instance()->zoomMapView.Get();
    ASSERT_TRUE(view && view->mapZoom && view->zoomSlider);
    view->mapZoom->Object().Parent()->SetActive(true);
    view->SetZoomContainerVisibility(true);
    window->Frames(30);
    const eng::PixelImage atOne = window->Capture();
    Save(atOne, GetParam().ui + "_zoom1");
    // The sea along the bottom, left of the controls.
    EXPECT_TRUE(Near(LayoutPixel(atOne, 1100.0f, 1000.0f), SEA, 16));

    view->zoomSlider->SetValue(3.0f);
    window->Frames(2);
    EXPECT_NEAR(view->currentZoom, 3.0f, 1e-4f);
    const eng::PixelImage atThree = window->Capture();
    Save(atThree, GetParam().ui + "_zoom3");
    // Zoomed about the centre, that point now shows the land above the coast.
    EXPECT_FALSE(Near(LayoutPixel(atThree, 1100.0f, 1000.0f), SEA, 16));
    // The slider's fill shows its value in the accent colour at its left end.
    // World space is the window's pixels, y up.
    const eng::Rect slider = eng::RectTransform::Of(view->zoomSlider->Object()).GetWorldRect();
    const eng::Color fill = PixelAt(atThree, static_cast<int>(slider.min.x + 6.0f),
                                    atThree.height - static_cast<int>(slider.Center().y));
    EXPECT_TRUE(Near(fill, SUN, 24));

    // A click on the plus button moves the slider a step, and the map follows.
    const eng::Rect plus = eng::RectTransform::Of(view->plusButton->Object()).GetWorldRect();
    window->Click(window->ToWindow(plus.Center()));
    window->Frames(2);
    EXPECT_NEAR(view->zoomSlider->GetValue(), 3.1f, 1e-4f);
    EXPECT_NEAR(view->currentZoom, 3.1f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ZoomMapWindowTest,
                         ::testing::Values(desktop_test::StandardLayout(540), desktop_test::WideLayout(540)),
                         desktop_test::LayoutName);

}  // namespace
