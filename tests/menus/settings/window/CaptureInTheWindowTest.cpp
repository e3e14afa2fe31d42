// The transparent capture of the game's window: the renderer draws the frame
// again over black and white, and the picture is read from its framebuffer.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/object/SceneObject.h"
#include "engine/scene/SceneSystem.h"
#include "menus/ScreenCapture.h"
#include "tests/desktop/GameWindow.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/kit/TempDir.h"

namespace {

using desktop_test::GameWindow;

// With both anchors and the pivot at 0 0, the position is the rectangle's lower-left corner
// measured from the canvas's lower-left corner. Rect(100, 100, 200, 200) therefore covers 100 to
// 300 on both axes, and the test samples its middle at (200, 200).
std::string Rect(int x, int y, int w, int h) {
    return "<component type=\"RectTransform\"><field name=\"anchorMin\">0 0</field><field name=\"anchorMax\">0 "
           "0</field>"
           "<field name=\"pivot\">0 0</field><field name=\"anchoredPosition\">" +
           std::to_string(x) + " " + std::to_string(y) + "</field><field name=\"sizeDelta\">" + std::to_string(w) +
           " " + std::to_string(h) + "</field></component>";
}

std::string Scene() {
    return R"(<?xml version="1.0"?>
<scene>
  <object name="Canvas">
    <component type="Canvas"/>
    <object name="Opaque">)" +
           Rect(100, 100, 200, 200) + R"(
      <component type="Image"><field name="color">0.8 0.2 0.4 1</field></component>
    </object>
    <object name="Half">)" +
           Rect(400, 100, 200, 200) + R"(
      <component type="CanvasGroup"><field name="alpha">0.5</field></component>
      <component type="Image"><field name="color">0 1 0 1</field></component>
    </object>
  </object>
</scene>
)";
}

struct Rgba {
    int r, g, b, a;
};
// A UI point (y up) of the 1920 x 1080 picture.
Rgba At(const eng::PixelImage& image, int x, int y) {
    // Rows are stored top first, so y is flipped. The height is fixed at 1080 while the width
    // comes from the image, so only a picture 1080 rows high is read correctly: y 200 becomes row
    // 879.
    const std::uint8_t* p = &image.rgba[((1080 - 1 - y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(CaptureInTheWindowTest, TheFramebufferGivesOpaqueHalfAndUndrawnPixels) {
    REQUIRE_VIRTUAL_DISPLAY();
    kit::TempDir assets;
    std::filesystem::create_directories(assets / "scenes");
    std::ofstream(assets / "scenes/Shot.scene") << Scene();
    GameWindow window(assets.Path(), 1920, 1080);
    ASSERT_TRUE(window.Opened()) << window.Error();
    auto load = window.Engine().Scenes().LoadSceneAsync("Shot", eng::LoadSceneMode::Single);
    ASSERT_TRUE(window.FramesUntil(20, [&] { return load->IsDone() && load->Succeeded(); }));
    window.Frames(2);

    std::optional<eng::PixelImage> picture = ScreenCapture::captureScreenshot(0, 0, 1920, 1080);
    ASSERT_TRUE(picture);
    const Rgba opaque = At(*picture, 200, 200);
    // The colour 0.8 0.2 0.4 scaled by 255 gives 204, 51 and 102; the tolerance of 1 leaves room
    // for rounding.
    EXPECT_NEAR(opaque.r, 204, 1);
    EXPECT_NEAR(opaque.g, 51, 1);
    EXPECT_NEAR(opaque.b, 102, 1);
    EXPECT_EQ(opaque.a, 255);
    const Rgba half = At(*picture, 500, 200);
    // The group's alpha of 0.5 gives 127.5 of 255, while green stays at full strength. The picture
    // thus holds straight colour, since green multiplied by alpha would read about 128.
    EXPECT_NEAR(half.a, 128, 2);
    EXPECT_NEAR(half.g, 255, 2);
    EXPECT_NEAR(half.r, 0, 2);
    EXPECT_EQ(At(*picture, 1000, 800).a, 0) << "nothing drawn there";

    // The window's own frame is drawn over its usual background again.
    window.Frames(1);
    const eng::PixelImage frame = window.Capture();
    // The same flip as in At, for the point (1000, 800) that was transparent in the picture: row
    // 279, column 1000.
    const std::uint8_t* background = &frame.rgba[((1080 - 1 - 800) * frame.width + 1000) * 4];
    EXPECT_NEAR(background[0], 16, 2);
    EXPECT_NEAR(background[2], 28, 2);
}

}  // namespace
