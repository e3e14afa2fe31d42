// The rewards screen in the game's window at 1920 x 1080 and 2340 x 1080, as
// the start-up binds it, read back through the capture service: the cards
// face down, then turned over.
#include <gtest/gtest.h>

#include <string>

#include "core/managers/GlobalViewsManager.h"
#include "engine/object/SceneObject.h"
#include "tests/desktop/ShippedGameWindow.h"
#include "tests/desktop/ShippedPalette.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/mission_screens/rewards/RewardsViewKit.h"

namespace {

using desktop_test::Layout;
using desktop_test::Near;
using desktop_test::PixelAt;
using desktop_test::ShippedGameWindow;
using jyr::managers::RewardType;
using jyr::views::LocString;
using jyr::views::MissionRewardsView;
using namespace desktop_test::palette;

class RewardsWindowTest : public ::testing::TestWithParam<Layout> {
protected:
    // A failed ASSERT here makes the test framework skip the test body, so the body may use the
    // pointers below without checking them.
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        window = std::make_unique<ShippedGameWindow>(GetParam());
        ASSERT_TRUE(window->Opened()) << window->Error();
        // The condition holds once the manager exists and its rewards view has an animator, which
        // is why the view can be taken from the manager afterwards.
        ASSERT_TRUE(window->Start([] {
            auto* views = jyr::managers::GlobalViewsManager::Instance();
            return views != nullptr && views->missionRewardsView && views->missionRewardsView->rewardsAnimator;
        }));
        ui = &window->Ui();
        window->HideLogin();
        auto* views = jyr::managers::GlobalViewsManager::Instance();
        rewards = views->missionRewardsView.Get();
        // The carousel's own layout is not part of this screen: a static row stands in for it.
        carousel =
            &ui->RequireChild(MissionRewardsView::CONTAINER)->AddComponent<rewards_view_test::RecordingCarousel>();
        // The carousel is assigned after Bind, so the static row is what the view holds when the
        // test adds its cards.
        rewards->Bind(*views->GetSceneObjectHierarchyFromUIScene());
        rewards->containerCarouselDisplay = carousel;
    }

    // Owns the running game. The raw pointers below reach into it and must not be used once it is
    // gone.
    std::unique_ptr<ShippedGameWindow> window;
    eng::SceneObject* ui = nullptr;
    MissionRewardsView* rewards = nullptr;
    rewards_view_test::RecordingCarousel* carousel = nullptr;
};

TEST_P(RewardsWindowTest, TheCardsAreDrawnFaceDownThenTurnedOver) {
    rewards->InitLocalisation(nullptr, LocString{"Features", ""}, LocString{"More", ""}, LocString{"BONUS", ""},
                              LocString{"Extra energy", ""});
    rewards->SetVisibilityRewardsInstantly(true);
    rewards->SetVisibilityRewards(true);
    rewards->SetInteractibilityCloseButton(false);
    rewards->Init();
    jyr::model::ItemCard item;
    item.id = "ItemCard_Museum";
    rewards->AddItemCard(item, LocString{"City museum", ""});
    const auto effects = std::make_shared<std::vector<std::shared_ptr<jyr::model::OperatorEffect>>>(
        std::vector<std::shared_ptr<jyr::model::OperatorEffect>>{
            rewards_view_test::Effect("Op_Mult2", jyr::model::Operator_Type::Mult, 2)});
    rewards->AddBonusCard(rewards_view_test::Bonus("Bonus_Double", 3, {"Op_Mult2"}), LocString{"Double score", ""},
                          effects, RewardType::BonusCard);
    rewards->AddBusinessHourCard("Hours_3", 3, RewardType::Gift);
    // Runs frames before the shot, so that the image shows the result of the calls above and not
    // the state before them.
    window->Frames(40);
    const eng::PixelImage down = window->Shot("RewardsFaceDown");
    // The sample point is taken relative to the measured card, so the same offsets serve both
    // window widths. A card from left 100, top 200 to bottom 600 is read at (106, 400).
    const desktop_test::PixelRect first = window->PixelsOf(MissionRewardsView::CONTAINER + "/ItemCard_Museum");
    // The cover's rim, outside its inner frame.
    EXPECT_TRUE(Near(PixelAt(down, first.left + 6, (first.top + first.bottom) / 2), HARBOUR, 14));

    // The turn goes through the click event of the button on the card, the same event a press on
    // it would raise.
    carousel->TurnAllCards();
    window->Frames(40);
    const eng::PixelImage up = window->Shot("RewardsTurnedOver");
    // The third of three cards, so its centre lies a third of the container's width right of the
    // middle: 5/6 - 1/2 = 1/3.
    const desktop_test::PixelRect hours = window->PixelsOf(MissionRewardsView::CONTAINER + "/Hours_3");
    EXPECT_TRUE(Near(PixelAt(up, hours.left + 20, (hours.top + hours.bottom) / 2), SAND, 14));
}

// Runs the test once per layout, with the layout's name in the test name.
INSTANTIATE_TEST_SUITE_P(Layouts, RewardsWindowTest,
                         ::testing::Values(desktop_test::StandardLayout(), desktop_test::WideLayout()),
                         desktop_test::LayoutName);

}  // namespace
