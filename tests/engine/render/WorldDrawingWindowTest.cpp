// The 3D world in the game's window: a generated building set seen through a
// camera, under the UI, with fog, the build-up effect and a render target
// read back, checked on the frame's pixels.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Png.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/RenderSettings.h"
#include "engine/world3d/RenderTexture.h"
#include "engine/world3d/Transform.h"
#include "tests/desktop/GameWindow.h"
#include "tests/engine/render/WorldWindowFixture.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/kit/TempDir.h"

namespace {

using desktop_test::GameWindow;
using desktop_test::Near;

using worldwindow::HEIGHT;
using worldwindow::WIDTH;
const eng::Color NIGHT{0.063f, 0.078f, 0.110f, 1.0f};
const eng::Color LAGOON{0.122f, 0.541f, 0.541f, 1.0f};

// A tall apartment set and a house set on a grass tile, a camera in front of
// them looking slightly down, a house far behind the camera, and a UI square
// in the middle of the screen.
std::string Scene() {
    return R"(<?xml version="1.0"?>
<scene>
  <object name="Camera">
    <component type="Transform"><field name="localPosition">0 30 -70</field><field name="localRotation">20 0 0</field></component>
    <component type="Camera"><field name="fieldOfView">50</field><field name="clearFlags">2</field>
      <field name="backgroundColor">0.063 0.078 0.110 1</field><field name="mainCamera">true</field></component>
  </object>
  <object name="Ground">
    <component type="Transform"><field name="localScale">4 1 4</field></component>
    <component type="MeshFilter"><field name="mesh">Meshes/Ground/Ground_Grass</field></component>
    <component type="MeshRenderer" />
  </object>
  <object name="Apartment">
    <component type="Transform"><field name="localPosition">0 0 0</field></component>
    <component type="MeshFilter"><field name="mesh">CityGeneration/CombinedPrefabs/Set_ApartmentC1</field></component>
    <component type="MeshRenderer" />
  </object>
  <object name="House">
    <component type="Transform"><field name="localPosition">-20 0 -10</field></component>
    <component type="MeshFilter"><field name="mesh">CityGeneration/CombinedPrefabs/Set_HouseA1</field></component>
    <component type="MeshRenderer" />
  </object>
  <object name="BehindTheCamera">
    <component type="Transform"><field name="localPosition">0 0 -300</field></component>
    <component type="MeshFilter"><field name="mesh">CityGeneration/CombinedPrefabs/Set_HouseB1</field></component>
    <component type="MeshRenderer" />
  </object>
  <object name="Board">
    <component type="Transform"><field name="localPosition">25 8 -20</field></component>
    <component type="MeshFilter" />
    <component type="MeshRenderer" />
  </object>
  <object name="Canvas">
    <component type="Canvas"/>
    <object name="Square">
      <component type="RectTransform"><field name="anchorMin">0 0</field><field name="anchorMax">0 0</field>
        <field name="pivot">0.5 0.5</field><field name="anchoredPosition">960 540</field><field name="sizeDelta">60 60</field></component>
      <component type="Image"><field name="color">0.122 0.541 0.541 1</field></component>
    </object>
  </object>
</scene>
)";
}

class WorldDrawingWindowTest : public worldwindow::WorldWindowTest {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        Open("City", Scene(), {"CityGeneration", "Meshes"});
    }


};

TEST_F(WorldDrawingWindowTest, TheBuildingSetIsDrawnThroughTheCameraUnderTheUi) {
    const eng::PixelImage frame = Frame("world_under_ui");
    ASSERT_EQ(frame.width, WIDTH);
    // The apartment's front wall, the house and the grass show; the sky is the camera's background.
    for (const glm::vec3 world : {glm::vec3(-1.6f, 18.5f, -5.2f), glm::vec3(-20, 2, -14), glm::vec3(30, 0, -30)}) {
        const glm::ivec2 point = OnScreen(world);
        ASSERT_TRUE(point.x > 0 && point.x < WIDTH && point.y > 0 && point.y < HEIGHT);
        EXPECT_FALSE(Near(At(frame, point), NIGHT, 6)) << "nothing drawn at " << point.x << "," << point.y;
    }
    EXPECT_TRUE(Near(At(frame, {40, HEIGHT - 40}), NIGHT, 1)) << "the sky";
    // The UI square is drawn over the building, which shows around it.
    EXPECT_TRUE(Near(At(frame, {960, 540}), LAGOON, 2));
    EXPECT_FALSE(Near(At(frame, {960, 600}), LAGOON, 12));
    EXPECT_FALSE(Near(At(frame, {960, 600}), NIGHT, 6));

    EXPECT_TRUE(Root("Apartment").GetComponent<eng::MeshRenderer>()->IsVisible());
    EXPECT_FALSE(Root("BehindTheCamera").GetComponent<eng::MeshRenderer>()->IsVisible());
}

// Linear fog from 0 to 100 units: a face about 66 units away keeps a third
// of its colour and takes two thirds of the fog's.
TEST_F(WorldDrawingWindowTest, FogMixesFacesTowardsItsColourByTheirDistance) {
    const glm::vec3 point{-1.6f, 18.5f, -5.2f};
    const glm::ivec2 wall = OnScreen(point);
    const eng::Color clear = At(Frame("fog_off"), wall);
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogMode = eng::FogMode::Linear;
    eng::RenderSettings::fogColor = {1, 0, 1, 1};
    eng::RenderSettings::fogStartDistance = 0;
    eng::RenderSettings::fogEndDistance = 100;
    const eng::Color fogged = At(Frame("fog_on"), wall);
    EXPECT_FALSE(Near(clear, fogged, 40));
    const float kept = (100.0f - glm::distance(camera->GetTransform().GetPosition(), point)) / 100.0f;
    ASSERT_GT(kept, 0.2f);
    ASSERT_LT(kept, 0.5f);
    EXPECT_NEAR(fogged.r, kept * clear.r + (1 - kept) * 1.0f, 0.03f);
    EXPECT_NEAR(fogged.g, kept * clear.g, 0.03f);
    EXPECT_NEAR(fogged.b, kept * clear.b + (1 - kept) * 1.0f, 0.03f);
}

