#pragma once

#include <limits>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/object/Ref.h"
#include "engine/world3d/Ray.h"

namespace eng {

class Collider;
class SceneObject;

// What a cast hit: the world point, the surface normal there, the distance
// from the cast's start along its direction, and the collider with its object.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Ref<Collider> collider;
    Ref<SceneObject> object;
};

// Line and ray casts against the enabled colliders (Collider.h). A cast
// answers the nearest entry point along its direction; at equal distance the
// collider enabled first wins. A cast that starts inside a shape hits it at
// distance 0.
class Physics {
public:
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITE_DISTANCE);
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit,
                        float maxDistance = INFINITE_DISTANCE);
    // Every collider the ray enters within maxDistance, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE_DISTANCE);
    // The nearest hit on the segment from start to end; the hit's distance is
    // measured from start.
    static bool Linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit);
};

}  // namespace eng
