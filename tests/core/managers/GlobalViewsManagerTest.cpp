/*
 * Checks how the views are created, found and bound. The first Instance() call that finds a main
 * root puts the views as components on one child object, in a fixed order; binding then works on
 * the scene root that the scene manager holds for the slot. With no such root, binding logs an
 * error and touches no view. The later tests build a small widget tree by hand, store it as the
 * user-interface root, and follow it through the choice of canvas groups, the guard placed on them
 * and the snapshot used to look up widgets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log/TypeName.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SceneManager.h"
#include "core/managers/ViewList.h"
#include "core/managers/AllViews.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/SceneObjectUtils.h"
#include "engine/scene/Find.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "world/DisableInvisibleRenderers.h"
#include "tests/kit/MarevoFixture.h"
#include "tests/kit/RecordingStandIns.h"

namespace {

using jyr::managers::ESceneType;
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
    // Components are read by index, so the list shows the order in which they were attached.
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        order.push_back(jyr::utils::SimpleTypeNameOf(*object->GetComponentAt(i)));
    }
    // The manager itself sits at index 0 on the same object, so the views begin at 1.
    const std::vector<std::string> expected = {
        "GlobalViewsManager", "MenuView", "MissionSelectionView", "MissionSelectionPopupView", "MissionPopupView",
        "MissionLeftPanelView", "MissionLocationSelectionView", "MissionCardSelectionView", "MissionDeckView",
        "MissionGameBoardView", "MissionPickersOnMapView", "MissionBilanView", "MissionBilanExpandedView",
        "MissionRewardsView", "ZoomCardView", "ZoomMapView", "QteView", "PopupView", "VideoPlayerView", "PauseView",
        "BackendFailureView", "CommunElementsView", "CollectionView", "AchievementView", "DailyRewardsView",
        "TipsView", "LoadingView", "SettingsView", "NewsView", "TournamentSelectionPopupView",
        "TournamentPopupView", "FadeController", "LocalisationView"};
    EXPECT_EQ(order, expected);
    // Index 31 counts the manager as 0, which makes the fade controller the last but one. A view
    // inserted ahead of it in the list shifts this number.
    EXPECT_EQ(views->fadeController.Get(), object->GetComponentAt(31));
}

TEST_F(GlobalViewsManagerTest, EveryFieldHoldsAViewOfItsOwnClassOnViews) {
    CreateMainRoot();
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    ASSERT_NE(views, nullptr);
    std::vector<std::string> wrong;
// Applied to each entry of the view list, so a new view is covered as soon as it is listed. The
// null test stands first to keep the later dereferences from running on an empty field; the others
// ask for the shared object and for the class named in the list.
#define MAREVO_CHECK_VIEW(Type, field)                                                                   \
    if (!views->field || &views->field->Object() != GlobalViewsManager::viewsGO() ||                    \
        jyr::utils::SimpleTypeNameOf(*views->field.Get()) != #Type) {                                    \
        wrong.push_back(#field);                                                                         \
    }
    MAREVO_VIEWS(MAREVO_CHECK_VIEW)
#undef MAREVO_CHECK_VIEW
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

TEST_F(GlobalViewsManagerTest, AMissingSceneRootIsReportedAndNothingIsBound) {
    CreateMainRoot();
    ASSERT_NE(GlobalManager::Instance(), nullptr);
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    Journal journal;
    // With recorders in place of the views, an empty journal proves that no Bind call went out.
    testing_support::InstallRecordingViews(*views, journal);

    views->BindMenuView();
    views->BindViews();
    EXPECT_TRUE(journal.empty());
    const std::vector<std::string> errors = kit.Log().Texts(jyr::utils::LogCategory::ERROR);
    // One error per call, two in all. Both carry the same text, so BindMenuView also names UIScene
    // although it deals with the menu.
    EXPECT_EQ(errors, (std::vector<std::string>(2, " [ GlobalViewsManager ] GameObjectHierarchy from UIScene is empty")));
}

// A plain test without the fixture: the function is static and looks at nothing but the name.
TEST(InvisibleRendererGroupNameTest, ExactNamesOrTheCapitalsPICKERAnywhere) {
    for (const char* name : {"Particles_Stars", "Particle_Star", "Normal", "Over", "PICKER", "Map_PICKER_12", "xPICKERx"}) {
        EXPECT_TRUE(GlobalViewsManager::IsInvisibleRendererGroupName(name)) << name;
    }
    // Near misses: lower or mixed case, a suffix, a trailing space, and "Particles_Star", which
    // mixes the two accepted particle names. Apart from PICKER, which may stand inside a longer
    // name, the whole name has to match.
    for (const char* name : {"picker", "Picker_1", "Normal_1", "NormalOver", "Over ", "Particles_Star", ""}) {
        EXPECT_FALSE(GlobalViewsManager::IsInvisibleRendererGroupName(name)) << name;
    }
}

// UIRoot (group, named Normal)
//   Normal (group)
//   Map_PICKER_1 (group, inactive)
//     Over (group)
//   picker (group)
//   Normal_1 (group)
//   Panel (inactive)
//     Particles_Stars (group)
//     Particle_Star            no group
class UISceneTest : public GlobalViewsManagerTest {
protected:
    // Builds the tree drawn above and leaves it unbound, so each test decides when BindViews runs.
    void SetUp() override {
        CreateMainRoot();
        registry = GlobalManager::Instance();
        ASSERT_NE(registry, nullptr);
        views = GlobalViewsManager::Instance();
        // The root carries both a listed name and a group on purpose: it would qualify by these
        // two, and so shows that the search begins below it.
        root = &eng::CreateObject("Normal");
        root->AddComponent<eng::CanvasGroup>();
        root->CreateChild("Normal").AddComponent<eng::CanvasGroup>();
        eng::SceneObject& picker = root->CreateChild("Map_PICKER_1");
        picker.AddComponent<eng::CanvasGroup>();
        picker.CreateChild("Over").AddComponent<eng::CanvasGroup>();
        // Switched off together with its child, so the tests show that inactive branches are
        // searched as well.
        picker.SetActive(false);
        root->CreateChild("picker").AddComponent<eng::CanvasGroup>();
        root->CreateChild("Normal_1").AddComponent<eng::CanvasGroup>();
        eng::SceneObject& panel = root->CreateChild("Panel");
        panel.CreateChild("Particles_Stars").AddComponent<eng::CanvasGroup>();
        // A listed name without a canvas group, which must not be chosen.
        panel.CreateChild("Particle_Star");
        panel.SetActive(false);
        // Takes the place of a scene load: binding and the snapshot find the tree through this
        // slot, so it must be filled before either is used.
        registry->sceneManager->sceneRootBySceneType[ESceneType::UIScene] = root;
    }

    GlobalManager* registry = nullptr;
    GlobalViewsManager* views = nullptr;
    eng::SceneObject* root = nullptr;
};

TEST_F(UISceneTest, TheGuardedGroupsLieBelowTheRootActiveOrNotInPreOrder) {
    std::vector<std::string> guarded;
    // Comparing full paths checks the choice and the order at once: a parent comes before its
    // child, and siblings follow their order of creation. The first "Normal" in each path is the
    // root.
    for (eng::CanvasGroup* group : GlobalViewsManager::InvisibleRendererGroups(*root)) {
        guarded.push_back(jyr::utils::SceneObjectUtils::GetFullPath(&group->Object()));
    }
    EXPECT_EQ(guarded, (std::vector<std::string>{"Normal/Normal", "Normal/Map_PICKER_1", "Normal/Map_PICKER_1/Over",
                                                 "Normal/Panel/Particles_Stars"}));
}

// BindViews leaves the guard on those groups: a fully transparent group lets
// touches through, and catches them again once it shows.
TEST_F(UISceneTest, BindingGuardsTheChosenGroupsAgainstCatchingTouchesWhileInvisible) {
    views->BindViews();
    // These paths are relative to the root, so "Normal" means the child of that name and not the
    // root itself, which is checked apart below.
    for (const char* path : {"Normal", "Map_PICKER_1", "Map_PICKER_1/Over", "Panel/Particles_Stars"}) {
        EXPECT_NE(root->FindChild<jyr::views::DisableInvisibleRenderers>(path), nullptr) << path;
    }
    EXPECT_EQ(root->GetComponent<jyr::views::DisableInvisibleRenderers>(), nullptr);
    for (const char* path : {"picker", "Normal_1", "Panel/Particle_Star"}) {
        EXPECT_EQ(root->FindChild<jyr::views::DisableInvisibleRenderers>(path), nullptr) << path;
    }

    eng::CanvasGroup& group = *root->FindChild<eng::CanvasGroup>("Normal");
    // The alpha goes to 0, 0.01, back to 0 and then to 1. The return to 0 shows that the guard
    // works in both directions, and 0.01 that the slightest visibility is enough to catch touches.
    for (const auto& [alpha, catches] : {std::pair{0.0f, false}, std::pair{0.01f, true}, std::pair{0.0f, false},
                                         std::pair{1.0f, true}}) {
        group.alpha = alpha;
        // The guard acts during a frame, so the flag is read only after one has passed.
        kit.Tick();
        EXPECT_EQ(group.blocksRaycasts, catches) << alpha;
    }
}

// The frequently used widget types come out of the snapshot without a query.
TEST_F(UISceneTest, TheSnapshotGathersTheWidgetTypes) {
    eng::SceneObject& widget = root->CreateChild("Widget");
    widget.AddComponent<eng::Text>();
    widget.AddComponent<eng::Slider>();
    widget.AddComponent<eng::Toggle>();
    widget.AddComponent<eng::InputField>();
    // Taken after the widget is complete, so that the snapshot can contain its components.
    auto snapshot = views->GetSceneObjectHierarchyFromUIScene();
    ASSERT_NE(snapshot, nullptr);
    EXPECT_NE(snapshot->GetComponent<eng::Text>("Widget", true), nullptr);
    EXPECT_NE(snapshot->GetComponent<eng::Slider>("Widget", true), nullptr);
    EXPECT_NE(snapshot->GetComponent<eng::Toggle>("Widget", true), nullptr);
    EXPECT_NE(snapshot->GetComponent<eng::InputField>("Widget", true), nullptr);
    // The test adds no RectTransform of its own, yet the snapshot has to offer one for the widget.
    EXPECT_NE(snapshot->GetComponent<eng::RectTransform>("Widget", true), nullptr);
    // Finding the components is not enough: the lookups must also leave no warning in the log.
    EXPECT_TRUE(kit.Log().Texts(jyr::utils::LogCategory::WARNING).empty());
}

}  // namespace
