#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/WallClock.h"

namespace jyr::utils {

// Whole seconds from 1970-01-01 00:00 to the date-time, both read on the
// local wall clock (no time-zone correction), clamped to the 32-bit range the
// profile and the game record store.
std::int32_t SecondsSince1970(const eng::LocalDateTime& localTime);

// The local date written "dd/MM/yyyy".
std::string FormatDate(const eng::LocalDateTime& localTime);

// Seconds of a play-time text "H:M" or "H:M:S" (hours below 24, minutes and
// seconds below 60); empty for anything else.
std::optional<int> ParseTimeOfDay(std::string_view text);

// Seconds below one day written "HH:MM:SS".
std::string FormatTimeOfDay(int seconds);

}  // namespace jyr::utils
