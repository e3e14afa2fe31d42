/*
 * Tests and transforms axis-aligned boxes through their minimum and maximum corners. Results that
 * are boxes are rebuilt with FromMinMax.
 */
#include "engine/world3d/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/vec4.hpp>

namespace eng {

// Points on the faces count as inside.
bool Bounds::Contains(glm::vec3 point) const {
    const glm::vec3 min = GetMin();
    const glm::vec3 max = GetMax();
    return point.x >= min.x && point.y >= min.y && point.z >= min.z && point.x <= max.x && point.y <= max.y &&
           point.z <= max.z;
}

void Bounds::Encapsulate(glm::vec3 point) { *this = FromMinMax(glm::min(GetMin(), point), glm::max(GetMax(), point)); }

// Boxes the eight moved corners, so a rotated box can grow: a unit square turned 45 degrees
// becomes about 1.41 wide.
Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    const glm::vec3 min = GetMin();
    const glm::vec3 max = GetMax();
    glm::vec3 low(std::numeric_limits<float>::infinity());
    glm::vec3 high(-std::numeric_limits<float>::infinity());
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit picks one axis's side: corner 5 is max x, min y, max z.
        const glm::vec3 local((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z);
        const glm::vec3 world = glm::vec3(matrix * glm::vec4(local, 1.0f));
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    return FromMinMax(low, high);
}

// Narrows the span of the ray inside all three slabs. The result is in multiples of the
// direction's length: from z = -5 along +z, a box from -1 to 1 is entered at 4.
std::optional<float> Bounds::IntersectRay(const Ray& ray, glm::vec3* normal) const {
    if (ray.direction == glm::vec3(0.0f)) return std::nullopt;
    const glm::vec3 min = GetMin();
    const glm::vec3 max = GetMax();
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        if (direction == 0.0f) {
            // Parallel to this pair of faces: inside the slab or a miss.
            if (origin < min[axis] || origin > max[axis]) return std::nullopt;
            continue;
        }
        float near = (min[axis] - origin) / direction;
        float far = (max[axis] - origin) / direction;
        float sign = -1.0f;  // entering through the min face: the normal points down the axis
        if (near > far) {
            std::swap(near, far);
            sign = 1.0f;
        }
        // On a tie, as at an edge, the earlier axis keeps the normal.
        if (near > enter) {
            enter = near;
            enterAxis = axis;
            enterSign = sign;
        }
        exit = std::min(exit, far);
        if (enter > exit) return std::nullopt;
    }
    // The whole box lies behind the origin.
    if (exit < 0.0f) return std::nullopt;
    if (enter < 0.0f || enterAxis < 0) {
        // The ray starts inside, so no face was entered; the reversed direction keeps the ray's
        // own length.
        if (normal) *normal = -ray.direction;
        return 0.0f;
    }
    if (normal) {
        *normal = glm::vec3(0.0f);
        (*normal)[enterAxis] = enterSign;
    }
    return enter;
}

}  // namespace eng
