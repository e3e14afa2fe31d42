#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/sound/Sounds.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/kit/ShellFixture.h"
#include "world/ZoomMapView.h"

namespace {

using eng::RectTransform;
using jyr::managers::Sounds;
using jyr::views::ZoomMapView;

// Screen units; the map's corner reaches thousands of units at zoom 8.
constexpr float EPS = 1e-2f;

// The zoom map view bound to a shipped user-interface scene, on a screen of
// that scene's layout size.
class ZoomMapViewFixture : public testing_support::ShellFixture {
protected:
    void Open(const std::string& scene, int width) {
        eng::Screen::SetResolution(width, 1080);
        root = &LoadScene(scene);
        view = &eng::CreateObject("Views").AddComponent<ZoomMapView>();
        view->Bind(*Snapshot(*root));
        view->AdjustVolume.Add(eng::HandlerKey::Explicit(this), [this](Sounds id, float volume) {
            volumes.emplace_back(id, volume);
        }).Release();
    }
    RectTransform& Map() { return *view->mapZoom; }
    glm::vec2 MapCorner() { return glm::vec2(Map().GetPosition()); }
    // Puts the map at a zoom and an upper-left corner without a zoom step.
    void Place(float zoom, glm::vec2 upperLeft) {
        view->currentZoom = zoom;
        Map().localScale = {zoom, zoom, 1.0f};
        Map().SetPosition(glm::vec3(upperLeft, 0.0f));
        RectTransform::Of(LocationPins().Object()).anchoredPosition = Map().anchoredPosition;
        view->areasWire->anchoredPosition = Map().anchoredPosition;
    }
    eng::Animator& LocationPins() { return *view->locationPinsAnimator; }
    eng::Animator& BuildingPins() { return *view->dioramaPinBuildingContainer->GetComponent<eng::Animator>(); }

    eng::SceneObject* root = nullptr;
    ZoomMapView* view = nullptr;
    std::vector<std::pair<Sounds, float>> volumes;
};

class ZoomMapViewTest : public ZoomMapViewFixture {
protected:
    void SetUp() override {
        Open("UIScene_Mobile", 1920);
        // Shown, so the pin containers' animators run.
        view->mapZoom->Object().Parent()->SetActive(true);
    }
};

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, EPS) << what;
    EXPECT_NEAR(actual.y, expected.y, EPS) << what;
}

// Both layouts: the bounds frame is the map's parent (the whole canvas), its
// corners recorded in screen space; the controls are wired and hidden.
TEST_F(ZoomMapViewFixture, BindMakesTheFrameAndHidesTheControlsOnBothLayouts) {
    const std::vector<std::pair<std::string, int>> layouts = {{"UIScene_Mobile", 1920}, {"UIScene_Mobile_3", 2340}};
    for (const auto& [scene, width] : layouts) {
        SCOPED_TRACE(scene);
        Open(scene, width);
        const float w = static_cast<float>(width);
        ASSERT_TRUE(view->mapZoom && view->cameraFrustum && view->zoomSlider && view->minusButton &&
                    view->plusButton && view->zoomContainerAnimator && view->locationPinsAnimator &&
                    view->dioramaPinBuildingContainer && view->areasWire && view->mapImage);
        eng::SceneObject& frame = view->cameraFrustum->Object();
        EXPECT_EQ(frame.Name(), "Frustrum");
        EXPECT_EQ(frame.Parent(), view->mapZoom->Object().Parent());
        EXPECT_TRUE(frame.GetChildren().empty());
        ExpectNear(view->ULFrustum, {0.0f, 1080.0f}, "UL");
        ExpectNear(view->DLFrustum, {0.0f, 0.0f}, "DL");
        ExpectNear(view->URFrustum, {w, 1080.0f}, "UR");
        ExpectNear(view->DRFrustum, {w, 0.0f}, "DR");
        ExpectNear(MapCorner(), {0.0f, 1080.0f}, "map");

        const eng::Slider& slider = *view->zoomSlider;
        EXPECT_EQ(slider.GetValue(), 1.0f);
        EXPECT_EQ(slider.GetMinValue(), 1.0f);
        EXPECT_EQ(slider.GetMaxValue(), 8.0f);
        EXPECT_FALSE(slider.Object().IsActiveSelf());
        EXPECT_FALSE(view->minusButton->Object().IsActiveSelf());
        EXPECT_FALSE(view->plusButton->Object().IsActiveSelf());
        // Hidden, nothing of the controls is left to catch a touch; shown, all of it is there.
        eng::SceneObject& controls = view->zoomContainerAnimator->Object();
        kit.Frames(2);
        for (eng::SceneObject* child : controls.GetChildren()) EXPECT_FALSE(child->IsActiveSelf()) << child->Name();
        view->SetZoomContainerVisibility(true);
        kit.Frames(2);
        for (eng::SceneObject* child : controls.GetChildren()) EXPECT_TRUE(child->IsActiveSelf()) << child->Name();
    }
}

