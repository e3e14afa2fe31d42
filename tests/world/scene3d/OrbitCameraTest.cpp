/*
 * Drives the orbit camera the way a player would: each test writes touches or mouse moves into the
 * engine's input state, lets the kit run frames, then reads the camera's yaw, height, distance or
 * placement. The tilt arithmetic is checked first, on its own, through static functions that need
 * no scene. The other tests share a fixture that builds an inactive diorama tree and wakes it
 * through StartCamera, which has to come before any input or field change that a test wants to
 * measure. Expected values are relative to the start that the fixture fixes: yaw 20, height 10,
 * distance 10.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "core/managers/GlobalManager.h"
#include "core/managers/Main.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/Collider.h"
#include "engine/world3d/EulerAngles.h"
#include "engine/world3d/GraphicRaycaster.h"
#include "engine/world3d/Transform.h"
#include "progression/TutorialManager.h"
#include "tests/kit/MarevoFixture.h"
#include "world/CameraSettings.h"
#include "world/MouseOrbitImproved.h"

namespace {

using eng::Transform;
using jyr::world::CameraSettings;
using jyr::world::MouseOrbitImproved;

// The arguments after the height are the upper limit, the width of the band below it and the
// largest tilt. With 80, 15 and 45 the band runs from 65 to 80: at 72.5 the height is halfway
// through, so the tilt is 22.5. Heights outside the band keep the tilt of its nearer end, 0 or 45.
TEST(OrbitTilt, TheTiltFollowsTheHeightWithinItsBand) {
    struct Case {
        float height;
        float tilt;
    };
    for (const Case& c :
         {Case{-10.0f, 0.0f}, Case{65.0f, 0.0f}, Case{72.5f, 22.5f}, Case{80.0f, 45.0f}, Case{120.0f, 45.0f}}) {
        SCOPED_TRACE(c.height);
        EXPECT_FLOAT_EQ(MouseOrbitImproved::TiltForHeight(c.height, 80.0f, 15.0f, 45.0f), c.tilt);
    }
}

// A band of width zero would make a plain interpolation divide by zero, and a NaN tilt would spoil
// the whole camera rotation. The tilt instead jumps at the limit: 79.9 still gives 0, and 80
// itself already gives 45.
TEST(OrbitTilt, AnEmptyTiltBandGivesAStepNeverNaN) {
    for (float height : {0.0f, 79.9f, 80.0f, 200.0f}) {
        const float tilt = MouseOrbitImproved::TiltForHeight(height, 80.0f, 0.0f, 45.0f);
        EXPECT_FALSE(std::isnan(tilt)) << height;
        EXPECT_FLOAT_EQ(tilt, height >= 80.0f ? 45.0f : 0.0f) << height;
    }
    // An empty source range, 3 to 3, yields the low end of the target range, even though the value
    // 5 lies above it.
    EXPECT_FLOAT_EQ(MouseOrbitImproved::Remap(5.0f, 3.0f, 3.0f, 1.0f, 2.0f), 1.0f);
    // 72.5 is 7.5 into a range 15 wide, so half of 45 comes out.
    EXPECT_FLOAT_EQ(MouseOrbitImproved::Remap(72.5f, 65.0f, 80.0f, 0.0f, 45.0f), 22.5f);
}

// A diorama's camera rig as the scenes lay it out: the root with its points
// of view, the orbit centre, and the rig holding the camera.
class OrbitCameraTest : public testing_support::MarevoFixture {
protected:
    // Main stays disabled, as the tests use it only to hand the camera the name of its first point
    // of view.
    OrbitCameraTest() {
        eng::SceneObject& mainRoot = CreateMainRoot();
        main = &mainRoot.AddComponent<jyr::managers::Main>();
        main->SetEnabled(false);
        registry = jyr::managers::GlobalManager::Instance();
        Build("D_90_Square");
    }

    // A new diorama tree, inactive until the camera is started; the one
    // built before goes out of the way.
    void Build(const std::string& name) {
        // Build replaces root, center, rig and orbit, so a pointer or reference a test took
        // earlier still means the previous tree.
        if (root != nullptr) root->SetActive(false);
        root = &eng::CreateObject(name);
        root->SetActive(false);
        eng::SceneObject& points = root->CreateChild("PointOfView");
        for (const char* point : {"Pov_Fountain", "Pov_Tower"})
            points.CreateChild(point).AddComponent<CameraSettings>();
        Transform::Of(*points.FindChild("Pov_Fountain")).SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
        Transform::Of(*points.FindChild("Pov_Tower")).SetPosition(glm::vec3(-6.0f, 2.0f, 4.0f));
        // Only this point has an offset, which lets the start test tell a yaw with an offset, 20 +
        // 30 = 50, from one without, 20.
        points.FindChild("Pov_Tower")->GetComponent<CameraSettings>()->offsetRotation = 30.0f;
        center = &root->CreateChild("Center");
        Transform::Of(*center);
        rig = &root->CreateChild("Rig");
        // This yaw of 20 is where orbit->x starts when no offset applies.
        Transform::Of(*rig).SetEulerAngles(glm::vec3(0.0f, 20.0f, 0.0f));
        eng::SceneObject& cameraObject = rig->CreateChild("Camera");
        cameraObject.AddComponent<eng::Camera>().mainCamera = true;
        cameraObject.AddComponent<eng::AudioListener>();
        orbit = &cameraObject.AddComponent<MouseOrbitImproved>();
        orbit->sceneRoot = root;
        orbit->center = center;
    }
    // The base fixture is torn down while the registry still exists; the singleton is dropped
    // last, so the next test's constructor does not meet this test's managers.
    void TearDown() override {
        MarevoFixture::TearDown();
        jyr::managers::GlobalManager::Reset();
    }

    // The request must be stored before the root is activated, because the camera reads it as it
    // starts. The one frame lets that start happen. An empty name asks for no point of view.
    void StartCamera(const std::string& requested = "") {
        main->camera3DPoVInit = requested;
        root->SetActive(true);
        kit.Frames(1);
    }
    Transform& CameraTransform() { return Transform::Of(orbit->Object()); }
    eng::InputState& Input() { return eng::Input::State(); }

    // None of these pointers owns its object.
    jyr::managers::Main* main = nullptr;
    jyr::managers::GlobalManager* registry = nullptr;
    eng::SceneObject* root = nullptr;
    eng::SceneObject* center = nullptr;
    eng::SceneObject* rig = nullptr;
    MouseOrbitImproved* orbit = nullptr;
};

// Each case needs its own tree, since the request counts only when a camera starts. An unknown
// name behaves like an empty one: no point of view is set, the yaw stays at 20 and the rig at the
// origin.
TEST_F(OrbitCameraTest, TheCameraStartsAtTheRequestedPointOfViewWithItsOffset) {
    struct Case {
        const char* requested;
        float yaw;
        glm::vec3 rigAt;
    };
    for (const Case& c :
         {Case{"Pov_Tower", 50.0f, {-6.0f, 2.0f, 4.0f}}, Case{"Pov_Fountain", 20.0f, {10.0f, 0.0f, 0.0f}},
          Case{"Pov_Nowhere", 20.0f, {0.0f, 0.0f, 0.0f}}, Case{"", 20.0f, {0.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(c.requested);
        Build(std::string("D_9") + c.requested);
        StartCamera(c.requested);
        EXPECT_NEAR(orbit->x, c.yaw, 1e-3f);
        EXPECT_EQ(Transform::Of(*rig).GetPosition(), c.rigAt);
        // The right side is true just for the two names that exist: the tower is recognised by its
        // yaw of 50, the fountain by its x of 10.
        EXPECT_EQ(orbit->pov.Get() != nullptr, c.yaw == 50.0f || c.rigAt.x == 10.0f);
        // The request is used up by the start, even when no point matches it, so it cannot carry
        // over to the next diorama.
        EXPECT_EQ(main->camera3DPoVInit, "");
        EXPECT_FLOAT_EQ(orbit->y, 10.0f);
        EXPECT_FLOAT_EQ(orbit->distance, 10.0f);
        EXPECT_FALSE(orbit->Object().GetComponent<eng::AudioListener>()->IsEnabled());
    }
}

TEST_F(OrbitCameraTest, OneFingerTurnsAndRaisesTheCamera) {
    StartCamera();
    const float yaw = orbit->x;
    // The press gets a frame of its own, so that the next frame's move is measured from a known
    // position.
    Input().TouchDown(0, glm::vec2(500.0f, 500.0f));
    kit.Frames(1);
    Input().TouchMove(0, glm::vec2(510.0f, 495.0f));
    kit.Frames(1);
    // 10 px across is 1.6 of pan, times a speed of 10.
    EXPECT_NEAR(orbit->x, yaw + 16.0f, 1e-3f);
    // The finger goes from 500 to 495 and the height rises by 8, the same 1.6 per pixel as the
    // yaw; a lower screen y raises the camera.
    EXPECT_NEAR(orbit->y, 10.0f + 8.0f, 1e-3f);
    // The pan is zero again once the frame has used it, so it does not add to later frames.
    EXPECT_EQ(orbit->panX, 0.0f);
}

TEST_F(OrbitCameraTest, TheMouseWithItsLeftButtonHeldTurnsLikeAFinger) {
    StartCamera();
    const float yaw = orbit->x;
    Input().MoveMouse(glm::vec2(500.0f, 500.0f));
    kit.Frames(1);
    // Moving without the button turns nothing.
    Input().MoveMouse(glm::vec2(520.0f, 500.0f));
    kit.Frames(1);
    EXPECT_FLOAT_EQ(orbit->x, yaw);
    // The pointer is at 520 when the button goes down, and the turn counts from there: 10 px give
    // 16 degrees. Counting from 500 would give 48.
    Input().PressMouseButton(0);
    kit.Frames(1);
    Input().MoveMouse(glm::vec2(530.0f, 500.0f));
    kit.Frames(1);
    EXPECT_NEAR(orbit->x, yaw + 16.0f, 1e-3f);
    Input().ReleaseMouseButton(0);
    kit.Frames(1);
}

TEST_F(OrbitCameraTest, TwoFingersPinchAndThreeDoNothing) {
    StartCamera();
    struct Case {
        const char* name;
        int fingers;
        float spread;
        float distance;
    };
    // The camera starts 10 from the centre; a zoom of 0.08 per pixel of
    // spread, times a zoom speed of 5.
    for (const Case& c : {Case{"under the least change", 2, 0.05f, 10.0f}, Case{"spreading", 2, 10.0f, 6.0f},
                          Case{"pinching", 2, -10.0f, 14.0f}, Case{"three fingers", 3, 10.0f, 10.0f}}) {
        SCOPED_TRACE(c.name);
        orbit->distance = 10.0f;
        const float yaw = orbit->x;
        for (int finger = 0; finger < c.fingers; ++finger) {
            Input().TouchDown(finger, glm::vec2(400.0f + 100.0f * static_cast<float>(finger), 500.0f));
        }
        kit.Frames(1);
        Input().TouchMove(1, glm::vec2(500.0f + c.spread, 500.0f));
        kit.Frames(1);
        EXPECT_NEAR(orbit->distance, c.distance, 1e-3f);
        // A pinch must not turn the camera too, although one of its fingers travels sideways.
        EXPECT_NEAR(orbit->x, yaw, 1e-4f);
        for (int finger = 0; finger < c.fingers; ++finger) Input().TouchUp(finger);
        // The fingers must be gone before the next case presses its own, or its count of touches
        // would be wrong.
        kit.Frames(2);
    }
}

// The tutorial hears of the first drag, then of the first pinch after it;
// a finger that keeps moving while a step is shown raises nothing more.
TEST_F(OrbitCameraTest, TheDragAndPinchHooksAreRaisedOnceEachUntilTheirStepGoesOn) {
    StartCamera();
    jyr::managers::TutorialManager& tutorial = *registry->tutorialManager;
    std::vector<std::string> raised;
    std::vector<std::function<void()>> held;
    // Each handler notes its name and keeps the continuation without calling it, which holds the
    // tutorial step open. The name is captured by copy because the parameter is gone once record
    // returns; the two vectors outlive the handlers' use in this test.
    const auto record = [&](const char* name) {
        return [&, name](std::function<void()> next, std::vector<std::any>) {
            raised.push_back(name);
            held.push_back(std::move(next));
        };
    };
    // Both handlers have the same owner, and the numbers 1 and 2 keep their keys apart.
    tutorial.OnDioramaMove.Add(eng::HandlerKey::Explicit(this, 1), record("move")).Release();
    tutorial.OnDioramaZoom.Add(eng::HandlerKey::Explicit(this, 2), record("zoom")).Release();

    // A pinch before any drag is not reported.
    Input().TouchDown(0, glm::vec2(400.0f, 500.0f));
    Input().TouchDown(1, glm::vec2(500.0f, 500.0f));
    kit.Frames(1);
    Input().TouchMove(1, glm::vec2(520.0f, 500.0f));
    kit.Frames(1);
    Input().TouchUp(0);
    Input().TouchUp(1);
    kit.Frames(2);
    EXPECT_TRUE(raised.empty());

    // Four moves are seen in four separate frames, yet just one "move" may be recorded, as its
    // continuation has not run.
    Input().TouchDown(0, glm::vec2(500.0f, 500.0f));
    for (int step = 1; step <= 4; ++step) {
        kit.Frames(1);
        Input().TouchMove(0, glm::vec2(500.0f + 10.0f * static_cast<float>(step), 500.0f));
    }
    kit.Frames(1);
    EXPECT_EQ(raised, std::vector<std::string>{"move"});
    EXPECT_TRUE(orbit->tutoMoveDone);
    Input().TouchUp(0);
    kit.Frames(2);

    // The same pinch that went unreported above now counts, because the drag has been reported.
    // Its three moves still raise a single "zoom".
    Input().TouchDown(0, glm::vec2(400.0f, 500.0f));
    Input().TouchDown(1, glm::vec2(500.0f, 500.0f));
    kit.Frames(1);
    for (int step = 1; step <= 3; ++step) {
        Input().TouchMove(1, glm::vec2(500.0f + 10.0f * static_cast<float>(step), 500.0f));
        kit.Frames(1);
    }
    EXPECT_EQ(raised, (std::vector<std::string>{"move", "zoom"}));
    // Once the step goes on, the hook may be raised again (a real step's
    // continuation also unbinds it).
    held.front()();
    // Lifting the second finger leaves the first one down at 400, so its move to 430 is a
    // one-finger drag. Only the drag's continuation was run, and the drag hook is the one raised
    // again.
    Input().TouchUp(1);
    kit.Frames(2);
    Input().TouchMove(0, glm::vec2(430.0f, 500.0f));
    kit.Frames(1);
    EXPECT_EQ(raised, (std::vector<std::string>{"move", "zoom", "move"}));
}

TEST_F(OrbitCameraTest, AfterAPauseFingersDoNothingUntilReleased) {
    StartCamera();
    const float yaw = orbit->x;
    // Resuming does not clear wasPaused by itself; a release does. Without that rule the 40 px
    // drag below would turn the camera by 64 degrees.
    orbit->OnPause(true);
    orbit->OnPause(false);
    Input().TouchDown(0, glm::vec2(500.0f, 500.0f));
    kit.Frames(1);
    Input().TouchMove(0, glm::vec2(540.0f, 500.0f));
    kit.Frames(1);
    EXPECT_TRUE(orbit->wasPaused);
    EXPECT_FLOAT_EQ(orbit->x, yaw);
    Input().TouchUp(0);
    kit.Frames(1);
    EXPECT_FALSE(orbit->wasPaused);
    Input().TouchDown(0, glm::vec2(500.0f, 500.0f));
    kit.Frames(1);
    Input().TouchMove(0, glm::vec2(510.0f, 500.0f));
    kit.Frames(1);
    EXPECT_NEAR(orbit->x, yaw + 16.0f, 1e-3f);

    // A mouse release ends a pause as well.
    orbit->OnPause(true);
    // The right button is enough, and OnPause(false) is not called this time: the release alone
    // clears the flag.
    Input().PressMouseButton(1);
    kit.Frames(1);
    Input().ReleaseMouseButton(1);
    kit.Frames(1);
    EXPECT_FALSE(orbit->wasPaused);
}

TEST_F(OrbitCameraTest, TheOrbitPlacesTheCameraBehindTheCentreAlongItsYaw) {
    StartCamera();
    orbit->movementSmooth = 1000.0f;  // no smoothing: the target is reached at once
    orbit->x = 90.0f;
    orbit->distance = 10.0f;
    kit.Frames(1);
    const glm::vec3 at = CameraTransform().GetPosition();
    // At yaw 90 the camera looks along +x, so standing 10 behind a centre at the origin puts it at
    // x = -10 and z = 0. Its y is the orbit's height, still 10 from the start.
    EXPECT_NEAR(at.x, -10.0f, 1e-3f);
    EXPECT_NEAR(at.y, 10.0f, 1e-3f);
    EXPECT_NEAR(at.z, 0.0f, 1e-3f);

    // Something between the centre and the camera pulls it in by the hit's
    // distance from the centre.
    eng::SceneObject& wall = eng::CreateObject("Wall");
    // The straight line from the centre to the camera at (-10, 10, 0) has its midpoint here, so a
    // box 2 wide is sure to block it.
    Transform::Of(wall).SetPosition(glm::vec3(-5.0f, 5.0f, 0.0f));
    wall.AddComponent<eng::BoxCollider>().size = glm::vec3(2.0f);
    kit.Frames(1);
    EXPECT_LT(orbit->distance, 10.0f);
    EXPECT_GT(orbit->distance, 0.0f);
}

TEST_F(OrbitCameraTest, InLookAtModeTheCameraFacesTheCentre) {
    StartCamera();
    orbit->movementSmooth = 1000.0f;
    orbit->lookAt = true;
    // A centre away from the origin and an uneven yaw keep the camera from facing the right way by
    // chance.
    Transform::Of(*center).SetPosition(glm::vec3(3.0f, 1.0f, -2.0f));
    orbit->x = 35.0f;
    kit.Frames(2);
    const Transform& camera = CameraTransform();
    const glm::vec3 toCentre = glm::normalize(glm::vec3(3.0f, 1.0f, -2.0f) - camera.GetPosition());
    // A dot product of 0.9999 allows an error of about 0.8 degrees.
    EXPECT_GT(glm::dot(camera.Forward(), toCentre), 0.9999f);
}

TEST_F(OrbitCameraTest, AScriptedMoveTakesTheCameraThereInAboutASecond) {
    StartCamera();
    eng::SceneObject& target = eng::CreateObject("Dummy_Camera");
    Transform::Of(target).SetPosition(glm::vec3(30.0f, 12.0f, -8.0f));
    Transform::Of(target).SetEulerAngles(glm::vec3(20.0f, 180.0f, 0.0f));
    const glm::vec3 start = CameraTransform().GetPosition();
    // Giving a target switches freecam off, which keeps the orbit from pulling the camera back;
    // passing null at the end switches it on again.
    orbit->SetCameraPosition(&target);
    EXPECT_FALSE(orbit->freecam);
    kit.RunFor(0.1);
    const float early = glm::distance(CameraTransform().GetPosition(), glm::vec3(30.0f, 12.0f, -8.0f));
    // After 0.1 s the camera must be under way but not there, which rules out both a jump and a
    // standstill.
    EXPECT_GT(early, 1.0f);
    EXPECT_LT(early, glm::distance(start, glm::vec3(30.0f, 12.0f, -8.0f)));
    kit.RunFor(0.8);
    EXPECT_LT(glm::distance(CameraTransform().GetPosition(), glm::vec3(30.0f, 12.0f, -8.0f)), 0.05f);
    // The orbit leaves it there until it is given the camera back.
    kit.RunFor(1.0);
    EXPECT_LT(glm::distance(CameraTransform().GetPosition(), glm::vec3(30.0f, 12.0f, -8.0f)), 0.05f);
    orbit->SetCameraPosition(nullptr);
    EXPECT_TRUE(orbit->freecam);
}

TEST_F(OrbitCameraTest, WithoutPlayerControlItTurnsSlowlyAtHalfHeightAndDistance) {
    StartCamera();
    orbit->controlCam = false;
    const float yaw = orbit->x;
    kit.Frames(10);
    // The turn is counted per frame, not per second: ten frames each add 0.01 times xSpeed.
    EXPECT_NEAR(orbit->x, yaw + 10 * 0.01f * orbit->xSpeed, 1e-3f);
    // Height and distance are overwritten, not just limited: both were 10 after the start.
    EXPECT_FLOAT_EQ(orbit->y, 40.0f);
    EXPECT_FLOAT_EQ(orbit->distance, 7.5f);
}

TEST_F(OrbitCameraTest, APointOfViewsSettingsCentreTheOrbitAndHideItsMarker) {
    StartCamera();
    eng::SceneObject& point = *root->FindChild("PointOfView/Pov_Tower");
    // The raycaster sits on the marker and the image on its child, so hiding the marker has to
    // reach below the object itself.
    eng::SceneObject& marker = point.CreateChild("Marker");
    marker.AddComponent<eng::GraphicRaycaster>();
    eng::Image& image = marker.CreateChild("Look").AddComponent<eng::Image>();
    image.color = eng::Color{0.2f, 0.4f, 0.6f, 1.0f};
    CameraSettings& settings = *point.GetComponent<CameraSettings>();
    settings.horizontalSpeed = 3.0f;
    settings.VerticalPanMaxHeight = 40.0f;
    // This makes the tilt band empty, the case that would divide by zero, and the frames at the
    // end run the orbit with it.
    settings.yAngleRange = 0.0f;
    settings.SetSettings();
    // The orbit centre has moved onto the tower's point, though the camera was started without a
    // request.
    EXPECT_EQ(Transform::Of(*center).GetPosition(), glm::vec3(-6.0f, 2.0f, 4.0f));
    EXPECT_FLOAT_EQ(orbit->xSpeed, 3.0f);
    EXPECT_FLOAT_EQ(orbit->yMaxLimit, 40.0f);
    EXPECT_FLOAT_EQ(orbit->distanceMax, 15.0f);
    // Its own marker can be neither seen nor tapped; the colour stays.
    EXPECT_EQ(image.color.a, 0.0f);
    EXPECT_FLOAT_EQ(image.color.b, 0.6f);
    EXPECT_FALSE(marker.GetComponent<eng::GraphicRaycaster>()->IsEnabled());
    // An empty tilt band leaves the camera's rotation a number.
    kit.Frames(3);
    const glm::quat rotation = CameraTransform().GetRotation();
    // A NaN tilt would spread into the quaternion, whose parts come from sines and cosines of the
    // half angles.
    EXPECT_FALSE(std::isnan(rotation.x) || std::isnan(rotation.w));
}

}  // namespace
