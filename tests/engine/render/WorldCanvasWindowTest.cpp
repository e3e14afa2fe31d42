// A canvas placed in the world, in the game's window: a card (an image and a
// label) standing in front of a generated building, drawn by the main camera
// where it projects, hidden by a building moved in front of it, faded by its
// canvas group, never drawn over the screen, and tapped through its receiver.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/mesh/MeshRenderer.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Png.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/GraphicRaycaster.h"
#include "engine/scene/Instantiate.h"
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
const eng::Color CORAL{0.902f, 0.353f, 0.302f, 1.0f};
const eng::Color WHITE{1, 1, 1, 1};
const eng::Color GREEN{0.2f, 0.8f, 0.3f, 1.0f};
const eng::Color BLUE{0.1f, 0.2f, 0.9f, 1.0f};

// The camera looks along +z at the card 25 units ahead; the apartment set
// stands behind the card, the house set far to the side until a test moves
// it. The card is 200 x 100 canvas units at 0.05 world units each, so its
// face covers x -5..5, y 1.5..6.5 on the plane z = -20; the label covers its
// upper part (y 4.25..6.25).
std::string Scene() {
    return R"(<?xml version="1.0"?>
<scene>
  <object name="EventSystem">
    <component type="EventSystem"/>
  </object>
  <object name="Camera">
    <component type="Transform"><field name="localPosition">0 4 -45</field></component>
    <component type="Camera"><field name="fieldOfView">50</field><field name="clearFlags">2</field>
      <field name="backgroundColor">0.063 0.078 0.110 1</field><field name="mainCamera">true</field></component>
  </object>
  <object name="Apartment">
    <component type="Transform"><field name="localPosition">0 0 0</field></component>
    <component type="MeshFilter"><field name="mesh">CityGeneration/CombinedPrefabs/Set_ApartmentC1</field></component>
    <component type="MeshRenderer" />
  </object>
  <object name="House">
    <component type="Transform"><field name="localPosition">200 0 0</field></component>
    <component type="MeshFilter"><field name="mesh">CityGeneration/CombinedPrefabs/Set_HouseA1</field></component>
    <component type="MeshRenderer" />
  </object>
  <object name="Card">
    <component type="Transform"><field name="localPosition">0 4 -20</field><field name="localScale">0.05 0.05 0.05</field></component>
    <component type="RectTransform"><field name="sizeDelta">200 100</field></component>
    <component type="Canvas"><field name="renderMode">2</field></component>
    <component type="CanvasGroup" />
    <component type="GraphicRaycaster" />
    <object name="Face">
      <component type="RectTransform"><field name="sizeDelta">200 100</field></component>
      <component type="Image"><field name="color">0.902 0.353 0.302 1</field></component>
    </object>
    <object name="Label">
      <component type="RectTransform"><field name="anchoredPosition">0 25</field><field name="sizeDelta">180 40</field></component>
      <component type="Text"><field name="font">ARIALUNI</field><field name="fontSize">36</field><field name="alignment">4</field>
        <field name="color">1 1 1 1</field><field name="raycastTarget">false</field><field name="text">LISBON</field></component>
    </object>
  </object>
</scene>
)";
}

class Clicks : public eng::Component, public eng::IPointerClickHandler {
public:
    explicit Clicks(int& count) : count(&count) {}
    void OnPointerClick(eng::PointerEventData&) override { ++*count; }

private:
    int* count;
};

class WorldCanvasWindowTest : public worldwindow::WorldWindowTest {
protected:
    void SetUp() override {
        REQUIRE_VIRTUAL_DISPLAY();
        Open("Card", Scene(), {"CityGeneration", "Fonts"});
    }

    eng::SceneObject& Child(const char* parent, const char* name) {
        for (eng::SceneObject* child : Root(parent).GetChildren())
            if (child->Name() == name) return *child;
        throw std::runtime_error(std::string("no child ") + name);
    }
    // How many pixels of the frame show the card's face colour.
    static int CoralPixels(const eng::PixelImage& frame) {
        int count = 0;
        for (int y = 0; y < HEIGHT; y += 2)
            for (int x = 0; x < WIDTH; x += 2)
                if (Near(At(frame, {x, y}), CORAL, 4)) ++count;
        return count;
    }

    // A plain board of 200 x 100 canvas units, 10 x 5 world units, facing the camera.
    static eng::SceneObject& Board(const char* name, glm::vec3 at, eng::Color color) {
        eng::SceneObject& board = eng::CreateObject(name);
        eng::Transform& place = eng::Transform::Of(board);
        place.localPosition = at;
        place.localScale = {0.05f, 0.05f, 0.05f};
        eng::RectTransform::Of(board).sizeDelta = {200, 100};
        board.AddComponent<eng::Canvas>().renderMode = eng::RenderMode::WorldSpace;
        eng::SceneObject& face = board.CreateChild("Face");
        eng::RectTransform::Of(face).sizeDelta = {200, 100};
        face.AddComponent<eng::Image>().color = color;
        return board;
    }
    static eng::Color Mix(eng::Color over, float alpha, eng::Color under) {
        return {over.r * alpha + under.r * (1 - alpha), over.g * alpha + under.g * (1 - alpha),
                over.b * alpha + under.b * (1 - alpha), 1};
    }
};

