// The hand as the window draws it at 1920 x 1080 on a booted game: seven
// cards along the bottom of the screen, and the hover copy over the pressed
// one; the frames go as PNGs into the test's temporary folder.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "mission_views/CardFactory.h"
#include "mission_views/MissionDeckView.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::ShippedGameWindow;

// Each test gets a freshly booted window of its own: SetUp opens and starts it and loads the
// sample content, and TearDown destroys it.
class HandWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        // The colour table is static to CardFactory and outlives a window, so it is reset before
        // one opens and again after it has gone.
        jyr::views::CardFactory::ResetColorTable();
        window = std::make_unique<ShippedGameWindow>(desktop_test::StandardLayout());
        // A failed assertion leaves SetUp at once; GoogleTest then skips the test body but still
        // runs TearDown.
        ASSERT_TRUE(window->Opened()) << window->Error();
        ASSERT_TRUE(window->Start());

        ASSERT_TRUE(desktop_test::LoadSampleContent());
    }
    void TearDown() override {
        // Resetting an empty pointer does nothing, so this also holds when SetUp ended before the
        // window was made.
        window.reset();
        jyr::views::CardFactory::ResetColorTable();
    }
    // A failed assertion here returns only from Save; the calling test is marked failed but runs
    // on.
    void Save(const eng::PixelImage& frame, const char* name) { ASSERT_TRUE(window->Save(frame, name)); }

    std::unique_ptr<ShippedGameWindow> window;
};

TEST_F(HandWindowTest, TheHandLiesAlongTheBottomOfTheScreenAndTheHoveredCardStandsOut) {
    auto* views = jyr::managers::GlobalViewsManager::Instance();
    jyr::views::MissionDeckView& deck = *views->missionDeckView;
    deck.InitLocalisation(views->localisationView.Get(), {"Characteristics", ""}, {"More information", ""},
                          {"BONUS", ""});
    auto cards = jyr::managers::GlobalManager::Instance()->dataManager->GetCards();
    // Five item cards and two bonus cards make the seven counted below; at() throws if the content
    // holds fewer.
    for (std::size_t i = 0; i < 5; ++i) deck.AddCardInDeck(cards->itemCards->at(i).get());
    for (std::size_t i = 0; i < 2; ++i) deck.AddCardInDeck(cards->bonusCards->at(i).get());
    deck.SetVisibilityDeck(true);
    window->Frames(30);
    Save(window->Capture(), "hand.png");

    const std::vector<eng::SceneObject*> hand = deck.deckGO->GetChildren();
    ASSERT_EQ(hand.size(), 7u);
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const eng::Rect rect = eng::RectTransform::Of(*hand[i]).GetWorldRect();
        EXPECT_GE(rect.min.x, 0.0f) << hand[i]->Name();
        EXPECT_LE(rect.max.x, 1920.0f) << hand[i]->Name();
        EXPECT_GE(rect.min.y, 0.0f) << hand[i]->Name();
        // The top edge may reach 432, two fifths of the 1080 height.
        EXPECT_LE(rect.max.y, 1080.0f * 0.4f) << hand[i]->Name();
        // Only left edges are compared, so neighbours may overlap as long as each starts further
        // right than the one before.
        if (i > 0) EXPECT_GT(rect.min.x, eng::RectTransform::Of(*hand[i - 1]).GetWorldRect().min.x);
    }

    // Index 3 is the middle card of the seven.
    const glm::vec2 centre = eng::RectTransform::Of(*hand[3]).GetWorldRect().Center();
    eng::Input::State().MoveMouse(centre);
    window->Frames(2);
    eng::Input::State().PressMouseButton(0);
    window->Frames(20);
    // This must stop the test on failure, because GetChild(0) is read below.
    ASSERT_EQ(deck.deckOverGO->ChildCount(), 1u);
    const eng::PixelImage hovered = window->Capture();
    Save(hovered, "hand_hover.png");
    // The copy lies over the pressed card, a little larger.
    const eng::Rect copy = eng::RectTransform::Of(*deck.deckOverGO->GetChild(0)).GetWorldRect();
    const eng::Rect pressed = eng::RectTransform::Of(*hand[3]).GetWorldRect();
    EXPECT_GT(copy.Size().x, pressed.Size().x);
    // For a pressed card 200 wide, the copy must be wider than 200 and narrower than 240.
    EXPECT_LT(copy.Size().x, pressed.Size().x * 1.2f);
    EXPECT_NEAR(copy.Center().x, pressed.Center().x, 1.0f);
    eng::Input::State().ReleaseMouseButton(0);
    window->Frames(2);
    EXPECT_EQ(deck.deckOverGO->ChildCount(), 0u);
}

}  // namespace
