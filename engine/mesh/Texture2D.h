#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/platform/PixelImage.h"

namespace eng {

// A picture a material samples: its pixels in memory (rows from the top) and
// a revision that grows with each Apply, so a renderer knows when to upload
// them again. Textures read from mesh files and render-target read-backs are
// both of this kind.
class Texture2D {
public:
    Texture2D() = default;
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

private:
    PixelImage pixels;
    std::string name;
    std::uint64_t revision = 1;
};

}  // namespace eng
