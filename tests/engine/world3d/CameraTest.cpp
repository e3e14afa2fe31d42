/*
 * Checks how a camera turns screen pixels into world points and back, which live camera is the
 * main one, and what a target texture and a render handler change. The projection tests send a
 * point one way and read it back the other, so an error on either side shows. The main-camera
 * tests are sequences: each expectation rests on the enabling, deactivating, destroying or
 * unloading done just before it.
 */
#include "engine/world3d/Camera.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/UiScreen.h"
#include "engine/world3d/Transform.h"
#include "tests/engine/world3d/VectorMatchers.h"
#include "tests/kit/UiDriver.h"

namespace {

using eng::Camera;
using eng::SceneObject;
using eng::Transform;
using world3dtest::Near;

class CameraTest : public kit::UiFixture {
protected:
    // A camera at (1, 2, -10), turned a little, on the 1920 x 1080 screen.
    Camera& MakeCamera(bool orthographic, const std::string& name = "Camera") {
        SceneObject& object = eng::CreateObject(name);
        Camera& camera = object.AddComponent<Camera>();
        camera.orthographic = orthographic;
        Transform& transform = Transform::Of(object);
        transform.localPosition = {1, 2, -10};
        transform.SetEulerAngles({10, 20, 5});
        return camera;
    }
};

// Only the component is added, so the camera stands at the origin looking along +z. The centre
// pixel (960, 540) gives x = y = 0, and the third screen coordinate is the distance along the
// forward axis in world units.
TEST_F(CameraTest, ACameraGetsATransformAndLooksDownItsForwardAxis) {
    SceneObject& object = eng::CreateObject("Bare");
    Camera& camera = object.AddComponent<Camera>();
    ASSERT_NE(object.GetComponent<Transform>(), nullptr);
    // The screen's centre is straight ahead, at the depth asked for.
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint({960, 540, 7}), {0, 0, 7}));
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({0, 0, 7}), {960, 540, 7}, 1e-2f));
    // A point above the axis is above the centre (y up on the screen).
    EXPECT_GT(camera.WorldToScreenPoint({0, 1, 7}).y, 540.0f);
    EXPECT_GT(camera.WorldToScreenPoint({1, 0, 7}).x, 960.0f);
}

// World to screen and back, at the corners and the centre, near and far.
TEST_F(CameraTest, ScreenPointsGoToTheWorldAndBackAtTheCornersOfBothKindsOfView) {
    const glm::vec2 points[] = {{0, 0}, {1920, 0}, {0, 1080}, {1920, 1080}, {960, 540}};
    for (const bool orthographic : {false, true}) {
        Camera& camera = MakeCamera(orthographic, orthographic ? "Ortho" : "Perspective");
        for (const glm::vec2 point : points) {
            // In perspective the sideways offset of a pixel grows with the depth, in an
            // orthographic view it does not, so both conversions have to treat the depth alike for
            // the pixel to come back.
            for (const float depth : {0.3f, 5.0f, 250.0f}) {
                const glm::vec3 world = camera.ScreenToWorldPoint({point, depth});
                const glm::vec3 back = camera.WorldToScreenPoint(world);
                EXPECT_TRUE(Near(back, {point, depth}, 2e-2f))
                    << (orthographic ? "orthographic " : "perspective ") << world3dtest::Text({point, depth});
            }
        }
    }
}

TEST_F(CameraTest, TheViewSpansTheFieldOfViewOrTheOrthographicSize) {
    SceneObject& object = eng::CreateObject("Wide");
    Camera& camera = object.AddComponent<Camera>();
    // The angle is the vertical one, so the height comes from it alone and only the width takes
    // the aspect: about 17.78 at depth 10.
    camera.fieldOfView = 90.0f;
    // At depth 10 the top edge is 10 up (half of a right angle); the right
    // edge 10 times the aspect across.
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint({960, 1080, 10}), {0, 10, 10}, 1e-3f));
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint({1920, 540, 10}), {10 * 1920.0f / 1080.0f, 0, 10}, 1e-3f));

    camera.orthographic = true;
    // The size is half the height of the view in world units: the top edge reads 250 and the
    // bottom -250, at depth 3 as at depth 80.
    camera.orthographicSize = 250.0f;
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint({960, 1080, 3}), {0, 250, 3}, 1e-2f));
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint({960, 0, 80}), {0, -250, 80}, 1e-2f));
}

