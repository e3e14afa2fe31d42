#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace marevo::service {

// Seconds since 1970-01-01 00:00 UTC. Injected so that tests decide when a
// login token or a code expires.
using Clock = std::function<std::int64_t()>;

inline Clock SystemClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
}

}  // namespace marevo::service
