#pragma once

#include <optional>
#include <string>

#include "engine/runtime/WallClock.h"

namespace jyr::utils {

// Dates of the game service (tournaments, news) are texts of the exact form
// "yyyy-MM-dd HH:mm:ss" (24-hour clock, no time zone), read as times of the
// device's local clock.
struct ServiceDateReading {
    std::optional<eng::LocalDateTime> date;
    // Why the text could not be read; empty when it was.
    std::string error;
};

// Reads the text strictly: four-digit year, two-digit fields, the exact
// separators, a real calendar date and time of day.
ServiceDateReading ReadServiceDate(const std::string& text);

}  // namespace jyr::utils
