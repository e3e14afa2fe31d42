/*
 * Places objects in 3D from three stored local values, working out every world value on demand by
 * walking up to the nearest ancestor that has a Transform. World getters recurse through that
 * chain, and world setters convert the value into the parent's space and store only the local
 * result. Nothing is cached, so a change to a parent shows at the next read, and the cost of a
 * read grows with depth. Moves, turns and LookAt are built on these getters and setters.
 */
#include "engine/world3d/Transform.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/world3d/EulerAngles.h"
#include "engine/world3d/RotationField.h"

namespace eng {

namespace {

// Divides component by component and gives 0 where the divisor is 0: (6, 5, 4) by (2, 0, 4) gives
// (3, 0, 1). This keeps infinities and NaN out of positions under a flattened scale.
glm::vec3 SafeDivide(glm::vec3 value, glm::vec3 by) {
    glm::vec3 out(0.0f);
    for (int i = 0; i < 3; ++i) out[i] = by[i] != 0.0f ? value[i] / by[i] : 0.0f;
    return out;
}

}  // namespace

Transform& Transform::Of(SceneObject& object) {
    if (auto* existing = object.GetComponent<Transform>()) return *existing;
    return object.AddComponent<Transform>();
}

// The walk starts at the object's parent, so a Transform never finds itself, which would make the
// recursive getters endless.
Transform* Transform::ParentTransform() const {
    for (SceneObject* above = Object().Parent(); above != nullptr; above = above->Parent()) {
        if (auto* transform = above->GetComponent<Transform>()) return transform;
    }
    return nullptr;
}

// Translation times rotation times scale: a point is scaled first, then turned, then moved. The
// inverse conversions below undo these steps in the opposite order.
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), localPosition);
    matrix *= glm::mat4_cast(localRotation);
    return glm::scale(matrix, localScale);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::GetPosition() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

// Where the parent chain has a zero scale on an axis, the stored local coordinate becomes 0 and
// the requested position can't be reached on that axis.
void Transform::SetPosition(glm::vec3 value) {
    const Transform* parent = ParentTransform();
    localPosition = parent ? parent->InverseTransformPoint(value) : value;
}

glm::quat Transform::GetRotation() const {
    const Transform* parent = ParentTransform();
    // Normalised at each level so rounding does not build up along a deep chain. Scale is left
    // out, so a mirrored parent does not show here.
    return parent ? glm::normalize(parent->GetRotation() * localRotation) : localRotation;
}

void Transform::SetRotation(glm::quat value) {
    const Transform* parent = ParentTransform();
    const glm::quat world = glm::normalize(value);
    // World rotation is parent times local, so the local one is the parent's inverse times world;
    // the order matters because quaternion products do not commute.
    localRotation = parent ? glm::normalize(glm::inverse(parent->GetRotation()) * world) : world;
}

glm::vec3 Transform::GetEulerAngles() const { return EulerFromQuaternion(GetRotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(QuaternionFromEuler(degrees)); }

glm::vec3 Transform::GetLocalEulerAngles() const { return EulerFromQuaternion(localRotation); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { localRotation = QuaternionFromEuler(degrees); }

void Transform::SetLocalPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    localPosition = position;
    localRotation = glm::normalize(rotation);
}

glm::vec3 Transform::GetLossyScale() const {
    // The scale left once the world rotation is taken off the world matrix's
    // linear part: exact for uniform or unrotated chains, the diagonal
    // otherwise.
    const glm::mat3 linear(LocalToWorldMatrix());
    const glm::mat3 unrotated = glm::mat3_cast(glm::inverse(GetRotation())) * linear;
    return {unrotated[0][0], unrotated[1][1], unrotated[2][2]};
}

glm::vec3 Transform::Forward() const { return GetRotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
glm::vec3 Transform::Right() const { return GetRotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
glm::vec3 Transform::Up() const { return GetRotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

glm::vec3 Transform::TransformPoint(glm::vec3 localPoint) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 worldPoint) const {
    // Undone step by step from the top, so a zero scale gives 0 rather than
    // the NaN of a singular matrix's inverse.
    const Transform* parent = ParentTransform();
    const glm::vec3 inParent = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    // With position (1, 0, 0), scale 2 and no rotation, the point (5, 0, 0) becomes (5 - 1) / 2 =
    // 2 on x.
    return SafeDivide(glm::inverse(localRotation) * (inParent - localPosition), localScale);
}

glm::vec3 Transform::TransformDirection(glm::vec3 localDirection) const { return GetRotation() * localDirection; }

glm::vec3 Transform::InverseTransformDirection(glm::vec3 worldDirection) const {
    return glm::inverse(GetRotation()) * worldDirection;
}

glm::vec3 Transform::TransformVector(glm::vec3 localVector) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(localVector, 0.0f));
}

glm::vec3 Transform::InverseTransformVector(glm::vec3 worldVector) const {
    const Transform* parent = ParentTransform();
    const glm::vec3 inParent = parent ? parent->InverseTransformVector(worldVector) : worldVector;
    // As for points, but the position is not subtracted, because a vector has no place.
    return SafeDivide(glm::inverse(localRotation) * inParent, localScale);
}

void Transform::Translate(glm::vec3 translation, Space relativeTo) {
    // A Self move is turned but not scaled: (0, 0, 2) covers two world units even when the
    // object's scale is 3.
    const glm::vec3 worldMove = relativeTo == Space::Self ? TransformDirection(translation) : translation;
    SetPosition(GetPosition() + worldMove);
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space relativeTo) {
    const glm::quat turn = QuaternionFromEuler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world branch multiplies
        // on the left, and does so on the world rotation.
        localRotation = glm::normalize(localRotation * turn);
    } else {
        SetRotation(turn * GetRotation());
    }
}

