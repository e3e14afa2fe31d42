// The cards as the window draws them at 1920 x 1080: built on the shipped
// user-interface scene of a booted game, read back through the capture
// service and written as PNGs into the test's temporary folder.
#include <gtest/gtest.h>

#include <memory>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "data/views/LocalisationView.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "mission_views/BonusCardFactory.h"
#include "mission_views/ItemCardFactory.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/ShippedPalette.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::Layout;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using jyr::views::eCardType;
using namespace desktop_test::palette;

// Draws cards in a real window and judges them by pixels, once per layout. The factories fill
// cards from the loaded content, Place puts the small ones on a stage of their own, ShowHolder
// opens the popup's holders, and Ink measures whether text has been drawn.
class CardWindowTest : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        jyr::views::CardFactory::ResetColorTable();
        window = std::make_unique<ShippedGameWindow>(GetParam());
        // Fatal checks, since everything below works on the scene of a started window.
        ASSERT_TRUE(window->Opened()) << window->Error();
        ASSERT_TRUE(window->Start());
        ui = &window->Ui();

        // The content has to be in the registry before the test looks up its cards there.
        ASSERT_TRUE(desktop_test::LoadSampleContent());
        jyr::views::LocalisationView* localisation =
            jyr::managers::GlobalViewsManager::Instance()->localisationView.Get();
        items = std::make_unique<jyr::views::ItemCardFactory>(ui);
        items->InitLocalisation(localisation, {"Characteristics", ""}, {"More information", ""});
        bonuses = std::make_unique<jyr::views::BonusCardFactory>(ui);
        bonuses->InitLocalisation(localisation, {"BONUS", ""}, {"More information", ""});
        stage = &ui->RequireChild("Canvas/UI")->CreateChild("CardsStage");
        eng::RectTransform& rect = eng::RectTransform::Of(*stage);
        // Anchors at opposite corners with a zero sizeDelta stretch the stage over its whole
        // parent, so card positions do not depend on a size chosen here.
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {1.0f, 1.0f};
        rect.sizeDelta = {0.0f, 0.0f};
    }
    void TearDown() override {
        // The factories hold the pointer to the window's scene, so they are released before the
        // window. After a SetUp that stopped early these pointers are still null and resetting
        // them does nothing.
        items.reset();
        bonuses.reset();
        window.reset();
        jyr::views::CardFactory::ResetColorTable();
    }

    // Linear search by id. The reference points into the registry's list, so it is valid only as
    // long as that list keeps the card. An unknown id throws, which ends the test as failed,
    // because there is no card to return.
    template <class T>
    const T& Card(const std::shared_ptr<std::vector<std::shared_ptr<T>>>& list, const std::string& id) {
        for (const auto& card : *list) {
            if (card->id == id) return *card;
        }
        throw std::runtime_error("no card " + id);
    }
    eng::SceneObject& Place(eng::SceneObject* card, float x, float y) {
        // Parented first and positioned afterwards, because anchoredPosition is relative to the
        // parent. Passing false gives up the old world placement.
        eng::RectTransform::Of(*card).SetParent(stage, false);
        eng::RectTransform::Of(*card).anchoredPosition = {x, y};
        return *card;
    }
    // The holder shown with its back beside its front.
    void ShowHolder(const char* name, float x) {
        eng::SceneObject& holder = *ui->RequireChild(std::string("Canvas/UI/Popups/FullCard_Popup/") + name);
        holder.SetActive(true);
        eng::RectTransform::Of(holder).anchoredPosition = {x, 0.0f};
        holder.RequireChild("Back")->SetActive(true);
        // Shifted 610 to the right, so that one capture shows both sides without the back covering
        // the front.
        eng::RectTransform::Of(*holder.RequireChild("Back")).anchoredPosition = {610.0f, 0.0f};
    }
    // Pixels of the rect that are not the sand of the card's body: text ink.
    int Ink(const eng::PixelImage& frame, eng::SceneObject& object) {
        // The right and bottom edges are exclusive. Whatever differs from the sand by more than
        // the tolerance counts as ink, a picture or a coloured background too, so callers compare
        // with a lower bound and pick rectangles that lie on the card's body.
        const desktop_test::PixelRect r = window->PixelsOf(object);
        int ink = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) ink += Near(PixelAt(frame, x, y), SAND, 40) ? 0 : 1;
        }
        return ink;
    }

    std::unique_ptr<ShippedGameWindow> window;
    eng::SceneObject* ui = nullptr;
    eng::SceneObject* stage = nullptr;
    std::unique_ptr<jyr::views::ItemCardFactory> items;
    std::unique_ptr<jyr::views::BonusCardFactory> bonuses;
};

