/*
 * Checks ray and segment casts against box, sphere and mesh colliders. The tests place colliders
 * through a Transform, cast from a known point and compare with a distance worked out by hand,
 * usually the gap to the centre less half the size. A cast sees the colliders as they are at that
 * moment, so a change of enabled state, active state or mesh bounds counts from the next cast on,
 * with no refresh call between.
 */
#include "engine/world3d/Physics.h"

#include <optional>

#include <gtest/gtest.h>

#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneSystem.h"
#include "engine/world3d/Collider.h"
#include "engine/world3d/Transform.h"
#include "tests/engine/world3d/VectorMatchers.h"
#include "tests/kit/UiDriver.h"

namespace {

using eng::BoxCollider;
using eng::Physics;
using eng::RaycastHit;
using eng::SceneObject;
using eng::SphereCollider;
using eng::Transform;
using world3dtest::Near;

class PhysicsTest : public kit::UiFixture {
protected:
    // The size is the full edge length, so a box of size 2 reaches 1 to either side of the
    // position. The object has no parent, which makes the local position the world position too.
    BoxCollider& MakeBox(const std::string& name, glm::vec3 position, glm::vec3 size) {
        SceneObject& object = eng::CreateObject(name);
        Transform::Of(object).localPosition = position;
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }
};

// A mesh whose box the collider reads, as the renderer's mesh component does.
class FakeMesh : public eng::Component, public eng::IMeshBoundsSource {
public:
    // Empty stands for a mesh that has no box to give; the test fills it in later to switch the
    // collider over.
    std::optional<eng::Bounds> bounds;
    std::optional<eng::Bounds> GetLocalMeshBounds() const override { return bounds; }
};

TEST_F(PhysicsTest, ALineCastThroughABoxReturnsTheEntryDistanceAndTheObject) {
    BoxCollider& box = MakeBox("Crate", {0, 0, 10}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 20}, hit));
    // The front face is at 10 - 1 = 9, and its normal points back towards the start of the
    // segment.
    EXPECT_FLOAT_EQ(hit.distance, 9.0f);
    EXPECT_TRUE(Near(hit.point, {0, 0, 9}));
    EXPECT_TRUE(Near(hit.normal, {0, 0, -1}));
    EXPECT_EQ(hit.object.Get(), &box.Object());
    EXPECT_EQ(hit.collider.Get(), &box);

    // The segment decides: one that stops short of the box hits nothing.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 8.9f}, hit));
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 0}, hit)) << "a segment of no length";
}

