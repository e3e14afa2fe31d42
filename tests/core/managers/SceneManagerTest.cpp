/*
 * Checks how SceneManager loads, records and unloads scenes by type, using small scene files that
 * the tests write as assets. The fixture puts the manager's loaded and all-loaded events into one
 * journal, so a test can compare their order as well as their content. LoadScene raises
 * scenesInLoading at once; the tests then step frames until it is back at 0, while a failed load
 * leaves it at 1. Tests that need the loading bar call LoadMenu first, which also clears the
 * journal and the log of that first load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "core/managers/SceneManager.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Slider.h"
#include "tests/kit/MarevoFixture.h"

namespace {

using jyr::managers::ESceneLoadMode;
using jyr::managers::ESceneType;
using jyr::managers::GlobalManager;
using jyr::managers::SceneManager;
using jyr::utils::LogCategory;
using Journal = std::vector<std::string>;

class SceneManagerTest : public testing_support::MarevoFixture {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use registry and
    // scenes without checking them again.
    void SetUp() override {
        CreateMainRoot();
        registry = GlobalManager::Instance();
        ASSERT_NE(registry, nullptr);
        scenes = registry->sceneManager.get();
        scenes->OnSceneLoaded.Add(eng::HandlerKey::Explicit(this),
                                  [this](const std::string& name) { events.push_back("loaded " + name); }).Release();
        scenes->OnAllScenesLoaded.Add(eng::HandlerKey::Explicit(this), [this] { events.push_back("all loaded"); }).Release();
        // LoadingBar is written inactive, so a test can tell whether a load switched it on. The
        // paths used later, such as Canvas/Loading/LoadingBar, start below MenuRoot.
        kit.WriteAsset("scenes/Menu.scene",
                       "<?xml version=\"1.0\"?>\n<scene><object name=\"MenuRoot\"><object name=\"Canvas\">"
                       "<object name=\"Loading\"><object name=\"LoadingBar\" active=\"false\">"
                       "<object name=\"Gauge\"><component type=\"Slider\"/></object>"
                       "</object></object></object></object></scene>\n");
        WriteSceneWithPaths("Interface", "InterfaceRoot", {"Canvas/UI"});
    }

    // Clearing comes after the wait: it removes "loaded Menu" and "all loaded" from the journal,
    // and from the log the warning that the first menu load gives.
    void LoadMenu() {
        scenes->LoadScene("Menu", ESceneType::MenuScene, ESceneLoadMode::Additive);
        ASSERT_TRUE(kit.UpdateUntil(20, [&] { return scenes->scenesInLoading == 0; }));
        events.clear();
        kit.Log().Clear();
    }

    // Needs the menu scene to be loaded: the root is null for a type that has no recorded root,
    // and it is dereferenced here.
    eng::SceneObject* LoadingBar() {
        return scenes->GetRootOfSceneType(ESceneType::MenuScene)->FindChild("Canvas/Loading/LoadingBar");
    }

    GlobalManager* registry = nullptr;
    SceneManager* scenes = nullptr;
    Journal events;
};

TEST_F(SceneManagerTest, TheFirstMenuLoadWarnsAboutTheMissingMenuRootAndUsesNoGauge) {
    scenes->LoadScene("Menu", ESceneType::MenuScene, ESceneLoadMode::Additive);
    EXPECT_EQ(scenes->scenesInLoading, 1);
    // The lookup of the menu root happens inside LoadScene, before a frame has run. The whole list
    // is compared, so a second warning would fail too.
    EXPECT_EQ(kit.Log().Texts(LogCategory::WARNING),
              Journal{" [ SceneManager ] GetRootOfSceneType - sceneType MenuScene doesn't exist in dictionnary"});

    ASSERT_TRUE(kit.UpdateUntil(20, [&] { return scenes->scenesInLoading == 0; }));
    EXPECT_EQ(events, (Journal{"loaded Menu", "all loaded"}));
    EXPECT_EQ(scenes->GetNameOfSceneType(ESceneType::MenuScene), "Menu");
    ASSERT_NE(scenes->GetRootOfSceneType(ESceneType::MenuScene), nullptr);
    EXPECT_EQ(scenes->GetRootOfSceneType(ESceneType::MenuScene)->Name(), "MenuRoot");
    EXPECT_FALSE(LoadingBar()->IsActiveSelf());
}

TEST_F(SceneManagerTest, LaterLoadsShowTheLoadingBarFillTheGaugeAndLeaveItUp) {
    LoadMenu();
    // Hides the bar, so that finding it active below can only come from the next load.
    LoadingBar()->SetActive(false);
    eng::Slider* gauge = LoadingBar()->FindChild<eng::Slider>("Gauge");
    ASSERT_NE(gauge, nullptr);
    // A value other than 0 is needed first: the load's reset to 0 then counts as a change and
    // reaches the handler added below.
    gauge->SetValue(0.5f);
    std::vector<float> values;
    gauge->onValueChanged.Add(eng::HandlerKey::Explicit(this), [&](float value) { values.push_back(value); }).Release();
    // One object a frame spreads the load over several frames, which gives the gauge intermediate
    // values to report.
    kit.Engine().Scenes().objectsPerFrame = 1;

    scenes->LoadScene("Interface", ESceneType::UIScene, ESceneLoadMode::Additive);
    EXPECT_TRUE(LoadingBar()->IsActiveSelf());
    EXPECT_EQ(values, std::vector<float>{0.0f});
    ASSERT_TRUE(kit.UpdateUntil(20, [&] { return scenes->scenesInLoading == 0; }));
    // Then the load's progress, frame by frame.
    ASSERT_GT(values.size(), 2u);
    // The reset's 0.0 comes first, so a sorted list means the progress never moved backwards.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_GT(values.back(), 0.0f);
    EXPECT_LE(values.back(), 1.0f);
    EXPECT_TRUE(LoadingBar()->IsActiveSelf());
    EXPECT_EQ(scenes->GetNameOfSceneType(ESceneType::UIScene), "Interface");
    EXPECT_TRUE(kit.Console().Lines().empty());
}

TEST_F(SceneManagerTest, TwoLoadsAnnounceEachInFinishOrderAndAllLoadedOnce) {
    // At 10 objects a frame, Big with its 40 children needs several frames, while Small with one
    // child is done sooner though it starts second.
    kit.Engine().Scenes().objectsPerFrame = 10;
    std::vector<std::string> many;
    for (int i = 0; i < 40; ++i) many.push_back("Object" + std::to_string(i));
    WriteSceneWithPaths("Big", "BigRoot", many);
    WriteSceneWithPaths("Small", "SmallRoot", {"Child"});

    scenes->LoadScene("Big", ESceneType::UIScene, ESceneLoadMode::Additive);
    scenes->LoadScene("Small", ESceneType::Building, ESceneLoadMode::Additive);
    EXPECT_EQ(scenes->scenesInLoading, 2);
    ASSERT_TRUE(kit.UpdateUntil(30, [&] { return scenes->scenesInLoading == 0; }));
    // The extra frames give a repeated event time to show up. The counter goes 2, 1, 0, and "all
    // loaded" belongs to the step to 0 alone.
    kit.Frames(3);
    EXPECT_EQ(events, (Journal{"loaded Small", "loaded Big", "all loaded"}));
}

TEST_F(SceneManagerTest, ASceneWithoutRootsIsAnErrorAndStaysCounted) {
    kit.WriteAsset("scenes/Hollow.scene", "<?xml version=\"1.0\"?>\n<scene/>\n");
    scenes->LoadScene("Hollow", ESceneType::Diorama, ESceneLoadMode::Additive);
    // A fixed number of frames, because the counter never returns to 0 here and a wait for it
    // would run out.
    kit.Frames(5);
    EXPECT_TRUE(kit.Log().ContainsError(" [ SceneManager ] LoadScene - There are no root in the scene Hollow"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(scenes->scenesInLoading, 1);
    EXPECT_EQ(scenes->GetNameOfSceneType(ESceneType::Diorama), "");
}

TEST_F(SceneManagerTest, ASceneThatFailsToLoadIsReportedAndStaysCounted) {
    scenes->LoadScene("NoSuchScene", ESceneType::Diorama, ESceneLoadMode::Additive);
    kit.Frames(5);
    EXPECT_TRUE(kit.Log().ContainsError("LoadAsync - The scene NoSuchScene could not be loaded: "));
    EXPECT_FALSE(kit.Log().ContainsError("There are no root"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(scenes->scenesInLoading, 1);
}

TEST_F(SceneManagerTest, ThePlaceholderSceneIsRecordedByNameWithoutRoot) {
    // The same content as Hollow above, yet this load completes: only the scene's name and type
    // differ.
    kit.WriteAsset("scenes/EmptyScene.scene", "<?xml version=\"1.0\"?>\n<scene/>\n");
    scenes->LoadScene("EmptyScene", ESceneType::EmptyScene, ESceneLoadMode::Additive);
    ASSERT_TRUE(kit.UpdateUntil(20, [&] { return scenes->scenesInLoading == 0; }));
    EXPECT_EQ(events, (Journal{"loaded EmptyScene", "all loaded"}));
    EXPECT_EQ(scenes->GetNameOfSceneType(ESceneType::EmptyScene), "EmptyScene");
    kit.Log().Clear();
    EXPECT_EQ(scenes->GetRootOfSceneType(ESceneType::EmptyScene), nullptr);
    EXPECT_EQ(kit.Log().Texts(LogCategory::WARNING),
              Journal{" [ SceneManager ] GetRootOfSceneType - sceneType EmptyScene doesn't exist in dictionnary"});
}

TEST_F(SceneManagerTest, UnloadingForgetsTheSlotAtOnceAndAnEmptySlotIsLeftAlone) {
    // Nothing is loaded as Diorama yet, so this unload must leave no trace in the log.
    scenes->UnloadScene(ESceneType::Diorama);
    EXPECT_TRUE(kit.Log().Lines().empty());

    LoadMenu();
    WriteSceneWithPaths("Diorama_1", "DioramaRoot", {"Camera"});
    scenes->LoadScene("Diorama_1", ESceneType::Diorama, ESceneLoadMode::Additive);
    ASSERT_TRUE(kit.UpdateUntil(20, [&] { return scenes->scenesInLoading == 0; }));

    scenes->UnloadScene(ESceneType::Diorama);
    // The engine is still unloading; the slot is empty already.
    EXPECT_NE(kit.Engine().Scenes().GetSceneByName("Diorama_1"), nullptr);
    // Cleared after the unload, so that the one warning compared below comes from the name lookup.
    kit.Log().Clear();
    EXPECT_EQ(scenes->GetNameOfSceneType(ESceneType::Diorama), "");
    EXPECT_EQ(kit.Log().Texts(LogCategory::WARNING),
              Journal{" [ SceneManager ] GetNameOfSceneType - sceneType Diorama doesn't exist in dictionnary"});
    kit.Frames(3);
    EXPECT_EQ(kit.Engine().Scenes().GetSceneByName("Diorama_1"), nullptr);
}

// LoadAsync is started directly, without LoadScene's increment, so its decrement takes the counter
// from 0 to -1. The scene is still announced, but "all loaded" is not, since that needs exactly 0.
TEST_F(SceneManagerTest, ALoadThatWasNeverCountedDrivesTheCounterBelowZero) {
    (void)registry->StartCoroutine(scenes->LoadAsync("Interface", ESceneType::UIScene, ESceneLoadMode::Additive));
    kit.Frames(5);
    EXPECT_TRUE(kit.Log().ContainsError("LoadAsync - The number of scenesInLoading is beyond 0 (-1 scenes)"));
    EXPECT_EQ(scenes->scenesInLoading, -1);
    EXPECT_EQ(events, Journal{"loaded Interface"});
}

TEST_F(SceneManagerTest, SceneFailedToLoadRaisesItsEvent) {
    int failures = 0;
    scenes->OnSceneFailedToLoad.Add(eng::HandlerKey::Explicit(this), [&] { ++failures; }).Release();
    scenes->SceneFailedToLoad();
    EXPECT_EQ(failures, 1);
}

}  // namespace