// One frame shows the four small cards and the item holder, and a second one the bonus holder. The
// ink limits are minimums that tell drawn text from an empty block; they do not check the wording.
TEST_P(CardWindowTest, CardsOfEverySizeAreDrawnInTheirColours) {
    auto cards = jyr::managers::GlobalManager::Instance()->dataManager->GetCards();
    const auto& cruise = Card(cards->itemCards, "ItemCard_Harbour_Cruise");
    const auto& cathedral = Card(cards->itemCards, "ItemCard_Cathedral");
    const auto& happyHour = Card(cards->bonusCards, "BonusCard_Happy_Hour");
    const auto& discount = Card(cards->bonusCards, "BonusCard_Discount");

    // Two columns, at x -790 and -470, with the selection size in the upper row and the deck size
    // in the lower one. The holder opened at x 40 stays clear of them.
    eng::SceneObject& selection = Place(items->GetCard(eCardType::selection, &cruise), -790.0f, 250.0f);
    Place(bonuses->GetCard(eCardType::selection, &happyHour), -470.0f, 250.0f);
    eng::SceneObject& deck = Place(items->GetCard(eCardType::deck, &cathedral), -790.0f, -260.0f);
    Place(bonuses->GetCard(eCardType::deck, &discount), -470.0f, -260.0f);
    eng::SceneObject& holder = *ui->RequireChild("Canvas/UI/Popups/FullCard_Popup/Card");
    items->SetFullSizeCard(&cathedral, &holder, nullptr);
    ShowHolder("Card", 40.0f);
    // Frames have to run between changing the scene and capturing it, otherwise the picture would
    // not show the changes.
    window->Frames(3);
    const eng::PixelImage frame = window->Capture();
    ASSERT_TRUE(window->Save(frame, GetParam().ui + "_cards_item.png"));

    // The picture area is the card's colour where the picture leaves it bare.
    for (eng::SceneObject* card : {&selection, &deck}) {
        const desktop_test::PixelRect area = window->PixelsOf(*card->RequireChild("Image_Color"));
        // Samples one point two fifths across and one eighth down. For an area from 100 to 300
        // across and 50 to 130 down, that is x = 100 + 200 * 2 / 5 = 180 and y = 50 + 80 / 8 = 60.
        // Moving it could hit the picture instead of the bare colour.
        const int x = area.left + (area.right - area.left) * 2 / 5, y = area.top + (area.bottom - area.top) / 8;
        // The cruise card on the selection size is expected in Blue, the cathedral card on the
        // deck size in Ochre.
        const eng::Color expected = items->GetColor(card == &selection ? "Blue" : "Ochre", false, true);
        EXPECT_TRUE(Near(PixelAt(frame, x, y), expected, 16)) << card->Name();
        EXPECT_GT(Ink(frame, *card->RequireChild("Title_Text")), 150) << card->Name();
    }
    for (const char* block : {"Info_Loc", "Info_Purpose", "Info_Profil", "Info_Stopover"}) {
        // The deck card has the info blocks directly below its root, the full-size holder has them
        // below "Front" and larger, hence the higher limit there.
        EXPECT_GT(Ink(frame, *deck.RequireChild(std::string(block) + "/Text")), 60) << block;
        EXPECT_GT(Ink(frame, *holder.RequireChild(std::string("Front/") + block + "/Text")), 100) << block;
    }
    EXPECT_GT(Ink(frame, *holder.RequireChild("Front/Text")), 500);
    EXPECT_GT(Ink(frame, *holder.RequireChild("Back/Scroll View/Viewport/Content")->GetChild(0)->RequireChild("Text")),
              300);

    // Both holders are shown at the same place, so the item holder has to be hidden before the
    // bonus holder is captured.
    holder.SetActive(false);
    eng::SceneObject& bonusHolder = *ui->RequireChild("Canvas/UI/Popups/FullCard_Popup/BonusCard");
    bonuses->SetFullSizeCard(&happyHour, &bonusHolder, nullptr);
    ShowHolder("BonusCard", 40.0f);
    window->Frames(3);
    const eng::PixelImage bonusFrame = window->Capture();
    ASSERT_TRUE(window->Save(bonusFrame, GetParam().ui + "_cards_bonus.png"));
    for (const char* text : {"Front/Title_Text", "Front/Text", "Front/Effect_Text", "Front/Bonus_Info/Text"}) {
        EXPECT_GT(Ink(bonusFrame, *bonusHolder.RequireChild(text)), 150) << text;
    }
}

// The layout's ui name starts the PNG names, so the runs for the two layouts can be told apart by
// file.
INSTANTIATE_TEST_SUITE_P(Layouts, CardWindowTest,
                         ::testing::Values(desktop_test::StandardLayout(), desktop_test::WideLayout()),
                         desktop_test::LayoutName);

}  // namespace
