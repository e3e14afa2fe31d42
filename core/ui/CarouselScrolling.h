#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Assets::Scripts::IntegrationHelpers {

// The axis a carousel lays its elements along, and which end comes first.
enum class CarouselAxis {
    Horizontal = 0,
    Vertical = 1,
    HorizontalReversed = 2,
    VerticalReversed = 3,
};

// Where on the screen a finger steers a carousel.
enum class CarouselConstraint {
    none = 0,
    window = 1,
    horizontal = 2,
    vertical = 3,
    containerRect = 4,
};

// The finger-driven speed of a carousel, apart from the component so that it
// reads as plain arithmetic on screen points.
namespace CarouselScrolling {

// Below this distance from an element the glide back stops.
inline constexpr float MIN_OFFSET = 0.05f;

// The point itself when it lies in the accepted area (all bounds exclusive),
// else the carousel's centre (keeping the point's depth), which deflects nothing.
glm::vec3 ApplyMouseConstraints(glm::vec3 screenPoint, CarouselConstraint constraint, glm::vec3 centre,
                                glm::vec2 rectSize, glm::vec2 screenSize);

// The deflection of a pointer from the centre as a part of the half screen,
// signed along the axis's direction, with the dead zone cut out and the rest
// stretched back to [-1, 1].
float Deflection(glm::vec3 screenPoint, glm::vec3 centre, CarouselAxis axis, float deadZone, glm::vec2 screenSize);

// The speed that glides a carousel at `position` back to the nearest element:
// proportional to the distance, never slower than 0.15 outside MIN_OFFSET,
// zero inside it. Exactly half-way moves on to the next element.
float SpeedToClosestElement(float position);

}  // namespace CarouselScrolling

}  // namespace Assets::Scripts::IntegrationHelpers
