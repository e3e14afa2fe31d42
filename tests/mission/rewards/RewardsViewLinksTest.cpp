/*
 * Checks that the rewards phase and the real screen work together in both directions: a launch
 * puts cards on the screen, and clicks on its buttons reach the phase. The backend and the end of
 * the phase are still recorded in the journal, which is where the test counts them. The fixture
 * loads the scene, binds the view to it, links the view to the phase and only then sets the phase
 * up. The test plays two missions in a row on the same screen.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/managers/ComponentTypes.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/MissionViewLinks.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "engine/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"
#include "mission_screens/MissionRewardsView.h"
#include "tests/mission/rewards/RewardsKit.h"

namespace {

using jyr::views::MissionRewardsView;
using rewardstest::ListOf;
using rewardstest::MakeReward;

// The rewards phase driving the real rewards screen on the shipped
// user-interface scene through the view links, as the start-up links them.
class RewardsViewLinksTest : public rewardstest::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        eng::InstallModules(kit.Engine());
        jyr::managers::RegisterMarevoComponents();
        // Without the variable, the assets are looked up under the working directory. Overwriting
        // is allowed because the copy would otherwise throw on a file that is already in the kit's
        // folder.
        const char* source = std::getenv("MAREVO_SOURCE_DIR");
        std::filesystem::copy(
            std::filesystem::path(source ? source : ".") / "assets", kit.AssetsRoot(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        auto loading = kit.Engine().Scenes().LoadSceneAsync("UIScene_Mobile");
        ASSERT_TRUE(kit.UpdateUntil(60, [&] { return loading->IsDone(); }));
        root = kit.Engine().Scenes().GetSceneByName("UIScene_Mobile")->GetRootObjects().front();

        views = jyr::managers::GlobalViewsManager::Instance();
        ASSERT_NE(views, nullptr);
        view = &holder->AddComponent<MissionRewardsView>();
        jyr::utils::SceneObjectHierarchy hierarchy(*root, 100, '/');
        view->Bind(hierarchy);
        // The linking below receives only the views manager, so the bound view must be stored
        // there first.
        views->missionRewardsView = view;
        jyr::managers::LinkMissionViews(*views);
        // The links replace the recording screen with the real one.
        rewards.InitData();
        // Drops what the set-up recorded, so that the counts of exactly 1 in the test cover the
        // mission alone.
        journal.calls.clear();
    }

    void TearDown() override {
        RewardsTest::TearDown();
        // The views manager is a singleton that would carry this test's view into the next one. It
        // is reset here while the view still exists, since the holder is destroyed only after
        // TearDown.
        jyr::managers::GlobalViewsManager::Reset();
    }

    eng::SceneObject& Container() { return *root->FindChild(MissionRewardsView::CONTAINER); }
    // Gives null when no card has the id. If two cards share an id, only the first can be reached.
    eng::Button* TurnButton(const std::string& id) {
        for (eng::SceneObject* card : Container().GetChildren()) {
            if (card->Name() == id) return card->FindChild<eng::Button>("ReturnCard_Button");
        }
        return nullptr;
    }

    eng::SceneObject* root = nullptr;
    jyr::managers::GlobalViewsManager* views = nullptr;
    // Owns the view component, which sits outside the loaded scene and finds its widgets there
    // through Bind.
    std::unique_ptr<eng::SceneObject> holder = eng::SceneObject::CreateDetached("Rewards_View");
    MissionRewardsView* view = nullptr;
};

TEST_F(RewardsViewLinksTest, AWonMissionShowsItsCardsAndValidateClosesItOnceAllAreTurned) {
    missionRecord->reward1 = ListOf({MakeReward({"Hours", "Bonus_A"}, {50, 50}, {{"Hours", {"Hours_3"}}})});
    const int hoursBefore = profile.GetSavedBusinessHour();
    // With rates of 50 and 50, a draw of 20 falls in the first interval and gives Hours, worth 3
    // hours here. One star opens the first list only, so the screen holds two cards: Item_A and
    // Hours.
    kit.Random().PushReal(20.0);
    rewards.LaunchPhase(1, {"Item_A"}, true, 100, {}, {}, {}, {});
    kit.Frames(2);

    ASSERT_EQ(Container().GetChildren().size(), 2u);
    EXPECT_TRUE(root->FindChild(MissionRewardsView::SCREEN)->IsActiveSelf());
    eng::Button* validate = root->FindChild<eng::Button>(MissionRewardsView::VALIDATE_BUTTON);
    ASSERT_NE(validate, nullptr);
    EXPECT_FALSE(validate->GetInteractable());

    ASSERT_NE(TurnButton("Item_A"), nullptr);
    ASSERT_NE(TurnButton("Hours"), nullptr);
    TurnButton("Item_A")->onClick.Invoke();
    EXPECT_FALSE(validate->GetInteractable());
    TurnButton("Hours")->onClick.Invoke();
    EXPECT_TRUE(validate->GetInteractable());

    validate->onClick.Invoke();
    EXPECT_EQ(journal.Count("Backend.SetGameData"), 1);
    EXPECT_EQ(journal.Count("Rewards.OnEndPhase"), 1);
    // The hours were paid at the launch; a second payment on Validate would show as 6 more instead
    // of 3.
    EXPECT_EQ(profile.GetSavedBusinessHour(), hoursBefore + 3);

    // The next mission's screen starts empty.
    registry.missionGameManager->currentMission = missionRecord;
    rewards.InitData();
    // 90 lies above the first 50, so this time Bonus_A is drawn.
    kit.Random().PushReal(90.0);
    rewards.LaunchPhase(1, {}, true, 100, {}, {}, {}, {});
    kit.Frames(2);
    // Had the first mission's Item_A and Hours stayed on the screen, there would be three cards.
    ASSERT_EQ(Container().GetChildren().size(), 1u);
    EXPECT_EQ(Container().GetChildren().front()->Name(), "Bonus_A");
}

}  // namespace
