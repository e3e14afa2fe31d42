#pragma once

#include <deque>

#include "engine/runtime/RandomSource.h"

namespace kit {

// A random source that answers the draws a test scripted, in order. A draw
// that was not scripted, or a scripted value outside the asked range, fails
// the test (and answers the lowest value).
class ScriptedRandom final : public eng::RandomSource {
public:
    void PushIndex(int value) { indexes.push_back(value); }
    void PushReal(double value) { reals.push_back(value); }
    bool IsExhausted() const { return indexes.empty() && reals.empty(); }

    int Index(int count) override;
    double Real(double min, double max) override;

private:
    std::deque<int> indexes;
    std::deque<double> reals;
};

}  // namespace kit
