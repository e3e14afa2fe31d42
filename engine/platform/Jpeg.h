#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/PixelImage.h"
#include "engine/runtime/Outcome.h"

namespace eng {

// JPEG decoding through libjpeg (turbo). Any baseline or progressive JPEG,
// grey or colour, decodes to 8-bit RGBA; images larger than 8192 pixels on a
// side are refused rather than allocated.
class Jpeg {
public:
    static constexpr int MAX_SIDE = 8192;

    static bool LooksLikeJpeg(const std::vector<std::uint8_t>& bytes);
    static Outcome<PixelImage> Decode(const std::vector<std::uint8_t>& bytes);
};

}  // namespace eng
