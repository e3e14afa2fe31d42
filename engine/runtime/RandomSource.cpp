/*
 * Draws uniform whole and real numbers from a 64-bit Mersenne Twister, seeded by the system or by
 * a given number. Each draw advances the generator, so a replay needs the same calls in the same
 * order.
 */
#include "engine/runtime/RandomSource.h"

#include <cmath>
#include <limits>

namespace eng {

SystemRandomSource::SystemRandomSource() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    generator.seed(seed);
}

SystemRandomSource::SystemRandomSource(std::uint64_t seed) : generator(seed) {}

int SystemRandomSource::Index(int count) {
    if (count <= 0) return 0;
    return std::uniform_int_distribution<int>(0, count - 1)(generator);
}

double SystemRandomSource::Real(double min, double max) {
    // Written as a negation so that a NaN bound also returns min, without a draw.
    if (!(min < max)) return min;
    // Both ends are included: draw on the closed interval.
    return std::uniform_real_distribution<double>(min, std::nextafter(max, std::numeric_limits<double>::max()))(generator);
}

int SeededRandomSource::Index(int count) {
    // An empty range returns early: count - 1 would fall below the lower bound.
    if (count <= 0) return 0;
    return std::uniform_int_distribution<int>(0, count - 1)(generator);
}

double SeededRandomSource::Real(double min, double max) {
    if (!(min < max)) return min;
    return std::uniform_real_distribution<double>(min, std::nextafter(max, std::numeric_limits<double>::max()))(generator);
}

double SeededRandomSource::Unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator); }

}  // namespace eng