// The controls follow the last visibility asked for: a request that finds
// them already in that state (a mission hides them once for each of its
// screens) is not kept to undo the next opposite one a frame later.
TEST_F(ZoomMapViewTest, TheControlsTakeTheLastVisibilityAskedForHoweverOftenTheOtherWasAsked) {
    eng::SceneObject& slider = view->zoomSlider->Object();
    const std::vector<bool> lasts{true, false};
    for (const bool last : lasts) {
        SCOPED_TRACE(last ? "shown last" : "hidden last");
        for (int again = 0; again < 3; ++again) view->SetZoomContainerVisibility(!last);
        kit.Frames(2);
        EXPECT_EQ(slider.IsActiveSelf(), !last);
        view->SetZoomContainerVisibility(last);
        for (int frame = 0; frame < 10; ++frame) {
            kit.Frames(1);
            EXPECT_EQ(slider.IsActiveSelf(), last) << "frame " << frame;
        }
    }
}

// A scene without the zoom controls and the pin layers: the map still zooms,
// drags and resets, the missing objects logged by the binding.
TEST_F(ZoomMapViewFixture, AMapWithoutControlsOrPinsStillZoomsAndDrags) {
    eng::Screen::SetResolution(1920, 1080);
    WriteSceneWithPaths("BareMap", "UIScene", {"Canvas/UI/Map/MapZoom"});
    eng::SceneObject& bare = LoadScene("BareMap");
    RectTransform& map = RectTransform::Of(*bare.FindChild("Canvas/UI/Map/MapZoom"));
    map.pivot = {0.0f, 1.0f};
    map.sizeDelta = {1920.0f, 1080.0f};
    view = &eng::CreateObject("Views").AddComponent<ZoomMapView>();
    view->Bind(*Snapshot(bare));
    EXPECT_TRUE(kit.Log().Contains("Canvas/UI/Zoom/Slider"));
    ASSERT_TRUE(view->cameraFrustum);
    EXPECT_NEAR(view->Zoom(true, {960.0f, 540.0f, 0.0f}, ZoomMapView::ZOOM_FORCE), 1.1f, 1e-5f);
    for (int step = 0; step < 20; ++step) view->Zoom(true, {960.0f, 540.0f, 0.0f}, ZoomMapView::ZOOM_FORCE);
    view->preVMousePos = {0.0f, 0.0f};
    view->Pan({50.0f, 50.0f});
    view->ResetZoom();
    view->SetZoomContainerVisibility(true);
    view->ChangeValueOnZoomSlider();
    EXPECT_EQ(view->currentZoom, 1.0f);
}

// A zoom button click plays the click sound and raises StartZoom, once each
// even after a second Bind.
TEST_F(ZoomMapViewTest, AZoomButtonClickSoundsAndStartsTheZoomOnceAfterTwoBinds) {
    view->Bind(*Snapshot(*root));
    int frames = 0;
    for (eng::SceneObject* child : view->mapZoom->Object().Parent()->GetChildren()) {
        frames += child->Name() == "Frustrum" && !child->IsDestroyPending() ? 1 : 0;
    }
    EXPECT_EQ(frames, 1);
    std::vector<std::string> calls;
    view->PlayFX.Add(eng::HandlerKey::Explicit(this, 1), [&](Sounds id, bool loop) {
        calls.push_back("fx " + std::to_string(static_cast<int>(id)) + (loop ? " loop" : ""));
    }).Release();
    view->StartZoom.Add(eng::HandlerKey::Explicit(this, 2), [&] { calls.push_back("start"); }).Release();
    view->SetZoomContainerVisibility(true);
    kit.Frames(2);
    for (eng::Button* button : {view->minusButton.Get(), view->plusButton.Get()}) {
        ASSERT_TRUE(button->IsActiveAndEnabled());
        calls.clear();
        button->Click();
        EXPECT_EQ(calls, (std::vector<std::string>{"fx 5", "start"})) << button->Object().Name();
    }
}

