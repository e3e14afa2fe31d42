/*
 * Tests screen capture with and without a frame source. Capture asks the installed source for
 * pixels, and CaptureToFile stores the whole screen as a PNG, so the size set on Screen decides
 * the size of the file. Source and screen size are static and are reset after each test, which the
 * headless test relies on.
 */
#include "engine/platform/ScreenCapture.h"

#include <gtest/gtest.h>

#include "engine/platform/Png.h"
#include "engine/platform/Screen.h"
#include "tests/kit/TempDir.h"

namespace {

using eng::ScreenCapture;

// A frame of one colour, standing in for a front-end's renderer.
class FlatFrame : public eng::FrameSource {
public:
    std::optional<eng::PixelImage> ReadPixels(int x, int y, int width, int height) override {
        // A rectangle that leaves the screen gives no image at all instead of a cropped one.
        if (x < 0 || y < 0 || x + width > eng::Screen::Width() || y + height > eng::Screen::Height()) return {};
        eng::PixelImage image{width, height, {}};
        for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {10, 20, 30, 255});
        return image;
    }
};

class ScreenCaptureTest : public testing::Test {
protected:
    void TearDown() override {
        ScreenCapture::Reset();
        eng::Screen::Reset();
    }
    kit::TempDir dir;
};

TEST_F(ScreenCaptureTest, HeadlessCaptureReportsNoCameraAndWritesNothing) {
    auto image = ScreenCapture::Capture(0, 0, 10, 10);
    EXPECT_FALSE(image);
    EXPECT_EQ(image.error, "no camera");

    auto written = ScreenCapture::CaptureToFile(dir / "shot.png");
    EXPECT_FALSE(written);
    EXPECT_EQ(written.error, "no camera");
    // A failed capture must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
}

TEST_F(ScreenCaptureTest, WithARendererTheWholeScreenIsWrittenAsPng) {
    eng::Screen::SetResolution(8, 6);
    ScreenCapture::SetFrameSource(std::make_shared<FlatFrame>());

    ASSERT_TRUE(ScreenCapture::CaptureToFile(dir / "shot.png"));
    auto read = eng::Png::ReadFile(dir / "shot.png");
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.value->width, 8);
    EXPECT_EQ(read.value->height, 6);
    EXPECT_EQ(std::vector<std::uint8_t>(read.value->rgba.begin(), read.value->rgba.begin() + 4),
              (std::vector<std::uint8_t>{10, 20, 30, 255}));
    // Starting at (4, 4), this rectangle would end at x 12 and y 10 on an 8 x 6 screen, so the
    // source refuses it.
    EXPECT_FALSE(ScreenCapture::Capture(4, 4, 8, 6));
}

}  // namespace
