// The review map as the window draws it at 1920 x 1080 (and the wide
// layout): sample item cards put on their pins with their counters, then one
// location's panel opened on its first and second page, read back through the
// capture service and written as PNGs into the test's temporary folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "mission_views/ItemCardFactory.h"
#include "mission_views/MissionPickersOnMapView.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/ShippedPalette.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::Layout;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using namespace desktop_test::palette;

// Draws the review map in the game's window and judges it by pixels and screen rectangles. SetUp
// starts the game, loads the sample content and makes a card factory; the test fills two pins,
// captures the map, then opens the larger location's panel and turns one page. Thirty frames run
// before each capture so that the picture shows the result of the calls before it. Colours are
// counted inside an object's rectangle, and a card belongs to the visible page when its rectangle
// lies within the panel's frame.
class ReviewWindowTest : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<ShippedGameWindow>(GetParam());
        ASSERT_TRUE(window->Opened()) << window->Error();
        ASSERT_TRUE(window->Start());
        ui = &window->Ui();

        ASSERT_TRUE(desktop_test::LoadSampleContent());
        auto* views = jyr::managers::GlobalViewsManager::Instance();
        items = std::make_unique<jyr::views::ItemCardFactory>(ui);
        items->InitLocalisation(views->localisationView.Get(), {"Characteristics", ""}, {"More information", ""});
        view = views->missionPickersOnMapView.Get();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        // The factory was given a pointer to the window's scene root, so it goes before the window
        // does.
        items.reset();
        window.reset();
    }

    // Finds a card by id in the loaded content and has the factory make a deck card from it. An
    // unknown id throws instead of returning null, so a misspelt name ends the test at once.
    eng::SceneObject* DeckCard(const std::string& id) {
        const auto cards = jyr::managers::GlobalManager::Instance()->dataManager->GetItemCards();
        for (const auto& card : *cards) {
            if (card->id == id) return items->GetCard(jyr::views::eCardType::deck, card.get());
        }
        throw std::runtime_error("no card " + id);
    }
    // Touching edges count as inside, but a card that sticks out by a single pixel does not.
    bool Inside(eng::SceneObject& object, eng::SceneObject& frame) {
        const desktop_test::PixelRect r = window->PixelsOf(object);
        const desktop_test::PixelRect f = window->PixelsOf(frame);
        return r.left >= f.left && r.right <= f.right && r.top >= f.top && r.bottom <= f.bottom;
    }
    // Counts the pixels whose nearness to the colour equals same: true counts those that match,
    // false those that differ, which shows that something is drawn over a plain ground. The right
    // and bottom edges are excluded. The rectangle is not clipped here, so the object must lie
    // within the captured frame.
    int Matching(const eng::PixelImage& frame, eng::SceneObject& object, const eng::Color& colour, bool same) {
        const desktop_test::PixelRect r = window->PixelsOf(object);
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) count += Near(PixelAt(frame, x, y), colour, 40) == same ? 1 : 0;
        }
        return count;
    }
    // The layout's name leads the file name, which keeps the pictures of the two layouts apart. A
    // failed write ends only this helper; the test goes on.
    void Save(const eng::PixelImage& frame, const std::string& name) {
        ASSERT_TRUE(window->Save(frame, GetParam().ui + "_" + name + ".png"));
    }

    std::unique_ptr<ShippedGameWindow> window;
    std::unique_ptr<jyr::views::ItemCardFactory> items;
    eng::SceneObject* ui = nullptr;
    jyr::views::MissionPickersOnMapView* view = nullptr;
};

