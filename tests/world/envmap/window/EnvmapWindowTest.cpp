// The capture tool drawing for real: a capture point's render camera draws
// the scene from above into its target in the game's window, and the PNG
// file it writes holds exactly the target's picture.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/mesh/Material.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/platform/Png.h"
#include "engine/world3d/RenderTexture.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/engine/render/WorldWindowFixture.h"
#include "tests/world/envmap/EnvmapScene.h"
#include "world/Envmap_Manager.h"
#include "world/Envmap_Renderer.h"

namespace {

using desktop_test::Near;
const eng::Color NIGHT{0.063f, 0.078f, 0.110f, 1.0f};

class EnvmapWindowTest : public worldwindow::WorldWindowTest {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        std::filesystem::create_directories(assets / "Envmap");
        std::ofstream(assets / (std::string(envmaptest::SPHERE_TEMPLATE) + ".template"))
            << envmaptest::SphereTemplateText();
        Open(envmaptest::SCENE, envmaptest::SceneText(), {"Meshes"});
        manager = Root("Envmap").GetComponent<jyr::world::Envmap::Envmap_Manager>();
        ASSERT_NE(manager, nullptr);
    }

    jyr::world::Envmap::Envmap_Manager* manager = nullptr;
};

TEST_F(EnvmapWindowTest, ACaptureDrawsTheGroundFromAboveAndWritesExactlyTheTargetsPicture) {
    // The author's road: the display sphere out of the way, the entry sized, then captured.
    manager->ShowENV(-1);
    manager->Resize(0);
    ASSERT_TRUE(manager->GenerateOne(0));
    EXPECT_EQ(eng::RenderTexture::GetActive(), nullptr);

    auto* plaza = manager->envmapRenderers[0].envmapRenderer.Get();
    const eng::PixelImage& target = plaza->renderCamera->targetTexture->pixels;
    ASSERT_EQ(target.width, envmaptest::TARGET_SIDE);
    ASSERT_EQ(target.height, envmaptest::TARGET_SIDE);
    const auto decoded = eng::Png::ReadFile(assets / "3D_Assets" / "Environments" / "Envmap" / "ENVMAP_Plaza.png");
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    EXPECT_EQ(*decoded, target);
    EXPECT_TRUE(eng::Png::WriteFile(std::filesystem::path(::testing::TempDir()) / "envmap_capture.png", *decoded).Ok());

    // The 100-unit grass tile fills the middle fifth of the 500-unit view; the rest is the camera's background.
    const int middle = envmaptest::TARGET_SIDE / 2;
    EXPECT_FALSE(Near(desktop_test::PixelAt(*decoded, middle, middle), NIGHT, 6)) << "the grass from above";
    EXPECT_FALSE(Near(desktop_test::PixelAt(*decoded, middle + 10, middle - 10), NIGHT, 6));
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{125, 3}, std::pair{4, 120}, std::pair{middle, 30}})
        EXPECT_TRUE(Near(desktop_test::PixelAt(*decoded, x, y), NIGHT, 1)) << x << "," << y;

    // The display sphere shows the picture.
    auto* sphere = plaza->envmapTargetSphere->GetComponent<eng::MeshRenderer>();
    ASSERT_NE(sphere->GetSharedMaterial()->GetMainTexture(), nullptr);
    EXPECT_EQ(sphere->GetSharedMaterial()->GetMainTexture()->Pixels(), target);
}

}  // namespace
