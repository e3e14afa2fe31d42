/*
 * Tests the world objects as a scene file creates them, from loading through pointer input to
 * unloading. The scene text is written as an asset and loaded asynchronously while the kit keeps
 * updating. One test then taps a canvas marker and a collider through the loaded camera; the other
 * unloads the scene and checks that no camera, collider or raycaster stays registered.
 */
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/Collider.h"
#include "engine/world3d/GraphicRaycaster.h"
#include "engine/world3d/Transform.h"
#include "tests/engine/ui/UiTestObjects.h"
#include "tests/engine/world3d/VectorMatchers.h"
#include "tests/kit/UiDriver.h"

namespace {

using eng::SceneObject;
using uitest::EventRecorder;
using uitest::Journal;
using world3dtest::Near;

// A small diorama written as a file: a camera rig, a point-of-view marker
// drawn in the world and a building that can be tapped.
constexpr const char* DIORAMA = R"(<?xml version="1.0"?>
<scene>
  <object name="D_01_Test">
    <object name="Rig">
      <component type="Transform"><field name="localPosition">0 5 -20</field></component>
      <object name="Camera">
        <component type="Transform"/>
        <component type="Camera">
          <field name="mainCamera">true</field>
          <field name="fieldOfView">60</field>
        </component>
        <component type="PhysicsRaycaster"/>
        <component type="AudioListener"/>
      </object>
    </object>
    <object name="PointOfView">
      <object name="PoV_1">
        <component type="Transform">
          <field name="localPosition">0 5 0</field>
          <field name="localScale">0.01 0.01 0.01</field>
        </component>
        <component type="RectTransform"><field name="sizeDelta">100 100</field></component>
        <component type="Canvas">
          <field name="renderMode">2</field>
          <field name="worldCamera">D_01_Test/Rig/Camera</field>
        </component>
        <component type="GraphicRaycaster"/>
        <object name="Marker">
          <component type="RectTransform"><field name="sizeDelta">100 100</field></component>
          <component type="Image"/>
        </object>
      </object>
    </object>
    <object name="Interactive">
      <object name="Building">
        <component type="Transform">
          <field name="localPosition">10 0 0</field>
          <field name="localRotation">0 30 0</field>
        </component>
        <component type="BoxCollider"><field name="size">4 4 4</field></component>
      </object>
    </object>
  </object>
</scene>
)";

class WorldSceneFileTest : public kit::UiFixture {
protected:
    // Writes the scene under the name it is loaded by, updates until the load is done, and ticks
    // once more before the test looks at the objects. A failed ASSERT here returns from Load
    // alone, not from the calling test.
    void Load() {
        kit.WriteAsset("scenes/D_01_Test.scene", DIORAMA);
        auto load = kit.Engine().Scenes().LoadSceneAsync("D_01_Test");
        ASSERT_TRUE(kit.UpdateUntil(10, [&] { return load->IsDone(); }));
        ASSERT_TRUE(load->Succeeded()) << load->Error();
        kit.Tick();
    }
    Journal Take() { return std::exchange(journal, {}); }
    // Tests for one line among others, because a tap also journals events besides the click.
    bool Got(const Journal& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    Journal journal;
};

TEST_F(WorldSceneFileTest, ADioramaWrittenAsAFileIsPlacedSeenAndTapped) {
    Load();
    SceneObject* camera = eng::FindObject("Camera");
    ASSERT_NE(camera, nullptr);
    ASSERT_EQ(eng::Camera::Main(), camera->GetComponent<eng::Camera>());
    // The camera's own transform is left at its defaults, so its world position is that of the rig
    // above it.
    EXPECT_TRUE(Near(eng::Transform::Of(*camera).GetPosition(), {0, 5, -20}));
    SceneObject* marker = eng::FindObject("Marker");
    SceneObject* building = eng::FindObject("Building");
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(building, nullptr);
    // The scene text holds no recorders, so they are added to the loaded objects, and before the
    // first tap.
    marker->AddComponent<EventRecorder>(journal, "Marker");
    building->AddComponent<EventRecorder>(journal, "Building");

    // The marker is straight ahead; the building is seen to the right.
    ui.TapAt({960, 540});
    // The camera at (0, 5, -20) looks along +z and the marker's canvas is at (0, 5, 0), so the
    // marker is 20 units straight ahead, at the centre of the screen.
    EXPECT_TRUE(Got(Take(), "Marker.click"));
    // The building's pixel is computed by projecting its position, not written as a number, so the
    // tap stays right if the field of view in the scene text changes.
    const glm::vec3 seen = eng::Camera::Main()->WorldToScreenPoint({10, 0, 0});
    EXPECT_GT(seen.x, 960.0f);
    ui.TapAt(glm::vec2(seen));
    EXPECT_TRUE(Got(Take(), "Building.click"));

    // The current point of view's receiver turned off: its marker takes no tap.
    ui.MoveTo({5, 5});
    // Drops the events of leaving the building, so that the last comparison can demand an empty
    // journal.
    Take();
    // The raycaster is on PoV_1 itself, so this search has to include the object it starts from.
    eng::FindObject("PoV_1")->GetComponentInChildren<eng::GraphicRaycaster>()->SetEnabled(false);
    ui.TapAt({960, 540});
    EXPECT_EQ(Take(), Journal{});
}

TEST_F(WorldSceneFileTest, UnloadingTheDioramaTakesItsCamerasAndShapesOutOfTheWorld) {
    Load();
    // Makes sure that something is hit before the unload; without this the miss afterwards would
    // prove nothing.
    ASSERT_TRUE(eng::Raycaster::Raycast({960, 540}).IsValid());
    auto unload = kit.Engine().Scenes().UnloadSceneAsync("D_01_Test");
    ASSERT_TRUE(kit.UpdateUntil(10, [&] { return unload->IsDone(); }));
    // The lookups below go through engine-wide state, not through the scene, so they show whether
    // the destroyed components were also removed there.
    EXPECT_EQ(eng::Camera::Main(), nullptr);
    EXPECT_TRUE(eng::Collider::EnabledColliders().empty());
    EXPECT_FALSE(eng::Raycaster::Raycast({960, 540}).IsValid());
    ui.TapAt({960, 540});  // nothing left to reach, nothing dangling
    EXPECT_EQ(eng::GraphicRaycaster::EnabledCount(), 0);
    EXPECT_EQ(eng::PhysicsRaycaster::EnabledCount(), 0);
}

}  // namespace