TEST_P(ReviewWindowTest, PlayedCardsSitOnTheirPinsAndOpenInTheirPanel) {
    // Seven cards are one more than a page holds, and two ids occur twice, so repeated cards need
    // places of their own.
    const std::vector<std::string> oldTown = {"ItemCard_Cathedral",   "ItemCard_Old_Town_Walk", "ItemCard_City_Museum",
                                              "ItemCard_Opera_House", "ItemCard_Wine_Bar",      "ItemCard_Cathedral",
                                              "ItemCard_Wine_Bar"};
    const std::vector<std::string> harbour = {"ItemCard_Harbour_Cruise", "ItemCard_Fish_Market"};
    view->InitView();
    view->SetVisibilityEndTurnPhase(true);
    view->SetVisibilityMapSelection(true);
    view->SetVisibilityLocationPinsContainer(true);
    view->SetActiveOverlayImage(true);
    view->SetActiveNextButton(true);
    view->SetInteractableNextButton(true);
    std::vector<jyr::views::CardPicker> pickers;
    for (std::size_t i = 0; i < oldTown.size(); ++i) {
        // The flag is false for indexes 2 and 5 and true for the other five. The picker below
        // repeats the expression so that both agree. The last argument runs from 1 to 7.
        view->AddCardToLocationPicker("Location_OldTown", DeckCard(oldTown[i]), i % 3 != 2, static_cast<int>(i) + 1);
        pickers.push_back({oldTown[i], i % 3 != 2});
    }
    for (std::size_t i = 0; i < harbour.size(); ++i) {
        view->AddCardToLocationPicker("Location_Harbour", DeckCard(harbour[i]), true, static_cast<int>(i) + 1);
    }
    window->Frames(30);
    const eng::PixelImage map = window->Capture();
    Save(map, "review_map");
    eng::SceneObject& pins = *ui->RequireChild(jyr::views::MissionPickersOnMapView::PINS);
    for (const char* pin : {"Location_OldTown", "Location_Harbour"}) {
        // The counter's state alone would not prove that it is visible, so over 400 pixels in its
        // rectangle must be near SUN.
        EXPECT_GT(Matching(map, *pins.RequireChild(std::string(pin) + "/Counter"), SUN, true), 400) << pin;
    }
    EXPECT_GT(Matching(map, view->nextButton->Object(), SAND, false), 2000) << "Next is drawn";

    view->ShowCards(jyr::views::LocString("Old town"), pickers);
    window->Frames(30);
    const eng::PixelImage panel = window->Capture();
    Save(panel, "review_panel");
    eng::SceneObject& content = *view->cardsContainerGO;
    int drawn = 0;
    for (eng::SceneObject* card : content.GetChildren()) {
        // The harbour's cards share this container but are inactive now, so only the seven cards
        // of the open location are measured.
        if (!card->IsActiveSelf()) continue;
        if (Inside(*card, *content.Parent())) {
            ++drawn;
            EXPECT_GT(Matching(panel, *card->RequireChild("Title_Text"), SAND, false), 100) << card->Name();
        }
    }
    EXPECT_EQ(drawn, 6) << "one page of six cards shows through the mask";
    EXPECT_TRUE(view->nextPageButton->Object().IsActiveInHierarchy());

    view->ClickOnNextPage();
    window->Frames(30);
    const eng::PixelImage second = window->Capture();
    Save(second, "review_panel_page2");
    int onSecondPage = 0;
    for (eng::SceneObject* card : content.GetChildren()) {
        if (!card->IsActiveSelf()) continue;
        if (Inside(*card, *content.Parent())) {
            ++onSecondPage;
        } else {
            // The other pages lie off the screen, out of reach of a tap.
            const desktop_test::PixelRect r = window->PixelsOf(*card);
            // Pixel rows grow downwards, so a bottom edge at 0 or less is above the screen and a
            // top edge at 1080 or more is below it.
            EXPECT_TRUE(r.bottom <= 0 || r.top >= 1080) << card->Name();
        }
    }
    // Seven cards less the six on the first page leave one.
    EXPECT_EQ(onSecondPage, 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ReviewWindowTest,
                         ::testing::Values(desktop_test::StandardLayout(), desktop_test::WideLayout()),
                         desktop_test::LayoutName);

}  // namespace
