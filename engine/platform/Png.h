#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/platform/PixelImage.h"
#include "engine/runtime/Outcome.h"

namespace eng {

// PNG encoding and decoding through libpng. Any PNG decodes to 8-bit RGBA;
// images larger than 8192 pixels on a side are refused rather than allocated.
class Png {
public:
    static constexpr int MAX_SIDE = 8192;

    static Outcome<std::vector<std::uint8_t>> Encode(const PixelImage& image);
    static Outcome<PixelImage> Decode(const std::vector<std::uint8_t>& bytes);

    // Writes beside the target and renames over it, so a failure never
    // leaves a half-written file in its place.
    static Status WriteFile(const std::filesystem::path& file, const PixelImage& image);
    static Outcome<PixelImage> ReadFile(const std::filesystem::path& file);
};

}  // namespace eng
