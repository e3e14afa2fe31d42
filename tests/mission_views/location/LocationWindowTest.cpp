// The location popups as the window draws them at 1920 x 1080 (and the wide
// layout): a sample location's neighbourhood and accommodation popups on a
// booted game, with the instruction banner up and the traveller profile box lent
// to the accommodation popup, read back through the capture service and written
// as PNGs into the test's temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/model/LocMarevoConsts.h"
#include "data/model/Map.h"
#include "engine/object/SceneObject.h"
#include "mission_views/MissionLeftPanelView.h"
#include "mission_views/MissionLocationSelectionView.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/ShippedPalette.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/kit/DataTestKit.h"

namespace {

using desktop_test::Layout;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using Consts = jyr::model::LocMarevoConsts;
using namespace desktop_test::palette;

// Each test runs once per layout on a game window of its own. The view and the texts come from the
// global managers, so they can be used only after the window has started.
class LocationWindowTest : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<ShippedGameWindow>(GetParam());
        ASSERT_TRUE(window->Opened()) << window->Error();
        ASSERT_TRUE(window->Start());
        ui = &window->Ui();

        ASSERT_TRUE(desktop_test::LoadSampleContent());
        jyr::managers::DataManager& data = *jyr::managers::GlobalManager::Instance()->dataManager;
        // The miscellaneous texts are read from the source tree, so the test depends on that
        // folder being present where it runs.
        const std::filesystem::path misc =
            std::filesystem::path(MAREVO_SOURCE_DIR_PATH) / "content" / "Game" / "English" / "Misc_English.xml";
        ASSERT_TRUE(data.SetData_LocMisc(datatest::ReadFileBytes(misc)));
        view = jyr::managers::GlobalViewsManager::Instance()->missionLocationSelectionView.Get();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override { window.reset(); }

    // Hands out the map's own shared record, not a copy, so a change made to it would be seen by
    // the game as well. An unknown id throws and fails the test by name.
    std::shared_ptr<jyr::model::Location> SampleLocation(const std::string& id) {
        auto map = jyr::managers::GlobalManager::Instance()->dataManager->GetMap();
        for (const auto& location : *map->locations) {
            if (location->id == id) return location;
        }
        throw std::runtime_error("no location " + id);
    }
    // Pixels of the rect that are not the popup's sand: text, pictures, buttons.
    int NotSand(const eng::PixelImage& frame, eng::SceneObject& object) {
        // Right and bottom are exclusive: a rect 100 wide and 20 high gives at most 2000 pixels,
        // and one of no size gives 0.
        const desktop_test::PixelRect r = window->PixelsOf(object);
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            // The wide tolerance of 40 keeps shades close to the sand, such as faint text edges,
            // out of the count.
            for (int x = r.left; x < r.right; ++x) count += Near(PixelAt(frame, x, y), SAND, 40) ? 0 : 1;
        }
        return count;
    }
    // The layout's ui string goes in front of the name to tell the layouts' pictures apart. A
    // failed assertion here leaves only this helper; the calling test goes on.
    void Save(const eng::PixelImage& frame, const std::string& name) {
        ASSERT_TRUE(window->Save(frame, GetParam().ui + "_" + name + ".png"));
    }

    // The fixture owns the window alone. The two pointers below are borrowed, and ui comes from
    // the window, so neither may be used after TearDown resets it.
    std::unique_ptr<ShippedGameWindow> window;
    eng::SceneObject* ui = nullptr;
    jyr::views::MissionLocationSelectionView* view = nullptr;
};

