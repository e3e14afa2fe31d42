#pragma once

#include <cstdint>
#include <vector>

namespace eng {

// Pixels in memory: rows from the top, four bytes a pixel (red, green, blue,
// alpha), no padding between rows.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool operator==(const PixelImage&) const = default;
};

}  // namespace eng
