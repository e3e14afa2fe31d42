/*
 * Converts between calendar fields and a count of seconds, and reads the system clock into those
 * fields. Both conversions count plain 86400-second days with no zone correction, so they undo
 * each other for whole seconds; only SystemWallClock::Now applies the local time zone.
 */
#include "engine/runtime/WallClock.h"

#include <chrono>
#include <ctime>

namespace eng {

// The millisecond is dropped. 1970-01-02 01:00:00 gives 1 * 86400 + 3600 = 90000.
std::int64_t LocalDateTime::SecondsSince1970() const {
    using namespace std::chrono;
    const sys_days date = year_month_day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
    const std::int64_t days = date.time_since_epoch().count();
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::FromSecondsSince1970(std::int64_t seconds) {
    using namespace std::chrono;
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Division truncates toward zero, so a time before 1970 leaves a negative rest. For -1, days 0
    // and rest -1 become days -1 and rest 86399, which is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        days -= 1;
    }
    const year_month_day date{sys_days{std::chrono::days{days}}};
    LocalDateTime result;
    result.year = static_cast<int>(date.year());
    result.month = static_cast<int>(static_cast<unsigned>(date.month()));
    result.day = static_cast<int>(static_cast<unsigned>(date.day()));
    result.hour = static_cast<int>(rest / 3600);
    result.minute = static_cast<int>(rest % 3600 / 60);
    result.second = static_cast<int>(rest % 60);
    return result;
}

LocalDateTime SystemWallClock::Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    LocalDateTime result;
    // The tm year counts from 1900 and its month from 0, so March 2024 arrives as 124 and 2.
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    result.millisecond = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    return result;
}

}  // namespace eng
