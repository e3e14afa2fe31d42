/*
 * Answers random draws from two separate queues, one for indexes and one for reals, so the order
 * between the two kinds is not checked.
 */
#include "tests/kit/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace kit {

int ScriptedRandom::Index(int count) {
    if (indexes.empty()) {
        ADD_FAILURE() << "unscripted random index draw in [0, " << count << ")";
        return 0;
    }
    const int value = indexes.front();
    // The value leaves the queue before its range check, so a bad one is used up too.
    indexes.pop_front();
    if (value < 0 || value >= count) {
        ADD_FAILURE() << "scripted random index " << value << " is outside [0, " << count << ")";
        return 0;
    }
    return value;
}

double ScriptedRandom::Real(double min, double max) {
    if (reals.empty()) {
        ADD_FAILURE() << "unscripted random real draw in [" << min << ", " << max << "]";
        return min;
    }
    const double value = reals.front();
    reals.pop_front();
    // Both ends are allowed here, while Index excludes count.
    if (value < min || value > max) {
        ADD_FAILURE() << "scripted random real " << value << " is outside [" << min << ", " << max << "]";
        return min;
    }
    return value;
}

}  // namespace kit
