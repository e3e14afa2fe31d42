#include "mission/MissionDevices.h"

#include <chrono>

#include "engine/runtime/RandomSource.h"
#include "engine/runtime/Runtime.h"

namespace jyr::managers {

int RandomIndex(int count) {
    if (eng::Runtime* runtime = eng::Runtime::Current()) return runtime->Random().Index(count);
    static eng::SystemRandomSource fallback;
    return fallback.Index(count);
}

eng::LocalDateTime LocalNow() {
    if (eng::Runtime* runtime = eng::Runtime::Current()) return runtime->Clock().Now();
    static eng::SystemWallClock fallback;
    return fallback.Now();
}

model::DateTime LocalNowAsDateTime() {
    const eng::LocalDateTime now = LocalNow();
    return model::MakeDateTime(now.year, static_cast<unsigned>(now.month), static_cast<unsigned>(now.day), now.hour,
                               now.minute, now.second) +
           std::chrono::duration_cast<model::Ticks>(std::chrono::milliseconds(now.millisecond));
}

}  // namespace jyr::managers
