/*
 * Tests how a screen position is turned into a hit on things placed in the 3D world: canvases
 * drawn in world space and box colliders. The fixture supplies a main camera and builders for
 * markers and crates, whose recorders write pointer events into one shared journal. Tests either
 * ask the raycaster directly which object lies under a pixel, or move and tap the pointer and
 * compare the journal. Since moving the pointer can itself journal events, a test empties the
 * journal before it expects an exact content.
 */
#include "engine/world3d/WorldCanvas.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/Collider.h"
#include "engine/world3d/GraphicRaycaster.h"
#include "engine/world3d/Transform.h"
#include "engine/world3d/World3dModule.h"
#include "engine/scene/Find.h"
#include "tests/engine/ui/UiTestObjects.h"
#include "tests/engine/world3d/VectorMatchers.h"
#include "tests/kit/UiDriver.h"

namespace {

using eng::Camera;
using eng::SceneObject;
using eng::Transform;
using uitest::EventRecorder;
using uitest::Journal;
using world3dtest::Near;

// Half of 1920 x 1080. The main camera's axis passes through this pixel, so whatever stands on the
// z axis ahead of the camera is under it.
const glm::vec2 SCREEN_CENTRE{960, 540};

// A main camera at the origin looking down +z, and helpers to place things
// in front of it.
class WorldPointerTest : public kit::UiFixture {
protected:
    // Hands over what was journaled so far and leaves the journal empty, so the next comparison
    // sees just the events that came later.
    Journal Take() { return std::exchange(journal, {}); }

    // A 100 x 100 canvas-unit marker, one world unit wide, `distance` ahead,
    // with an image that records the pointer events it gets.
    SceneObject& MakeMarker(const std::string& name, float distance, bool withReceiver = true) {
        SceneObject& marker = eng::CreateObject(name);
        Transform& transform = Transform::Of(marker);
        transform.localPosition = {0, 0, distance};
        // The scale makes one canvas unit 0.01 world units: 100 units across become 1.
        transform.localScale = glm::vec3(0.01f);
        marker.AddComponent<eng::Canvas>().renderMode = eng::RenderMode::WorldSpace;
        // Sized once it is in the world (a canvas is fitted to the screen when it is added).
        eng::RectTransform::Of(marker).sizeDelta = {100, 100};
        if (withReceiver) marker.AddComponent<eng::GraphicRaycaster>();
        SceneObject& icon = uitest::MakeBox(marker, "Icon", {0, 0}, {100, 100});
        // The recorder sits on the icon but writes under the marker's name, so a press on it reads
        // "Marker.down".
        icon.AddComponent<EventRecorder>(journal, name);
        return marker;
    }

    // A 2-unit crate `distance` ahead; its parent records the pointer events.
    SceneObject& MakeCrate(const std::string& name, float distance) {
        // The recorder is on the holder and the collider on its child, so an event is journaled
        // only if it travels up from the object that was hit.
        SceneObject& holder = eng::CreateObject(name);
        holder.AddComponent<EventRecorder>(journal, name);
        Transform::Of(holder).localPosition = {0, 0, distance};
        SceneObject& body = holder.CreateChild("Body");
        Transform::Of(body);
        body.AddComponent<eng::BoxCollider>().size = glm::vec3(2.0f);
        return holder;
    }