TEST_F(PhysicsTest, ShapesAreHitWhereTheyStandTurnedAndScaled) {
    struct Case {
        const char* what;
        glm::vec3 origin;
        glm::vec3 direction;
        std::optional<float> distance;
    };
    // Box of size 2 at (0, 0, 10) turned 45° about y: its corner points at the origin.
    BoxCollider& turned = MakeBox("Turned", {0, 0, 10}, {2, 2, 2});
    Transform::Of(turned.Object()).SetEulerAngles({0, 45, 0});
    // Sphere of radius 0.5 on a parent scaled by 4: radius 2, at (20, 0, 0).
    SceneObject& parent = eng::CreateObject("Big");
    Transform::Of(parent).localScale = glm::vec3(4.0f);
    SceneObject& ball = parent.CreateChild("Ball");
    Transform::Of(ball).localPosition = {5, 0, 0};
    ball.AddComponent<SphereCollider>();

    // The box's corner lies half a diagonal, sqrt(2), before its centre, at about 8.586. The
    // sphere's centre is at 4 * 5 = 20, so its side is at 20 - 2 = 18, and from a height of 10 its
    // top is 8 away. At height 2.5 the ray passes over the radius of 2. A start inside a shape is
    // a hit at distance 0, and a zero direction hits nothing.
    const Case cases[] = {
        {"the turned box's corner", {0, 0, 0}, {0, 0, 1}, 10.0f - std::sqrt(2.0f)},
        {"the scaled sphere's side", {0, 0, 0}, {1, 0, 0}, 18.0f},
        {"the sphere from above", {20, 10, 0}, {0, -1, 0}, 8.0f},
        {"beside the sphere", {0, 2.5f, 0}, {1, 0, 0}, std::nullopt},
        {"away from both", {0, 0, 0}, {0, 0, -1}, std::nullopt},
        {"from inside the box", {0, 0, 10}, {1, 0, 0}, 0.0f},
        {"from inside the sphere", {20, 1, 0}, {0, 1, 0}, 0.0f},
        {"with no direction", {0, 0, 0}, {0, 0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool hitSomething = Physics::Raycast(c.origin, c.direction, hit);
        EXPECT_EQ(hitSomething, c.distance.has_value()) << c.what;
        if (hitSomething && c.distance) EXPECT_NEAR(hit.distance, *c.distance, 1e-4f) << c.what;
    }
}

TEST_F(PhysicsTest, TheNearestHitWinsAndAllHitsComeNearestFirst) {
    // The far box is created first, so results in order of creation would fail. The front faces
    // are at 19 and 4, and the limit of 10 further down keeps only the second.
    BoxCollider& far = MakeBox("Far", {0, 0, 20}, {2, 2, 2});
    BoxCollider& near = MakeBox("Near", {0, 0, 5}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.object.Get(), &near.Object());

    const auto all = Physics::RaycastAll(eng::Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider.Get(), &near);
    EXPECT_EQ(all[1].collider.Get(), &far);
    EXPECT_EQ(Physics::RaycastAll(eng::Ray({0, 0, 0}, {0, 0, 1}), 10.0f).size(), 1u) << "within the distance only";
}

TEST_F(PhysicsTest, DisabledInactiveAndDestroyedCollidersAreNotHit) {
    BoxCollider& box = MakeBox("Crate", {0, 0, 5}, {2, 2, 2});
    RaycastHit hit;
    // The lambda uses only the hit and not the box, so it can still run after DestroyImmediate,
    // when the box reference must not be touched.
    const auto cast = [&] { return Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit); };
    ASSERT_TRUE(cast());
    box.SetEnabled(false);
    EXPECT_FALSE(cast());
    box.SetEnabled(true);
    box.Object().SetActive(false);
    EXPECT_FALSE(cast());
    box.Object().SetActive(true);
    EXPECT_TRUE(cast());
    eng::DestroyImmediate(box.Object());
    EXPECT_FALSE(cast());
    EXPECT_TRUE(Physics::RaycastAll(eng::Ray({0, 0, 0}, {0, 0, 1})).empty());
}

TEST_F(PhysicsTest, AMeshColliderTakesTheBoxOfItsMeshOrElseItsOwn) {
    SceneObject& object = eng::CreateObject("House");
    Transform::Of(object).localPosition = {0, 0, 10};
    FakeMesh& mesh = object.AddComponent<FakeMesh>();
    eng::MeshCollider& collider = object.AddComponent<eng::MeshCollider>();
    collider.size = {2, 2, 2};

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 9.0f) << "no mesh: its own box";

    // The bounds arrive after the collider was added and are read at the next cast. They win over
    // the collider's own size: 10 - 8 / 2 = 6. They are local to the object, while GetBounds gives
    // them placed in the world, centred on (0, 0, 10).
    mesh.bounds = eng::Bounds{{0, 0, 0}, {8, 8, 8}};
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 6.0f) << "the mesh's box";
    EXPECT_TRUE(Near(collider.GetBounds().center, {0, 0, 10}));
    EXPECT_TRUE(Near(collider.GetBounds().size, {8, 8, 8}));
}

TEST_F(PhysicsTest, CollidersAreReadFromSceneFiles) {
    kit.WriteAsset("scenes/Shapes.scene", R"(<?xml version="1.0"?>
<scene>
  <object name="Box">
    <component type="Transform"><field name="localPosition">0 0 10</field></component>
    <component type="BoxCollider">
      <field name="center">0 0 1</field>
      <field name="size">2 2 4</field>
    </component>
  </object>
  <object name="Ball">
    <component type="Transform"><field name="localPosition">10 0 0</field></component>
    <component type="SphereCollider"><field name="radius">3</field></component>
  </object>
</scene>
)");
    auto load = kit.Engine().Scenes().LoadSceneAsync("Shapes");
    ASSERT_TRUE(kit.UpdateUntil(10, [&] { return load->IsDone(); }));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The collider's centre is an offset from the object: 10 + 1 = 11, less half the depth of 4,
    // gives 9. For the ball it is 10 - 3 = 7.
    EXPECT_FLOAT_EQ(hit.distance, 9.0f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 7.0f);
    EXPECT_EQ(hit.object.Get(), eng::FindObject("Ball"));
}

}  // namespace
