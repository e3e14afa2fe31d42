#pragma once

#include <chrono>
#include <cstdint>

namespace jyr::model {

// A plain local date and time without time zone, to a tenth of a microsecond:
// the release dates of the data and the device's "now" compare in this form.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::local_time<Ticks>;

// The date a record has when its file gives none: 0001-01-01T00:00:00.
inline DateTime MinDateTime() { return DateTime(std::chrono::local_days(std::chrono::year(1) / 1 / 1)); }

inline DateTime MakeDateTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    using namespace std::chrono;
    return DateTime(local_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute) +
                    seconds(second));
}

}  // namespace jyr::model
