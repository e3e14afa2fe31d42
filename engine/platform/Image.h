#pragma once

#include <cstdint>
#include <vector>

namespace eng {

// Pixels in memory: rows from the top, four bytes a pixel (red, green, blue,
// alpha), no padding between rows.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool operator==(const Image&) const = default;
};

}  // namespace eng
