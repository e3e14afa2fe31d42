// The set-up of a loaded diorama: its tables, its markers, its orbit camera
// and what it does when parts of the scene or the data are missing.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/input/InteractionTouch.h"
#include "core/views/PauseView.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/GraphicRaycaster.h"
#include "engine/world3d/Transform.h"
#include "tests/world/diorama_setup/SetUpFixture.h"
#include "world/BillboardObject.h"
#include "world/MouseOrbitImproved.h"

namespace diorama_setup {
namespace {

using jyr::managers::DioramaManager;

bool TapBound(jyr::utils::InteractionTouch& touch, void (DioramaManager::*tap)(eng::SceneObject*),
              void (DioramaManager::*enter)(eng::SceneObject*), DioramaManager* manager) {
    return touch.OnTouchGO.Count() == 1 && touch.OnTouchGO.Contains(manager, tap) &&
           touch.OnTouchStayEnterGO.Count() == 1 && touch.OnTouchStayEnterGO.Contains(manager, enter) &&
           touch.OnTouchStayExitGo.Count() == 1 &&
           touch.OnTouchStayExitGo.Contains(manager, &DioramaManager::OnPointerExit);
}

TEST_F(SetUpTest, TheSlotsFillTheBuildingTablesOnceEach) {
    OpenByNavigation("D_01_OldTown");
    eng::SceneObject& slots = *Root().RequireChild("Interactive");
    const std::vector<eng::SceneObject*> children = slots.GetChildren();

    // The trimmed duplicate is reported and the first slot kept.
    EXPECT_TRUE(kit.Log().ContainsError("Duplicate ID : ItemCard_Cathedral"));
    ASSERT_EQ(dioramas->buildingGObyID.count("ItemCard_Cathedral"), 1u);
    EXPECT_EQ(dioramas->buildingGObyID["ItemCard_Cathedral"].Get(), children[0]->FindChild("Dummy_Building/Building"));
    EXPECT_EQ(dioramas->dummyGObyID["ItemCard_Cathedral"].Get(), children[0]->FindChild("Dummy_Card"));

    // A building the data assigns elsewhere is known but has no card anchor, and no complaint.
    EXPECT_EQ(dioramas->buildingGObyID.count("ItemCard_Hill_Hike"), 1u);
    EXPECT_EQ(dioramas->dummyGObyID.count("ItemCard_Hill_Hike"), 0u);
    EXPECT_FALSE(kit.Log().ContainsError("No dummy card gameobject for ItemCard_Hill_Hike"));
    // One of this diorama without its anchor is reported.
    EXPECT_TRUE(kit.Log().ContainsError("No dummy card gameobject for ItemCard_City_Museum"));
    EXPECT_EQ(dioramas->dummyGObyID.count("ItemCard_City_Museum"), 0u);

    // Only a model with a renderer of its own can be constructed.
    EXPECT_EQ(dioramas->buildingMaterialByID.count("ItemCard_Cathedral"), 1u);
    EXPECT_EQ(dioramas->buildingMaterialByID.count("ItemCard_City_Museum"), 1u);
    EXPECT_EQ(dioramas->buildingMaterialByID.count("ItemCard_Hill_Hike"), 0u);

    // Every building starts hidden; the second slot of the duplicate is left as it was.
    for (const auto& [id, building] : dioramas->buildingGObyID) EXPECT_FALSE(building->IsActiveSelf()) << id;
    EXPECT_TRUE(children[1]->FindChild("Dummy_Building/Building")->IsActiveSelf());
}

TEST_F(SetUpTest, TheDioramasOwnAnimationAndEarsAreOffAndItsCameraListensToThePause) {
    OpenByNavigation("D_01_OldTown");
    EXPECT_FALSE(Root().GetComponent<eng::Animator>()->IsEnabled());
    for (eng::AudioListener* listener : Root().GetComponentsInChildren<eng::AudioListener>(true)) {
        EXPECT_FALSE(listener->IsEnabled());
    }
    jyr::world::MouseOrbitImproved* orbit = dioramas->currentOrbitScript.Get();
    ASSERT_NE(orbit, nullptr);
    EXPECT_EQ(orbit, Root().GetComponentInChildren<jyr::world::MouseOrbitImproved>(true));
    jyr::views::PauseView& pause = *dioramas->pauseView.Get();
    EXPECT_TRUE(pause.OnPause.Contains(orbit, &jyr::world::MouseOrbitImproved::OnPause));
    EXPECT_FALSE(MapShown());
    EXPECT_FALSE(dioramas->loadedFromNav);
}

// Reached by navigation there is no centred point of view: every point of
// view with a record is offered; the one without is turned around instead.
// Opened from a building pin, the building's point of view is turned around.
TEST_F(SetUpTest, EveryPointOfViewWithARecordGetsATappableMarkerButTheCentredOne) {
    struct Case {
        const char* name;
        bool fromMap;
        std::vector<std::string> tappable;
        std::vector<std::string> turnedAround;
    };
    const std::vector<Case> cases = {
        {"by navigation", false, {"Pov_Cathedral", "Pov_City_Museum"}, {"Pov_Nowhere"}},
        {"from the map", true, {"Pov_City_Museum"}, {"Pov_Cathedral", "Pov_Nowhere"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fromMap) {
            OpenFromMap("ItemCard_Cathedral", "D_01_OldTown");
        } else {
            OpenByNavigation("D_01_OldTown");
        }
        for (const std::string& id : c.tappable) {
            SCOPED_TRACE(id);
            const std::string path = "PointOfView/" + id;
            eng::SceneObject* marker = MarkerOf(path);
            ASSERT_NE(marker, nullptr);
            EXPECT_TRUE(marker->IsActiveSelf());
            EXPECT_EQ(eng::Transform::Of(*marker).localPosition, glm::vec3(0, 3, 0)) << "the point's offset";
            EXPECT_TRUE(ReceiverOf(path)->IsEnabled());
            EXPECT_EQ(ImageOf(path)->color.a, 1.0f);
            EXPECT_TRUE(TapBound(*TouchOf(path), &DioramaManager::OnClickOnPointOfView,
                                 &DioramaManager::OnPointerEnterPOV, dioramas));
            EXPECT_EQ(TouchOf(path)->Object().Parent(), &Point(path)) << "the handlers find the point as the parent";
        }
        for (const std::string& id : c.turnedAround) {
            SCOPED_TRACE(id);
            const std::string path = "PointOfView/" + id;
            ASSERT_NE(MarkerOf(path), nullptr);
            EXPECT_FALSE(ReceiverOf(path)->IsEnabled());
            EXPECT_EQ(ImageOf(path)->color.a, 0.0f);
        }
        // The last point applied holds the orbit's centre.
        EXPECT_EQ(eng::Transform::Of(*dioramas->currentOrbitScript->center).GetPosition(),
                  eng::Transform::Of(Point("PointOfView/" + c.turnedAround.back())).GetPosition());

        // The navigation point's marker stands on it and leads on.
        const std::string nav = "Navigation/D_03_Hills";
        ASSERT_NE(MarkerOf(nav), nullptr);
        EXPECT_EQ(eng::Transform::Of(*MarkerOf(nav)).localPosition, glm::vec3(0.0f));
        EXPECT_TRUE(ReceiverOf(nav)->IsEnabled());
        EXPECT_TRUE(TapBound(*TouchOf(nav), &DioramaManager::OnClickOnNavPoint, &DioramaManager::OnPointerEnterNavPoint,
                             dioramas));

        // Each marker has one billboard, kept upright.
        for (const std::string& path : {std::string("PointOfView/Pov_City_Museum"), nav}) {
            const auto billboards = MarkerOf(path)->GetComponentsInChildren<jyr::world::BillboardObject>(true);
            ASSERT_EQ(billboards.size(), 1u) << path;
            EXPECT_TRUE(billboards[0]->forceYAxis) << path;
        }
        EXPECT_FALSE(kit.Log().Contains("No marker template"));
        EXPECT_FALSE(kit.Log().Contains("No orbit camera"));
        dioramas->ExitDiorama();
        dioramas->UnloadCurrentDiorama(true);
        kit.RunFor(3.0);
    }
}

// A missing part is skipped (with a line for what a later step expected)
// and the rest of the set-up still runs.
TEST_F(SetUpTest, AMissingPartOfTheSceneOrTheDataIsSkippedAndTheRestRuns) {
    struct Case {
        const char* name;
        SceneParts parts;
        bool templates;
        std::string dioramaId;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"no navigation", {false, true, true}, true, "D_01_OldTown", ""},
        {"no points of view", {true, false, true}, true, "D_01_OldTown", ""},
        {"no orbit camera", {true, true, false}, true, "D_01_OldTown", "No orbit camera in diorama D_01_OldTown"},
        {"no marker templates", {}, false, "D_01_OldTown", "No marker template PoV_Camera_MOBILE for point of view"},
        {"no diorama record", {}, true, "D_90_Square", "No diorama record for D_90_Square"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteOldTown(c.parts, c.dioramaId);
        if (!c.templates) eng::DestroyImmediate(*buildings->RequireChild("Markers"));
        int completed = 0;
        dioramas->OnSceneCompletelyLoaded.Add(eng::HandlerKey::Explicit(this), [&] { ++completed; }).Release();
        OpenByNavigation(c.dioramaId);

        if (!c.logged.empty()) {
            EXPECT_TRUE(kit.Log().Contains(c.logged));
        }
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(MapShown());
        EXPECT_EQ(dioramas->buildingGObyID.size(), 3u) << "the buildings are read";
        EXPECT_EQ(dioramas->navigationContainer.Get() != nullptr, c.parts.navigation);
        EXPECT_EQ(dioramas->pointsOfViewContainer.Get() != nullptr, c.parts.pointOfView);
        const std::size_t pauseHandlers = dioramas->pauseView->OnPause.Count();
        if (c.parts.pointOfView) {
            // Without a record no point of view can be offered; without a template there is no marker.
            const bool offered = c.templates && c.dioramaId == "D_01_OldTown";
            EXPECT_EQ(
                ReceiverOf("PointOfView/Pov_City_Museum") && ReceiverOf("PointOfView/Pov_City_Museum")->IsEnabled(),
                offered);
            EXPECT_EQ(MarkerOf("PointOfView/Pov_City_Museum") != nullptr, c.templates);
        }
        if (c.parts.navigation) {
            EXPECT_EQ(MarkerOf("Navigation/D_03_Hills") != nullptr, c.templates);
        }

        dioramas->ExitDiorama();
        dioramas->UnloadCurrentDiorama(true);
        kit.RunFor(3.0);
        EXPECT_EQ(dioramas->pauseView->OnPause.Count(), c.parts.orbitCamera ? pauseHandlers - 1 : pauseHandlers);
        if (!c.templates) AddMarkerTemplates();
        dioramas->OnSceneCompletelyLoaded.RemoveAllListeners();
    }
}

// Without the user-interface root there is no card factory; without the
// diorama root nothing of the scene is read; either way the diorama is
// still announced as loaded.
TEST_F(SetUpTest, AMissingSceneRootIsReportedAndTheSetUpStillEnds) {
    struct Case {
        const char* name;
        jyr::managers::ESceneType slot;
        std::string logged;
    };
    for (const Case& c : {Case{"no user-interface root", jyr::managers::ESceneType::UIScene, "Cannot get uiroot !!!!!"},
                          Case{"no diorama root", jyr::managers::ESceneType::Diorama, "Cannot get Gamescene !!!"}}) {
        SCOPED_TRACE(c.name);
        OpenByNavigation("D_01_OldTown");
        eng::SceneObject* kept = scenes->sceneRootBySceneType[c.slot].Get();
        scenes->sceneRootBySceneType.erase(c.slot);
        dioramas->factory.reset();
        environment->SetMap2DGO(true);
        int completed = 0;
        dioramas->OnSceneCompletelyLoaded.Add(eng::HandlerKey::Explicit(this), [&] { ++completed; }).Release();

        dioramas->SetUpLoadedDiorama();
        EXPECT_TRUE(kit.Log().ContainsError(c.logged));
        EXPECT_EQ(dioramas->factory != nullptr, c.slot != jyr::managers::ESceneType::UIScene);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(MapShown());

        scenes->sceneRootBySceneType[c.slot] = kept;
        dioramas->OnSceneCompletelyLoaded.RemoveAllListeners();
        dioramas->ExitDiorama();
        dioramas->UnloadCurrentDiorama(true);
        kit.RunFor(3.0);
    }
}

// A navigation replaces the diorama without ExitDiorama: the old camera's
// pause handler goes with the unload, and a camera destroyed meanwhile is
// dropped by the event itself.
TEST_F(SetUpTest, TheOrbitCamerasPauseHandlerLeavesWithItsDiorama) {
    jyr::views::PauseView& pause = *dioramas->pauseView.Get();
    const std::size_t before = pause.OnPause.Count();
    OpenByNavigation("D_01_OldTown");
    const eng::Ref<jyr::world::MouseOrbitImproved> first = dioramas->currentOrbitScript;
    ASSERT_EQ(pause.OnPause.Count(), before + 1);

    // The replacement a navigation tap leads to, once the screen is faded.
    dioramas->LoadScene("D_03_Hills", jyr::managers::ESceneType::Diorama, jyr::managers::ESceneLoadMode::Additive);
    ASSERT_NE(first.Get(), nullptr) << "its scene is still on its way out";
    EXPECT_FALSE(pause.OnPause.Contains(first.Get(), &jyr::world::MouseOrbitImproved::OnPause));
    EXPECT_EQ(pause.OnPause.Count(), before);

    ASSERT_TRUE(RunUntil([&] {
        return dioramas->is3DSceneLoaded && scenes->scenesInLoading == 0 &&
               scenes->GetNameOfSceneType(jyr::managers::ESceneType::Diorama) == "D_03_Hills";
    }));
    jyr::world::MouseOrbitImproved* second = dioramas->currentOrbitScript.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->sceneRoot->Name(), "D_03_Hills");
    EXPECT_EQ(pause.OnPause.Count(), before + 1);
    EXPECT_TRUE(pause.OnPause.Contains(second, &jyr::world::MouseOrbitImproved::OnPause));

    eng::DestroyImmediate(*second);
    EXPECT_EQ(pause.OnPause.Count(), before);
    pause.OnPause.Invoke(true);  // nothing dead is called
    dioramas->UnloadCurrentDiorama(true);
    EXPECT_EQ(pause.OnPause.Count(), before);
}

}  // namespace
}  // namespace diorama_setup
