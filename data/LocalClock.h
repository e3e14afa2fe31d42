#pragma once

#include <functional>

#include "data/model/DateTime.h"
#include "engine/runtime/WallClock.h"

namespace jyr::utils {

// The device's local wall-clock "now" as DataManager's release-date filters
// read it. Tests put a fixed time in its place.
using LocalClock = std::function<model::DateTime()>;

// The local wall clock to read: the one given, else the current engine
// runtime's (which tests replace by a manual clock), else the system's.
eng::WallClock& LocalWallClock(eng::WallClock* given);

// The local date and time of the engine's wall clock, in the data's form.
model::DateTime SystemLocalNow();

}  // namespace jyr::utils
