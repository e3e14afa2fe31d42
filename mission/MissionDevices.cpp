/*
 * Supplies the mission rules with random draws and the local time. The runtime is looked up on
 * every draw, so a change of runtime counts from the next one; the static fallback is built on the
 * first draw without a runtime and then kept.
 */
#include "mission/MissionDevices.h"

#include "data/LocalClock.h"
#include "engine/runtime/RandomSource.h"
#include "engine/runtime/Runtime.h"

namespace jyr::managers {

int RandomIndex(int count) {
    if (eng::Runtime* runtime = eng::Runtime::Current()) return runtime->Random().Index(count);
    static eng::SystemRandomSource fallback;
    return fallback.Index(count);
}

double RandomReal(double min, double max) {
    if (eng::Runtime* runtime = eng::Runtime::Current()) return runtime->Random().Real(min, max);
    static eng::SystemRandomSource fallback;
    return fallback.Real(min, max);
}

// The same wall clock as the profile's stamps and the data's release dates.
eng::LocalDateTime LocalNow() { return utils::LocalWallClock(nullptr).Now(); }

model::DateTime LocalNowAsDateTime() { return utils::SystemLocalNow(); }

}  // namespace jyr::managers
