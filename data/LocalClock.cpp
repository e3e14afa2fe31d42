/*
 * Finds a wall clock through a chain of fallbacks and turns its reading into the data's DateTime,
 * to the millisecond.
 */
#include "data/LocalClock.h"

#include <chrono>

#include "engine/runtime/Runtime.h"

namespace jyr::utils {

eng::WallClock& LocalWallClock(eng::WallClock* given) {
    if (given) return *given;
    if (eng::Runtime* runtime = eng::Runtime::Current()) return runtime->Clock();
    // Built on first use and kept until exit, so the returned reference stays valid.
    static eng::SystemWallClock system;
    return system;
}

model::DateTime SystemLocalNow() {
    const eng::LocalDateTime now = LocalWallClock(nullptr).Now();
    return model::MakeDateTime(now.year, static_cast<unsigned>(now.month), static_cast<unsigned>(now.day), now.hour,
                               now.minute, now.second) +
           std::chrono::duration_cast<model::Ticks>(std::chrono::milliseconds(now.millisecond));
}

}  // namespace jyr::utils
