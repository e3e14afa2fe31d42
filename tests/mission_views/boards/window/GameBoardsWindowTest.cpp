// The game boards as the window draws them: a turn's board with cards in
// some of its slots, one slot under a dragged card, the validate button,
// captured through the capture service and written as PNGs into the test's
// temporary folder.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "data/views/LocalisationView.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "mission_screens/CardComboAnimations.h"
#include "mission_views/ItemCardFactory.h"
#include "mission_views/MissionGameBoardView.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/ShippedPalette.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::Layout;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using jyr::views::SlotState;
using namespace desktop_test::palette;

// Each test sets up a turn through the boards view itself, lets frames pass so the animators move
// on, then captures one frame and compares single pixels with the palette's colours.
class GameBoardsWindowTest : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<ShippedGameWindow>(GetParam());
        // A failed assertion here ends SetUp and keeps the test body from running, so the tests
        // use these pointers unchecked. TearDown still runs, and resetting an empty pointer does
        // no harm.
        ASSERT_TRUE(window->Opened()) << window->Error();
        ASSERT_TRUE(window->Start());
        ui = &window->Ui();

        ASSERT_TRUE(desktop_test::LoadSampleContent());
        items = std::make_unique<jyr::views::ItemCardFactory>(ui);
        items->InitLocalisation(jyr::managers::GlobalViewsManager::Instance()->localisationView.Get(),
                                {"Characteristics", ""}, {"More information", ""});
        boards = jyr::managers::GlobalViewsManager::Instance()->missionGameBoardView.Get();
        ASSERT_NE(boards, nullptr);
    }
    void TearDown() override {
        // The factory was built on the window's scene object, so it is released before the window.
        items.reset();
        window.reset();
        jyr::views::CardFactory::ResetColorTable();
    }

    // Neither lookup is checked: the board and the slot must both be bound, or a null result is
    // dereferenced.
    eng::SceneObject* Slot(int board, int slot) {
        return boards->cardContainerGOByNumberByGameBoardNumber.Find(board)->Find(slot)->Get();
    }
    // Searches the loaded item cards for the id and asks the factory for a deck card of the first
    // match. An unknown id gives null, which the callers assert on.
    eng::SceneObject* Card(const std::string& id) {
        for (const auto& card : *jyr::managers::GlobalManager::Instance()->dataManager->GetCards()->itemCards) {
            if (card->id == id) return items->GetCard(jyr::views::eCardType::deck, card.get());
        }
        return nullptr;
    }
    // Samples at mid-width, fy of the way down from the top edge: a rectangle from top 100 to
    // bottom 300 with fy 0.85 is read at row 270.
    eng::Color CentreOf(const eng::PixelImage& frame, eng::SceneObject& object, float fy = 0.5f) {
        const desktop_test::PixelRect r = window->PixelsOf(object);
        return PixelAt(frame, (r.left + r.right) / 2, r.top + static_cast<int>((r.bottom - r.top) * fy));
    }
    // The assertion returns from this helper only, so after a failed save the test is marked
    // failed but its pixel checks still run.
    void Write(const eng::PixelImage& frame, const std::string& name) {
        ASSERT_TRUE(window->Save(frame, GetParam().ui + name));
    }

    std::unique_ptr<ShippedGameWindow> window;
    eng::SceneObject* ui = nullptr;
    jyr::views::MissionGameBoardView* boards = nullptr;
    std::unique_ptr<jyr::views::ItemCardFactory> items;
};

