/*
 * Maps a progress value onto an easing curve with one stateless function: fold when mirrored, cut
 * off outside 0 to 1, then evaluate the chosen formula.
 */
#include "core/ui/CarouselEasing.h"

#include <cmath>

namespace Assets::Scripts::IntegrationHelpers {

namespace {
constexpr float PI = 3.1415927f;
}

float ApplyCarouselEase(float value, CarouselEaseFunction function, bool mirror) {
    // Folding comes before the range checks: 0.25 and 0.75 both become 0.5, while 1.5 becomes -1
    // and is then caught as 0.
    if (mirror) value = 1.0f - std::fabs((value - 0.5f) * 2.0f);
    if (value < 0.0f) return 0.0f;
    if (value > 1.0f) return 1.0f;
    const float v = value;
    switch (function) {
        case CarouselEaseFunction::linear: return v;
        case CarouselEaseFunction::sine: return (1.0f - std::cos(v * PI)) * 0.5f;
        case CarouselEaseFunction::inSine: return 1.0f - std::cos(v * PI * 0.5f);
        case CarouselEaseFunction::inQuad: return v * v;
        case CarouselEaseFunction::inQuart: return v * v * v * v;
        case CarouselEaseFunction::inExpo: return std::pow(2.0f, (v - 1.0f) * 10.0f);
        case CarouselEaseFunction::outSine: return std::sin(v * PI * 0.5f);
        case CarouselEaseFunction::outQuad: return -(v * (v - 2.0f));
        case CarouselEaseFunction::outQuart: {
            // w lies in [-1, 0], and its even power is never negative; v = 0.5 gives 1 - 0.0625 =
            // 0.9375.
            const float w = v - 1.0f;
            return 1.0f - w * w * w * w;
        }
        case CarouselEaseFunction::outExpo: return 1.0f - std::pow(2.0f, -10.0f * v);
    }
    // A number a scene file gave that names no curve moves linearly.
    return v;
}

}  // namespace Assets::Scripts::IntegrationHelpers
