#pragma once

#include <algorithm>
#include <cmath>

namespace eng {

// The value rules of a slider. Bounds given in the wrong order still make a
// range (the smaller one is the lower bound), so no value escapes it.
struct SliderRange {
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;

    float Low() const { return std::min(minValue, maxValue); }
    float High() const { return std::max(minValue, maxValue); }

    // Whole numbers round half to even, after clamping.
    float Clamp(float value) const {
        if (std::isnan(value)) value = Low();
        float clamped = std::clamp(value, Low(), High());
        if (wholeNumbers) clamped = std::nearbyint(clamped);
        return clamped;
    }

    // 0 at the lower bound, 1 at the upper; 0 for an empty range.
    float Normalized(float value) const {
        const float span = High() - Low();
        return span > 0.0f ? std::clamp((value - Low()) / span, 0.0f, 1.0f) : 0.0f;
    }

    float FromNormalized(float normalized) const {
        return Clamp(Low() + (High() - Low()) * std::clamp(normalized, 0.0f, 1.0f));
    }
};

}  // namespace eng
