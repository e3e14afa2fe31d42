#pragma once

#include <cstdint>
#include <limits>

namespace jyr::managers {

// Score and budget arithmetic wraps like the game's 32-bit integers did;
// computing in 64 bits first keeps that free of signed overflow.
inline std::int32_t WrapToInt32(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

// Counts the player owns must never turn negative by wrapping around.
inline std::int32_t SaturateToInt32(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace jyr::managers
