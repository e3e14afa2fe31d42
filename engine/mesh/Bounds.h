#pragma once

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace eng {

// An axis-aligned box: its centre and half its size on each axis.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }

    // Grows the box so it holds the point.
    void Encapsulate(glm::vec3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    bool Contains(glm::vec3 point) const {
        return glm::all(glm::lessThanEqual(Min(), point)) && glm::all(glm::lessThanEqual(point, Max()));
    }

    bool operator==(const Bounds&) const = default;
};

}  // namespace eng
