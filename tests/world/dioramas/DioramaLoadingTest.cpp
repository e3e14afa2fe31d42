/*
 * Follows a diorama through opening, replacement and closing, and through the ways an opening can
 * be cancelled, refused or fail. An opening waits for the connectivity check, fades to opaque,
 * hides the map, loads the scene and fades back in. The tests answer the check themselves and then
 * run frames until a state is reached. They judge the outcome by the recorded screen switches, the
 * engine's scene events and the count of scenes in loading, which must return to zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <vector>

#include "backend/BackendManager.h"
#include "core/managers/Main.h"
#include "core/views/FadeController.h"
#include "engine/ui/Text.h"
#include "progression/TutorialManager.h"
#include "tests/world/dioramas/DioramaFixture.h"
#include "world/CityGenerationPool.h"

namespace dioramas {
namespace {

using jyr::managers::ESceneType;

// The text must match what RecordingEnvironment writes, character for character. The first flag is
// the visibility passed on: false when a diorama opens, true when the map comes back.
const char* const SWITCH_TO_DIORAMA = "Environment.SetVisiblityDioramasContainer false true";
const char* const SWITCH_TO_MAP = "Environment.SetVisiblityDioramasContainer true true";

TEST_F(DioramaTest, OpeningFromTheMapRunsTheChainInOrder) {
    dioramas->OpenDiorama("D_90_Square");
    // The location is set at once, before the check has answered.
    EXPECT_EQ(dioramas->currentLocation, "D_90_Square");
    kit.Frames(3);
    // Nothing moves before the connectivity check answers.
    EXPECT_TRUE(Taken().empty());
    EXPECT_TRUE(MapShown());

    AnswerConnectionCheck();
    // The switch is requested within the answer itself, with no frame run in between, although the
    // map object stays visible until the fade is complete.
    EXPECT_EQ(Taken(), Journal{SWITCH_TO_DIORAMA});
    EXPECT_EQ(environment->currentLocation, "D_90_Square");
    jyr::views::FadeController& fade = *views->fadeController.Get();
    EXPECT_TRUE(fade._isActive);
    // An end alpha of 1 is the fade to opaque; the later check for 0 is the fade that uncovers the
    // loaded scene.
    EXPECT_EQ(fade._alphaEnd, 1.0f);
    EXPECT_FALSE(dioramas->cityGenerationPool->canBuildCity);
    // The map stays until the screen is opaque.
    EXPECT_TRUE(MapShown());

    ASSERT_TRUE(RunUntil([&] { return !MapShown(); }));
    EXPECT_FALSE(fade._isActive);
    // The load is already counted when the map goes, while the engine does not have the scene yet.
    EXPECT_EQ(scenes->scenesInLoading, 1);
    EXPECT_TRUE(kit.Log().Contains("DioramaManager - LoadScene - Scenes in loading ++ : 1"));
    EXPECT_FALSE(Loaded("D_90_Square"));

    ASSERT_TRUE(RunUntil([&] { return dioramas->is3DSceneLoaded; }));
    EXPECT_TRUE(Loaded("D_90_Square"));
    EXPECT_EQ(scenes->GetNameOfSceneType(ESceneType::Diorama), "D_90_Square");
    EXPECT_EQ(scenes->scenesInLoading, 0);
    EXPECT_TRUE(fade._isActive);
    EXPECT_EQ(fade._alphaEnd, 0.0f);
    EXPECT_FALSE(dioramas->LoadingBarContainer->IsActiveSelf());
    EXPECT_FALSE(MapShown());
    // The chain makes a single switch, at its start; finishing the load adds no other.
    EXPECT_TRUE(Taken().empty());
}

TEST_F(DioramaTest, ASecondTapWhileTheCheckIsPendingGivesOneLoad) {
    dioramas->OpenDiorama("D_90_Square");
    dioramas->OpenDiorama("D_90_Square");
    // The second tap adds no second handler, so one answer starts one chain.
    EXPECT_EQ(registry->backendManager->OnCheckConnectionSuccess.Count(), 1u);
    AnswerConnectionCheck();
    ASSERT_TRUE(RunUntil([&] { return dioramas->is3DSceneLoaded && scenes->scenesInLoading == 0; }));
    // The extra frames give a duplicate load time to show up before the logs are compared.
    kit.Frames(10);
    EXPECT_EQ(Taken(), Journal{SWITCH_TO_DIORAMA});
    EXPECT_EQ(SceneEvents(), Journal{"loaded D_90_Square"});
    EXPECT_EQ(scenes->scenesInLoading, 0);
}

// Leaving (the close button, a log-out) drops an opening still waiting for
// its check or its fade, so a late answer opens nothing over what follows.
TEST_F(DioramaTest, ExitDropsAnOpeningStillPending) {
    struct Case {
        const char* name;
        bool answerBeforeExit;
    };
    for (const Case& c : {Case{"waiting for the check", false}, Case{"waiting for the fade", true}}) {
        SCOPED_TRACE(c.name);
        dioramas->OpenDiorama("D_90_Square");
        // The first case answers only after the exit, when nothing may react any more. The second
        // answers before it, so the exit falls into the running fade.
        if (c.answerBeforeExit) AnswerConnectionCheck();
        dioramas->ExitDiorama();
        dioramas->UnloadCurrentDiorama(true);
        if (!c.answerBeforeExit) AnswerConnectionCheck();
        kit.RunFor(4.0);
        EXPECT_FALSE(Loaded("D_90_Square"));
        EXPECT_FALSE(dioramas->is3DSceneLoaded);
        EXPECT_EQ(scenes->scenesInLoading, 0);
        EXPECT_TRUE(MapShown());
        EXPECT_FALSE(FadeShown());
        // Both cases run on the same fixture, so the logs are emptied before the next pass.
        sceneEvents.clear();
        journal.clear();
    }
}

TEST_F(DioramaTest, OpeningAnotherDioramaReplacesItThroughTheEmptyScene) {
    OpenAndShow("D_90_Square");
    // Both logs are emptied after the first opening, so that the checks below cover the
    // replacement alone.
    sceneEvents.clear();
    Taken();

    dioramas->OpenDiorama("D_91_Park");
    AnswerConnectionCheck();
    ASSERT_TRUE(RunUntil([&] { return Loaded("EmptyScene"); }));
    // The load of the next one and that of the empty scene are both counted.
    EXPECT_FALSE(dioramas->is3DSceneLoaded);
    EXPECT_EQ(dioramas->sceneToLoad, "D_91_Park");
    kit.Frames(1);
    EXPECT_EQ(dioramas->loadingText->text, "3/5");

    ASSERT_TRUE(RunUntil([&] { return dioramas->is3DSceneLoaded && scenes->scenesInLoading == 0; }));
    kit.RunFor(3.0);
    EXPECT_TRUE(Loaded("D_91_Park"));
    EXPECT_FALSE(Loaded("D_90_Square"));
    EXPECT_FALSE(Loaded("EmptyScene"));
    EXPECT_EQ(scenes->GetNameOfSceneType(ESceneType::Diorama), "D_91_Park");
    EXPECT_EQ(scenes->scenesInLoading, 0);
    // The next diorama loads only once an unload has been notified after the
    // empty scene came in.
    const Journal events = SceneEvents();
    // Stops the test before the fixed indexes below are used on a list that is too short.
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[0], "unloaded D_90_Square");
    EXPECT_EQ(events[1], "loaded EmptyScene");
    const auto next = std::find(events.begin(), events.end(), "loaded D_91_Park");
    ASSERT_NE(next, events.end());
    // The search covers only the events before the new diorama's load and returns `next` when it
    // finds nothing. A different result therefore means that the empty scene was unloaded first.
    EXPECT_NE(std::find(events.begin() + 2, next, "unloaded EmptyScene"), next);
    // No switch to the map appears here: one diorama replaces another without going back to the
    // map in between.
    EXPECT_EQ(Taken(), Journal{SWITCH_TO_DIORAMA});
}

TEST_F(DioramaTest, ClosingWithNoDioramaShownStillPassesThroughTheEmptyScene) {
    dioramas->ExitDiorama();
    dioramas->UnloadCurrentDiorama(true);
    EXPECT_EQ(Taken(), Journal{SWITCH_TO_MAP});
    EXPECT_TRUE(MapShown());
    ASSERT_TRUE(RunUntil([&] { return Loaded("EmptyScene"); }));
    EXPECT_EQ(scenes->scenesInLoading, 0);
    EXPECT_FALSE(dioramas->LoadingBarContainer->IsActiveSelf());
    // The empty scene stays for about two seconds: it is still there after 1.8 s and gone after
    // 2.2 s.
    kit.RunFor(1.8);
    EXPECT_TRUE(Loaded("EmptyScene"));
    kit.RunFor(0.4);
    EXPECT_FALSE(Loaded("EmptyScene"));
}

TEST_F(DioramaTest, LeavingADioramaRaisesTheTutorialsExitStepOnce) {
    OpenAndShow("D_90_Square");
    jyr::managers::TutorialManager& tutorial = *registry->tutorialManager;
    int raised = 0;
    std::function<void()> next;
    tutorial.OnDioramaExit
        .Add(eng::HandlerKey::Explicit(this),
             [&](std::function<void()> continuation, std::vector<std::any>) {
                 ++raised;
                 // The handler keeps the continuation it is given and does not run it, so the test
                 // decides when the exit goes on.
                 next = std::move(continuation);
             })
        .Release();
    dioramas->ExitDiorama();
    EXPECT_EQ(raised, 1);
    // Calling an empty std::function would throw, so the test stops here if no continuation
    // arrived.
    ASSERT_TRUE(next);
    next();
    EXPECT_TRUE(MapShown());
}

TEST_F(DioramaTest, ClosingAShownDioramaGoesBackToTheMapAndGivesTheBuildingsBack) {
    OpenAndShow("D_90_Square");
    Taken();
    jyr::world::CityGenerationPool& pool = *dioramas->cityGenerationPool.Get();
    // Lowered by hand, so that finding it raised afterwards can only be the work of the closing.
    pool.canBuildCity = false;
    dioramas->ExitDiorama();
    dioramas->UnloadCurrentDiorama(true);
    EXPECT_TRUE(MapShown());
    EXPECT_TRUE(pool.canBuildCity);
    EXPECT_FALSE(pool.rootGOGen->IsActiveSelf());
    // Long enough for the empty scene to come in and leave again, which takes a little over two
    // seconds.
    kit.RunFor(3.0);
    EXPECT_FALSE(Loaded("D_90_Square"));
    EXPECT_FALSE(Loaded("EmptyScene"));
    EXPECT_EQ(scenes->scenesInLoading, 0);
    EXPECT_EQ(Taken(), Journal{SWITCH_TO_MAP});
}

// A diorama id without a scene, or a scene without a root, is a failed load:
// the map comes back, the fade goes, and the count is balanced again.
TEST_F(DioramaTest, AFailedLoadReturnsToTheMapWithTheCountBalanced) {
    // This scene file exists but holds no object, while D_99_Nowhere has no file at all. The two
    // ids cover both kinds of failure.
    kit.WriteAsset("scenes/D_92_Hollow.scene", "<?xml version=\"1.0\"?>\n<scene/>\n");
    for (const char* id : {"D_99_Nowhere", "D_92_Hollow"}) {
        SCOPED_TRACE(id);
        dioramas->OpenDiorama(id);
        AnswerConnectionCheck();
        // The second entry is the switch back to the map, so two entries mark the end of the
        // failed opening.
        ASSERT_TRUE(RunUntil([&] { return journal.size() == 2; }));
        EXPECT_EQ(Taken(), (Journal{SWITCH_TO_DIORAMA, SWITCH_TO_MAP}));
        EXPECT_TRUE(MapShown());
        EXPECT_FALSE(FadeShown());
        EXPECT_FALSE(dioramas->is3DSceneLoaded);
        EXPECT_EQ(scenes->scenesInLoading, 0);
        // No handler may be left behind, or it would react to the next scene that loads. The
        // second id runs in the same fixture and depends on this too.
        EXPECT_EQ(scenes->OnSceneLoaded.Count(), 0u);
    }
}

TEST_F(DioramaTest, ADioramaIdThatIsNoPlainNameIsRefused) {
    // The ids hold path separators, a space, a dot or nothing at all; letters, digits and
    // underscores pass, as the last check shows.
    for (const char* id : {"../Boot", "D_01/OldTown", "D_01\\OldTown", "D_01_Old Town", "D_01.", ""}) {
        SCOPED_TRACE(id);
        dioramas->OpenDiorama(id);
        EXPECT_TRUE(kit.Log().ContainsError(std::string("OpenDiorama - Refused diorama id : ") + id));
        // The refusal comes before anything is subscribed to the check, so a later answer cannot
        // start a load.
        EXPECT_EQ(registry->backendManager->OnCheckConnectionSuccess.Count(), 0u);
        EXPECT_EQ(dioramas->currentLocation, "");
    }
    EXPECT_TRUE(jyr::managers::DioramaManager::IsAcceptedSceneName("D_01_OldTown"));
}

TEST_F(DioramaTest, ABuildingPinOpensItsDioramaOnTheBuildingsPointOfView) {
    dioramas->ChangeCenterOnload("ItemCard_Hill_Hike", "D_90_Square");
    jyr::managers::Main* main = registry->GetComponent<jyr::managers::Main>();
    ASSERT_NE(main, nullptr);
    // The point of view's id is the building's with "ItemCard_" replaced by "Pov_". It is set when
    // the pin is used, before any scene is loaded.
    EXPECT_EQ(dioramas->idPoVCentered, "Pov_Hill_Hike");
    EXPECT_EQ(dioramas->currentPointOfViewID, "Pov_Hill_Hike");
    EXPECT_EQ(main->camera3DPoVInit, "Pov_Hill_Hike");
    EXPECT_EQ(dioramas->currentLocation, "D_90_Square");
    AnswerConnectionCheck();
    ASSERT_TRUE(RunUntil([&] { return !MapShown(); }));
    // The flag is up while the load runs and is lowered again by the time the scene is reported as
    // loaded.
    EXPECT_TRUE(dioramas->loadedFromMap);
    int completed = 0;
    dioramas->OnSceneCompletelyLoaded.Add(eng::HandlerKey::Explicit(this), [&] { ++completed; }).Release();
    ASSERT_TRUE(RunUntil([&] { return dioramas->is3DSceneLoaded; }));
    EXPECT_FALSE(dioramas->loadedFromMap);
    EXPECT_EQ(completed, 1);
}

TEST_F(DioramaTest, EveryLaunchKeepsTheOnePoolOfTheRun) {
    jyr::world::CityGenerationPool* first = dioramas->cityGenerationPool.Get();
    ASSERT_NE(first, nullptr);
    // The fixture has already initialised the manager once, so these are the second and third
    // times.
    dioramas->InitData();
    dioramas->InitData();
    EXPECT_EQ(dioramas->cityGenerationPool.Get(), first);
    // Counting the components on the scene root would reveal an added pool even if the manager
    // still pointed to the first one.
    EXPECT_EQ(buildings->GetComponents<jyr::world::CityGenerationPool>().size(), 1u);
}

}  // namespace
}  // namespace dioramas
