/*
 * Copies pixels from the active render target into a texture and checks where they land, when the
 * copy is refused and whether they survive PNG encoding. The fixture fills an 8 x 4 target with
 * pixels that carry their own coordinates, so a misplaced or flipped copy shows up in the values.
 * The active target is state shared by the whole program: it is set before each test and cleared
 * after it. Rectangles count rows from the bottom while the stored pixels start at the top, so the
 * expected values convert between the two.
 */
#include "engine/mesh/Texture2D.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/platform/Png.h"
#include "engine/world3d/RenderTexture.h"

namespace {

using eng::PixelImage;
using eng::RenderTexture;
using eng::Texture2D;

// A picture whose every pixel tells where it is: red = column, green = row
// counted from the top, blue = 7, alpha = 255.
PixelImage Numbered(int width, int height) {
    PixelImage image{width, height, {}};
    // Rows are appended top row first, four bytes per pixel, which is the layout PixelFromTop
    // indexes. Coordinates are stored in single bytes, so sizes up to 256 stay unambiguous.
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x)
            image.rgba.insert(image.rgba.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(row), 7, 255});
    return image;
}

std::array<std::uint8_t, 4> PixelFromTop(const PixelImage& image, int x, int row) {
    // In an image 4 wide, column 1 of row 1 starts at byte (1 * 4 + 1) * 4 = 20. The cast comes
    // first so that the product is computed in std::size_t.
    const std::size_t at = (static_cast<std::size_t>(row) * image.width + x) * 4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

class Texture2DTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The picture is put in place directly, so no renderer is needed for these tests.
        target->pixels = Numbered(8, 4);
        RenderTexture::SetActive(target);
    }
    // Without this the target would stay active for whichever test runs next.
    void TearDown() override { RenderTexture::SetActive(nullptr); }

    std::shared_ptr<RenderTexture> target = std::make_shared<RenderTexture>(8, 4, "Capture");
};

TEST_F(Texture2DTest, ANewTextureIsTransparentBlackOfItsSize) {
    const Texture2D texture(3, 2, "Blank");
    EXPECT_EQ(texture.Width(), 3);
    EXPECT_EQ(texture.Height(), 2);
    EXPECT_EQ(texture.Pixels().rgba, std::vector<std::uint8_t>(3 * 2 * 4, 0));
}

TEST_F(Texture2DTest, ReadingTheWholeActiveTargetCopiesItsPictureAndApplyShowsIt) {
    Texture2D texture(8, 4);
    // Remembered because ReadPixels must leave the revision alone and only Apply may raise it.
    const auto before = texture.Revision();
    ASSERT_TRUE(texture.ReadPixels({0, 0, 8, 4}, 0, 0).Ok());
    EXPECT_EQ(texture.Pixels(), target->pixels);
    EXPECT_EQ(texture.Revision(), before) << "the renderer sees the pixels only after Apply";
    texture.Apply();
    EXPECT_GT(texture.Revision(), before);
}

// Rectangles count from the bottom-left corner, as a camera's picture does.
TEST_F(Texture2DTest, ARectangleIsReadFromTheBottomLeftIntoItsPlace) {
    // Starts fully transparent, so a pixel that the copy did not reach reads as four zeros.
    Texture2D texture(4, 4);
    // Columns 5 and 6 of the target's two lowest rows (rows 3 and 2 from the top)...
    ASSERT_TRUE(texture.ReadPixels({5, 0, 2, 2}, 1, 2).Ok());
    // ...land at columns 1 and 2, two rows up from the texture's bottom (rows 1 and 0 from the top).
    EXPECT_EQ(PixelFromTop(texture.Pixels(), 1, 1), (std::array<std::uint8_t, 4>{5, 3, 7, 255}));
    // This is the rectangle's upper right pixel. Its source is column 6, one row above the bottom,
    // which is row 2 from the top. It lands at column 1 + 1 = 2 and at height 2 + 1 = 3, which is
    // row 4 - 1 - 3 = 0 from the top.
    EXPECT_EQ(PixelFromTop(texture.Pixels(), 2, 0), (std::array<std::uint8_t, 4>{6, 2, 7, 255}));
    EXPECT_EQ(PixelFromTop(texture.Pixels(), 0, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 0})) << "left untouched";
    EXPECT_EQ(PixelFromTop(texture.Pixels(), 1, 2), (std::array<std::uint8_t, 4>{0, 0, 0, 0})) << "left untouched";
}

TEST_F(Texture2DTest, AReadThatCannotBeMadeFailsAndChangesNothing) {
    struct Case {
        const char* what;
        Texture2D::PixelRect source;
        int destX, destY;
        const char* reason;
    };
    // Each case breaks one bound. The first needs columns 1 to 8 of a target whose last column is
    // 7, and the fourth would write columns 5 to 8 of a texture equally wide.
    const Case cases[] = {
        {"wider than the target", {1, 0, 8, 4}, 0, 0, "lies outside the target's 8 x 4 pixels"},
        {"below the target", {0, -1, 2, 2}, 0, 0, "lies outside"},
        {"a negative size", {2, 2, -1, 1}, 0, 0, "lies outside"},
        {"past the texture's edge", {0, 0, 4, 4}, 5, 0, "does not fit the texture's 8 x 4 pixels"},
        {"below the texture", {0, 0, 2, 2}, 0, -1, "does not fit"},
    };
    for (const Case& c : cases) {
        Texture2D texture(8, 4);
        const eng::Status read = texture.ReadPixels(c.source, c.destX, c.destY);
        EXPECT_FALSE(read.Ok()) << c.what;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.what << ": " << read.error;
        // Nothing may be copied before the bounds are checked: even the part of a rectangle that
        // would fit stays out.
        EXPECT_EQ(texture.Pixels().rgba, std::vector<std::uint8_t>(8 * 4 * 4, 0)) << c.what;
    }
}

TEST_F(Texture2DTest, WithoutAnActiveTargetOrAPictureInItNothingIsRead) {
    Texture2D texture(8, 4);
    // This target has a size but no pixels were ever given to it, which is reported differently
    // from having no active target.
    RenderTexture::SetActive(std::make_shared<RenderTexture>(8, 4, "Never drawn"));
    const eng::Status undrawn = texture.ReadPixels({0, 0, 8, 4}, 0, 0);
    EXPECT_FALSE(undrawn.Ok());
    EXPECT_NE(undrawn.error.find("'Never drawn' holds no picture yet"), std::string::npos) << undrawn.error;
    RenderTexture::SetActive(nullptr);
    const eng::Status none = texture.ReadPixels({0, 0, 8, 4}, 0, 0);
    EXPECT_FALSE(none.Ok());
    EXPECT_NE(none.error.find("no render target is active"), std::string::npos) << none.error;
}

TEST_F(Texture2DTest, ThePngEncodingDecodesToTheSamePixels) {
    Texture2D texture(8, 4);
    ASSERT_TRUE(texture.ReadPixels({0, 0, 8, 4}, 0, 0).Ok());
    const auto encoded = texture.EncodeToPNG();
    ASSERT_TRUE(encoded.Ok()) << encoded.error;
    const auto decoded = eng::Png::Decode(*encoded);
    ASSERT_TRUE(decoded.Ok()) << decoded.error;
    // PNG is lossless, so size and bytes must match exactly. A row order flipped in only one
    // direction would show here as well.
    EXPECT_EQ(*decoded, texture.Pixels());
}

}  // namespace
