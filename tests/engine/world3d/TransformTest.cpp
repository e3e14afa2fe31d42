/*
 * Checks how a Transform derives its world place from its local values and its ancestors, and how
 * values written in world terms become local ones. A local point is scaled, then turned, then
 * moved by each level above it; the way back undoes these in reverse. The nesting tests share a
 * parent that does all three, so a step left out or swapped gives a wrong number. The last tests
 * read transforms from scene files, including rotations that must be refused.
 */
#include "engine/world3d/Transform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/scene/Find.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneSystem.h"
#include "engine/world3d/EulerAngles.h"
#include "tests/engine/world3d/VectorMatchers.h"
#include "tests/kit/UiDriver.h"

namespace {

using eng::SceneObject;
using eng::Space;
using eng::Transform;
using world3dtest::Near;
using world3dtest::SameRotation;

class TransformTest : public kit::UiFixture {
protected:
    // A parent at (10, 0, 0), turned a quarter to the right, scaled by 2.
    Transform& MakeTurnedParent() {
        // For a child this means that its +z becomes the world's +x and its +x the world's -z,
        // both doubled, before 10 is added to x. The scale is equal on the three axes, so turned
        // children are not sheared.
        SceneObject& object = eng::CreateObject("Parent");
        Transform& parent = Transform::Of(object);
        parent.localPosition = {10, 0, 0};
        parent.SetLocalEulerAngles({0, 90, 0});
        parent.localScale = glm::vec3(2.0f);
        return parent;
    }
};

TEST_F(TransformTest, AChildIsPlacedTurnedAndScaledByItsParent) {
    Transform& parent = MakeTurnedParent();
    Transform& child = Transform::Of(parent.Object().CreateChild("Child"));
    child.localPosition = {0, 0, 1};
    child.SetLocalEulerAngles({0, 10, 0});
    child.localScale = {1, 3, 1};

    // One unit forward of a parent facing right, doubled.
    EXPECT_TRUE(Near(child.GetPosition(), {12, 0, 0}));
    EXPECT_TRUE(Near(child.GetEulerAngles(), {0, 100, 0}, 1e-3f));
    EXPECT_TRUE(Near(child.GetLossyScale(), {2, 6, 2}));
    EXPECT_TRUE(Near(child.Forward(), eng::QuaternionFromEuler({0, 100, 0}) * glm::vec3(0, 0, 1)));

    // A mirrored child (as a card face is turned to read from behind) keeps its sign.
    child.localScale = {-0.8f, 0.8f, 1};
    EXPECT_TRUE(Near(child.GetLossyScale(), {-1.6f, 1.6f, 2}));
    // The local rotation has to become a yaw of -90 to cancel the parent's 90. The negative scale
    // must stay in the scale and not show up as a turn.
    child.SetRotation(glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(Near(child.GetEulerAngles(), {0, 0, 0}, 1e-3f)) << "the world rotation reset to none";
    EXPECT_TRUE(Near(child.GetLossyScale(), {-1.6f, 1.6f, 2}));

    // Moving the parent moves the child at once: nothing is cached.
    parent.localPosition = {0, 5, 0};
    EXPECT_TRUE(Near(child.GetPosition(), {2, 5, 0}));
}

TEST_F(TransformTest, ObjectsWithoutATransformBetweenTwoAreNotThereForThem) {
    Transform& parent = MakeTurnedParent();
    // Transform::Of adds the component where it is missing, so calling it on this object would
    // spoil the case. The leaf has to look past the group to the nearest ancestor that has a
    // Transform.
    SceneObject& plain = parent.Object().CreateChild("Group");
    Transform& child = Transform::Of(plain.CreateChild("Leaf"));
    child.localPosition = {0, 0, 1};
    EXPECT_EQ(child.ParentTransform(), &parent);
    EXPECT_TRUE(Near(child.GetPosition(), {12, 0, 0}));

    Transform& root = Transform::Of(eng::CreateObject("Root"));
    EXPECT_EQ(root.ParentTransform(), nullptr);
    root.localPosition = {1, 2, 3};
    EXPECT_TRUE(Near(root.GetPosition(), {1, 2, 3}));
}

TEST_F(TransformTest, WorldValuesWrittenUnderAParentReadBack) {
    Transform& parent = MakeTurnedParent();
    Transform& child = Transform::Of(parent.Object().CreateChild("Child"));

    // Worked back through the parent: (3, 4, 5) less (10, 0, 0) is (-7, 4, 5), turned back a
    // quarter (-5, 4, -7), halved (-2.5, 2, -3.5), the local position that results.
    child.SetPosition({3, 4, 5});
    EXPECT_TRUE(Near(child.GetPosition(), {3, 4, 5}));
    child.SetEulerAngles({20, 30, 40});
    EXPECT_TRUE(SameRotation(child.GetRotation(), eng::QuaternionFromEuler({20, 30, 40})));
    EXPECT_TRUE(Near(child.GetPosition(), {3, 4, 5})) << "turning leaves the place alone";
}

TEST_F(TransformTest, PointsDirectionsAndVectorsGoBothWays) {
    Transform& parent = MakeTurnedParent();
    Transform& child = Transform::Of(parent.Object().CreateChild("Child"));
    child.localPosition = {1, 2, 3};
    child.SetLocalEulerAngles({15, 25, 35});
    // A scale that differs by axis tells the three kinds apart: a point takes scale, turn and
    // offset, a vector scale and turn, a direction the turn alone.
    child.localScale = {1, 2, 0.5f};

    for (const glm::vec3 p : {glm::vec3(0), glm::vec3(1, -2, 3), glm::vec3(-7, 0.5f, 2)}) {
        EXPECT_TRUE(Near(child.InverseTransformPoint(child.TransformPoint(p)), p, 1e-3f));
        EXPECT_TRUE(Near(child.InverseTransformDirection(child.TransformDirection(p)), p, 1e-3f));
        EXPECT_TRUE(Near(child.InverseTransformVector(child.TransformVector(p)), p, 1e-3f));
        EXPECT_TRUE(Near(glm::vec3(child.LocalToWorldMatrix() * glm::vec4(p, 1)), child.TransformPoint(p), 1e-3f));
        EXPECT_TRUE(Near(glm::vec3(child.WorldToLocalMatrix() * glm::vec4(p, 1)), child.InverseTransformPoint(p), 1e-3f));
    }
    // A direction keeps its length; a vector takes the scale.
    EXPECT_NEAR(glm::length(child.TransformDirection({0, 0, 1})), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(child.TransformVector({0, 0, 1})), 1.0f, 1e-5f) << "0.5 here, doubled by the parent";
    EXPECT_NEAR(glm::length(child.TransformVector({0, 1, 0})), 4.0f, 1e-4f);
}

TEST_F(TransformTest, AScaleOfZeroGivesZeroRatherThanNaNOnTheWayBack) {
    Transform& flat = Transform::Of(eng::CreateObject("Flat"));
    // The way back divides by the scale, and 5 / 0 is no usable number. The flattened axis has
    // lost its value and reads 0, while the other two come back whole.
    flat.localScale = {0, 1, 1};
    const glm::vec3 local = flat.InverseTransformPoint({5, 6, 7});
    EXPECT_FALSE(std::isnan(local.x));
    EXPECT_TRUE(Near(local, {0, 6, 7}));
}

TEST_F(TransformTest, TranslateAndRotateInTheObjectsOwnFrameOrTheWorlds) {
    Transform& parent = MakeTurnedParent();
    Transform& child = Transform::Of(parent.Object().CreateChild("Child"));

    // The step is in world units: the parent's scale of 2 does not stretch it, so x goes from 10
    // to 11 and not to 12.
    child.Translate({0, 0, 1});  // its own forward: the world's right
    EXPECT_TRUE(Near(child.GetPosition(), {11, 0, 0}));
    child.Translate({0, 0, 1}, Space::World);
    EXPECT_TRUE(Near(child.GetPosition(), {11, 0, 1}));

    // Pitched down, a yaw about its own up axis differs from one about the world's.
    Transform& own = Transform::Of(eng::CreateObject("Own"));
    Transform& world = Transform::Of(eng::CreateObject("World"));
    own.SetEulerAngles({45, 0, 0});
    world.SetEulerAngles({45, 0, 0});
    // In the object's own frame the new turn is multiplied on the right of the present rotation,
    // in the world's on the left. Yaw on the left of pitch is the order Euler angles are built in,
    // so the second result is simply (45, 90, 0).
    own.Rotate({0, 90, 0});
    world.Rotate({0, 90, 0}, Space::World);
    EXPECT_TRUE(SameRotation(own.GetRotation(), eng::QuaternionFromEuler({45, 0, 0}) * eng::AngleAxis(90, {0, 1, 0})));
    EXPECT_TRUE(SameRotation(world.GetRotation(), eng::QuaternionFromEuler({45, 90, 0})));

    Transform& spun = Transform::Of(eng::CreateObject("Spun"));
    spun.Rotate({0, 1, 0}, 30.0f);
    spun.Rotate({0, 1, 0}, 30.0f, Space::World);
    EXPECT_TRUE(Near(spun.GetLocalEulerAngles(), {0, 60, 0}, 1e-3f));

    Transform& orbiting = Transform::Of(eng::CreateObject("Orbiting"));
    orbiting.localPosition = {0, 0, -5};
    // The object turns along with its place, so it keeps facing the pivot: at (-5, 0, 0) a yaw of
    // 90 looks along +x, towards the origin.
    orbiting.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    EXPECT_TRUE(Near(orbiting.GetPosition(), {-5, 0, 0}));
    EXPECT_TRUE(Near(orbiting.GetEulerAngles(), {0, 90, 0}, 1e-3f));
}

TEST_F(TransformTest, LookAtPointsTheForwardAxisAtTheTargetWithTheUpAxisLeaningUp) {
    Transform& viewer = Transform::Of(eng::CreateObject("Viewer"));
    viewer.localPosition = {0, 10, -10};
    // The direction is (0, -10, 10), as far down as ahead, which makes a pitch of 45; a positive
    // pitch looks down.
    viewer.LookAt({0, 0, 0});
    EXPECT_TRUE(Near(viewer.Forward(), glm::normalize(glm::vec3(0, -1, 1))));
    EXPECT_TRUE(Near(viewer.Right(), {1, 0, 0}));
    EXPECT_TRUE(Near(viewer.GetEulerAngles(), {45, 0, 0}, 1e-3f));

    Transform& target = Transform::Of(eng::CreateObject("Target"));
    target.localPosition = {10, 10, -10};
    viewer.LookAt(target);
    EXPECT_TRUE(Near(viewer.GetEulerAngles(), {0, 90, 0}, 1e-3f));
}

TEST_F(TransformTest, LookAtItsOwnPlaceOrStraightUpStaysANumber) {
    Transform& viewer = Transform::Of(eng::CreateObject("Viewer"));
    viewer.SetEulerAngles({0, 30, 0});
    viewer.LookAt(viewer.GetPosition());
    EXPECT_TRUE(Near(viewer.GetEulerAngles(), {0, 30, 0}, 1e-3f)) << "no direction: unchanged";

    // Seen from the origin this is straight along the up axis, so up and forward give no right
    // axis. It has to come from the yaw of 30 set before: about (0.866, 0, -0.5).
    viewer.LookAt({0, 5, 0});
    EXPECT_TRUE(Near(viewer.Forward(), {0, 1, 0}));
    const glm::vec3 right = viewer.Right();
    EXPECT_FALSE(std::isnan(right.x) || std::isnan(right.y) || std::isnan(right.z));
    EXPECT_TRUE(Near(right, eng::QuaternionFromEuler({0, 30, 0}) * glm::vec3(1, 0, 0))) << "the heading is kept";
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlaceOrTheLocalValues) {
    Transform& parent = MakeTurnedParent();
    Transform& kept = Transform::Of(eng::CreateObject("Kept"));
    kept.localPosition = {1, 2, 3};
    kept.SetEulerAngles({0, 45, 0});
    // Keeping the world place means new local values: the position (1, 2, 3) becomes (-1.5, 1,
    // -4.5), the yaw 45 - 90 = -45 and the scale 1 / 2.
    kept.SetParent(&parent);
    EXPECT_EQ(kept.Object().Parent(), &parent.Object());
    EXPECT_TRUE(Near(kept.GetPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(kept.GetEulerAngles(), {0, 45, 0}, 1e-3f));
    EXPECT_TRUE(Near(kept.GetLossyScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(kept.localScale, {0.5f, 0.5f, 0.5f}));

    Transform& local = Transform::Of(eng::CreateObject("Local"));
    local.localPosition = {0, 0, 1};
    // With false the local values stay as they are, and the object moves in the world from (0, 0,
    // 1) to (12, 0, 0).
    local.SetParent(&parent.Object(), false);
    EXPECT_TRUE(Near(local.localPosition, {0, 0, 1}));
    EXPECT_TRUE(Near(local.GetPosition(), {12, 0, 0}));

    // Back to the top of the scene, still where it was.
    kept.SetParent(static_cast<SceneObject*>(nullptr));
    // SetParent accepts a Transform or a SceneObject, so a bare nullptr would be ambiguous; hence
    // the cast.
    EXPECT_EQ(kept.Object().Parent(), nullptr);
    EXPECT_TRUE(Near(kept.GetPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(kept.localScale, {1, 1, 1}));
}

TEST_F(TransformTest, AMoveUnderItsOwnChildIsRefusedAndChangesNothing) {
    Transform& parent = MakeTurnedParent();
    Transform& child = Transform::Of(parent.Object().CreateChild("Child"));
    const glm::vec3 before = parent.localPosition;
    // The child sits below the parent, so this move would close a loop, and a walk up the parents
    // would have no end. The refusal leaves parentage and local values alone and names the object
    // on the console.
    parent.SetParent(&child);
    EXPECT_EQ(parent.Object().Parent(), nullptr);
    EXPECT_TRUE(Near(parent.localPosition, before));
    EXPECT_TRUE(kit.Console().Contains("Parent"));
}

TEST_F(TransformTest, SceneFilesPlaceObjectsAndCopiesKeepThePlace) {
    kit.WriteAsset("scenes/Place.scene", R"(<?xml version="1.0"?>
<scene>
  <object name="Rig">
    <component type="Transform">
      <field name="localPosition">0 10 -5</field>
      <field name="localRotation">30 45 0</field>
      <field name="localScale">2 2 2</field>
    </component>
    <object name="Quaternion">
      <component type="Transform">
        <field name="localRotation">0 0.7071068 0 0.7071068</field>
      </component>
    </object>
  </object>
</scene>
)");
    auto load = kit.Engine().Scenes().LoadSceneAsync("Place");
    ASSERT_TRUE(kit.UpdateUntil(10, [&] { return load->IsDone(); }));
    SceneObject* rig = eng::FindObject("Rig");
    ASSERT_NE(rig, nullptr);
    const Transform* placed = rig->GetComponent<Transform>();
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(Near(placed->localPosition, {0, 10, -5}));
    EXPECT_TRUE(Near(placed->GetLocalEulerAngles(), {30, 45, 0}, 1e-3f));
    EXPECT_TRUE(Near(placed->localScale, {2, 2, 2}));
    const Transform* turned = rig->FindChild<Transform>("Quaternion");
    ASSERT_NE(turned, nullptr);
    // Three numbers in the field are Euler angles in degrees, four are a quaternion with w last:
    // (0, sin 45, 0, cos 45) is a yaw of 90. Local angles are compared, so the rig's own turn
    // plays no part.
    EXPECT_TRUE(Near(turned->GetLocalEulerAngles(), {0, 90, 0}, 1e-3f));

    SceneObject& copy = eng::Instantiate(*rig);
    const Transform* copied = copy.GetComponent<Transform>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(Near(copied->localPosition, {0, 10, -5}));
    EXPECT_TRUE(SameRotation(copied->localRotation, placed->localRotation));
}

TEST_F(TransformTest, ARotationFieldThatIsNoRotationFailsTheLoadWithItsReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // A rotation needs three or four numbers, so two and five are refused by their count. Four
    // zeros have the right count but no length to normalise by, which earns a reason of its own,
    // and "up 0 0" fails on the word.
    const Case cases[] = {{"0 0 0 0", "a quaternion of length 0"},
                          {"1 2", "is not a rotation"},
                          {"1 2 3 4 5", "is not a rotation"},
                          {"up 0 0", "is not a rotation"}};
    int index = 0;
    for (const Case& c : cases) {
        const std::string name = "Bad" + std::to_string(index++);
        kit.WriteAsset("scenes/" + name + ".scene",
                       std::string(R"(<?xml version="1.0"?><scene><object name="Turned"><component type="Transform">)") +
                           R"(<field name="localRotation">)" + c.text + "</field></component></object></scene>");
        // Three cases share one reason, so a message left from an earlier case would let a later
        // one pass.
        kit.Console().Clear();
        auto load = kit.Engine().Scenes().LoadSceneAsync(name);
        ASSERT_TRUE(kit.UpdateUntil(10, [&] { return load->IsDone(); }));
        EXPECT_FALSE(load->Succeeded()) << c.text;
        EXPECT_TRUE(kit.Console().Contains(c.reason)) << c.text;
    }
}

}  // namespace
