/*
 * Casts rays and segments against the enabled colliders. Every form ends in RaycastAll, which
 * tests each active collider and sorts the hits by distance; the single-hit forms take the first,
 * so they cost as much as a full cast.
 */
#include "engine/world3d/Physics.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/object/SceneObject.h"
#include "engine/world3d/Collider.h"

namespace eng {

namespace {

RaycastHit ToHit(const Collider& collider, const Collider::Hit& found) {
    RaycastHit hit;
    hit.point = found.point;
    hit.normal = found.normal;
    hit.distance = found.distance;
    // Ref<Collider> needs a mutable pointer, while the cast loop works through const ones.
    hit.collider = Ref<Collider>(const_cast<Collider*>(&collider));
    hit.object = Ref<SceneObject>(&collider.Object());
    return hit;
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    // The negated comparison rejects a NaN maxDistance as well as a negative one.
    if (ray.direction == glm::vec3(0.0f) || !(maxDistance >= 0.0f)) return hits;
    // A snapshot: a collider's hit test never enables or disables another, but
    // callers may act on the hits.
    const std::vector<Collider*> colliders = Collider::EnabledColliders();
    for (const Collider* collider : colliders) {
        if (!collider->IsActiveAndEnabled()) continue;
        if (auto found = collider->Raycast(ray, maxDistance)) hits.push_back(ToHit(*collider, *found));
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance);
    if (hits.empty()) return false;
    // Written only on success, so a miss leaves the caller's hit unchanged.
    hit = hits.front();
    return true;
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance) {
    return Raycast(Ray(origin, direction), hit, maxDistance);
}

bool Physics::Linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit) {
    const glm::vec3 along = end - start;
    const float length = glm::length(along);
    if (!(length > 0.0f)) return false;
    // Ray normalises the direction, so the segment's length has to be passed as the limit to stop
    // the cast at its end.
    return Raycast(Ray(start, along), hit, length);
}

}  // namespace eng
