#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace eng {

// A half-line from `origin` along `direction` (kept normalised; a zero
// direction stays zero and hits nothing).
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(glm::vec3 from, glm::vec3 towards)
        : origin(from), direction(glm::length(towards) > 0.0f ? glm::normalize(towards) : glm::vec3(0.0f)) {}

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
