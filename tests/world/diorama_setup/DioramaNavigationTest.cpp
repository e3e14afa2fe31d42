// Hopping between points of view and dioramas by their markers, the guided
// tour's hold on them, their visibility and the tooltip they drive.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "backend/BackendManager.h"
#include "data/managers/DataManager.h"
#include "data/model/Diorama.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/GraphicRaycaster.h"
#include "engine/world3d/Transform.h"
#include "progression/TutorialManager.h"
#include "tests/world/diorama_setup/SetUpFixture.h"
#include "world/CityGenerationPool.h"
#include "world/MouseOrbitImproved.h"
#include "world/ZoomMapView.h"

namespace diorama_setup {
namespace {

using jyr::managers::TutorialManager;

// Paths below the diorama's root. Their last part is the id that a tap on the marker makes
// current, so "Pov_City_Museum" is compared with currentPointOfViewID.
const std::string MUSEUM = "PointOfView/Pov_City_Museum";
const std::string CATHEDRAL = "PointOfView/Pov_Cathedral";
const std::string TO_HILLS = "Navigation/D_03_Hills";

// A tour step bound to a hook as the tutorial binds it, which notes each
// raise and keeps the continuation.
struct TourStep {
    // The handler is bound under the key of NextTutorialStep, and the tests expect it to be gone
    // from the hook once the continuation has run. Releasing the handle keeps the binding after
    // this constructor returns. The handler holds this object's address, so the step must outlive
    // any raise of the hook.
    TourStep(TutorialManager& tutorial, TutorialManager::OnNextTutorialStep& hook) {
        hook.Add(eng::HandlerKey::Of(&tutorial, &TutorialManager::NextTutorialStep),
                 [this](std::function<void()> next, std::vector<std::any>) {
                     ++raised;
                     // Kept and not called, so that the test can look at the state between the
                     // raise and the moment the tour moves on.
                     continuation = std::move(next);
                 })
            .Release();
    }
    int raised = 0;
    std::function<void()> continuation;
};

class NavigationTest : public SetUpTest {
protected:
    // The orbit camera is stopped and the camera set square to the markers,
    // so that a marker's place on the screen stays where it was computed.
    void HoldCamera() {
        // The fade-out over the opening catches the pointer until it ends.
        ASSERT_TRUE(RunUntil([&] { return !FadeShown(); }));
        jyr::world::MouseOrbitImproved& orbit = *dioramas->currentOrbitScript.Get();
        // Switched off before the camera is moved, since the running script could overwrite the
        // new pose.
        orbit.SetEnabled(false);
        eng::Transform& camera = eng::Transform::Of(orbit.Object());
        camera.SetPosition({0, 5, -30});
        camera.SetEulerAngles({0, 0, 0});
        kit.Frames(1);
    }
    // The screen point is worked out at the moment of the tap, so the camera has to be held still
    // beforehand.
    void Tap(const std::string& path) { pointer.TapAt(ScreenPointOf(path)); }
    bool Shown(const std::string& path) { return ImageOf(path)->color.a == 1.0f && ReceiverOf(path)->IsEnabled(); }
    // Not the opposite of Shown: a marker that is drawn but takes no tap, or the other way round,
    // fails both, so the alpha and the receiver must agree.
    bool Hidden(const std::string& path) { return ImageOf(path)->color.a == 0.0f && !ReceiverOf(path)->IsEnabled(); }
    void WaitForDiorama(const std::string& id) {
        ASSERT_TRUE(RunUntil([&] {
            // The loaded flag alone could still belong to the diorama being replaced, so the wait
            // also asks that no scene is loading and that the new id is in place.
            return dioramas->is3DSceneLoaded && scenes->scenesInLoading == 0 &&
                   scenes->GetNameOfSceneType(jyr::managers::ESceneType::Diorama) == id;
        }));
        kit.Frames(2);
    }
    TutorialManager& tutorial() { return *registry->tutorialManager; }
};

TEST_F(NavigationTest, TappingMarkersMovesTheCameraAndATapOnTheCurrentOneDoesNothing) {
    OpenByNavigation("D_01_OldTown");
    HoldCamera();

    Tap(MUSEUM);
    EXPECT_EQ(played, Journal{"clic"});
    EXPECT_EQ(dioramas->currentPointOfViewID, "Pov_City_Museum");
    // The orbit turns around the tapped point at once; no frame is needed before its centre is
    // read.
    EXPECT_EQ(eng::Transform::Of(*dioramas->currentOrbitScript->center).GetPosition(),
              eng::Transform::Of(Point(MUSEUM)).GetPosition());
    // The current point's marker is hidden and untappable; the others are offered.
    EXPECT_TRUE(Hidden(MUSEUM));
    EXPECT_TRUE(Shown(CATHEDRAL));

    kit.Frames(1);
    Tap(MUSEUM);
    // The journal gathers sounds from the whole test, so a single entry after two taps means that
    // the second was silent.
    EXPECT_EQ(played, Journal{"clic"}) << "the current point of view's marker takes no tap";
    EXPECT_EQ(dioramas->currentPointOfViewID, "Pov_City_Museum");

    Tap(CATHEDRAL);
    EXPECT_EQ(dioramas->currentPointOfViewID, "Pov_Cathedral");
    // Leaving a point of view brings its marker back, so the two markers swap their states.
    EXPECT_TRUE(Shown(MUSEUM));
    EXPECT_TRUE(Hidden(CATHEDRAL));
}

TEST_F(NavigationTest, ANavigationTapReplacesTheDioramaWithNoCurrentPointOfView) {
    // Opening on a building starts at its point of view, which gives the navigation tap something
    // to clear.
    OpenFromMap("ItemCard_Cathedral", "D_01_OldTown");
    ASSERT_EQ(dioramas->currentPointOfViewID, "Pov_Cathedral");
    HoldCamera();
    jyr::world::CityGenerationPool& pool = *dioramas->cityGenerationPool.Get();
    // Switched on first, so that finding it off below is the work of the tap.
    pool.SetGenPoolRootGOActive(true);

    Tap(TO_HILLS);
    EXPECT_EQ(played, Journal{"clic"});
    EXPECT_EQ(dioramas->currentPointOfViewID, "");
    EXPECT_TRUE(dioramas->loadedFromNav);
    EXPECT_FALSE(pool.rootGOGen->IsActiveSelf()) << "the background buildings are back in their pool";
    EXPECT_EQ(dioramas->currentLocation, "D_03_Hills");

    // The location changes with the tap itself, while the new scene comes after the connection
    // check is answered.
    AnswerConnectionCheck();
    WaitForDiorama("D_03_Hills");
    EXPECT_FALSE(Loaded("D_01_OldTown"));
    // The flag covers the time from the tap to the end of the new diorama's set-up.
    EXPECT_FALSE(dioramas->loadedFromNav);
    // With no current point of view, no marker is held back, so both are offered.
    for (const std::string path : {"PointOfView/Pov_Hill_Hike", "PointOfView/Pov_Monastery"}) {
        EXPECT_TRUE(Shown(path)) << path;
    }
    // With several buildings and no current point of view the resting
    // tooltip names the diorama alone.
    dioramas->OnPointerExit(nullptr);
    EXPECT_EQ(TooltipText(), "Pine hills");
}

// Opened from the map with the tour's diorama step bound, the markers are
// hidden and refused until the tour lets each kind go.
TEST_F(NavigationTest, TheGuidedTourHoldsTheMarkersBackOneStepAtATime) {
    // Bound before the diorama opens, because the opening raises the hook and finds the tour
    // active from it.
    TourStep opened(tutorial(), tutorial().OnDioramaOpen);
    jyr::views::ZoomMapView& zoom = *views->zoomMapView.Get();
    zoom.isInTutoBetweenZoomAndPicker = true;
    OpenFromMap("ItemCard_Cathedral", "D_01_OldTown");
    HoldCamera();
    EXPECT_EQ(opened.raised, 1);
    EXPECT_FALSE(zoom.isInTutoBetweenZoomAndPicker) << "the map's part of the tour is over";
    EXPECT_TRUE(dioramas->isTutoActive);
    EXPECT_FALSE(dioramas->canClickPointsOfView);
    EXPECT_FALSE(dioramas->canClickNavPoints);
    // The cathedral would be hidden anyway as the current point; the museum and the way to the
    // hills are hidden by the tour.
    for (const std::string& path : {MUSEUM, CATHEDRAL, TO_HILLS}) EXPECT_TRUE(Hidden(path)) << path;
    // Checked first because calling an empty std::function throws.
    ASSERT_TRUE(opened.continuation);
    opened.continuation();
    EXPECT_TRUE(tutorial().OnDioramaOpen.IsEmpty());

    // Before a construction, taps do nothing and play nothing.
    dioramas->OnClickOnPointOfView(MarkerOf(MUSEUM));
    dioramas->OnGoOnPointOfView(MarkerOf(MUSEUM));
    dioramas->OnClickOnNavPoint(MarkerOf(TO_HILLS));
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(dioramas->currentPointOfViewID, "Pov_Cathedral");
    EXPECT_FALSE(dioramas->loadedFromNav);
    // With no handler waiting for the answer, the refused tap has not begun a change of diorama.
    EXPECT_EQ(registry->backendManager->OnCheckConnectionSuccess.Count(), 0u);

    // What the end of a construction lets go during the tour.
    dioramas->canClickPointsOfView = true;
    dioramas->SetPointsOfViewVisibility(true);
    dioramas->SetNavPointVisibility(false);
    TourStep changed(tutorial(), tutorial().OnPointOfViewChanged);
    // A real tap this time, from the cathedral to the museum. That change raises the hook and
    // releases the navigation markers.
    Tap(MUSEUM);
    EXPECT_EQ(played, Journal{"clic"});
    EXPECT_EQ(changed.raised, 1);
    EXPECT_TRUE(dioramas->canClickNavPoints);
    EXPECT_TRUE(Shown(TO_HILLS));
    ASSERT_TRUE(changed.continuation);
    changed.continuation();
    EXPECT_TRUE(tutorial().OnPointOfViewChanged.IsEmpty());

    // The neighbouring diorama's set-up raises the last step; only its end clears the tour.
    TourStep navigated(tutorial(), tutorial().OnNavBetweenDioramas);
    dioramas->OnClickOnNavPoint(MarkerOf(TO_HILLS));
    AnswerConnectionCheck();
    WaitForDiorama("D_03_Hills");
    EXPECT_EQ(navigated.raised, 1);
    // The raise does not end the tour; the flag falls only when the continuation is called below.
    EXPECT_TRUE(dioramas->isTutoActive);
    ASSERT_TRUE(navigated.continuation);
    navigated.continuation();
    EXPECT_FALSE(dioramas->isTutoActive);
    EXPECT_TRUE(tutorial().OnNavBetweenDioramas.IsEmpty());
}

TEST_F(NavigationTest, HidingMarkersKeepsTheirColourAndTurnsTheirReceiversOff) {
    OpenByNavigation("D_01_OldTown");
    struct Case {
        const char* name;
        bool pointsOfView;
        std::string path;
    };
    for (const Case& c : {Case{"points of view", true, MUSEUM}, Case{"navigation points", false, TO_HILLS}}) {
        SCOPED_TRACE(c.name);
        // One setter for both kinds, so that each goes through the same checks with its own
        // manager call.
        const auto set = [&](bool visible) {
            if (c.pointsOfView) {
                dioramas->SetPointsOfViewVisibility(visible);
            } else {
                dioramas->SetNavPointVisibility(visible);
            }
        };
        set(false);
        const eng::Color hidden = ImageOf(c.path)->color;
        // Red, green and blue are the marker's own and must come through unchanged; hiding works
        // through the alpha alone. Exact comparison is fine, as these values are kept and not
        // computed.
        EXPECT_EQ(hidden.r, 0.2f);
        EXPECT_EQ(hidden.g, 0.4f);
        EXPECT_EQ(hidden.b, 0.6f);
        EXPECT_EQ(hidden.a, 0.0f);
        EXPECT_FALSE(ReceiverOf(c.path)->IsEnabled());
        set(true);
        EXPECT_EQ(ImageOf(c.path)->color.a, 1.0f);
        EXPECT_EQ(ImageOf(c.path)->color.b, 0.6f);
        EXPECT_TRUE(ReceiverOf(c.path)->IsEnabled());
    }
}

// The tooltip's forms, in order: a hover that has nothing to show leaves
// the text as the step before left it.
TEST_F(NavigationTest, TheTooltipFollowsThePointerOverTheMarkers) {
    OpenByNavigation("D_01_OldTown");
    const jyr::views::LocString museum("City Museum", "ItemCard_City_Museum_Name");
    // The table is replaced so that the museum alone has an entry, which makes the cathedral the
    // marker with no building name to show.
    dioramas->povToBuilding = {{"Pov_City_Museum", museum}};
    // A record with one building, added only as data: no scene is loaded for it, and a later step
    // just switches currentLocation to its id.
    auto single = std::make_shared<jyr::model::Diorama>();
    single->id = "D_93_Single";
    single->buildings = jyr::model::NewList<std::string>();
    single->buildings->push_back("ItemCard_Cathedral");
    registry->dataManager->GetMap()->dioramas->push_back(single);
    const std::string goTo = environment->loc_goTo.content;

    struct Step {
        const char* name;
        std::function<void()> act;
        std::string shown;
    };
    // The rows depend on their order. Entering the cathedral expects "Old town and market" because
    // the exit before it wrote that text, and the hover over the hidden marker leaves it in place
    // again.
    const std::vector<Step> steps = {
        {"enter a navigation point", [&] { dioramas->OnPointerEnterNavPoint(MarkerOf(TO_HILLS)); },
         goTo + "Pine hills"},
        {"enter a point of view", [&] { dioramas->OnPointerEnterPOV(MarkerOf(MUSEUM)); },
         "Old town and market - City Museum"},
        {"exit with no current point of view", [&] { dioramas->OnPointerExit(nullptr); }, "Old town and market"},
        {"enter one without a building entry", [&] { dioramas->OnPointerEnterPOV(MarkerOf(CATHEDRAL)); },
         "Old town and market"},
        {"enter a hidden marker",
         [&] {
             // Made transparent only for this hover and restored right after, because later steps
             // enter the same marker and need it visible.
             ImageOf(MUSEUM)->color.a = 0.0f;
             dioramas->OnPointerEnterPOV(MarkerOf(MUSEUM));
             ImageOf(MUSEUM)->color.a = 1.0f;
         },
         "Old town and market"},
        {"exit on the current point of view",
         [&] {
             // The id is set without a tap, so the camera does not move; leaving a marker then
             // falls back to the current point's building and not to the diorama alone.
             dioramas->currentPointOfViewID = "Pov_City_Museum";
             dioramas->OnPointerExit(nullptr);
         },
         "Old town and market - City Museum"},
        {"enter in a diorama of one building",
         [&] {
             // From here the diorama's name is dropped. The exit that follows shows the cathedral,
             // the one building in the record, although the museum is still the current point of
             // view.
             dioramas->currentLocation = "D_93_Single";
             dioramas->OnPointerEnterPOV(MarkerOf(MUSEUM));
         },
         "City Museum"},
        {"exit in a diorama of one building", [&] { dioramas->OnPointerExit(nullptr); }, "Saint Aurel Cathedral"},
    };
    for (const Step& step : steps) {
        step.act();
        // A failed step does not stop the loop, so a wrong text can show up again in the steps
        // that should leave it unchanged; the first one reported is the one to look at.
        EXPECT_EQ(TooltipText(), step.shown) << step.name;
    }
}

}  // namespace
}  // namespace diorama_setup
