#pragma once

#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/world3d/Ray.h"

namespace eng {

// An axis-aligned box given by its centre and its full size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    glm::vec3 GetMin() const { return center - size * 0.5f; }
    glm::vec3 GetMax() const { return center + size * 0.5f; }
    glm::vec3 GetExtents() const { return size * 0.5f; }
    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, max - min}; }

    // Whether the point lies inside or on the box.
    bool Contains(glm::vec3 point) const;
    // Grows the box to hold the point.
    void Encapsulate(glm::vec3 point);
    // The box that holds this one after `matrix` (eight corners transformed).
    Bounds Transformed(const glm::mat4& matrix) const;

    // The distance along the ray at which it enters the box (0 when the ray
    // starts inside), or none. `normal` gets the face it enters through
    // (the reverse of the direction when it starts inside).
    std::optional<float> IntersectRay(const Ray& ray, glm::vec3* normal = nullptr) const;
};

}  // namespace eng
