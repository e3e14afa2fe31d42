/*
 * Samples a curve at a time: Evaluate answers the end keys directly, otherwise finds the two keys
 * around the time and blends them through Lerp, or holds the earlier one for the active flag.
 */
#include "engine/anim/PropertyCurve.h"

#include <algorithm>

namespace eng {

namespace {

// Both values must hold the same type; std::get throws otherwise.
PropertyValue Lerp(const PropertyValue& from, const PropertyValue& to, float t) {
    if (const float* a = std::get_if<float>(&from)) return *a + (std::get<float>(to) - *a) * t;
    if (const glm::vec3* a = std::get_if<glm::vec3>(&from)) return *a + (std::get<glm::vec3>(to) - *a) * t;
    const Color& a = std::get<Color>(from);
    const Color& b = std::get<Color>(to);
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

PropertyValue PropertyCurve::Evaluate(float time) const {
    if (keys.empty()) return PropertyValue{};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The early returns guarantee a key on each side. With keys at 0, 1 and 2, time 1 picks the
    // pair 1 and 2, so a flag steps exactly on its key.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const CurveKey& key) { return t < key.time; });
    const CurveKey& after = *next;
    const CurveKey& before = *(next - 1);
    if (IsActiveFlag()) return before.value;
    const float span = after.time - before.time;
    if (span <= 0.0f) return after.value;
    return Lerp(before.value, after.value, (time - before.time) / span);
}

}  // namespace eng
