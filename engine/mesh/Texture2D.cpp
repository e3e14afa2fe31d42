/*
 * Holds a picture in memory, fills it from the active render target and encodes it as PNG.
 * ReadPixels makes all its checks before it copies the first byte, so a failed call leaves the
 * pixels as they were. Rectangles count rows from the bottom while both pictures store them from
 * the top, so each row is flipped on both sides of the copy.
 */
#include "engine/mesh/Texture2D.h"

#include <algorithm>

#include "engine/platform/Png.h"
#include "engine/world3d/RenderTexture.h"

namespace eng {

namespace {

// Four bytes per pixel. The sizes are widened before multiplying, so a large picture does not
// overflow int.
bool HoldsWholePicture(const PixelImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() == static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

// Whether the rectangle at (x, y) of that size lies whole inside a picture.
bool Inside(int x, int y, int width, int height, const PixelImage& image) {
    // Subtracts from the picture's size instead of adding x and width, which could overflow. In a
    // picture 100 wide, x 90 with width 10 passes and width 11 fails; an empty rectangle passes
    // even at the far edge.
    return x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= image.width - x && height <= image.height - y;
}

std::string RectText(const Texture2D::PixelRect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

}  // namespace

Texture2D::Texture2D(int width, int height, std::string name) : name(std::move(name)) {
    // A negative size becomes 0. A texture without pixels is then refused by ReadPixels, whatever
    // the rectangle.
    pixels.width = std::max(width, 0);
    pixels.height = std::max(height, 0);
    pixels.rgba.assign(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4, 0);
}

Status Texture2D::ReadPixels(PixelRect source, int destX, int destY) {
    const std::shared_ptr<RenderTexture>& active = RenderTexture::GetActive();
    if (!active) return Status::Failure("ReadPixels: no render target is active");
    const PixelImage& picture = active->pixels;
    if (!HoldsWholePicture(picture))
        return Status::Failure("ReadPixels: the target '" + active->Name() + "' holds no picture yet");
    if (!Inside(source.x, source.y, source.width, source.height, picture))
        return Status::Failure("ReadPixels: " + RectText(source) + " lies outside the target's " +
                               std::to_string(picture.width) + " x " + std::to_string(picture.height) + " pixels");
    if (!HoldsWholePicture(pixels) || !Inside(destX, destY, source.width, source.height, pixels))
        return Status::Failure("ReadPixels: " + RectText(source) + " at (" + std::to_string(destX) + ", " +
                               std::to_string(destY) + ") does not fit the texture's " + std::to_string(pixels.width) +
                               " x " + std::to_string(pixels.height) + " pixels");
    // Both are stored from the top: a row y up from the bottom is row height - 1 - y.
    const std::size_t rowBytes = static_cast<std::size_t>(source.width) * 4;
    for (int r = 0; r < source.height; ++r) {
        // Reading 3 rows from y 10 of a picture 100 high takes stored rows 89, 88 and 87; in a
        // texture 3 high with destY 0 they land in rows 2, 1 and 0.
        const int fromRow = picture.height - 1 - (source.y + r);
        const int toRow = pixels.height - 1 - (destY + r);
        const auto from =
            picture.rgba.begin() +
            static_cast<std::ptrdiff_t>((static_cast<std::size_t>(fromRow) * picture.width + source.x) * 4);
        const auto to = pixels.rgba.begin() +
                        static_cast<std::ptrdiff_t>((static_cast<std::size_t>(toRow) * pixels.width + destX) * 4);
        // Pixels within a row lie next to each other, so one copy moves the row; a width of 0
        // copies nothing.
        std::copy_n(from, rowBytes, to);
    }
    return Status::Success();
}

// Takes the pixels as they stand in memory, whether or not Apply was called.
Outcome<std::vector<std::uint8_t>> Texture2D::EncodeToPNG() const { return Png::Encode(pixels); }

}  // namespace eng
