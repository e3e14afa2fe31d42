// The window on the shipped scenes: what the loading overlay and the pause
// popup look like in a frame read back through the capture service.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/ShippedPalette.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::Layout;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using desktop_test::ToPixels;
using namespace desktop_test::palette;

// The gauge's empty part. Its red lies far from SUN's 1.0, so one pixel is enough to tell filled
// from empty.
const eng::Color TRACK{0.169f, 0.212f, 0.322f, 1.0f};

class ShippedScreensTest : public ::testing::TestWithParam<Layout> {
protected:
    // The skip has to stand directly in SetUp: GTEST_SKIP returns from the function it is in, and
    // a skip or a failed ASSERT here keeps the test body from running. The bodies therefore use
    // the window without checking it for null.
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<ShippedGameWindow>(GetParam());
        ASSERT_TRUE(window->Opened()) << window->Error();
        ASSERT_TRUE(window->Boot());
    }

    // Looks the path up in the menu scene, so it does not serve for objects under Ui(); the
    // information popup's test does that lookup itself. The rect is in world units, and callers
    // pass it through ToPixels before reading pixels.
    eng::Rect WorldRect(const char* path) {
        return eng::RectTransform::Of(*window->Menu().RequireChild(path)).GetWorldRect();
    }

    std::unique_ptr<ShippedGameWindow> window;
};

TEST_P(ShippedScreensTest, TheLoadingOverlayShowsItsGaugeAndItsTip) {
    eng::SceneObject& menu = window->Menu();
    menu.RequireChild<eng::Animator>("Canvas/Loading")->SetTrigger("Show");
    menu.RequireChild("Canvas/Loading/LoadingBar")->SetActive(true);
    window->Frames(30);  // the fade-in is a quarter of a second
    // The start-up road writes the gauge and tips as it goes; set them last.
    menu.RequireChild<eng::Slider>("Canvas/Loading/LoadingBar/Gauge")->SetValueWithoutNotify(0.3f);
    menu.RequireChild<eng::Text>("Canvas/Loading/Tips/Title")->text = "Travel tip";
    menu.RequireChild<eng::Text>("Canvas/Loading/Tips/Text")->text = "Book the return early: seats go fast in summer.";
    // One frame brings the values into the picture. Running more would give the start-up code time
    // to overwrite them.
    window->Frames(1);
    const eng::PixelImage frame = window->Capture();
    ASSERT_EQ(frame.width, GetParam().width);
    ASSERT_EQ(frame.height, GetParam().height);
    // Saved ahead of the pixel checks, so the picture exists even when one of them fails.
    ASSERT_TRUE(window->Save(frame, GetParam().menu + ".png"));

    // The gauge is filled with the accent colour over 30 % of its width, the rest is its track.
    const desktop_test::PixelRect gauge = ToPixels(WorldRect("Canvas/Loading/LoadingBar/Gauge"), frame.height);
    const int row = (gauge.top + gauge.bottom) / 2;
    int filled = 0;
    // Counts matching pixels wherever they are on the middle row. The count alone does not show
    // which side is filled; the two probes below do.
    for (int x = gauge.left; x < gauge.right; ++x) filled += Near(PixelAt(frame, x, row), SUN, 24) ? 1 : 0;
    const int width = gauge.right - gauge.left;
    // A gauge 400 pixels wide should have 120 accent pixels, and 117 to 123 pass. Its probes then
    // sit at 60, inside the fill, and at 280, well past its end.
    EXPECT_NEAR(filled, 0.3 * width, 3.0) << "of " << width;
    EXPECT_TRUE(Near(PixelAt(frame, gauge.left + width * 15 / 100, row), SUN, 24));
    EXPECT_TRUE(Near(PixelAt(frame, gauge.left + width * 70 / 100, row), TRACK, 24));

    // The tip's text has ink inside its rect, and the panel around it has none.
    const desktop_test::PixelRect text = ToPixels(WorldRect("Canvas/Loading/Tips/Text"), frame.height);
    const desktop_test::PixelRect panel = ToPixels(WorldRect("Canvas/Loading/Tips"), frame.height);
    const desktop_test::PixelRect title = ToPixels(WorldRect("Canvas/Loading/Tips/Title"), frame.height);
    const desktop_test::PixelRect bulb = ToPixels(WorldRect("Canvas/Loading/Tips/Bulb"), frame.height);
    // Half-open test with the rect grown by margin on all four sides: left 100, right 200 and
    // margin 2 accept x from 98 to 201.
    const auto inside = [](const desktop_test::PixelRect& r, int x, int y, int margin) {
        return x >= r.left - margin && x < r.right + margin && y >= r.top - margin && y < r.bottom + margin;
    };
    int inkInside = 0, inkOutside = 0;
    const int rim = 16;  // the sliced panel's rounded, shaded border
    for (int y = panel.top + rim; y < panel.bottom - rim; ++y) {
        for (int x = panel.left + rim; x < panel.right - rim; ++x) {
            // The title and the bulb have ink of their own inside the panel, which must not count
            // as text that ran out of its rect.
            if (inside(title, x, y, 2) || inside(bulb, x, y, 2)) continue;
            const bool ink = !Near(PixelAt(frame, x, y), HARBOUR, 40);
            if (inside(text, x, y, 0)) {
                inkInside += ink ? 1 : 0;
            } else if (!inside(text, x, y, 2)) {
                // Pixels outside the text's rect but within 2 of it count for neither total, so a
                // soft edge on the border is no failure.
                inkOutside += ink ? 1 : 0;
            }
        }
    }
    EXPECT_GT(inkInside, 500);
    EXPECT_EQ(inkOutside, 0);
}

