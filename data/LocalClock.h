#pragma once

#include <functional>

#include "data/model/DateTime.h"

namespace jyr::utils {

// The device's local wall-clock "now", for the release-date filters. Tests
// put a fixed time in its place; once the engine offers its own injectable
// local clock, DataManager's default should read that one instead.
using LocalClock = std::function<model::DateTime()>;

// The local date and time of the system clock.
model::DateTime SystemLocalNow();

}  // namespace jyr::utils
