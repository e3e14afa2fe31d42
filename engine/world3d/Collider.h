#pragma once

#include <optional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/world3d/Bounds.h"
#include "engine/world3d/Ray.h"

namespace eng {

// A shape that line casts and pointer rays can hit (Physics.h). Shapes are
// given in the object's local space and follow its Transform (an object
// without one sits at the world's origin).
//
// Only enabled colliders on active objects take part: each joins the list
// Physics walks when it becomes enabled and leaves it when disabled, so the
// frame loop never touches them.
class Collider : public Component {
public:
    // The nearest point where the ray enters the shape within `maxDistance`
    // (world units), and the outward normal there; none when it misses. A
    // ray that starts inside hits at distance 0.
    struct Hit {
        float distance = 0.0f;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};
    };
    virtual std::optional<Hit> Raycast(const Ray& ray, float maxDistance) const = 0;

    // The world-space box that holds the shape.
    virtual Bounds GetBounds() const = 0;

    // The enabled colliders on active objects, in the order they were enabled.
    static const std::vector<Collider*>& EnabledColliders();
    static void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A box: `center` and `size` in local space.
class BoxCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    std::optional<Hit> Raycast(const Ray& ray, float maxDistance) const override;
    Bounds GetBounds() const override;

    static void Register();
};

// A sphere: `center` in local space, `radius` scaled by the largest axis of
// the object's lossy scale.
class SphereCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    std::optional<Hit> Raycast(const Ray& ray, float maxDistance) const override;
    Bounds GetBounds() const override;

    static void Register();
};

// What can tell a mesh collider the box of its object's mesh: the mesh
// component of the renderer implements it.
class IMeshBoundsSource {
public:
    virtual ~IMeshBoundsSource() = default;
    // The local-space box of the mesh, none when it has no mesh.
    virtual std::optional<Bounds> GetLocalMeshBounds() const = 0;
};

// The box of the object's mesh, as a simple stand-in for the mesh's shape:
// the local bounds of the first component of the object that is an
// IMeshBoundsSource with a mesh, else its own `center` and `size` (local).
class MeshCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    Bounds LocalBounds() const;
    std::optional<Hit> Raycast(const Ray& ray, float maxDistance) const override;
    Bounds GetBounds() const override;

    static void Register();
};

}  // namespace eng
