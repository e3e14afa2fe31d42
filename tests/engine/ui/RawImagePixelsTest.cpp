/*
 * Checks how a raw image keeps pixels given from code. The pixels sit in a texture object that
 * stays the same from one SetPixels() call to the next while its revision rises, so whoever holds
 * the texture can notice a new picture without comparing pixels. A cloned image starts without the
 * picture.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestObjects.h"
#include "tests/kit/UiDriver.h"

namespace {

// Each call builds a new opaque image of four bytes a pixel, so the tests compare the contents,
// not the pointers.
std::shared_ptr<const eng::PixelImage> Solid(int width, int height, std::uint8_t red) {
    auto image = std::make_shared<eng::PixelImage>();
    image->width = width;
    image->height = height;
    for (int i = 0; i < width * height; ++i) image->rgba.insert(image->rgba.end(), {red, 0, 0, 255});
    return image;
}

class RawImagePixelsTest : public kit::UiFixture {
protected:
    // The canvas has to be declared before the image, since members are initialised in that order
    // and the image is built on the canvas.
    eng::SceneObject& canvas = uitest::MakeCanvas();
    eng::RawImage& raw = uitest::MakeBox(canvas, "Picture", {0, 0}, {100, 100}, false).AddComponent<eng::RawImage>();
};

TEST_F(RawImagePixelsTest, HoldsNoPicturesUntilGivenOne) {
    EXPECT_EQ(raw.GetPixels(), nullptr);
    EXPECT_EQ(raw.GetPixelTexture(), nullptr);
}

TEST_F(RawImagePixelsTest, ReportsTheGivenPixelsAndANewRevisionReplacesThem) {
    raw.SetPixels(Solid(2, 3, 10));
    ASSERT_NE(raw.GetPixels(), nullptr);
    EXPECT_EQ(*raw.GetPixels(), *Solid(2, 3, 10));
    const std::shared_ptr<eng::PixelTexture> shared = raw.GetPixelTexture();
    const std::uint64_t first = shared->Revision();

    raw.SetPixels(Solid(4, 1, 200));
    // The renderer holds the same object and sees the new revision and pixels through it.
    EXPECT_EQ(raw.GetPixelTexture(), shared);
    EXPECT_GT(shared->Revision(), first);
    ASSERT_NE(shared->Pixels(), nullptr);
    EXPECT_EQ(*shared->Pixels(), *Solid(4, 1, 200));

    // The same picture given again is a new revision too: it is uploaded again.
    const std::uint64_t second = shared->Revision();
    raw.SetPixels(Solid(4, 1, 200));
    EXPECT_GT(shared->Revision(), second);

    // Null takes the picture away again.
    raw.SetPixels(nullptr);
    EXPECT_EQ(raw.GetPixels(), nullptr);
}

TEST_F(RawImagePixelsTest, AClonedImageDoesNotShareThePicture) {
    raw.SetPixels(Solid(1, 1, 50));
    eng::SceneObject& copy = eng::Instantiate(raw.Object(), &canvas);
    auto* cloned = copy.GetComponent<eng::RawImage>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->GetPixels(), nullptr);
    cloned->SetPixels(Solid(1, 1, 90));
    // Giving the clone its own picture leaves the original's red value at 50.
    EXPECT_EQ(raw.GetPixels()->rgba[0], 50);
}

}  // namespace
