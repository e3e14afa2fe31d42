/*
 * Stateless arithmetic behind carousel scrolling, in two independent halves. For a pointer, a
 * point rejected by ApplyMouseConstraints is replaced by the centre, which Deflection turns into
 * 0. SpeedToClosestElement instead needs only the position, counted in elements, and its sign
 * tells which way to glide.
 */
#include "core/ui/CarouselScrolling.h"

#include <algorithm>
#include <cmath>

namespace Assets::Scripts::IntegrationHelpers::CarouselScrolling {

namespace {
bool Between(float value, float low, float high) { return low < value && value < high; }
}  // namespace

glm::vec3 ApplyMouseConstraints(glm::vec3 screenPoint, CarouselConstraint constraint, glm::vec3 centre,
                                glm::vec2 rectSize, glm::vec2 screenSize) {
    const bool inScreenX = Between(screenPoint.x, 0.0f, screenSize.x);
    const bool inScreenY = Between(screenPoint.y, 0.0f, screenSize.y);
    // The rectangle is centred on `centre`, and its size must be in the same screen units as the
    // point.
    const bool inRectX = Between(screenPoint.x, centre.x - rectSize.x * 0.5f, centre.x + rectSize.x * 0.5f);
    const bool inRectY = Between(screenPoint.y, centre.y - rectSize.y * 0.5f, centre.y + rectSize.y * 0.5f);
    bool accepted = true;
    switch (constraint) {
        case CarouselConstraint::none: accepted = true; break;
        case CarouselConstraint::window: accepted = inScreenX && inScreenY; break;
        case CarouselConstraint::horizontal: accepted = inRectX && inScreenY; break;
        case CarouselConstraint::vertical: accepted = inScreenX && inRectY; break;
        case CarouselConstraint::containerRect: accepted = inRectX && inRectY; break;
    }
    return accepted ? screenPoint : glm::vec3(centre.x, centre.y, screenPoint.z);
}

float Deflection(glm::vec3 screenPoint, glm::vec3 centre, CarouselAxis axis, float deadZone, glm::vec2 screenSize) {
    float d = 0.0f;
    switch (axis) {
        case CarouselAxis::Horizontal: d = (screenPoint.x - centre.x) / (screenSize.x * 0.5f); break;
        // The negative divisor makes y below the centre's positive: centre 500, point 250 and
        // height 1000 give -250 / -500 = 0.5.
        case CarouselAxis::Vertical: d = (screenPoint.y - centre.y) / (screenSize.y * -0.5f); break;
        case CarouselAxis::HorizontalReversed: d = (screenPoint.x - centre.x) / (screenSize.x * -0.5f); break;
        case CarouselAxis::VerticalReversed: d = (screenPoint.y - centre.y) / (screenSize.y * 0.5f); break;
    }
    // NOTE: a whole dead zone switches finger scrolling off; callers never get
    // here with it, and the division below would have nothing to stretch.
    if (deadZone >= 1.0f) return 0.0f;
    // Both signs shrink towards zero, and max/min stop the subtraction from crossing it. With a
    // dead zone of 0.2, 0.6 becomes 0.4, then 0.4 / 0.8 = 0.5 below.
    d = d >= 0.0f ? std::max(0.0f, d - deadZone) : std::min(0.0f, d + deadZone);
    return d / (1.0f - deadZone);
}

float SpeedToClosestElement(float position) {
    const float f = std::fmod(position, 1.0f);
    // Position 2.3 is 0.3 past an element and gives -0.45; 2.7 is 0.3 short of the next and gives
    // 0.45.
    const float y = -1.5f * (f < 0.5f ? f : f - 1.0f);
    // The threshold is tested on the speed, already scaled by 1.5. At 2.04 the speed is -0.06, so
    // it is raised to -0.15.
    if (y > MIN_OFFSET) return std::max(y, 0.15f);
    if (y < -MIN_OFFSET) return std::min(y, -0.15f);
    return 0.0f;
}

}  // namespace Assets::Scripts::IntegrationHelpers::CarouselScrolling