TEST_P(GameBoardsWindowTest, ATurnsBoardShowsItsSlotsCardsAndValidateButton) {
    // Must come first: starting a turn empties the board and makes the validate button wait, which
    // would undo the calls below.
    boards->InitGameBoard(4);
    boards->SetVisibilityGameBoardsButKeepCardsVisible(true);
    boards->SetVisibilityGameBoard(true, 4);
    boards->SetVisibilityValidateGameboardButton(true);
    boards->SetInteractabilityValidateGameboardButton(true);
    window->Frames(30);
    eng::SceneObject* cruise = Card("ItemCard_Harbour_Cruise");
    eng::SceneObject* cathedral = Card("ItemCard_Cathedral");
    ASSERT_TRUE(cruise && cathedral);
    boards->SetCardInGameBoardContainer(cruise, Slot(4, 1));
    boards->SetCardInGameBoardContainer(cathedral, Slot(4, 3));
    // Slots 1 and 3 hold cards by now, so this reaches only the free ones. Slot 2 is free too, so
    // its DragOver has to be set afterwards or it would be turned off again.
    boards->SetAllContainerSlotInState(4, SlotState::Off, jyr::views::SlotTaken::Unoccupied);
    boards->SetContainerSlotState(4, 2, SlotState::DragOver);
    window->Frames(40);
    // After the acceptance come location, categories, profile and stay, so "Localisation" and
    // "Profil" are met while "Flag" and "Stopover" are not.
    boards->SetCardMatchingFeedbacks(cathedral, true, true, false, true, false);
    window->Frames(30);
    const eng::PixelImage frame = window->Capture();
    Write(frame, "_gameboard_4.png");

    // A card lies in its slot: its sand body in the lower part of the slot.
    EXPECT_TRUE(Near(CentreOf(frame, *Slot(4, 1), 0.85f), SAND, 24));
    EXPECT_TRUE(Near(CentreOf(frame, *Slot(4, 2)), SUN, 60)) << "the slot under the dragged card";
    EXPECT_FALSE(Near(CentreOf(frame, *Slot(4, 4)), SAND, 24)) << "an empty slot is no card";
    EXPECT_TRUE(Near(CentreOf(frame, boards->validateGameboardButton->Object(), 0.1f), LAGOON, 24));
    eng::SceneObject& mark = *cathedral->RequireChild("Feedback/Localisation");
    EXPECT_TRUE(Near(CentreOf(frame, mark, 0.1f), LAGOON, 40)) << "a met criterion";
}

// A combo's two cards stand in the combo slots over the board, the glow
// behind them lit while the combo plays.
TEST_P(GameBoardsWindowTest, AComboShowsItsTwoCardsOverTheBoardInItsGlow) {
    boards->InitGameBoard(3);
    boards->SetVisibilityGameBoard(true, 3);
    window->Frames(30);
    jyr::views::CardComboAnimations& combo = *boards->cardComboAnimations;
    eng::SceneObject* cruise = Card("ItemCard_Harbour_Cruise");
    eng::SceneObject* cathedral = Card("ItemCard_Cathedral");
    ASSERT_TRUE(cruise && cathedral);
    boards->SetCardInGameBoardContainer(cruise, Slot(3, 1));
    boards->SetCardInGameBoardContainer(cathedral, Slot(3, 3));
    window->Frames(2);
    // Where the combo animation moves them: onto each combo slot's "CardPosition".
    for (auto [card, slot] :
         {std::pair{cruise, combo.ComboContainer1.Get()}, std::pair{cathedral, combo.ComboContainer2.Get()}}) {
        eng::RectTransform& rect = eng::RectTransform::Of(*card);
        // The position is set after the parent, so the card ends on "CardPosition" wherever the
        // change of parent left it.
        rect.SetParent(slot, true);
        rect.SetPosition(eng::RectTransform::Of(*slot->RequireChild("CardPosition")).GetPosition());
    }
    // The glow's animator is triggered directly instead of through PlayCombo, which is why the
    // loop above places the cards by hand.
    combo.ComboAnimator->SetTrigger("Play");
    // The capture has to fall while the glow is still lit, so this count depends on the length of
    // the combo animation.
    window->Frames(45);
    const eng::PixelImage frame = window->Capture();
    Write(frame, "_gameboard_combo.png");

    const desktop_test::PixelRect glow = window->PixelsOf(combo.ComboAnimator->Object());
    EXPECT_TRUE(Near(PixelAt(frame, (glow.left + glow.right) / 2, glow.top + 6), SUN, 60)) << "the glow is lit";
    EXPECT_TRUE(Near(CentreOf(frame, *cruise, 0.85f), SAND, 24));
    EXPECT_TRUE(Near(CentreOf(frame, *cathedral, 0.85f), SAND, 24));
}

// Both tests run once per layout, four runs in all.
INSTANTIATE_TEST_SUITE_P(Layouts, GameBoardsWindowTest,
                         ::testing::Values(desktop_test::StandardLayout(), desktop_test::WideLayout()),
                         desktop_test::LayoutName);

}  // namespace