    // Built by a member initializer, so the camera exists before a test body runs, and after the
    // base fixture has been constructed. It keeps the default transform: the origin, unrotated.
    Camera& camera = [] () -> Camera& {
        SceneObject& object = eng::CreateObject("MainCamera");
        Camera& made = object.AddComponent<Camera>();
        made.mainCamera = true;
        return made;
    }();
    Journal journal;
};

// Checks the mapping in both directions: from a pixel to a point on the canvas, and from canvas or
// UI coordinates to the world. The marker is then turned and moved to reach the cases with no hit.
TEST_F(WorldPointerTest, AWorldCanvasIsPlacedByItsTransformInCanvasUnits) {
    SceneObject& marker = MakeMarker("Marker", 10);
    eng::Canvas& canvas = *marker.GetComponent<eng::Canvas>();
    kit.Tick();
    EXPECT_TRUE(Near(eng::RectTransform::Of(marker).GetSize(), {100, 100})) << "not fitted to the screen";

    const auto hit = eng::WorldCanvas::ScreenPointToCanvas(canvas, SCREEN_CENTRE);
    ASSERT_TRUE(hit.has_value());
    EXPECT_TRUE(Near(hit->canvasPoint, {0, 0}));
    // The distance counts from the near plane, not from the camera's position: a canvas at z = 10
    // is 10 minus nearClipPlane away.
    EXPECT_NEAR(hit->distance, 10.0f - camera.nearClipPlane, 1e-3f);
    // The canvas's right edge, 50 units across, is half a world unit to the right.
    const glm::vec3 edge = glm::vec3(eng::WorldCanvas::CanvasToWorldMatrix(canvas) * glm::vec4(50, 0, 0, 1));
    EXPECT_TRUE(Near(edge, {0.5f, 0, 10}));
    // What the renderer draws: the icon's corners, as its RectTransform reports them, land on the marker.
    const eng::RectCorners corners = eng::RectTransform::Of(*marker.FindChild("Icon")).GetWorldCorners();
    const glm::mat4 uiToWorld = eng::WorldCanvas::UiToWorldMatrix(canvas);
    // Corners 0 and 2 are diagonal opposites. The icon is 100 units wide and centred on the
    // marker, so they lie 50 * 0.01 = 0.5 world units to either side of it on x and y, at the
    // marker's depth.
    EXPECT_TRUE(Near(glm::vec3(uiToWorld * glm::vec4(corners[0], 0, 1)), {-0.5f, -0.5f, 10}));
    EXPECT_TRUE(Near(glm::vec3(uiToWorld * glm::vec4(corners[2], 0, 1)), {0.5f, 0.5f, 10}));

    // Seen edge on, the canvas's plane is never met.
    Transform::Of(marker).SetEulerAngles({0, 90, 0});
    // Turned 90 degrees about y, the canvas's plane contains the central ray instead of crossing
    // it, so there is no single point to return.
    EXPECT_FALSE(eng::WorldCanvas::ScreenPointToCanvas(canvas, SCREEN_CENTRE).has_value());
    // Behind the camera, neither.
    Transform::Of(marker).SetEulerAngles({0, 0, 0});
    // The rotation is put back first, so that the position alone explains the missing hit: the
    // plane now crosses the line of sight at z = -10, behind the ray's start.
    Transform::Of(marker).localPosition = {0, 0, -10};
    EXPECT_FALSE(eng::WorldCanvas::ScreenPointToCanvas(canvas, SCREEN_CENTRE).has_value());
}

// Taps the same pixel with the receiver enabled and disabled, then taps beside the marker with it
// enabled again, so that the last empty journal comes from the position and not from the switch.
TEST_F(WorldPointerTest, ATapOnAWorldCanvasReachesItsHandlersOnlyWhileItsReceiverIsEnabled) {
    SceneObject& marker = MakeMarker("Marker", 10);
    MakeMarker("Bare", 10, false);  // same place, no receiver: never in the way
    kit.Tick();

    ui.TapAt(SCREEN_CENTRE);
    const Journal tapped = Take();
    // Looked up one by one because a tap journals more than one event, here at least a press and a
    // click.
    EXPECT_NE(std::find(tapped.begin(), tapped.end(), "Marker.down"), tapped.end());
    EXPECT_NE(std::find(tapped.begin(), tapped.end(), "Marker.click"), tapped.end());
    // rfind with position 0 can match only at the start of the line, so this is a prefix test for
    // events of the marker without a receiver.
    for (const std::string& line : tapped) EXPECT_EQ(line.rfind("Bare.", 0), std::string::npos) << line;

    // Moves the pointer off the marker and drops what that journals; otherwise leaving it could
    // show up in the comparison after the next tap.
    ui.MoveTo({10, 10});
    Take();
    marker.GetComponent<eng::GraphicRaycaster>()->SetEnabled(false);
    ui.TapAt(SCREEN_CENTRE);
    EXPECT_EQ(Take(), Journal{}) << "a disabled receiver: no handler is reached";

    marker.GetComponent<eng::GraphicRaycaster>()->SetEnabled(true);
    ui.TapAt(SCREEN_CENTRE + glm::vec2(300, 0));
    EXPECT_EQ(Take(), Journal{}) << "beside the marker";
}

// Two switches can each take the icon out of the hit test: blocksRaycasts on a group at the
// marker, which covers the icon below it, and raycastTarget on the icon's own graphic.
TEST_F(WorldPointerTest, AWorldCanvasKeepsTheRulesOfTheUiHitTest) {
    SceneObject& marker = MakeMarker("Marker", 10);
    kit.Tick();
    auto& group = marker.AddComponent<eng::CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_FALSE(eng::Raycaster::Raycast(SCREEN_CENTRE).IsValid());
    // Unblocked and checked again, so that the next miss can only come from raycastTarget.
    group.blocksRaycasts = true;
    EXPECT_TRUE(eng::Raycaster::Raycast(SCREEN_CENTRE).IsValid());
    marker.FindChild("Icon")->GetComponent<eng::Graphic>()->raycastTarget = false;
    EXPECT_FALSE(eng::Raycaster::Raycast(SCREEN_CENTRE).IsValid());
}

// The crate stays the same throughout; what changes is the raycaster on the camera: absent,
// enabled, then disabled. Only the middle state lets a tap through.
TEST_F(WorldPointerTest, ATapOnAColliderReachesItsObjectAndAncestorsThroughThePhysicsRaycaster) {
    SceneObject& crate = MakeCrate("Crate", 10);
    kit.Tick();
    ui.TapAt(SCREEN_CENTRE);
    EXPECT_EQ(Take(), Journal{}) << "the camera has no physics raycaster yet";

    auto& raycaster = camera.Object().AddComponent<eng::PhysicsRaycaster>();
    ui.TapAt(SCREEN_CENTRE);
    const Journal tapped = Take();
    EXPECT_NE(std::find(tapped.begin(), tapped.end(), "Crate.down"), tapped.end());
    EXPECT_NE(std::find(tapped.begin(), tapped.end(), "Crate.click"), tapped.end());
    // The raycast names the body, which owns the collider, while the journal above has the events
    // under its parent's name. The hit object and the object that handles the event may differ.
    EXPECT_EQ(eng::Raycaster::Raycast(SCREEN_CENTRE).object.Get(), crate.FindChild("Body"));

    ui.MoveTo({10, 10});
    Take();
    raycaster.SetEnabled(false);
    ui.TapAt(SCREEN_CENTRE);
    EXPECT_EQ(Take(), Journal{}) << "a disabled receiver: no handler is reached";
}

// Three things end up under one pixel. The crate at 10 beats the marker at 30; moved to 40 it
// loses to it; the overlay panel then beats both, whatever their distances.
TEST_F(WorldPointerTest, TheScreenUiIsOverTheWorldAndTheNearestWorldHitWins) {
    camera.Object().AddComponent<eng::PhysicsRaycaster>();
    SceneObject& farMarker = MakeMarker("FarMarker", 30);
    SceneObject& crate = MakeCrate("Crate", 10);
    kit.Tick();
    EXPECT_EQ(eng::Raycaster::Raycast(SCREEN_CENTRE).object.Get(), crate.FindChild("Body"));
    // The full list is ordered front to back, so the marker follows the crate at index 1. The size
    // is asserted first because a shorter list would make that index invalid.
    const auto all = eng::Raycaster::RaycastAll(SCREEN_CENTRE);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].object.Get(), farMarker.FindChild("Icon"));

    // No tick follows the move, so the raycast has to work from the transform as it is now.
    Transform::Of(crate).localPosition = {0, 0, 40};
    EXPECT_EQ(eng::Raycaster::Raycast(SCREEN_CENTRE).object.Get(), farMarker.FindChild("Icon"));

    SceneObject& overlay = uitest::MakeCanvas("Overlay");
    SceneObject& panel = uitest::MakeBox(overlay, "Panel", {900, 500}, {120, 80});
    kit.Tick();
    EXPECT_EQ(eng::Raycaster::Raycast(SCREEN_CENTRE).object.Get(), &panel);
    // Panel, marker and crate: being covered does not drop an object from the full list.
    EXPECT_EQ(eng::Raycaster::RaycastAll(SCREEN_CENTRE).size(), 3u);
}