TEST_P(ShippedScreensTest, ThePausePopupIsItsPanelColourAtItsRect) {
    eng::SceneObject& menu = window->Menu();
    menu.RequireChild<eng::Animator>("Canvas/Loading")->SetTrigger("Hide");
    menu.RequireChild("Canvas/GamePaused")->SetActive(true);
    menu.RequireChild<eng::Text>("Canvas/GamePaused/Popup/Header/Title_Text")->text = "Pause";
    window->Frames(2);
    const eng::PixelImage frame = window->Capture();
    ASSERT_TRUE(window->Save(frame, "pause.png"));

    const desktop_test::PixelRect popup = ToPixels(WorldRect("Canvas/GamePaused/Popup"), frame.height);
    const desktop_test::PixelRect header = ToPixels(WorldRect("Canvas/GamePaused/Popup/Header"), frame.height);
    // Below the header, inside the rounded border: the panel's sand colour.
    for (const auto& [x, y] : {std::pair{(popup.left + popup.right) / 2, (header.bottom + popup.bottom) / 2},
                              std::pair{popup.left + 20, header.bottom + 20},
                              std::pair{popup.right - 20, popup.bottom - 20}}) {
        EXPECT_TRUE(Near(PixelAt(frame, x, y), SAND, 12)) << x << "," << y;
    }
    // Just outside it the scrim darkens the screen: nothing there is that light.
    for (const auto& [x, y] : {std::pair{popup.left - 6, (popup.top + popup.bottom) / 2},
                              std::pair{popup.right + 6, (popup.top + popup.bottom) / 2},
                              std::pair{(popup.left + popup.right) / 2, popup.bottom + 6}}) {
        // Red alone is enough, as the panel's own red is 0.957: a popup drawn more than 6 pixels
        // too wide or too low would show here.
        EXPECT_LT(PixelAt(frame, x, y).r, 0.3f) << x << "," << y;
    }
}

TEST_P(ShippedScreensTest, AnInformationPopupFadesInOverTheGamesScreenWithItsTopBar) {
    ASSERT_TRUE(window->ReachUi());
    eng::SceneObject& ui = window->Ui();
    ui.RequireChild<eng::Animator>("Canvas/UI/Popups/Info_Popup2")->SetTrigger("Show");
    ui.RequireChild<eng::Text>("Canvas/UI/Popups/Info_Popup2/Popup/Title_Text")->text = "A new client";
    // The tag's colour is the palette's LAGOON in hex: 1F is 31, and 31 / 255 is 0.122; 8A is 138,
    // which gives 0.541. No check below reads it.
    ui.RequireChild<eng::Text>("Canvas/UI/Popups/Info_Popup2/Popup/Main_Text")->text =
        "She wants a week by the sea, <color=#1F8A8A>quiet</color> and not too far from the airport.";
    window->Frames(6);  // part of the way through the fade
    const eng::Rect popupRect = eng::RectTransform::Of(*ui.RequireChild("Canvas/UI/Popups/Info_Popup2/Popup")).GetWorldRect();
    // No frame has been captured yet, so the height comes from the layout. The same pixel is read
    // in both captures, which works only while the popup keeps its place during the fade.
    const desktop_test::PixelRect popup = ToPixels(popupRect, GetParam().height);
    const int x = popup.left + 20, y = popup.bottom - 20;
    const eng::Color fading = PixelAt(window->Capture(), x, y);
    window->Frames(30);
    const eng::PixelImage frame = window->Capture();
    ASSERT_TRUE(window->Save(frame, GetParam().ui + ".png"));
    // The three checks belong together: this one proves that the pixel shows the panel, the next
    // two that the early frame was neither finished nor still dark.
    EXPECT_TRUE(Near(PixelAt(frame, x, y), SAND, 12)) << "shown";
    EXPECT_FALSE(Near(fading, SAND, 40)) << "still fading in";
    EXPECT_GT(fading.r, 0.2f) << "but on its way";
}

INSTANTIATE_TEST_SUITE_P(Layouts, ShippedScreensTest,
                         ::testing::Values(desktop_test::StandardLayout(540), desktop_test::WideLayout(540)),
                         desktop_test::LayoutName);

}  // namespace
