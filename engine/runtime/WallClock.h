#pragma once

#include <cstdint>

namespace eng {

// A date and time of the local wall clock.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const LocalDateTime&) const = default;

    // Whole seconds from 1970-01-01 00:00 to this date-time, both read on the
    // local wall clock: no time-zone correction.
    std::int64_t SecondsSince1970() const;
    static LocalDateTime FromSecondsSince1970(std::int64_t seconds);
};

// Where the local wall clock is read. The runtime holds one; tests set it to
// a fixed or moving date (kit::ManualWallClock).
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual LocalDateTime Now() = 0;
    std::int64_t NowSecondsSince1970() { return Now().SecondsSince1970(); }
};

class SystemWallClock final : public WallClock {
public:
    LocalDateTime Now() override;
};

}  // namespace eng
