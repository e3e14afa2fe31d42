#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log/TypeName.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "engine/scene/Find.h"
#include "tests/core/support/MarevoFixture.h"
#include "tests/core/support/RecordingStandIns.h"

namespace {

using jyr::managers::GlobalManager;
using jyr::managers::GlobalViewsManager;
using testing_support::Journal;

class GlobalViewsManagerTest : public testing_support::MarevoFixture {};

TEST_F(GlobalViewsManagerTest, WithoutMainRootNothingIsCreated) {
    EXPECT_EQ(GlobalViewsManager::Instance(), nullptr);
    EXPECT_EQ(eng::FindObject("Views"), nullptr);
}

TEST_F(GlobalViewsManagerTest, TheViewsAreCreatedOnceOnViewsInTheirOrder) {
    eng::SceneObject& mainRoot = CreateMainRoot();
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    ASSERT_NE(views, nullptr);
    EXPECT_EQ(GlobalViewsManager::Instance(), views);
    eng::SceneObject* object = GlobalViewsManager::viewsGO();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "Views");
    EXPECT_EQ(object->Parent(), &mainRoot);

    std::vector<std::string> order;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        order.push_back(jyr::utils::SimpleTypeNameOf(*object->GetComponentAt(i)));
    }
    const std::vector<std::string> expected = {
        "GlobalViewsManager", "MenuView", "MissionSelectionView", "MissionSelectionPopupView", "MissionPopupView",
        "MissionLeftPanelView", "MissionLocationSelectionView", "MissionCardSelectionView", "MissionDeckView",
        "MissionGameBoardView", "MissionPickersOnMapView", "MissionBilanView", "MissionBilanExpandedView",
        "MissionRewardsView", "ZoomCardView", "ZoomMapView", "QteView", "PopupView", "VideoPlayerView", "PauseView",
        "BackendFailureView", "CommunElementsView", "CollectionView", "AchievementView", "DailyRewardsView",
        "TipsView", "LoadingView", "SettingsView", "NewsView", "TournamentSelectionPopupView",
        "TournamentPopupView", "FadeController", "LocalisationView"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(views->fadeController.Get(), object->GetComponentAt(31));
}

TEST_F(GlobalViewsManagerTest, AMissingSceneRootIsReportedAndNothingIsBound) {
    CreateMainRoot();
    ASSERT_NE(GlobalManager::Instance(), nullptr);
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    Journal journal;
    testing_support::InstallRecordingViews(*views, journal);

    views->BindMenuView();
    views->BindViews();
    EXPECT_TRUE(journal.empty());
    const std::vector<std::string> errors = kit.Log().Texts(jyr::utils::LogCategory::ERROR);
    EXPECT_EQ(errors, (std::vector<std::string>(2, " [ GlobalViewsManager ] GameObjectHierarchy from UIScene is empty")));
}

TEST(InvisibleRendererGroupNameTest, ExactNamesOrTheCapitalsPICKERAnywhere) {
    for (const char* name : {"Particles_Stars", "Particle_Star", "Normal", "Over", "PICKER", "Map_PICKER_12", "xPICKERx"}) {
        EXPECT_TRUE(GlobalViewsManager::IsInvisibleRendererGroupName(name)) << name;
    }
    for (const char* name : {"picker", "Picker_1", "Normal_1", "NormalOver", "Over ", "Particles_Star", ""}) {
        EXPECT_FALSE(GlobalViewsManager::IsInvisibleRendererGroupName(name)) << name;
    }
}

}  // namespace