TEST_P(LocationWindowTest, TheNeighbourhoodAndAccommodationPopupsAreDrawnOnTheMap) {
    const auto& texts = *jyr::managers::GlobalManager::Instance()->localisationManager;
    // The view keeps this function after the statement ends, so it holds the texts by reference to
    // the manager's object and not to a local copy.
    view->GetLocTitle = [&texts](const std::string& id) {
        return texts.GetMiscLoc_Value(id, Consts::Loc_Media_Video::Title);
    };
    jyr::views::MissionLeftPanelView* panel =
        jyr::managers::GlobalViewsManager::Instance()->missionLeftPanelView.Get();
    ASSERT_NE(panel, nullptr);
    // The banner must be up before the popups open, as every title position below is measured
    // against it.
    panel->SetVisibilityConsigne(true);
    const auto location = SampleLocation("Location_OldTown");
    view->SetLocation(panel, location, texts.GetMapLoc_Value(location->id, Consts::Loc_Location::Name),
                      texts.GetMapLoc_Value(location->id, Consts::Loc_Location::Description), false);
    view->ShowPopup();
    // Thirty frames give the popup time to open; an earlier capture could measure it half way.
    window->Frames(30);
    const eng::PixelImage hood = window->Capture();
    Save(hood, "location_hood");
    eng::SceneObject& hoodPopup = *view->popup;
    // Measured once and used for all three popups, which assumes that the banner stays in place
    // between them.
    const desktop_test::PixelRect banner = window->PixelsOf(*ui->RequireChild("Canvas/UI/Consigne"));
    // Pixel rows grow downwards, so a banner ending at row 120 needs a title starting at row 120
    // or lower.
    EXPECT_GE(window->PixelsOf(*hoodPopup.RequireChild("Title")).top, banner.bottom) << "the title clears the banner";
    const desktop_test::PixelRect hoodRect = window->PixelsOf(hoodPopup);
    // A spot 30 pixels inside the left edge, at half height, must be bare sand. This backs the
    // counts below: on a popup without its background, map pixels would also count as not sand.
    EXPECT_TRUE(Near(PixelAt(hood, hoodRect.left + 30, (hoodRect.top + hoodRect.bottom) / 2), SAND, 16));
    EXPECT_GT(NotSand(hood, *hoodPopup.RequireChild("Content/Text")), 300) << "the description is written";
    EXPECT_GT(NotSand(hood, *hoodPopup.RequireChild("Content/Videos/VideoBtn_Mask")), 2000) << "a video shows";

    view->NextClick();
    window->Frames(30);
    const eng::PixelImage accomodation = window->Capture();
    Save(accomodation, "location_accomodation");
    eng::SceneObject& content = *view->accomodationContainer;
    // Without this check an empty container would pass, since the loop below would test nothing.
    ASSERT_GT(content.ChildCount(), 0U);
    for (eng::SceneObject* toggle : content.GetChildren()) {
        if (toggle->IsDestroyPending()) continue;
        EXPECT_GT(NotSand(accomodation, *toggle->RequireChild("Info_Budget/Text")), 40) << toggle->Name();
        EXPECT_GT(NotSand(accomodation, *toggle->RequireChild("Info_Type/Text")), 100) << toggle->Name();
    }
    // The banner stays up over the popups: the title band must clear it, and the
    // lent profile box must sit inside the popup, clear of its title and buttons.
    const desktop_test::PixelRect popupRect = window->PixelsOf(*view->popupPart2);
    const desktop_test::PixelRect titleRect = window->PixelsOf(*view->popupPart2->RequireChild("Title"));
    EXPECT_GE(titleRect.top, banner.bottom) << "the title sits under the instruction banner";
    eng::SceneObject& container = *view->popupPart2->RequireChild("Profil_Popup_Container");
    ASSERT_GT(container.ChildCount(), 0U) << "the profile box is lent to the popup";
    // The lent box is taken to be the container's first child.
    const desktop_test::PixelRect box = window->PixelsOf(*container.GetChildren().front());
    EXPECT_GE(box.top, titleRect.bottom);
    EXPECT_LE(box.bottom, popupRect.bottom);
    EXPECT_GE(box.left, popupRect.left);
    EXPECT_LE(box.right, window->PixelsOf(content).left) << "the box leaves the accommodation toggles alone";
    // The popup is measured again because hoodRect dates from when it was open; a hidden one has
    // no width left.
    const desktop_test::PixelRect hoodNow = window->PixelsOf(hoodPopup);
    EXPECT_EQ(hoodNow.right - hoodNow.left, 0) << "the neighbourhood popup went away";

    // The details button leads from the accommodation popup to the buildings, so this step relies
    // on the NextClick above.
    view->DetailsClick();
    window->Frames(30);
    const eng::PixelImage buildings = window->Capture();
    Save(buildings, "location_buildings");
    EXPECT_GE(window->PixelsOf(*view->popupPart3->RequireChild("Title")).top, banner.bottom)
        << "the title clears the banner";
    eng::SceneObject& list = *view->buildingButtonContainer;
    ASSERT_GT(list.ChildCount(), 0U);
    for (eng::SceneObject* button : list.GetChildren()) {
        if (button->IsDestroyPending()) continue;
        EXPECT_GT(NotSand(buildings, *button->RequireChild("Text")), 1000) << button->Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LocationWindowTest,
                         ::testing::Values(desktop_test::StandardLayout(), desktop_test::WideLayout()),
                         desktop_test::LayoutName);

}  // namespace
