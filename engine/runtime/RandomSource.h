#pragma once

#include <cstdint>
#include <random>

namespace eng {

// Where random numbers come from. The runtime holds one; production draws are
// unseeded, tests replace it with scripted draws (kit::ScriptedRandom).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform whole number in [0, count); 0 when count is 0 or less.
    virtual int Index(int count) = 0;
    // A uniform real number in [min, max], both ends included.
    virtual double Real(double min, double max) = 0;
};

// Draws from a generator seeded by the operating system, or from a given
// seed so that a run can be replayed draw for draw.
class SystemRandomSource final : public RandomSource {
public:
    SystemRandomSource();
    explicit SystemRandomSource(std::uint64_t seed);
    int Index(int count) override;
    double Real(double min, double max) override;

private:
    std::mt19937_64 generator;
};

// Draws from a generator seeded with a given number: the same seed gives the
// same sequence, so a component that keeps its own generator can be replayed.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : generator(seed) {}
    int Index(int count) override;
    double Real(double min, double max) override;
    // A uniform draw in [0, 1).
    double Unit();

private:
    std::mt19937_64 generator;
};

}  // namespace eng
