#pragma once

#include <cstdint>

#include "engine/runtime/WallClock.h"

namespace kit {

// A local wall clock that shows what the test sets, and moves only when told.
class ManualWallClock final : public eng::WallClock {
public:
    eng::LocalDateTime Now() override { return now; }
    void Set(const eng::LocalDateTime& value) { now = value; }
    void Advance(std::int64_t seconds) {
        now = eng::LocalDateTime::FromSecondsSince1970(now.SecondsSince1970() + seconds);
    }

private:
    eng::LocalDateTime now{2024, 1, 1, 12, 0, 0, 0};
};

}  // namespace kit
