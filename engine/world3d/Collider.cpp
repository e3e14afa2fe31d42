/*
 * Tests rays against boxes, spheres and mesh boxes, and keeps the list of enabled colliders. Both
 * box kinds share one routine that carries the ray into local space, while spheres are placed in
 * the world and solved there. The object's Transform is looked up on each test, so moving an
 * object needs no update here. The list holds raw pointers: a collider joins in OnEnable and has
 * to leave through OnDisable before it is destroyed, unless Reset has already emptied the list.
 */
#include "engine/world3d/Collider.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/world3d/Transform.h"

namespace eng {

namespace {

std::vector<Collider*>& Enabled() {
    static std::vector<Collider*> colliders;
    return colliders;
}

// May be null: unlike a camera, a collider does not require a Transform, and its callers then
// treat local space as world space.
const Transform* TransformOf(const Component& component) { return component.Object().GetComponent<Transform>(); }

glm::mat4 LocalToWorld(const Component& component) {
    const Transform* transform = TransformOf(component);
    return transform ? transform->LocalToWorldMatrix() : glm::mat4(1.0f);
}

// A box in the object's local space, hit in that space: the ray is carried
// into it, so rotated and scaled boxes are exact; distances and normals are
// brought back to the world.
std::optional<Collider::Hit> RaycastLocalBox(const Component& component, const Bounds& box, const Ray& ray,
                                             float maxDistance) {
    const glm::mat4 toWorld = LocalToWorld(component);
    const glm::mat4 toLocal = glm::inverse(toWorld);
    // A zero scale on an axis makes the determinant zero, so the inverse holds infinities or NaN
    // and no local ray can be formed.
    if (!std::isfinite(toLocal[0][0])) return std::nullopt;  // scaled to nothing
    const glm::vec3 localOrigin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    const glm::vec3 localTowards = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    glm::vec3 localNormal;
    Ray local;
    local.origin = localOrigin;
    // Set by field because Ray's two-argument constructor would normalise it. With the object
    // scaled by 2 and a unit box, a world ray from z -5 along +z becomes local origin -2.5 and
    // direction 0.5; it reaches the face at -0.5 after t = 4, which is world z -1.
    local.direction = localTowards;  // not normalised: the local parameter is the world distance
    const auto t = box.IntersectRay(local, &localNormal);
    if (!t || *t > maxDistance) return std::nullopt;
    Collider::Hit hit;
    hit.distance = *t;
    hit.point = ray.GetPoint(*t);
    // The ray starts inside, so the normal is the reversed world direction; carrying the local one
    // back could tilt it under uneven scale.
    if (*t == 0.0f) {
        hit.normal = -ray.direction;
    } else {
        // Normals go back by the inverse transpose of the linear part.
        const glm::vec3 world = glm::transpose(glm::mat3(toLocal)) * localNormal;
        // Scale changes the normal's length, so it is made unit length again; a zero vector cannot
        // be normalised and falls back to facing the ray.
        hit.normal = glm::length(world) > 0.0f ? glm::normalize(world) : -ray.direction;
    }
    return hit;
}

}  // namespace

const std::vector<Collider*>& Collider::EnabledColliders() { return Enabled(); }

void Collider::Reset() { Enabled().clear(); }

void Collider::OnEnable() { Enabled().push_back(this); }

void Collider::OnDisable() { std::erase(Enabled(), this); }

// --- Box -------------------------------------------------------------------

std::optional<Collider::Hit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    // The absolute size keeps min below max when a size is negative.
    return RaycastLocalBox(*this, Bounds{center, glm::abs(size)}, ray, maxDistance);
}

Bounds BoxCollider::GetBounds() const { return Bounds{center, glm::abs(size)}.Transformed(LocalToWorld(*this)); }

void BoxCollider::Register() {
    ComponentRegistry::Register<BoxCollider>("BoxCollider")
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
}

// --- Sphere ----------------------------------------------------------------

namespace {

struct WorldSphere {
    glm::vec3 center;
    float radius;
};

WorldSphere PlaceSphere(const SphereCollider& sphere) {
    const Transform* transform = TransformOf(sphere);
    if (transform == nullptr) return {sphere.center, std::abs(sphere.radius)};
    const glm::vec3 scale = glm::abs(transform->GetLossyScale());
    // A sphere stays a sphere under uneven scale: radius 0.5 with scale (1, -3, 2) becomes 1.5.
    const float largest = std::max({scale.x, scale.y, scale.z});
    return {transform->TransformPoint(sphere.center), std::abs(sphere.radius) * largest};
}

}  // namespace

std::optional<Collider::Hit> SphereCollider::Raycast(const Ray& ray, float maxDistance) const {
    const WorldSphere sphere = PlaceSphere(*this);
    if (ray.direction == glm::vec3(0.0f)) return std::nullopt;
    const glm::vec3 toOrigin = ray.origin - sphere.center;
    const float b = glm::dot(toOrigin, ray.direction);
    // With a unit direction, the hit distance t solves t*t + 2*b*t + c = 0. From (0, 0, -5) along
    // +z at a radius 1 sphere on the origin, b is -5 and c is 24, so the discriminant is 1 and t
    // is 4.
    const float c = glm::dot(toOrigin, toOrigin) - sphere.radius * sphere.radius;
    Hit hit;
    // c is the squared distance to the centre less the squared radius, so zero or less means the
    // ray starts on or inside the sphere.
    if (c <= 0.0f) {
        hit.distance = 0.0f;
        hit.point = ray.origin;
        hit.normal = -ray.direction;
        return hit;
    }
    const float discriminant = b * b - c;
    // From outside, a positive b means the ray heads away from the centre, and a negative
    // discriminant means its line passes by the sphere.
    if (b > 0.0f || discriminant < 0.0f) return std::nullopt;
    // The smaller root is the entry point; the larger one is the exit.
    const float t = -b - std::sqrt(discriminant);
    if (t > maxDistance) return std::nullopt;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = glm::normalize(hit.point - sphere.center);
    return hit;
}

Bounds SphereCollider::GetBounds() const {
    const WorldSphere sphere = PlaceSphere(*this);
    return Bounds{sphere.center, glm::vec3(sphere.radius * 2.0f)};
}

void SphereCollider::Register() {
    ComponentRegistry::Register<SphereCollider>("SphereCollider")
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
}

// --- Mesh bounds -------------------------------------------------------------

Bounds MeshCollider::LocalBounds() const {
    for (std::size_t i = 0; i < Object().ComponentCount(); ++i) {
        const auto* source = dynamic_cast<const IMeshBoundsSource*>(Object().GetComponentAt(i));
        if (source == nullptr) continue;
        // A source without a mesh does not end the search; a later component may still supply the
        // box.
        if (auto meshBounds = source->GetLocalMeshBounds()) return *meshBounds;
    }
    return Bounds{center, glm::abs(size)};
}

std::optional<Collider::Hit> MeshCollider::Raycast(const Ray& ray, float maxDistance) const {
    return RaycastLocalBox(*this, LocalBounds(), ray, maxDistance);
}

Bounds MeshCollider::GetBounds() const { return LocalBounds().Transformed(LocalToWorld(*this)); }

void MeshCollider::Register() {
    ComponentRegistry::Register<MeshCollider>("MeshCollider")
        .Field("center", &MeshCollider::center)
        .Field("size", &MeshCollider::size);
}

}  // namespace eng
