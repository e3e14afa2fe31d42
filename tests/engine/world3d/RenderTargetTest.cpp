/*
 * Checks how scene files give a camera a texture to render into and a reflection probe its size,
 * that a copied camera shares the texture, and that the active target is one global value. The
 * file tests write a small scene and load it through a common helper; the last test sets the
 * global directly.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneOperations.h"
#include "engine/scene/SceneSystem.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/ReflectionProbe.h"
#include "engine/world3d/RenderTexture.h"
#include "tests/kit/UiDriver.h"

namespace {

class RenderTargetTest : public kit::UiFixture {
protected:
    // Wraps the body in a scene element, writes it as an asset and drives the engine until the
    // load is done. A failed load is returned too, so callers check Succeeded(). EXPECT is needed
    // here: ASSERT returns without a value, which a function with a result does not allow.
    std::shared_ptr<eng::SceneLoadOperation> Load(const std::string& name, const std::string& body) {
        kit.WriteAsset("scenes/" + name + ".scene", "<?xml version=\"1.0\"?>\n<scene>\n" + body + "</scene>\n");
        auto load = kit.Engine().Scenes().LoadSceneAsync(name);
        EXPECT_TRUE(kit.UpdateUntil(10, [&] { return load->IsDone(); }));
        return load;
    }
};

TEST_F(RenderTargetTest, AFileGivesACameraItsTargetAndAProbeItsBoxAndCopiesShareTheTarget) {
    auto load = Load("Capture", R"(  <object name="Point">
    <object name="RenderCamera">
      <component type="Camera"><field name="orthographic">true</field><field name="targetTexture">256 128</field></component>
    </object>
    <object name="Probe"><component type="ReflectionProbe"><field name="size">500 400 300</field></component></object>
    <object name="Plain"><component type="Camera"/><component type="ReflectionProbe"/></object>
  </object>
)");
    ASSERT_TRUE(load->Succeeded());
    eng::SceneObject& point = *kit.Engine().Scenes().GetSceneByName("Capture")->GetRootObjects().front();
    auto* camera = point.FindChild<eng::Camera>("RenderCamera");
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->targetTexture, nullptr);
    EXPECT_EQ(camera->targetTexture->Width(), 256);
    EXPECT_EQ(camera->targetTexture->Height(), 128);
    EXPECT_EQ(camera->PixelSize(), glm::vec2(256, 128));
    EXPECT_EQ(point.FindChild<eng::ReflectionProbe>("Probe")->size, glm::vec3(500, 400, 300));
    // Without the fields, a camera's target stays null and a probe gets a box of 10 on each side.
    EXPECT_EQ(point.FindChild<eng::Camera>("Plain")->targetTexture, nullptr);
    EXPECT_EQ(point.FindChild<eng::ReflectionProbe>("Plain")->size, glm::vec3(10, 10, 10));

    eng::SceneObject& copy = eng::Instantiate(point);
    // The pointers are compared, not the sizes: both cameras hold the same texture object.
    EXPECT_EQ(copy.FindChild<eng::Camera>("RenderCamera")->targetTexture, camera->targetTexture);
    EXPECT_EQ(copy.FindChild<eng::ReflectionProbe>("Probe")->size, glm::vec3(500, 400, 300));
}

TEST_F(RenderTargetTest, ATargetSizeThatIsNoSizeFailsTheLoadNamingIt) {
    // A size is two positive numbers; these are one number, a zero, a negative, words and three
    // numbers.
    for (const char* size : {"256", "0 128", "-4 4", "big small", "1 2 3"}) {
        // Each pass expects the same message, so one left over from the pass before would satisfy
        // the check.
        kit.Console().Clear();
        auto load = Load(
            "Broken", std::string("  <object name=\"Cam\"><component type=\"Camera\"><field name=\"targetTexture\">") +
                          size + "</field></component></object>\n");
        EXPECT_FALSE(load->Succeeded()) << size;
        EXPECT_TRUE(kit.Console().Contains("is not a target size (width height, in pixels)")) << size;
    }
}

TEST_F(RenderTargetTest, TheActiveTargetIsKeptUntilReplacedAndForgottenOnReset) {
    EXPECT_EQ(eng::RenderTexture::GetActive(), nullptr);
    auto first = std::make_shared<eng::RenderTexture>(4, 4, "First");
    eng::RenderTexture::SetActive(first);
    EXPECT_EQ(eng::RenderTexture::GetActive(), first);
    eng::RenderTexture::SetActive(nullptr);
    EXPECT_EQ(eng::RenderTexture::GetActive(), nullptr);
    // Set once more, so that the reset has something to forget.
    eng::RenderTexture::SetActive(first);
    eng::ResetModules();
    EXPECT_EQ(eng::RenderTexture::GetActive(), nullptr);
}

}  // namespace