// Zoom steps from a start zoom: the clamps at 1 and 8, the moves.
TEST_F(ZoomMapViewTest, ZoomStepsStayWithinOneAndEight) {
    struct Case {
        const char* what;
        float from;
        glm::vec2 corner;
        bool in;
        glm::vec3 pointer;
        float zoom;
        glm::vec2 cornerAfter;
    };
    const std::vector<Case> cases = {
        // The point 1.1 / 8 of the way from the centre to the pointer comes to the centre.
        {"in from 1", 1.0f, {0.0f, 1080.0f}, true, {1400.0f, 700.0f, 0.0f}, 1.1f, {-162.55f, 1109.8f}},
        {"in from 7.5", 7.5f, {-6000.0f, 4000.0f}, true, {960.0f, 540.0f, 0.0f}, 8.0f, {-6464.0f, 4230.667f}},
        // At 8 nothing moves.
        {"in at 8", 8.0f, {-3000.0f, 2000.0f}, true, {200.0f, 200.0f, 0.0f}, 8.0f, {-3000.0f, 2000.0f}},
        // At 1 the map comes back into its frame.
        {"out at 1", 1.0f, {-50.0f, 1110.0f}, false, {200.0f, 200.0f, 0.0f}, 1.0f, {0.0f, 1080.0f}},
        // Out keeps the centre point in place.
        {"out from 4", 4.0f, {-2000.0f, 2000.0f}, false, {200.0f, 200.0f, 0.0f}, 3.6f, {-1704.0f, 1854.0f}},
    };
    for (const Case& c : cases) {
        Place(c.from, c.corner);
        EXPECT_NEAR(view->Zoom(c.in, c.pointer, ZoomMapView::ZOOM_FORCE), c.zoom, 1e-5f) << c.what;
        EXPECT_NEAR(view->currentZoom, c.zoom, 1e-5f) << c.what;
        EXPECT_NEAR(Map().localScale.x, c.zoom, 1e-5f) << c.what;
        ExpectNear(MapCorner(), c.cornerAfter, c.what);
        // The location pins and the area outlines take the map's scale and place.
        EXPECT_NEAR(RectTransform::Of(LocationPins().Object()).localScale.x, c.zoom, 1e-5f) << c.what;
        EXPECT_NEAR(view->areasWire->localScale.y, c.zoom, 1e-5f) << c.what;
        ExpectNear(glm::vec2(view->areasWire->GetPosition()), c.cornerAfter, c.what);
    }
    // The two markers of each step are gone.
    EXPECT_EQ(Map().Object().FindChild("ZoomCentre"), nullptr);
    EXPECT_EQ(Map().Object().FindChild("ZoomPointer"), nullptr);
}

// Drags from a map at zoom 2 (3840 x 2160) with its corner at (-500, 1500):
// one correction per axis, the left and top examined first.
TEST_F(ZoomMapViewTest, ADragStopsAtTheFramesEdges) {
    struct Case {
        const char* what;
        float scale;
        glm::vec2 drag;
        glm::vec2 cornerAfter;
    };
    const std::vector<Case> cases = {
        {"inside", 2.0f, {100.0f, -100.0f}, {-400.0f, 1400.0f}},
        {"past the left edge", 2.0f, {800.0f, 0.0f}, {0.0f, 1500.0f}},
        {"past the right edge", 2.0f, {-3000.0f, 0.0f}, {-1920.0f, 1500.0f}},
        {"past the top edge", 2.0f, {0.0f, -800.0f}, {-500.0f, 1080.0f}},
        {"past the bottom edge", 2.0f, {0.0f, 1500.0f}, {-500.0f, 2160.0f}},
        // A map narrower and lower than its frame: the left gap is closed and
        // the right is then not examined; the top likewise before the bottom.
        {"smaller than the frame", 0.5f, {600.0f, -700.0f}, {0.0f, 1080.0f}},
    };
    for (const Case& c : cases) {
        Place(c.scale, {-500.0f, 1500.0f});
        if (c.scale < 1.0f) Place(c.scale, {0.0f, 1080.0f});
        view->preVMousePos = {1000.0f, 500.0f};
        view->Pan(view->preVMousePos + c.drag);
        ExpectNear(MapCorner(), c.cornerAfter, c.what);
        ExpectNear(glm::vec2(RectTransform::Of(LocationPins().Object()).GetPosition()), c.cornerAfter, c.what);
        ExpectNear(glm::vec2(view->mapImage->GetPosition()), c.cornerAfter, c.what);
    }
}

