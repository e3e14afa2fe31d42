#pragma once

#include <cstdint>

namespace jyr::utils {

// A colour of four bytes (red, green, blue, alpha), as the card and gauge
// colours of the user interface are given.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Color32&) const = default;
};

}  // namespace jyr::utils
