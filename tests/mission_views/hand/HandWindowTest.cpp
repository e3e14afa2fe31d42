// The hand as the window draws it at 1920 x 1080 on a booted game: seven
// cards along the bottom of the screen, and the hover copy over the pressed
// one; the frames go as PNGs into the test's temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/platform/Png.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/RectTransform.h"
#include "mission_views/CardFactory.h"
#include "mission_views/MissionDeckView.h"
#include "tests/desktop/GameWindow.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/kit/DataTestKit.h"

namespace {

using desktop_test::GameWindow;

class HandWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        jyr::views::CardFactory::ResetColorTable();
        const std::filesystem::path source(MAREVO_SOURCE_DIR_PATH);
        window = std::make_unique<GameWindow>(source / "assets", 1920, 1080);
        ASSERT_TRUE(window->Opened()) << window->Error();
        (void)window->Engine().Scenes().LoadSceneAsync("Boot", eng::LoadSceneMode::Single);
        ASSERT_TRUE(window->FramesUntil(900, [&] { return Root("UIScene_Mobile") && Root("UIMenu_Mobile"); }));
        Root("UIMenu_Mobile")->RequireChild<eng::Animator>("Canvas/Loading")->SetTrigger("Hide");
        Root("UIScene_Mobile")->RequireChild("Canvas/UI/Fading/Game_Fading")->SetActive(false);

        jyr::managers::DataManager& data = *jyr::managers::GlobalManager::Instance()->dataManager;
        const std::filesystem::path game = source / "content" / "Game";
        ASSERT_TRUE(data.SetData_Cards(datatest::ReadFileBytes(game / "Cards.xml")));
        ASSERT_TRUE(data.SetData_LocCards(datatest::ReadFileBytes(game / "English" / "Cards_English.xml")));
        ASSERT_TRUE(data.SetData_Map(datatest::ReadFileBytes(game / "Map.xml")));
        ASSERT_TRUE(data.SetData_LocMap(datatest::ReadFileBytes(game / "English" / "Map_English.xml")));
    }
    void TearDown() override {
        window.reset();
        jyr::views::CardFactory::ResetColorTable();
    }
    eng::SceneObject* Root(const char* scene) {
        eng::Scene* found = window->Engine().Scenes().GetSceneByName(scene);
        return found && !found->GetRootObjects().empty() ? found->GetRootObjects().front() : nullptr;
    }
    void Save(const eng::PixelImage& frame, const char* name) {
        ASSERT_TRUE(eng::Png::WriteFile(std::filesystem::path(testing::TempDir()) / name, frame).Ok());
    }

    std::unique_ptr<GameWindow> window;
};

TEST_F(HandWindowTest, TheHandLiesAlongTheBottomOfTheScreenAndTheHoveredCardStandsOut) {
    auto* views = jyr::managers::GlobalViewsManager::Instance();
    jyr::views::MissionDeckView& deck = *views->missionDeckView;
    deck.InitLocalisation(views->localisationView.Get(), {"Characteristics", ""}, {"More information", ""},
                          {"BONUS", ""});
    auto cards = jyr::managers::GlobalManager::Instance()->dataManager->GetCards();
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
        EXPECT_LE(rect.max.y, 1080.0f * 0.4f) << hand[i]->Name();
        if (i > 0) EXPECT_GT(rect.min.x, eng::RectTransform::Of(*hand[i - 1]).GetWorldRect().min.x);
    }

    const glm::vec2 centre = eng::RectTransform::Of(*hand[3]).GetWorldRect().Center();
    eng::Input::State().MoveMouse(centre);
    window->Frames(2);
    eng::Input::State().PressMouseButton(0);
    window->Frames(20);
    ASSERT_EQ(deck.deckOverGO->ChildCount(), 1u);
    const eng::PixelImage hovered = window->Capture();
    Save(hovered, "hand_hover.png");
    // The copy lies over the pressed card, a little larger.
    const eng::Rect copy = eng::RectTransform::Of(*deck.deckOverGO->GetChild(0)).GetWorldRect();
    const eng::Rect pressed = eng::RectTransform::Of(*hand[3]).GetWorldRect();
    EXPECT_GT(copy.Size().x, pressed.Size().x);
    EXPECT_LT(copy.Size().x, pressed.Size().x * 1.2f);
    EXPECT_NEAR(copy.Center().x, pressed.Center().x, 1.0f);
    eng::Input::State().ReleaseMouseButton(0);
    window->Frames(2);
    EXPECT_EQ(deck.deckOverGO->ChildCount(), 0u);
}

}  // namespace