// Crossing zoom 2 switches the pin layers once each way: a second "OFF" on
// the location pins while they are hidden would stay pending and hide them
// again after the way back.
TEST_F(ZoomMapViewTest, CrossingZoomTwoSwitchesThePinLayersOnceEachWay) {
    view->ResetZoom();
    kit.Frames(20);
    ASSERT_EQ(StateOf(LocationPins()), "Shown");
    std::vector<float> zooms;
    while (view->currentZoom < 3.0f) zooms.push_back(view->Zoom(true, {960.0f, 540.0f, 0.0f}, 0.1f));
    EXPECT_TRUE(view->shoWbuidings);
    kit.Frames(20);
    EXPECT_EQ(StateOf(BuildingPins()), "Shown");
    EXPECT_EQ(StateOf(LocationPins()), "Hidden");

    while (view->currentZoom > 1.5f) view->Zoom(false, {960.0f, 540.0f, 0.0f}, 0.1f);
    EXPECT_FALSE(view->shoWbuidings);
    kit.Frames(20);
    EXPECT_EQ(StateOf(BuildingPins()), "Hidden");
    EXPECT_EQ(StateOf(LocationPins()), "Shown");
    kit.Frames(20);
    EXPECT_EQ(StateOf(LocationPins()), "Shown");
}

TEST_F(ZoomMapViewTest, TheZoomSetsTheBalanceOfDioramaAndMenuMusic) {
    struct Case {
        float from;
        bool in;
        float diorama;
    };
    const std::vector<Case> cases = {{7.5f, true, 1.0f}, {5.0f, false, 0.5f}, {1.0f, false, 0.0f}};
    for (const Case& c : cases) {
        Place(c.from, {0.0f, 1080.0f});
        volumes.clear();
        view->Zoom(c.in, {960.0f, 540.0f, 0.0f}, 0.1f);
        ASSERT_EQ(volumes.size(), 2u);
        EXPECT_EQ(volumes[0].first, Sounds::musicDiorama);
        EXPECT_NEAR(volumes[0].second, c.diorama, 1e-5f) << c.from;
        EXPECT_EQ(volumes[1].first, Sounds::musicMenu);
        EXPECT_NEAR(volumes[1].second, 1.0f - c.diorama, 1e-5f) << c.from;
    }
}

// The slider drives the zoom about the screen centre and ends at its value,
// also for the value the zoom already has; while the zoom tutorial runs a
// change is undone.
TEST_F(ZoomMapViewTest, TheSliderZoomsToItsValueAndTheTutorialUndoesIt) {
    eng::Slider& slider = *view->zoomSlider;
    int raised = 0;
    view->OnChangeValueOnZoomSlider.Add(eng::HandlerKey::Explicit(this), [&] { ++raised; }).Release();

    for (float value : {3.0f, 5.5f, 2.0f}) {
        slider.SetValue(value);
        EXPECT_NEAR(view->currentZoom, value, 1e-4f);
    }
    EXPECT_EQ(raised, 3);
    const glm::vec2 corner = MapCorner();
    view->ChangeValueOnZoomSlider();  // the value it already has: a step out that ends there
    EXPECT_NEAR(view->currentZoom, 2.0f, 1e-4f);
    ExpectNear(MapCorner(), corner, "same value");

    view->tutoIsOn = true;
    view->prevSliderValue = 2.0f;
    slider.SetValue(6.0f);
    EXPECT_EQ(slider.GetValue(), 2.0f);
    EXPECT_NEAR(view->currentZoom, 2.0f, 1e-4f);
}

TEST_F(ZoomMapViewTest, ResetZoomGivesZoomOneAndSliderOneWithTheMapInItsFrame) {
    view->zoomSlider->SetValue(5.0f);
    kit.Frames(20);
    view->preVMousePos = {0.0f, 0.0f};
    view->Pan({-700.0f, 300.0f});
    ASSERT_NE(MapCorner(), glm::vec2(0.0f, 1080.0f));
    view->ResetZoom();
    view->ResetMapZoomPosition();
    EXPECT_EQ(view->currentZoom, 1.0f);
    EXPECT_EQ(view->zoomSlider->GetValue(), 1.0f);
    EXPECT_FALSE(view->shoWbuidings);
    ExpectNear(MapCorner(), {0.0f, 1080.0f}, "map");
    ExpectNear(glm::vec2(view->areasWire->GetPosition()), {0.0f, 1080.0f}, "areas");
    ASSERT_FALSE(volumes.empty());
    EXPECT_EQ(volumes.back(), std::make_pair(Sounds::musicMenu, 1.0f));
    kit.Frames(20);
    EXPECT_EQ(StateOf(LocationPins()), "Shown");
}

}  // namespace