void Transform::Rotate(glm::vec3 axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        localRotation = glm::normalize(localRotation * AngleAxis(degrees, axis));
    } else {
        SetRotation(AngleAxis(degrees, axis) * GetRotation());
    }
}

void Transform::RotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
    const glm::quat turn = AngleAxis(degrees, axis);
    // The offset from the point is turned and added back: an object at (3, 0, 0) turned 180
    // degrees about the y axis through (1, 0, 0) has offset 2, which becomes -2, and lands at (-1,
    // 0, 0).
    SetPosition(point + turn * (GetPosition() - point));
    SetRotation(turn * GetRotation());
}

void Transform::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    const glm::vec3 offset = worldTarget - GetPosition();
    // Written as a negated comparison so that a NaN length also returns here instead of reaching
    // the normalise.
    if (!(glm::length(offset) > 0.0f)) return;
    const glm::vec3 forward = glm::normalize(offset);
    // The cross product is near zero when the two directions are parallel, which leaves no
    // sideways axis to build a rotation from.
    if (glm::length(glm::cross(worldUp, forward)) > 1e-6f) {
        SetRotation(LookRotation(forward, worldUp));
        return;
    }
    // Looking along the up axis: keep the current heading, taking the old up
    // axis (square to the old right axis) as the one to lean towards.
    const glm::vec3 oldUp = glm::cross(forward, Right());
    // The old right axis can itself lie along the new forward, which makes oldUp zero too. World z
    // then stands in; with the default up, forward is along y here, so z is square to it.
    SetRotation(LookRotation(forward, glm::length(oldUp) > 1e-6f ? oldUp : glm::vec3(0.0f, 0.0f, 1.0f)));
}

void Transform::LookAt(const Transform& target, glm::vec3 worldUp) { LookAt(target.GetPosition(), worldUp); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SetParent(parent ? &parent->Object() : nullptr, worldPositionStays);
}

void Transform::SetParent(SceneObject* parent, bool worldPositionStays) {
    // The world values must be read before the move, since they are derived from the parent chain
    // that the move changes.
    const glm::vec3 position = GetPosition();
    const glm::quat rotation = GetRotation();
    const glm::vec3 scale = GetLossyScale();
    Object().SetParent(parent);
    // If the object did not end up under the requested parent, its local values are left as they
    // are.
    if (!worldPositionStays || Object().Parent() != parent) return;
    SetRotation(rotation);
    SetPosition(position);
    // Looked up again after the move, as the nearest Transform may sit further up than the new
    // parent, or not exist. A world scale of 6 under a lossy scale of 2 is stored as 3.
    const Transform* above = ParentTransform();
    localScale = above ? SafeDivide(scale, above->GetLossyScale()) : scale;
}

void Transform::Register() {
    ComponentRegistry::Register<Transform>("Transform")
        .Field("localPosition", &Transform::localPosition)
        .Field("localRotation", &Transform::localRotation)
        .Field("localScale", &Transform::localScale);
}

}  // namespace eng