TEST_F(CameraTest, ARayThroughAScreenPointPassesThroughWhatIsDrawnThere) {
    for (const bool orthographic : {false, true}) {
        Camera& camera = MakeCamera(orthographic, orthographic ? "Ortho" : "Perspective");
        const glm::vec3 target{4, -3, 20};
        const glm::vec3 screen = camera.WorldToScreenPoint(target);
        const eng::Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
        // With a unit direction, the dot product is the distance along the ray to its point
        // closest to the target. That point equals the target only if the ray really passes
        // through it.
        const float along = glm::dot(target - ray.origin, ray.direction);
        EXPECT_TRUE(Near(ray.GetPoint(along), target, 1e-2f)) << (orthographic ? "orthographic" : "perspective");
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // It starts on the near plane.
        EXPECT_NEAR(camera.WorldToScreenPoint(ray.origin).z, camera.nearClipPlane, 1e-3f);
    }
}

TEST_F(CameraTest, ATargetTextureIsTheScreenOfItsCameraAndRenderGoesToTheRenderer) {
    Camera& camera = MakeCamera(true);
    // The texture's 200 x 100 pixels now replace the 1920 x 1080 screen in the conversions, so
    // (200, 100) is the top right corner.
    camera.targetTexture = std::make_shared<eng::RenderTexture>(200, 100, "Envmap");
    EXPECT_TRUE(Near(camera.PixelSize(), {200, 100}));
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    const glm::vec3 corner = camera.ScreenToWorldPoint({200, 100, 5});
    EXPECT_TRUE(Near(camera.WorldToScreenPoint(corner), {200, 100, 5}, 1e-2f));

    camera.Render();  // headless: nothing draws, nothing fails
    std::vector<Camera*> rendered;
    Camera::SetRenderHandler([&](Camera& drawn) {
        rendered.push_back(&drawn);
        drawn.targetTexture->pixels = eng::PixelImage{1, 1, {1, 2, 3, 4}};
    });
    camera.Render();
    ASSERT_EQ(rendered.size(), 1u);
    EXPECT_EQ(rendered[0], &camera);
    EXPECT_EQ(camera.targetTexture->pixels.rgba, (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST_F(CameraTest, TheMainCameraIsTheFirstLiveFlaggedOne) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& plain = MakeCamera(false, "Plain");
    EXPECT_EQ(Camera::Main(), nullptr) << "a camera not flagged main is not the main camera";
    Camera& first = MakeCamera(false, "First");
    first.mainCamera = true;
    Camera& second = MakeCamera(false, "Second");
    second.mainCamera = true;
    EXPECT_EQ(Camera::Main(), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    first.SetEnabled(true);
    // Disabling takes a camera out of the order and enabling puts it at the end, so creation order
    // alone does not decide: First, Second has become Second, First.
    EXPECT_EQ(Camera::Main(), &second) << "enabled again, it comes after";
    second.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), &first);
    eng::DestroyImmediate(first.Object());
    // Second's object is still inactive and Plain was never flagged, so nothing is left to choose.
    EXPECT_EQ(Camera::Main(), nullptr);

    plain.depth = 5.0f;
    second.Object().SetActive(true);
    Camera& low = MakeCamera(false, "Low");
    low.depth = -1.0f;
    // The list is sorted by rising depth, whatever the order of creation: Low has -1, Second keeps
    // the default, which falls between, and Plain has 5.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&low, &second, &plain}));
}

TEST_F(CameraTest, AnUnloadedScenesCameraIsNoLongerTheMainCamera) {
    kit.WriteAsset("scenes/Diorama.scene", R"(<?xml version="1.0"?>
<scene>
  <object name="Root">
    <object name="Camera">
      <component type="Camera">
        <field name="mainCamera">true</field>
        <field name="fieldOfView">40</field>
        <field name="orthographic">false</field>
        <field name="nearClipPlane">0.5</field>
        <field name="farClipPlane">600</field>
      </component>
    </object>
  </object>
</scene>
)");
    eng::SceneSystem& scenes = kit.Engine().Scenes();
    auto load = scenes.LoadSceneAsync("Diorama");
    ASSERT_TRUE(kit.UpdateUntil(10, [&] { return load->IsDone(); }));
    Camera* main = Camera::Main();
    ASSERT_NE(main, nullptr);
    EXPECT_FLOAT_EQ(main->fieldOfView, 40.0f);
    EXPECT_FLOAT_EQ(main->nearClipPlane, 0.5f);
    EXPECT_FLOAT_EQ(main->farClipPlane, 600.0f);

    std::vector<std::string> unloaded;
    // The handler stays attached after the temporary returned by Add is gone, as the name it
    // records at the unload shows.
    scenes.sceneUnloaded.Add(eng::HandlerKey::Explicit(this), [&](const std::string& name) { unloaded.push_back(name); })
        .Release();
    auto unload = scenes.UnloadSceneAsync("Diorama");
    ASSERT_TRUE(kit.UpdateUntil(10, [&] { return unload->IsDone(); }));
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Diorama"}));
    // The main camera is asked for again, because the pointer fetched earlier belongs to the
    // unloaded scene and must not be followed any more.
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_TRUE(Camera::AllCameras().empty());
}

}  // namespace