TEST_F(WorldCanvasWindowTest, TheCardIsDrawnWhereTheCameraProjectsIt) {
    const eng::PixelImage frame = Frame("world_canvas");
    ASSERT_EQ(frame.width, WIDTH);
    // Inside the face, near each corner and below the label, the card's colour.
    for (const glm::vec3 inside : {glm::vec3(-4.6f, 1.9f, -20), glm::vec3(4.6f, 1.9f, -20),
                                   glm::vec3(-4.6f, 6.1f, -20), glm::vec3(4.6f, 6.1f, -20), glm::vec3(0, 3, -20)}) {
        EXPECT_TRUE(Near(At(frame, OnScreen(inside)), CORAL, 3)) << inside.x << "," << inside.y;
    }
    // Just outside its edges, whatever is behind it.
    for (const glm::vec3 outside : {glm::vec3(-5.4f, 4, -20), glm::vec3(5.4f, 4, -20), glm::vec3(0, 1.1f, -20),
                                    glm::vec3(0, 6.9f, -20)}) {
        EXPECT_FALSE(Near(At(frame, OnScreen(outside)), CORAL, 40)) << outside.x << "," << outside.y;
    }
    // The label's white glyphs show on the card's upper part.
    const glm::ivec2 low = OnScreen({-4.5f, 4.25f, -20}), high = OnScreen({4.5f, 6.25f, -20});
    int white = 0;
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x)
            if (Near(At(frame, {x, y}), WHITE, 30)) ++white;
    EXPECT_GT(white, 200) << "no label";
    // Nothing of it over the screen where its UI positions lie (around the screen's origin).
    EXPECT_TRUE(Near(At(frame, {20, 20}), NIGHT, 2));
}

TEST_F(WorldCanvasWindowTest, TheCardIsNotDrawnOverTheScreenWhenTheCameraLooksAway) {
    camera->GetTransform().localRotation = glm::quat(glm::vec3(0, glm::radians(180.0f), 0));
    EXPECT_EQ(CoralPixels(Frame("world_canvas_away")), 0);
}

TEST_F(WorldCanvasWindowTest, ABuildingInFrontOfTheCardHidesIt) {
    const glm::vec3 centre{0, 3, -20};
    auto* house = Root("House").GetComponent<eng::MeshRenderer>();
    const eng::Bounds bounds = house->LocalBounds();
    // The house's middle on the line from the camera to the card's lower half, 7 units before it.
    const glm::vec3 onTheLine{0, 3, -27};
    eng::Transform::Of(Root("House")).localPosition = onTheLine - glm::vec3(bounds.center.x, 0, bounds.center.z);
    ASSERT_LE(bounds.GetMin().y, 3.0f);
    ASSERT_GE(bounds.GetMax().y, 3.0f);
    const glm::ivec2 point = OnScreen(centre);
    const eng::PixelImage hidden = Frame("world_canvas_hidden");
    EXPECT_FALSE(Near(At(hidden, point), CORAL, 30));
    Root("Card").SetActive(false);
    const eng::PixelImage without = Frame("world_canvas_hidden_without");
    EXPECT_TRUE(Near(At(hidden, point), At(without, point), 1)) << "the house alone shows there";
    // Below the house's walls the card's lower edge still shows.
    EXPECT_TRUE(Near(At(hidden, OnScreen({0, 1.7f, -20})), CORAL, 3));
}

TEST_F(WorldCanvasWindowTest, TheCanvasGroupsAlphaFadesTheCardOverTheBuilding) {
    const glm::ivec2 point = OnScreen({0.5f, 2.5f, -20});
    auto* group = Root("Card").GetComponent<eng::CanvasGroup>();
    group->alpha = 0.0f;
    const eng::Color behind = At(Frame("world_canvas_alpha_0"), point);
    ASSERT_FALSE(Near(behind, CORAL, 40));
    ASSERT_FALSE(Near(behind, NIGHT, 6)) << "the apartment is behind the card there";
    group->alpha = 0.5f;
    const eng::Color faded = At(Frame("world_canvas_alpha_half"), point);
    EXPECT_NEAR(faded.r, 0.5f * CORAL.r + 0.5f * behind.r, 0.02f);
    EXPECT_NEAR(faded.g, 0.5f * CORAL.g + 0.5f * behind.g, 0.02f);
    EXPECT_NEAR(faded.b, 0.5f * CORAL.b + 0.5f * behind.b, 0.02f);
    group->alpha = 1.0f;
    EXPECT_TRUE(Near(At(Frame("world_canvas_alpha_1"), point), CORAL, 3));
}

