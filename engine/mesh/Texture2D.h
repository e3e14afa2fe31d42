#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/PixelImage.h"
#include "engine/runtime/Outcome.h"

namespace eng {

// A picture a material samples: its pixels in memory (rows from the top) and
// a revision that grows with each Apply, so a renderer knows when to upload
// them again. Textures read from mesh files and render-target read-backs are
// both of this kind.
//
// Pixel rectangles of ReadPixels count from the bottom-left corner, y up, as
// the screen and a camera's picture do; the pixels stay stored from the top.
class Texture2D {
public:
    // A rectangle of whole pixels: its bottom-left corner and its size.
    struct PixelRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    Texture2D() = default;
    // A texture of that size, every pixel transparent black.
    Texture2D(int width, int height, std::string name = {});
    explicit Texture2D(PixelImage pixels, std::string name = {}) : pixels(std::move(pixels)), name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int Width() const { return pixels.width; }
    int Height() const { return pixels.height; }

    const PixelImage& Pixels() const { return pixels; }
    // Replaces the pixels (size included); seen by the renderer after Apply.
    void SetPixels(PixelImage value) { pixels = std::move(value); }
    void Apply() { ++revision; }
    std::uint64_t Revision() const { return revision; }

    // Copies `source` of the active render target's last picture into this
    // texture with its bottom-left corner at (destX, destY); seen by the
    // renderer after Apply. Fails, changing nothing, when no target is
    // active, the target holds no picture yet (nothing drew into it), or the
    // rectangle does not lie whole inside the picture and this texture.
    [[nodiscard]] Status ReadPixels(PixelRect source, int destX, int destY);

    // The pixels as a PNG file's bytes.
    Outcome<std::vector<std::uint8_t>> EncodeToPNG() const;

private:
    PixelImage pixels;
    std::string name;
    std::uint64_t revision = 1;
};

}  // namespace eng
