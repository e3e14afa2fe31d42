/*
 * Puts small scene components on objects in a test world and checks what they leave on transforms,
 * global lightmap settings and the object tree. A test builds its objects, runs frames through the
 * kit and reads the result back; the lightmap test alone runs no frame. The billboards look up
 * their camera themselves, so a test steers them by creating a main camera or leaving it out. The
 * snap-and-link tests share a slot and a tool made by their own fixture, and raise a flag that one
 * frame consumes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/mesh/Material.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/object/SceneObject.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/EulerAngles.h"
#include "engine/world3d/RenderSettings.h"
#include "engine/world3d/Transform.h"
#include "tests/kit/MarevoFixture.h"
#include "world/BillboardObject.h"
#include "world/BillboardObjectAutoscale.h"
#include "world/BuildingSetup_SnapAndLink.h"
#include "world/LightmapMode.h"
#include "world/TurnOnAxis.h"

namespace {

using eng::Transform;

// A zero angle can come back from a rotation as just under 360, which would fail a comparison with
// 0. Such values wrap to the small negative side: 359.9995 becomes -0.0005, within the 1e-3
// tolerance used below.
glm::vec3 Near360(glm::vec3 angles) {
    for (int i = 0; i < 3; ++i) {
        if (angles[i] > 359.99f) angles[i] -= 360.0f;
    }
    return angles;
}

class SceneBehavioursTest : public testing_support::MarevoFixture {
protected:
    // The mainCamera flag marks the camera the billboards pick up; none of them is handed this
    // reference.
    eng::Camera& MainCamera(glm::vec3 position, glm::vec3 euler) {
        eng::SceneObject& object = eng::CreateObject("Main Camera");
        eng::Camera& camera = object.AddComponent<eng::Camera>();
        camera.mainCamera = true;
        Transform& transform = Transform::Of(object);
        transform.SetPosition(position);
        transform.SetEulerAngles(euler);
        return camera;
    }
};

TEST_F(SceneBehavioursTest, ABillboardWithoutACameraDoesNothing) {
    eng::SceneObject& marker = eng::CreateObject("Marker");
    Transform::Of(marker).SetEulerAngles(glm::vec3(10.0f, 20.0f, 30.0f));
    // Read back after the angles are set, so the later exact comparison sees the stored rotation
    // with no Euler conversion in between.
    const glm::quat before = Transform::Of(marker).GetRotation();
    auto& billboard = marker.AddComponent<jyr::world::BillboardObject>();
    billboard.forceYAxis = true;
    auto& autoscale = marker.AddComponent<jyr::world::BillboardObjectAutoscale>();
    kit.Frames(3);
    EXPECT_EQ(billboard.currentCam.Get(), nullptr);
    EXPECT_EQ(autoscale.currentCam.Get(), nullptr);
    EXPECT_EQ(Transform::Of(marker).GetRotation(), before);
    EXPECT_EQ(Transform::Of(marker).localScale, glm::vec3(1.0f));
}

TEST_F(SceneBehavioursTest, ABillboardFacesTheWayTheCameraLooksUprightWhenForced) {
    MainCamera(glm::vec3(0.0f, 10.0f, -10.0f), glm::vec3(30.0f, 40.0f, 0.0f));
    eng::SceneObject& free = eng::CreateObject("Free");
    free.AddComponent<jyr::world::BillboardObject>();
    eng::SceneObject& upright = eng::CreateObject("Upright");
    // Placed off to the side so that turning toward the camera's position would not pass: from the
    // camera this point lies at a yaw of about 12 degrees, while the expected 40 is the camera's
    // own.
    Transform::Of(upright).SetPosition(glm::vec3(3.0f, 0.0f, 4.0f));
    upright.AddComponent<jyr::world::BillboardObject>().forceYAxis = true;
    kit.Frames(2);

    const glm::vec3 freeAngles = Near360(Transform::Of(free).GetEulerAngles());
    EXPECT_NEAR(freeAngles.x, 30.0f, 1e-3f);
    EXPECT_NEAR(freeAngles.y, 40.0f, 1e-3f);
    EXPECT_NEAR(freeAngles.z, 0.0f, 1e-3f);
    const glm::vec3 uprightAngles = Near360(Transform::Of(upright).GetLocalEulerAngles());
    EXPECT_NEAR(uprightAngles.x, 0.0f, 1e-3f);
    EXPECT_NEAR(uprightAngles.y, 40.0f, 1e-3f);
    EXPECT_NEAR(uprightAngles.z, 0.0f, 1e-3f);
}

// The expected scale is baseScale times distance / 50, so 150 gives a factor of 3. At 50 and below
// nothing is written: the 50 and 20 rows still show the factor 2 left by the row at 100. The last
// row falls to 1.5, which shows that growth starts from baseScale and not from the current scale.
TEST_F(SceneBehavioursTest, AutoscaleGrowsBeyondItsLeastDistanceAndKeepsItsScaleWithin) {
    eng::Camera& camera = MainCamera(glm::vec3(0.0f), glm::vec3(0.0f));
    eng::SceneObject& marker = eng::CreateObject("Marker");
    auto& autoscale = marker.AddComponent<jyr::world::BillboardObjectAutoscale>();
    autoscale.baseScale = glm::vec3(1.0f, 2.0f, 1.0f);
    Transform& transform = Transform::Of(marker);
    struct Case {
        float distance;
        glm::vec3 scale;
    };
    // In order: each row starts from the scale the row before left.
    for (const Case& c :
         {Case{150.0f, {3.0f, 6.0f, 3.0f}}, Case{100.0f, {2.0f, 4.0f, 2.0f}}, Case{50.0f, {2.0f, 4.0f, 2.0f}},
          Case{20.0f, {2.0f, 4.0f, 2.0f}}, Case{75.0f, {1.5f, 3.0f, 1.5f}}}) {
        SCOPED_TRACE(c.distance);
        // Offset along z from the camera, so the distance between the two is exactly the row's
        // value.
        transform.SetPosition(Transform::Of(camera.Object()).GetPosition() + glm::vec3(0.0f, 0.0f, c.distance));
        kit.Frames(1);
        EXPECT_NEAR(transform.localScale.x, c.scale.x, 1e-4f);
        EXPECT_NEAR(transform.localScale.y, c.scale.y, 1e-4f);
        EXPECT_NEAR(transform.localScale.z, c.scale.z, 1e-4f);
    }
}

// The speed is in degrees per frame, independent of frame time: 2 for three frames gives 6 on each
// axis switched on.
TEST_F(SceneBehavioursTest, TurnOnAxisAddsItsSpeedToEachAxisSwitchedOnEveryFrame) {
    struct Case {
        const char* name;
        bool x, y, z;
        glm::vec3 afterThreeFrames;
    };
    for (const Case& c : {Case{"all off", false, false, false, {0.0f, 0.0f, 0.0f}},
                          Case{"x and z", true, false, true, {6.0f, 0.0f, 6.0f}},
                          Case{"y only", false, true, false, {0.0f, 6.0f, 0.0f}}}) {
        SCOPED_TRACE(c.name);
        // A new object for each row, so every count of three frames starts from zero rotation.
        eng::SceneObject& spinner = eng::CreateObject(c.name);
        spinner.AddComponent<jyr::world::TurnOnAxis>().Set(2.0f, c.x, c.y, c.z);
        kit.Frames(3);
        const glm::vec3 angles = Near360(Transform::Of(spinner).GetLocalEulerAngles());
        EXPECT_NEAR(angles.x, c.afterThreeFrames.x, 1e-3f);
        EXPECT_NEAR(angles.y, c.afterThreeFrames.y, 1e-3f);
        EXPECT_NEAR(angles.z, c.afterThreeFrames.z, 1e-3f);
    }
    // Added by code it turns one degree a frame about y.
    eng::SceneObject& defaults = eng::CreateObject("Defaults");
    defaults.AddComponent<jyr::world::TurnOnAxis>();
    kit.Frames(5);
    EXPECT_NEAR(Transform::Of(defaults).GetLocalEulerAngles().y, 5.0f, 1e-3f);
}

TEST_F(SceneBehavioursTest, TheLightmapComponentSetsNonDirectionalLightmaps) {
    // Starts from another mode so that the change shows. The component acts as soon as it is
    // added, since no frame runs before the check.
    eng::LightmapSettings::lightmapsMode = eng::LightmapsMode::CombinedDirectional;
    eng::CreateObject("Lighting").AddComponent<jyr::world::LightmapMode>();
    EXPECT_EQ(eng::LightmapSettings::lightmapsMode, eng::LightmapsMode::NonDirectional);
    // The mode is static and would outlive this test's objects.
    eng::LightmapSettings::Reset();
}

class SnapAndLinkTest : public SceneBehavioursTest {
protected:
    // Runs after the base fixture is constructed, so objects can already be created here. The
    // slot's name matters, as the missing-target error quotes it.
    SnapAndLinkTest() {
        slot = &eng::CreateObject("ItemCard_Lighthouse");
        slot->CreateChild("Dummy_Building");
        tool = &slot->AddComponent<jyr::world::BuildingSetup_SnapAndLink>();
    }
    // Also aims the tool at the new model, replacing the previous target, so call it before Tick.
    eng::SceneObject& Model(const std::string& name, glm::vec3 position) {
        eng::SceneObject& model = eng::CreateObject(name);
        Transform::Of(model).SetPosition(position);
        tool->buildingTarget = &Transform::Of(model);
        return model;
    }
    // snapAndLink is a one-shot request: the tool lowers it within the frame, even when there is
    // no target.
    void Tick() {
        tool->snapAndLink = true;
        kit.Frames(1);
        EXPECT_FALSE(tool->snapAndLink);
    }
    eng::SceneObject* slot = nullptr;
    jyr::world::BuildingSetup_SnapAndLink* tool = nullptr;
};

TEST_F(SnapAndLinkTest, WithoutATargetItSaysSo) {
    Tick();
    EXPECT_TRUE(kit.Log().ContainsError("Batiment ItemCard_Lighthouse has no buildingTarget"));
}

TEST_F(SnapAndLinkTest, AnAnimatedModelBecomesTheSlotsTurningBuildingWithTheMaterialOfItsFirstPart) {
    eng::SceneObject& model = Model("ACT_Lighthouse", glm::vec3(4.0f, 0.0f, 7.0f));
    eng::SceneObject& part = model.CreateChild("Tower");
    auto material = std::make_shared<eng::Material>();
    part.AddComponent<eng::MeshRenderer>().SetSharedMaterial(material);
    Tick();

    // The slot goes to the model, not the other way round; the model then hangs under
    // Dummy_Building at local zero.
    EXPECT_EQ(Transform::Of(*slot).GetPosition(), glm::vec3(4.0f, 0.0f, 7.0f));
    eng::SceneObject* building = slot->FindChild("Dummy_Building/Building");
    ASSERT_EQ(building, &model);
    EXPECT_EQ(Transform::Of(model).localPosition, glm::vec3(0.0f));
    auto* turn = model.GetComponent<jyr::world::TurnOnAxis>();
    ASSERT_NE(turn, nullptr);
    // Differs from the component's default of one degree a frame, so the tool must have set it. At
    // 0.2 a full turn takes 1800 frames.
    EXPECT_FLOAT_EQ(turn->speedFactor, 0.2f);
    EXPECT_FALSE(turn->xAxis);
    EXPECT_TRUE(turn->yAxis);
    EXPECT_FALSE(turn->zAxis);
    auto* renderer = model.GetComponent<eng::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // Compares pointers: the model shares its part's material and gets no copy.
    EXPECT_EQ(renderer->GetSharedMaterial(), material);
}

TEST_F(SnapAndLinkTest, APlainModelIsMovedInButKeepsItsName) {
    struct Case {
        const char* name;
        const char* keptAs;
    };
    // The DIS_ model is renamed Building just like the ACT_ one but does not turn; the name
    // without a prefix stays.
    for (const Case& c : {Case{"Lighthouse_Model", "Lighthouse_Model"}, Case{"DIS_Lighthouse", "Building"}}) {
        SCOPED_TRACE(c.name);
        eng::SceneObject& model = Model(c.name, glm::vec3(-2.0f, 0.0f, 1.0f));
        Tick();
        EXPECT_EQ(model.Name(), c.keptAs);
        EXPECT_EQ(model.Parent(), slot->FindChild("Dummy_Building"));
        EXPECT_EQ(model.GetComponent<jyr::world::TurnOnAxis>(), nullptr);
        // A model without parts gets no renderer of its own.
        EXPECT_EQ(model.GetComponent<eng::MeshRenderer>(), nullptr);
        // Empties Dummy_Building again before the next row links its own model.
        model.SetParent(nullptr);
    }
}

}  // namespace
