#pragma once

namespace Assets::Scripts::IntegrationHelpers {

// The curves a carousel eases its elements' position, scale and transparency
// with. The numbers are the ones scene files use.
enum class CarouselEaseFunction {
    linear = 0,
    sine = 1,
    inSine = 2,
    inQuad = 3,
    inQuart = 4,
    inExpo = 5,
    outSine = 6,
    outQuad = 7,
    outQuart = 8,
    outExpo = 9,
};

// The eased value of `value` in [0, 1]. Mirrored, the value is first folded so
// that both ends give 0 and the middle 1. A value below 0 gives 0 and one above
// 1 gives 1 without the curve, so elements beyond the ends rest at them.
float ApplyCarouselEase(float value, CarouselEaseFunction function, bool mirror);

}  // namespace Assets::Scripts::IntegrationHelpers
