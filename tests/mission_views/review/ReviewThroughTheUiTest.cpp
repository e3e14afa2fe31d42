// The review map of the booted game played through the pointer, as the
// review phase drives it after a turn: a card placed on its pin, the pin
// tapped once for its cards, the panel closed by its button and by a tap
// beside the pins, and Next pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/input/TwoStepsControls.h"
#include "core/log/LogCategory.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/utils/UIConsts.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"
#include "mission_views/MissionPickersOnMapView.h"
#include "tests/kit/ShellFixture.h"
#include "tests/kit/UiDriver.h"

namespace {

using jyr::views::MissionPickersOnMapView;

// Boots the shipped game and plays one review with taps on the scene's objects, so that what lies
// under the pointer counts as well as the view's own logic. SetUp clears the menu and the fading
// away and registers handlers that note each event and answer it: a location opens its cards, the
// close button and the overlay hide the panel and turn the pins off. OpenReviewWithOneCard then
// opens the map, and the test taps its way through, reading the journal after each step.
const std::string SCENE = "UIScene/";

class ReviewThroughTheUiTest : public testing_support::ShellFixture {
protected:
    void SetUp() override {
        // The size is fixed before the game boots, since the test later taps at a position given
        // in screen coordinates.
        eng::Screen::SetResolution(1920, 1080);
        registry = BootShippedGame();
        ASSERT_NE(registry, nullptr);
        // The menus step aside, as they do once a mission runs.
        eng::Scene* menu = kit.Engine().Scenes().GetSceneByName("UIMenu_Mobile");
        // The list must be known to hold an object before front() is called on it below.
        ASSERT_TRUE(menu && !menu->GetRootObjects().empty());
        menu->GetRootObjects().front()->SetActive(false);
        ui.Find(SCENE + "Canvas/UI/Fading/Game_Fading")->SetActive(false);
        kit.Frames(10);
        auto* views = jyr::managers::GlobalViewsManager::Instance();
        view = views->missionPickersOnMapView.Get();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->zoomCardView, views->zoomCardView.Get()) << "the zoomed card sits beside the view";

        const eng::HandlerKey key = eng::HandlerKey::Explicit(this);
        view->OnClickLocation.Add(key, *view, [this](const std::string& id) {
            journal.push_back("Location " + id);
            // The picker's name must equal the name OpenReviewWithOneCard gives its card, or no
            // card in the panel would match.
            view->ShowCards(jyr::views::LocString("Old town"), {{"ItemCard_Old_Town_Walk", true}});
        });
        // The lambda captures only this and is copied into both handlers, so they stay valid after
        // SetUp returns.
        const auto close = [this](const char* what) {
            journal.push_back(what);
            view->SetVisibilityCardsContainerAnimator(false);
            view->CleanToggleInteractionOnPickers();
        };
        view->OnClickClosePage.Add(key, *view, [close] { close("ClosePage"); });
        view->OnClickOverlay.Add(key, *view, [close] { close("Overlay"); });
        view->OnClickNextButton.Add(key, *view, [this] { journal.push_back("Next"); });
    }
    void TearDown() override {
        // The input state is reset through a static call and not owned by the fixture, so a press
        // left over here could reach the next test.
        eng::Input::Reset();
        ShellFixture::TearDown();
    }

    // The review phase's opening of the map after a turn, then one card placed.
    void OpenReviewWithOneCard() {
        view->InitView();
        view->CleanLocationPickers();
        // The frame separates the two cleaning calls and keeps them in the order the view's own
        // test uses.
        kit.Frames(1);
        view->CleanLocationPickersNormal();
        view->SetVisibilityCardsContainerAnimator(false);
        view->CleanToggleInteractionOnPickers();
        view->SetVisibilityEndTurnPhase(true);
        view->SetVisibilityMapSelection(true);
        view->SetVisibilityLocationPinsContainer(true);
        view->SetActiveOverlayImage(true);
        view->SetActiveNextButton(true);
        // Next stays locked while the card is being placed and is released only afterwards.
        view->SetInteractableNextButton(false);
        eng::SceneObject* card =
            eng::Instantiate(jyr::utils::UIConsts::GAME_CARD_TEMPLATE_PATH, ui.Find(SCENE + "Canvas/UI/GameBoards"));
        card->SetName("ItemCard_Old_Town_Walk");
        view->AddCardToLocationPicker("Location_OldTown", card, true, 1);
        view->SetInteractableNextButton(true);
        kit.Frames(20);
    }

    // The driver is built from the base class's kit, which is ready by then because base classes
    // are constructed before members.
    kit::UiDriver ui{kit};
    jyr::managers::GlobalManager* registry = nullptr;
    MissionPickersOnMapView* view = nullptr;
    std::vector<std::string> journal;
};

TEST_F(ReviewThroughTheUiTest, APinOpensItsCardsAndThePanelClosesByItsButtonOrBesideThePins) {
    OpenReviewWithOneCard();
    const std::string pin = SCENE + MissionPickersOnMapView::PINS + "/Location_OldTown";

    // One tap is enough because selection mode has switched the pins from two steps to one.
    ASSERT_TRUE(ui.Tap(pin));
    kit.Frames(20);
    EXPECT_EQ(journal, (std::vector<std::string>{"Location Location_OldTown"})) << "one tap opens the pin's cards";
    EXPECT_TRUE(ui.Find(pin)->GetComponent<jyr::utils::TwoStepsToggle>()->IsOn());

    ASSERT_TRUE(ui.Tap(SCENE + MissionPickersOnMapView::CLOSE_BUTTON));
    kit.Frames(20);
    EXPECT_EQ(journal.back(), "ClosePage");
    EXPECT_FALSE(ui.Find(pin)->GetComponent<jyr::utils::TwoStepsToggle>()->IsOn()) << "closing turns the pin off";

    ASSERT_TRUE(ui.Tap(pin));
    kit.Frames(20);
    // Beside the pins and below the panel: the bottom-left corner of the screen.
    ui.TapAt({60.0f, 60.0f});
    kit.Frames(20);
    EXPECT_EQ(journal.back(), "Overlay");

    ASSERT_TRUE(ui.Tap(SCENE + MissionPickersOnMapView::NEXT_BUTTON));
    EXPECT_EQ(journal.back(), "Next");
    // The pin was tapped twice, so two reports are due; the two closings turn it off and must not
    // add any.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Location Location_OldTown"), 2);
    // Every logged error becomes a failure of its own, so the test output lists them all.
    for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::ERROR)) ADD_FAILURE() << line;
}

}  // namespace
