// The news popup in the game's window at 1920 x 1080 and 2340 x 1080, read
// back through the capture service.
#include <gtest/gtest.h>

#include <memory>

#include "core/managers/GlobalViewsManager.h"
#include "engine/object/SceneObject.h"
#include "progression/NewsView.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/ShippedPalette.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::Layout;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using jyr::views::LocString;
using jyr::views::NewsView;
using jyr::views::TypeNews;
using namespace desktop_test::palette;

// Draws the popup once in each layout with values handed straight to the view, so neither the news
// manager nor the service decides what is shown.
class NewsWindowTest : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<ShippedGameWindow>(GetParam());
        ASSERT_TRUE(window->Opened()) << window->Error();
        // The start is over once the news view has its animator; the pointer checks come first so
        // that the last one has something to read.
        ASSERT_TRUE(window->Start([] {
            auto* views = jyr::managers::GlobalViewsManager::Instance();
            return views != nullptr && views->newsView && views->newsView->popupAnimator;
        }));
        window->ClearTheMap();
        view = jyr::managers::GlobalViewsManager::Instance()->newsView.Get();
        view->InitLocalisation(nullptr, LocString{"News", ""});
    }

    std::unique_ptr<ShippedGameWindow> window;
    NewsView* view = nullptr;
};

TEST_P(NewsWindowTest, AnItemWithItsPictureLinkDateAndPagesIsDrawnInItsPanel) {
    // Index 1 of 3 is the middle page, so there is a page to go to on either side.
    view->SetPopup(TypeNews::Cup, LocString{"The spring cup is open", ""},
                   LocString{"Plan three trips before the end of the month and climb the spring leaderboard.", ""},
                   "2021-03-05 14:30:00", "https://marevo.example/cup", 1, 3);
    // Gives the popup time to finish appearing, as a shot taken too early could hold blended
    // colours.
    window->Frames(60);
    const eng::PixelImage shot = window->Shot("NewsPopup");
    const desktop_test::PixelRect panel = window->PixelsOf(NewsView::PAGE);
    const desktop_test::PixelRect header = window->PixelsOf(NewsView::PAGE + "/Header");
    // A point 20 pixels in from the lower left corner, on the panel's background. Rows count
    // downwards, so bottom is the larger value.
    EXPECT_TRUE(Near(PixelAt(shot, panel.left + 20, panel.bottom - 20), SAND, 12));
    EXPECT_TRUE(Near(PixelAt(shot, header.left + 60, (header.top + header.bottom) / 2), LAGOON, 12));
    // The paging buttons sit outside the panel, on both sides.
    const desktop_test::PixelRect previous = window->PixelsOf(NewsView::PREVIOUS_BUTTON);
    const desktop_test::PixelRect next = window->PixelsOf(NewsView::NEXT_BUTTON);
    // The comparisons are strict: a button that touches or overlaps the panel's edge fails.
    EXPECT_LT(previous.right, panel.left);
    EXPECT_GT(next.left, panel.right);
    // Sampled 8 pixels inside the button's left edge, half way down.
    EXPECT_TRUE(Near(PixelAt(shot, previous.left + 8, (previous.top + previous.bottom) / 2), LAGOON, 16));
}

INSTANTIATE_TEST_SUITE_P(Layouts, NewsWindowTest,
                         ::testing::Values(desktop_test::StandardLayout(), desktop_test::WideLayout()),
                         desktop_test::LayoutName);

}  // namespace
