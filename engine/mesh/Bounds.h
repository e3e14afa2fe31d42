#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace eng {

// An axis-aligned box given by its centre and its full size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    glm::vec3 GetMin() const { return center - size * 0.5f; }
    glm::vec3 GetMax() const { return center + size * 0.5f; }
    glm::vec3 GetExtents() const { return size * 0.5f; }
    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, max - min}; }
};

}  // namespace eng