// A half-transparent board nearer the camera blends over the card whatever
// order the canvases are drawn in on the screen: the far one goes first.
TEST_F(WorldCanvasWindowTest, SeeThroughCanvasesAreDrawnFromTheFarthestToTheNearest) {
    const glm::ivec2 point = OnScreen({0, 2.5f, -20});
    eng::SceneObject& board = Board("Near", {0, 2.5f, -30}, GREEN);
    board.AddComponent<eng::CanvasGroup>().alpha = 0.5f;
    board.GetComponent<eng::Canvas>()->sortingOrder = -1;  // first in the screen's order
    const eng::Color seen = At(Frame("world_canvas_two"), point);
    const eng::Color expected = Mix(GREEN, 0.5f, CORAL);
    EXPECT_TRUE(Near(seen, expected, 3)) << seen.r << " " << seen.g << " " << seen.b;
}

// A scroll rect in a world canvas shows its content only inside its own
// rectangle, as over the screen: a content much larger than the card shows
// in the window and nowhere else on the card.
TEST_F(WorldCanvasWindowTest, AScrollRectClipsItsContentInTheWorld) {
    eng::SceneObject& view = Root("Card").CreateChild("Window");
    auto& rect = eng::RectTransform::Of(view);
    rect.anchoredPosition = {0, -25};
    rect.sizeDelta = {100, 40};  // world x -2.5..2.5, y 1.75..3.75
    view.AddComponent<eng::ScrollRect>();
    eng::SceneObject& content = view.CreateChild("Content");
    eng::RectTransform::Of(content).sizeDelta = {600, 600};
    content.AddComponent<eng::Image>().color = BLUE;
    const eng::PixelImage frame = Frame("world_canvas_clip");
    EXPECT_TRUE(Near(At(frame, OnScreen({0, 2.75f, -20})), BLUE, 3));
    EXPECT_TRUE(Near(At(frame, OnScreen({2.2f, 2.0f, -20})), BLUE, 3));
    for (const glm::vec3 outside : {glm::vec3(-4, 2.75f, -20), glm::vec3(0, 1.6f, -20), glm::vec3(2.9f, 2.75f, -20)})
        EXPECT_TRUE(Near(At(frame, OnScreen(outside)), CORAL, 3)) << outside.x << "," << outside.y;
    EXPECT_FALSE(Near(At(frame, OnScreen({8, 2.75f, -20})), BLUE, 40)) << "nothing beside the card";
}

// A canvas whose camera draws into a target is drawn there, by that camera
// only, and not by the main camera.
TEST_F(WorldCanvasWindowTest, ACanvasIsDrawnByItsOwnWorldCamera) {
    eng::SceneObject& copy = eng::Instantiate(Root("Camera"));
    auto* own = copy.GetComponent<eng::Camera>();
    own->mainCamera = false;
    own->targetTexture = std::make_shared<eng::RenderTexture>(WIDTH, HEIGHT, "Card camera");
    Root("Card").GetComponent<eng::Canvas>()->worldCamera = &copy;
    const eng::PixelImage frame = Frame("world_canvas_own_camera_screen");
    EXPECT_EQ(CoralPixels(frame), 0);
    const eng::PixelImage& target = own->targetTexture->pixels;
    ASSERT_EQ(target.width, WIDTH);
    EXPECT_TRUE(eng::Png::WriteFile(std::filesystem::path(::testing::TempDir()) / "world_canvas_own_camera.png", target).Ok());
    EXPECT_TRUE(Near(At(target, OnScreen({0, 2.5f, -20})), CORAL, 3));
}

TEST_F(WorldCanvasWindowTest, ATapOnTheCardReachesTheImagesHandler) {
    int clicks = 0;
    Child("Card", "Face").AddComponent<Clicks>(clicks);
    const glm::vec2 onTheFace = glm::vec2(OnScreen({2, 2.5f, -20}));
    window->Click(window->ToWindow(onTheFace));
    window->Frames(2);
    EXPECT_EQ(clicks, 1);
    // Beside the card the tap reaches nothing of it.
    window->Click(window->ToWindow(glm::vec2(OnScreen({8, 2.5f, -20}))));
    window->Frames(2);
    EXPECT_EQ(clicks, 1);
    // Without its receiver the card takes no tap.
    Root("Card").GetComponent<eng::GraphicRaycaster>()->SetEnabled(false);
    window->Click(window->ToWindow(onTheFace));
    window->Frames(2);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
