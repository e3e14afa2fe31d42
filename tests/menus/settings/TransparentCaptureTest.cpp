/*
 * Checks screen captures with a transparent background, the files they are written to and the
 * names those files get. A camera drawn in software acts both as the camera that renders and as
 * the source the pixels are read from, so the expected bytes can be worked out by hand. The
 * capture renders the scene twice over different backgrounds and derives each pixel's coverage
 * from the difference. Tests install the camera themselves; those that don't check that a failed
 * capture is reported and writes nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/platform/Png.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenCapture.h"
#include "menus/ScreenCapture.h"
#include "menus/ScreenCaptureTool.h"
#include "menus/TakeScreenCapture.h"
#include "tests/kit/MarevoFixture.h"

namespace {

using Assets::Scripts::IntegrationHelpers::ScreenCaptureTool;

// A drawing in software, standing in for a front-end's renderer: each pixel
// is drawn with a colour at some coverage, or not at all, and rendering
// blends it over the camera's background into 8-bit pixels, as the renderer
// blends its images over the cleared target.
class SoftwareCamera : public eng::FrameCamera, public eng::FrameSource {
public:
    struct Paint {
        eng::Color colour;
        float coverage;
    };
    SoftwareCamera(int width, int height) : width(width), height(height), paint(width * height) {
        // The first test compares against these values to see that a capture restores the camera,
        // so they have to differ from what the capture sets for itself.
        clearFlags = eng::CameraClearFlags::Skybox;
        backgroundColor = eng::Color{0.2f, 0.3f, 0.4f, 1.0f};
    }
    // Pixels are stored row by row. The position is not checked, so it must lie inside the
    // camera's width and height.
    void Draw(int x, int y, eng::Color colour, float coverage) { paint[y * width + x] = Paint{colour, coverage}; }

    // Redraws the whole frame from the paint and the current background, so changing the
    // background between two calls is enough to get two different pictures of one scene.
    void Render() override {
        ++renders;
        frame = eng::PixelImage{width, height, std::vector<std::uint8_t>(width * height * 4)};
        for (int i = 0; i < width * height; ++i) {
            const eng::Color bg = backgroundColor;
            const auto blend = [&](float c, float b) {
                const float a = paint[i] ? paint[i]->coverage : 0.0f;
                // An undrawn pixel shows the background alone. The result is rounded to a byte
                // without clamping, so paint must keep it between 0 and 1: colour 0.4 at coverage
                // 1.5 gives 0.6 over black and 0.1 over white, and both fit.
                const float value = paint[i] ? c * a + b * (1.0f - a) : b;
                return static_cast<std::uint8_t>(std::lround(value * 255.0f));
            };
            const eng::Color c = paint[i] ? paint[i]->colour : eng::Color{};
            frame.rgba[i * 4 + 0] = blend(c.r, bg.r);
            frame.rgba[i * 4 + 1] = blend(c.g, bg.g);
            frame.rgba[i * 4 + 2] = blend(c.b, bg.b);
            // The frame itself is opaque throughout, so coverage cannot be read from it and has to
            // be derived.
            frame.rgba[i * 4 + 3] = 255;
        }
    }
    std::optional<eng::PixelImage> ReadPixels(int x, int y, int w, int h) override {
        // Answers nothing for a rectangle that leaves the frame, and also before the first Render,
        // when there are no bytes yet.
        if (x < 0 || y < 0 || x + w > width || y + h > height || frame.rgba.empty()) return std::nullopt;
        eng::PixelImage part{w, h, {}};
        for (int row = y; row < y + h; ++row) {
            const auto begin = frame.rgba.begin() + (row * width + x) * 4;
            part.rgba.insert(part.rgba.end(), begin, begin + w * 4);
        }
        return part;
    }

    int width, height;
    std::vector<std::optional<Paint>> paint;
    eng::PixelImage frame;
    int renders = 0;
};

struct Rgba {
    int r, g, b, a;
};
// The caller must pass a position inside the image; the index is not checked.
Rgba PixelOf(const eng::PixelImage& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[(y * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

class TransparentCaptureTest : public testing_support::MarevoFixture {
protected:
    // Matches the size of the software camera, so reading the full screen stays inside its frame.
    void SetUp() override { eng::Screen::SetResolution(4, 2); }
    void InstallCamera() {
        camera = std::make_shared<SoftwareCamera>(4, 2);
        // The same object takes both roles, so the pixels read are those of the latest render.
        eng::ScreenCapture::SetFrameSource(camera);
        eng::ScreenCapture::SetRenderingCamera(camera);
    }
    std::filesystem::path Folder() const { return DataDir(); }

    std::shared_ptr<SoftwareCamera> camera;
};

TEST_F(TransparentCaptureTest, EachPixelKeepsItsColourAndGetsItsCoverageAsAlpha) {
    InstallCamera();
    camera->Draw(0, 0, eng::Color{0.8f, 0.2f, 0.4f, 1.0f}, 1.0f);
    camera->Draw(1, 0, eng::Color{0.6f, 0.4f, 1.0f, 1.0f}, 0.5f);
    camera->Draw(2, 1, eng::Color{1.0f, 1.0f, 1.0f, 1.0f}, 1.0f);

    std::optional<eng::PixelImage> picture = ScreenCapture::captureScreenshot(0, 0, 4, 2);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 4);
    ASSERT_EQ(picture->height, 2);
    const Rgba opaque = PixelOf(*picture, 0, 0);
    // Full coverage leaves no background in the pixel, so the bytes are the plain colour: 0.8, 0.2
    // and 0.4 times 255 are 204, 51 and 102.
    EXPECT_EQ(opaque.r, 204);
    EXPECT_EQ(opaque.g, 51);
    EXPECT_EQ(opaque.b, 102);
    EXPECT_EQ(opaque.a, 255);
    const Rgba half = PixelOf(*picture, 1, 0);
    // Red 0.6 at half coverage renders as 77 over black and 204 over white. The difference of 127
    // leaves an alpha of 128, and 77 / 128 gives about 0.6 again, or 153. Rounding in both renders
    // is why a tolerance is needed.
    EXPECT_NEAR(half.a, 128, 1);
    EXPECT_NEAR(half.r, 153, 2) << "within 1/255 of the colour before rounding twice";
    EXPECT_NEAR(half.g, 102, 2);
    EXPECT_NEAR(half.b, 255, 2);
    const Rgba white = PixelOf(*picture, 2, 1);
    EXPECT_EQ(white.a, 255);
    EXPECT_EQ(white.r, 255);
    const Rgba undrawn = PixelOf(*picture, 3, 1);
    // An undrawn pixel is pure background in both renders, which makes its alpha 0. Its colour
    // must then be 0 as well, as there is no coverage to divide by.
    EXPECT_EQ(undrawn.a, 0);
    EXPECT_EQ(undrawn.r + undrawn.g + undrawn.b, 0);

    EXPECT_EQ(camera->renders, 2);
    EXPECT_EQ(camera->clearFlags, eng::CameraClearFlags::Skybox) << "the camera is given back as it was";
    EXPECT_FLOAT_EQ(camera->backgroundColor.g, 0.3f);
}

TEST_F(TransparentCaptureTest, OnePixelsFormulasClampWhatEightBitsCannotHold) {
    // The first argument is the pixel over black, the second the same pixel over white. Red gives
    // alpha 1 - (0.8 - 0.3) = 0.5 and colour 0.3 / 0.5 = 0.6.
    const eng::Color fromHalf = ScreenCapture::getColor({0.3f, 0.2f, 0.5f, 1.0f}, {0.8f, 0.7f, 1.0f, 1.0f});
    EXPECT_NEAR(fromHalf.a, 0.5f, 1e-6);
    EXPECT_NEAR(fromHalf.r, 0.6f, 1e-6);
    EXPECT_EQ(ScreenCapture::getColor({0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}), (eng::Color{0, 0, 0, 0}));

    // A pixel brighter over black than over white reads an alpha above 1:
    // it is held at 255, never wrapped round to a faint pixel.
    InstallCamera();
    // Over black this renders as 0.6 and over white as 0.1, so alpha comes to 1 - (0.1 - 0.6) =
    // 1.5. Dividing by that unclamped alpha gives 0.6 / 1.5 = 0.4, the 102 expected below.
    camera->Draw(0, 0, eng::Color{0.4f, 0.4f, 0.4f, 1.0f}, 1.5f);
    std::optional<eng::PixelImage> picture = ScreenCapture::captureScreenshot(0, 0, 4, 2);
    ASSERT_TRUE(picture);
    const Rgba bright = PixelOf(*picture, 0, 0);
    EXPECT_EQ(bright.a, 255);
    EXPECT_NEAR(bright.r, 102, 1);
}

TEST_F(TransparentCaptureTest, WithoutACameraNoFileIsMadeAndTheFailureIsAnswered) {
    const std::filesystem::path fresh = Folder() / "fresh.png";
    const std::filesystem::path kept = Folder() / "kept.png";
    { std::ofstream(kept) << "earlier"; }

    EXPECT_FALSE(ScreenCapture::captureScreenshot(0, 0, 4, 2));
    EXPECT_TRUE(kit.Console().Contains("Camera is null"));
    EXPECT_FALSE(ScreenCapture::captureScreenshot(0, 0, 4, 2, fresh));
    EXPECT_FALSE(std::filesystem::exists(fresh));
    // The file already there must keep its content, so a capture may not open its target before it
    // has a picture to write.
    EXPECT_FALSE(ScreenCapture::captureScreenshot(0, 0, 4, 2, kept));
    std::ifstream in(kept);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "earlier");
}

TEST_F(TransparentCaptureTest, AWrittenCaptureReadsBackAsThePicture) {
    InstallCamera();
    camera->Draw(1, 1, eng::Color{0.0f, 1.0f, 0.0f, 1.0f}, 1.0f);
    const std::filesystem::path file = Folder() / "shot.png";
    ASSERT_TRUE(ScreenCapture::captureScreenshot(0, 0, 4, 2, file));
    auto decoded = eng::Png::ReadFile(file);
    ASSERT_TRUE(decoded);
    // The scene has not changed, so a second capture gives the picture to compare the decoded file
    // with.
    EXPECT_EQ(*decoded, *ScreenCapture::captureScreenshot(0, 0, 4, 2));
}

TEST_F(TransparentCaptureTest, NumberedScreenshotsCountUpFromOne) {
    InstallCamera();
    eng::SceneObject& object = eng::CreateObject("Capture");
    TakeScreenCapture& taker = object.AddComponent<TakeScreenCapture>();
    taker.xBegin = 0;
    taker.yBegin = 0;
    // Joining with an empty name leaves a separator at the end of the folder, so a file name can
    // be appended directly.
    taker.filePath = (Folder() / "").string();
    taker.filenamePrefix = "shot";
    // Both captures are started before any frame passes, and still each must get its own number
    // and file.
    taker.StartCoroutine(taker.capture());
    taker.StartCoroutine(taker.capture());
    kit.Frames(2);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "shot_1.png"));
    EXPECT_TRUE(std::filesystem::exists(Folder() / "shot_2.png"));
    EXPECT_EQ(taker.currentCaptureNumber, 2);
    // Only the starting corner was given; the logged size is that of the whole 4 x 2 screen.
    EXPECT_TRUE(kit.Console().Contains("Screenshot taken - Size: 4 x 2"));
}

struct NameCase {
    const char* name;
    std::string given;
    std::string written;
};

class ScreenshotNameTest : public TransparentCaptureTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ScreenshotNameTest, TheScreenIsWrittenUnderItsPngName) {
    InstallCamera();
    // The software camera has no pixels to read until it has rendered once, and here the test does
    // that itself.
    camera->Render();
    kit.Clock().Set(eng::LocalDateTime{2019, 3, 7, 9, 5, 30, 0});
    eng::SceneObject& object = eng::CreateObject("Tool");
    // The component serves only to run the coroutine; its own capture settings are not used.
    object.AddComponent<TakeScreenCapture>().StartCoroutine(
        ScreenCaptureTool::CaptureToFile(GetParam().given, (Folder() / "").string()));
    kit.Frames(2);
    EXPECT_TRUE(std::filesystem::exists(Folder() / GetParam().written)) << GetParam().written;
    EXPECT_TRUE(kit.Console().Contains("File successfully saved to "));
}

// An ending that is already there is not doubled, and an empty name falls back to one built from
// the clock.
INSTANTIATE_TEST_SUITE_P(Names, ScreenshotNameTest,
                         ::testing::Values(NameCase{"Bare", "shot", "shot.png"},
                                           NameCase{"WithPng", "shot.png", "shot.png"},
                                           NameCase{"Empty", "", "screenshot_2019-03-07_09-05.png"}),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST_F(TransparentCaptureTest, APlainScreenshotWithoutACameraWritesNothingAndSaysSo) {
    eng::SceneObject& object = eng::CreateObject("Tool");
    object.AddComponent<TakeScreenCapture>().StartCoroutine(
        ScreenCaptureTool::CaptureToFile("shot", (Folder() / "").string()));
    kit.Frames(2);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "shot.png"));
    EXPECT_TRUE(kit.Console().Contains("Screenshot not saved"));
    // Called directly, the write reports the same failure by its return value.
    EXPECT_FALSE(ScreenCaptureTool::WriteScreenToFile("shot", (Folder() / "").string()));
}

TEST_F(TransparentCaptureTest, DatesAndNumbersArePaddedForFileNames) {
    kit.Clock().Set(eng::LocalDateTime{2019, 3, 7, 9, 5, 0, 0});
    // Seconds are dropped, so all times within one minute give the same text.
    EXPECT_EQ(ScreenCaptureTool::GetDateToString(), "2019-03-07_09-05");
    kit.Clock().Set(eng::LocalDateTime{2024, 12, 31, 23, 59, 59, 0});
    EXPECT_EQ(ScreenCaptureTool::GetDateToString(), "2024-12-31_23-59");

    struct Case {
        int value, minChars;
        const char* text;
    };
    // The second number is a minimum width: shorter numbers are filled with zeros from the left,
    // and 123 at width 2 is kept whole rather than cut.
    for (const Case& c : {Case{7, 2, "07"}, Case{12, 2, "12"}, Case{0, 2, "00"}, Case{5, 3, "005"}, Case{42, 3, "042"},
                          Case{123, 2, "123"}, Case{9, 1, "9"}}) {
        EXPECT_EQ(ScreenCaptureTool::stringifyInt(c.value, c.minChars), c.text) << c.value << "," << c.minChars;
    }
}

}  // namespace
