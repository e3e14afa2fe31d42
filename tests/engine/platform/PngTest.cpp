/*
 * Checks the PNG codec by round trips through memory and through files, then by input it must
 * refuse. Results convert to bool and carry either a value or an error text, so each value is read
 * after its success has been asserted.
 */
#include "engine/platform/Png.h"

#include <fstream>

#include <gtest/gtest.h>

#include "tests/kit/TempDir.h"

namespace {

using eng::PixelImage;
using eng::Png;

// Gives neighbouring pixels different bytes so that swapped axes or channels show up. Pixel (2, 1)
// is 74, 91, 39, 253. Products wrap at 256, and the diagonal has alpha 0 with its colours kept, so
// a codec that drops the colour of transparent pixels fails the comparison.
PixelImage Gradient(int width, int height) {
    PixelImage image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.rgba.push_back(static_cast<std::uint8_t>(x * 37));
            image.rgba.push_back(static_cast<std::uint8_t>(y * 91));
            image.rgba.push_back(static_cast<std::uint8_t>((x ^ y) * 13));
            image.rgba.push_back(static_cast<std::uint8_t>(x == y ? 0 : 255 - x));
        }
    }
    return image;
}

TEST(PngTest, EncodeThenDecodeGivesTheSamePixels) {
    for (const PixelImage& image : {Gradient(1, 1), Gradient(7, 3), Gradient(64, 65)}) {
        auto encoded = Png::Encode(image);
        ASSERT_TRUE(encoded) << encoded.error;
        auto decoded = Png::Decode(*encoded.value);
        ASSERT_TRUE(decoded) << decoded.error;
        EXPECT_EQ(*decoded.value, image) << image.width << " x " << image.height;
    }
}

TEST(PngTest, FilesRoundTripAndReplaceTheirTarget) {
    kit::TempDir dir;
    const auto file = dir / "shot.png";
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before WriteFile replaces it.
    std::ofstream(file) << "older content";
    ASSERT_TRUE(Png::WriteFile(file, Gradient(5, 4)));
    auto read = Png::ReadFile(file);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(*read.value, Gradient(5, 4));

    // A missing parent folder is not created; the write is refused.
    auto refused = Png::WriteFile(dir / "missing folder" / "shot.png", Gradient(2, 2));
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error.find("cannot write"), std::string::npos) << refused.error;
}

TEST(PngTest, BadInputGivesAClearError) {
    auto valid = Png::Encode(Gradient(16, 16));
    ASSERT_TRUE(valid);
    std::vector<std::uint8_t> truncated(valid.value->begin(), valid.value->begin() + valid.value->size() / 2);
    std::vector<std::uint8_t> garbled = *valid.value;
    // The 8 byte signature, the 25 byte header chunk and the closing 12 byte IEND chunk stay
    // intact, so the data still looks like a PNG and fails later as corrupt.
    for (std::size_t i = 40; i < garbled.size() - 12; ++i) garbled[i] ^= 0x5A;

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    const std::vector<Case> cases{
        {"empty", {}, "PNG: not a PNG file"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "PNG: not a PNG file"},
        {"truncated", truncated, "PNG: corrupt file: "},
        {"garbled", garbled, "PNG: corrupt file: "},
    };
    for (const Case& c : cases) {
        auto decoded = Png::Decode(c.bytes);
        EXPECT_FALSE(decoded) << c.name;
        // Searching backwards from position 0 can match at the start alone, which makes this a
        // prefix test; the detail after it may vary.
        EXPECT_EQ(decoded.error.rfind(c.error, 0), 0u) << c.name << ": " << decoded.error;
    }

    EXPECT_FALSE(Png::ReadFile("/nonexistent/file.png"));
    EXPECT_FALSE(Png::Encode(PixelImage{0, 0, {}}));
    // A 2 x 2 image needs 16 bytes of RGBA, and 3 are given.
    EXPECT_EQ(Png::Encode(PixelImage{2, 2, {1, 2, 3}}).error, "PNG: pixel data does not match the image size");
}

}  // namespace