TEST_F(WorldDrawingWindowTest, ARenderTargetsReadBackEqualsTheScreensPixels) {
    // A second camera at the same place draws into a target of the screen's size.
    eng::SceneObject& copy = eng::Instantiate(Root("Camera"));
    auto* target = copy.GetComponent<eng::Camera>();
    target->mainCamera = false;
    target->targetTexture = std::make_shared<eng::RenderTexture>(WIDTH, HEIGHT, "Capture");
    const eng::PixelImage frame = Frame("render_target_screen");
    target->Render();
    const eng::PixelImage& read = target->targetTexture->pixels;
    ASSERT_EQ(read.width, WIDTH);
    ASSERT_EQ(read.height, HEIGHT);
    EXPECT_TRUE(eng::Png::WriteFile(std::filesystem::path(::testing::TempDir()) / "render_target.png", read).Ok());
    // Everywhere but under the UI square the two pictures are the same.
    int differing = 0;
    for (int y = 0; y < HEIGHT; y += 3) {
        for (int x = 0; x < WIDTH; x += 3) {
            if (std::abs(x - 960) < 40 && std::abs(y - 540) < 40) continue;
            if (!Near(At(frame, {x, y}), At(read, {x, y}), 1)) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_FALSE(Near(At(read, {960, 540}), LAGOON, 12)) << "the target has no UI";
}

// A building's build-up: "_Transition" 0.6 hides it, 0.425 shows its lower
// half, 0.25 all of it; the other building sets keep their material.
TEST_F(WorldDrawingWindowTest, TheTransitionParameterBuildsTheBuildingUpFromTheGround) {
    auto* renderer = Root("Apartment").GetComponent<eng::MeshRenderer>();
    const float top = renderer->LocalBounds().GetMax().y;
    const glm::ivec2 low = OnScreen({-1.6f, top * 0.05f, -5.2f}), high = OnScreen({-1.6f, top * 0.85f, -5.2f});
    const glm::ivec2 house = OnScreen({-20, 2, -14});
    // What lies at those points without the apartment, and with all of it.
    renderer->SetEnabled(false);
    const eng::PixelImage without = Frame("transition_without");
    renderer->SetEnabled(true);
    const eng::PixelImage whole = Frame("transition_whole");
    ASSERT_FALSE(Near(At(without, low), At(whole, low), 6));
    ASSERT_FALSE(Near(At(without, high), At(whole, high), 6));

    const std::shared_ptr<eng::Material> material = renderer->GetMaterial();
    struct Case {
        float transition;
        bool lowShown, highShown;
    };
    for (const Case& c : {Case{0.6f, false, false}, Case{0.425f, true, false}, Case{0.25f, true, true}}) {
        material->SetFloat(eng::Material::TRANSITION, c.transition);
        const eng::PixelImage frame = Frame("transition_" + std::to_string(c.transition));
        EXPECT_TRUE(Near(At(frame, low), At(c.lowShown ? whole : without, low), 2)) << c.transition;
        EXPECT_TRUE(Near(At(frame, high), At(c.highShown ? whole : without, high), 2)) << c.transition;
        EXPECT_TRUE(Near(At(frame, house), At(whole, house), 1)) << "the house keeps its own material";
    }
}

// An unlit board showing a 2 x 2 texture: its rows from the top are the
// board's from the top, its columns left to right, its colours exact.
TEST_F(WorldDrawingWindowTest, AnUnlitMaterialShowsItsMainTextureTheRightWayUp) {
    auto quad = std::make_shared<eng::Mesh>("Board");
    ASSERT_TRUE(quad->SetVertices({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}));
    quad->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    ASSERT_TRUE(quad->SetTriangles({0, 1, 2, 0, 2, 3}));
    eng::PixelImage pixels;
    pixels.width = 2;
    pixels.height = 2;
    pixels.rgba = {255, 0,   0, 255, 0,   0,   255, 255,  // top: red, blue
                   0,   255, 0, 255, 255, 255, 255, 255};  // bottom: green, white
    auto material = std::make_shared<eng::Material>("Board");
    material->shader = eng::Material::UNLIT_SHADER;
    material->SetMainTexture(std::make_shared<eng::Texture2D>(pixels, "Checker"));
    eng::SceneObject& board = Root("Board");
    board.GetComponent<eng::MeshFilter>()->sharedMesh = quad;
    board.GetComponent<eng::MeshRenderer>()->SetSharedMaterial(material);
    eng::RenderSettings::fog = true;  // the unlit shader is not fogged either
    const eng::PixelImage frame = Frame("unlit_texture");
    const struct {
        glm::vec3 world;
        eng::Color color;
    } cases[] = {{{27.5f, 15.5f, -20}, {1, 0, 0, 1}},
                 {{32.5f, 15.5f, -20}, {0, 0, 1, 1}},
                 {{27.5f, 10.5f, -20}, {0, 1, 0, 1}},
                 {{32.5f, 10.5f, -20}, {1, 1, 1, 1}}};
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(At(frame, OnScreen(c.world)), c.color, 12))
            << c.world.x << "," << c.world.y << " shows " << At(frame, OnScreen(c.world)).r << " "
            << At(frame, OnScreen(c.world)).g << " " << At(frame, OnScreen(c.world)).b;
    }
}

}  // namespace
