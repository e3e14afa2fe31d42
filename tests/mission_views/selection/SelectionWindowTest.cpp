// The card selection screen and the zoomed card popup as the window draws
// them, on a booted game: captured as PNGs into the test's temporary folder,
// with the grid's cards and the popup's card found where they are laid out.
#include <gtest/gtest.h>

#include <memory>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "data/views/LocalisationView.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "mission_views/CardFactory.h"
#include "mission_views/MissionCardSelectionView.h"
#include "mission_views/ZoomCardView.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/ShippedPalette.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::Layout;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using namespace desktop_test::palette;

// Boots the whole game in a window for each layout, so views, content and drawing are the real
// ones. SetUp goes in a fixed order: open the window, start the game, load the content, then give
// the two views their texts.
class SelectionWindowTest : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        // The colour table is static and outlives a test, so it is reset here and again in
        // TearDown to keep one run's colours out of the next.
        jyr::views::CardFactory::ResetColorTable();
        // Used for the file names alone: a width of exactly 1920 still counts as standard.
        wide = GetParam().width > 1920;
        window = std::make_unique<ShippedGameWindow>(GetParam());
        ASSERT_TRUE(window->Opened()) << window->Error();
        ASSERT_TRUE(window->Start());
        // Taken after Start has succeeded.
        ui = &window->Ui();

        ASSERT_TRUE(desktop_test::LoadSampleContent());
        views = jyr::managers::GlobalViewsManager::Instance();
        views->missionCardSelectionView->InitLocalisation(views->localisationView.Get(), {"Characteristics", ""},
                                                          {"More information", ""}, {"BONUS", ""});
        views->zoomCardView->InitLocalisation(views->localisationView.Get(), {"Characteristics", ""},
                                              {"More information", ""}, {"BONUS", ""});
    }
    void TearDown() override {
        // The window goes first, so the table is reset once the game no longer draws with it.
        window.reset();
        jyr::views::CardFactory::ResetColorTable();
    }
    void Save(const eng::PixelImage& frame, const std::string& name) {
        // The prefix keeps the pictures of the two layouts from overwriting each other. A failed
        // ASSERT leaves this function only; the calling test goes on, marked as failed.
        ASSERT_TRUE(window->Save(frame, std::string(wide ? "Wide_" : "Standard_") + name + ".png"));
    }
    eng::Color CentreOf(const eng::PixelImage& frame, eng::SceneObject& object, float dy = 0.0f) {
        const desktop_test::PixelRect r = window->PixelsOf(object);
        // The offset is in frame pixels and a positive one goes down. For an object from top 100
        // to bottom 500, dy 150 samples row 300 + 150 = 450.
        return PixelAt(frame, (r.left + r.right) / 2, static_cast<int>((r.top + r.bottom) / 2 + dy));
    }

    bool wide = false;
    std::unique_ptr<ShippedGameWindow> window;
    // Both plain pointers are borrowed: the scene root comes from the window, so it must not be
    // used after TearDown has reset it.
    eng::SceneObject* ui = nullptr;
    jyr::managers::GlobalViewsManager* views = nullptr;
};

TEST_P(SelectionWindowTest, TheGridAndThePopupAreDrawnWhereTheyAreLaidOut) {
    jyr::views::MissionCardSelectionView& selection = *views->missionCardSelectionView;
    jyr::views::ZoomCardView& zoom = *views->zoomCardView;
    auto cards = jyr::managers::GlobalManager::Instance()->dataManager->GetCards();
    selection.InitSelectionCards(6, 1);
    // The loop stops early if the content is short of item cards, but the child count below must
    // be 7, so the sample content needs at least seven.
    for (std::size_t i = 0; i < 7 && i < cards->itemCards->size(); ++i) {
        selection.AddCard(&zoom, (*cards->itemCards)[i].get());
    }
    selection.SetVisibilitySelectionItemCards(true);
    selection.SetVisibilitySelectionCards(true);
    // The screen opens through an animator, so some frames have to pass before the picture shows
    // it in place.
    window->Frames(20);
    const eng::PixelImage grid = window->Capture();
    Save(grid, "card_selection");
    eng::SceneObject& container = *ui->RequireChild(jyr::views::MissionCardSelectionView::ITEM_CONTAINER);
    ASSERT_EQ(container.ChildCount(), 7u);
    // The lower half of every card is its sand body, inside the window.
    for (eng::SceneObject* card : container.GetChildren()) {
        // The colour may differ from the sand tone by a tolerance of 30, and the sample lies 150
        // pixels below the card's centre. The card's name in the message tells which cell of the
        // grid is wrong.
        EXPECT_TRUE(Near(CentreOf(grid, *card, 150.0f), SAND, 30)) << card->Name();
    }
    // The counter and the validate button sit clear of the grid.
    const auto gridRect = eng::RectTransform::Of(container).GetWorldRect();
    for (const std::string& path :
         {jyr::views::MissionCardSelectionView::COUNTER, jyr::views::MissionCardSelectionView::VALIDATE_BUTTON}) {
        const auto rect = eng::RectTransform::Of(*ui->RequireChild(path)).GetWorldRect();
        // The left edge of each control must be at or beyond the right edge of the grid; touching
        // edges still pass.
        EXPECT_GE(rect.min.x, gridRect.max.x) << path;
    }

    const jyr::model::Card* first = (*cards->itemCards)[0].get();
    // The card is set and the select control switched on before Show, so the popup opens already
    // filled.
    zoom.SetCard(first);
    zoom.ActivateSelect();
    zoom.Show();
    window->Frames(20);
    const eng::PixelImage popup = window->Capture();
    Save(popup, "zoomed_card");
    // The popup's card is drawn larger than those in the grid, so the sample is taken 390 pixels
    // below the centre of its holder instead of 150.
    EXPECT_TRUE(Near(CentreOf(popup, *ui->RequireChild(jyr::views::ZoomCardView::ITEM_HOLDER), 390.0f), SAND, 30));
    zoom.Hide();
    window->Frames(10);
    // This picture is saved for viewing, after ten frames for the closing to run; no pixel of it
    // is compared.
    Save(window->Capture(), "zoom_closed");
}

// Runs the whole test once per layout, and LayoutName gives each run a readable name.
INSTANTIATE_TEST_SUITE_P(Layouts, SelectionWindowTest,
                         ::testing::Values(desktop_test::StandardLayout(), desktop_test::WideLayout()),
                         desktop_test::LayoutName);

}  // namespace
