#pragma once

#include <cstdint>

#include "data/model/DateTime.h"
#include "engine/runtime/WallClock.h"

namespace jyr::managers {

// Random choices and the local wall clock of the rules come from the current
// engine runtime, so tests script them; without a runtime the system sources
// stand in.

// A uniform index in [0, count).
int RandomIndex(int count);
// A uniform real number in [min, max].
double RandomReal(double min, double max);
// The local wall clock's date and time now.
eng::LocalDateTime LocalNow();
// The same moment in the form the release dates of the data use.
model::DateTime LocalNowAsDateTime();

}  // namespace jyr::managers