// Follows the choice of camera for a canvas through three states: its own camera, the main camera
// once that is cleared, and a main camera that draws into a texture.
TEST_F(WorldPointerTest, TheCanvasesOwnCameraCastsItsRaysAndACameraDrawingIntoATextureTakesNoPointer) {
    SceneObject& marker = MakeMarker("Marker", 10);
    // A second camera, off to the side, that the marker names as its own.
    SceneObject& side = eng::CreateObject("SideCamera");
    side.AddComponent<Camera>();
    // Moved 3 units sideways with the same direction of view, this camera has the marker off to
    // the left, so the central pixel misses it.
    Transform::Of(side).localPosition = {3, 0, 0};
    eng::Canvas& canvas = *marker.GetComponent<eng::Canvas>();
    canvas.worldCamera = eng::Ref<SceneObject>(side);
    kit.Tick();
    EXPECT_EQ(eng::WorldCanvas::EventCamera(canvas), side.GetComponent<Camera>());
    EXPECT_FALSE(eng::Raycaster::Raycast(SCREEN_CENTRE).IsValid()) << "the side camera sees no marker there";
    // Projects the marker's centre through the side camera to find the pixel where that camera
    // sees it. Hitting the icon there shows that the ray came from the same camera.
    const glm::vec3 seen = side.GetComponent<Camera>()->WorldToScreenPoint({0, 0, 10});
    EXPECT_EQ(eng::Raycaster::Raycast(glm::vec2(seen)).object.Get(), marker.FindChild("Icon"));

    canvas.worldCamera.Reset();
    EXPECT_TRUE(eng::Raycaster::Raycast(SCREEN_CENTRE).IsValid()) << "back to the main camera";
    camera.targetTexture = std::make_shared<eng::RenderTexture>(64, 64);
    EXPECT_FALSE(eng::Raycaster::Raycast(SCREEN_CENTRE).IsValid());
}

TEST_F(WorldPointerTest, ThePointerEntersAndLeavesA3DObjectAsItMoves) {
    camera.Object().AddComponent<eng::PhysicsRaycaster>();
    MakeCrate("Crate", 10);
    kit.Tick();
    // Starts from a known place off the crate and drops whatever the first move journals, so the
    // exact comparisons below cover one move each.
    ui.MoveTo({10, 10});
    Take();
    ui.MoveTo(SCREEN_CENTRE);
    EXPECT_EQ(Take(), Journal{"Crate.enter"});
    ui.MoveTo({10, 10});
    EXPECT_EQ(Take(), Journal{"Crate.exit"});
}

// The raycaster, the camera and a crate are enabled before the module is reset and installed
// again. Switching them afterwards must neither drive the count below zero nor leave them out of
// later raycasts.
TEST_F(WorldPointerTest, AResetWhileReceiversAreLiveLeavesTheNextOnesWorking) {
    auto& raycaster = camera.Object().AddComponent<eng::PhysicsRaycaster>();
    MakeCrate("Crate", 10);
    ASSERT_EQ(eng::PhysicsRaycaster::EnabledCount(), 1);
    eng::ResetWorld3d();
    eng::InstallWorld3d(kit.Engine());
    raycaster.SetEnabled(false);  // disabled after the reset: nothing to take away
    EXPECT_EQ(eng::PhysicsRaycaster::EnabledCount(), 0);
    raycaster.SetEnabled(true);
    // Switched off and on so that the camera is enabled anew after the reset, before the raycast
    // below relies on it.
    camera.SetEnabled(false);
    camera.SetEnabled(true);
    MakeCrate("Second", 10);
    EXPECT_EQ(eng::PhysicsRaycaster::EnabledCount(), 1);
    // Both crates stand at distance 10, yet the second is expected: its collider was enabled after
    // the reset, the first one's before it.
    EXPECT_EQ(eng::Raycaster::Raycast(SCREEN_CENTRE).object.Get(), eng::FindObject("Second")->FindChild("Body"));
}

}  // namespace
