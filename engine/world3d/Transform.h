#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/object/Component.h"

namespace eng {

class SceneObject;

// Which frame a move or a turn is expressed in.
enum class Space { World, Self };

// The place, orientation and size of a 3D object in the world.
//
// A 3D object carries a Transform; a UI object keeps its RectTransform (the
// two are separate on purpose: the UI lays out rectangles in canvas units,
// the world places objects in 3D). The one object that carries both is a
// world-space canvas: its Transform places the canvas in the world and its
// RectTransform gives the canvas's own rectangle (WorldCanvas.h).
//
// Stored state is the local position, rotation and scale relative to the
// parent transform: the Transform of the nearest ancestor object that has
// one (objects without one in between count as no transform at all, and an
// object with none above it is placed in world space). Everything else is
// derived from them on demand, so a parent's change reaches its children at
// once without bookkeeping, and a frame costs nothing for objects that carry
// none. The hierarchy is the scene tree: `SetParent` moves the object itself.
//
// Rotations are quaternions; Euler angles are read and written in the
// convention of EulerAngles.h (degrees, Z then X then Y, read back in
// [0, 360)). World scale with a rotated, non-uniformly scaled parent is the
// "lossy" scale: the diagonal of the world matrix's scale part.
//
// Fields in files: localPosition (x y z), localRotation (Euler x y z or
// quaternion x y z w, RotationField.h), localScale (x y z).
class Transform : public Component {
public:
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    // The object's Transform, added when it has none.
    static Transform& Of(SceneObject& object);
    // The Transform of the nearest ancestor that has one, or null.
    Transform* ParentTransform() const;

    // --- World space ---------------------------------------------------------
    glm::vec3 GetPosition() const;
    void SetPosition(glm::vec3 value);
    glm::quat GetRotation() const;
    void SetRotation(glm::quat value);
    glm::vec3 GetEulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 GetLossyScale() const;

    // --- Local space ---------------------------------------------------------
    glm::vec3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    void SetLocalPositionAndRotation(glm::vec3 position, glm::quat rotation);

    // The object's axes in world space (unit length).
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    // --- Matrices and conversions ------------------------------------------------
    // Local (this object's space) to world, and its inverse.
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    // Local to the parent transform's space (the world without one).
    glm::mat4 LocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 localPoint) const;
    glm::vec3 InverseTransformPoint(glm::vec3 worldPoint) const;
    // Directions are turned only (neither scaled nor moved); vectors are
    // turned and scaled.
    glm::vec3 TransformDirection(glm::vec3 localDirection) const;
    glm::vec3 InverseTransformDirection(glm::vec3 worldDirection) const;
    glm::vec3 TransformVector(glm::vec3 localVector) const;
    glm::vec3 InverseTransformVector(glm::vec3 worldVector) const;

    // --- Moves -----------------------------------------------------------------
    // Moves by `translation`, along the object's own axes (Self) or the
    // world's.
    void Translate(glm::vec3 translation, Space relativeTo = Space::Self);
    // Turns by Euler angles (EulerAngles.h), about the object's own axes
    // (Self: applied after its rotation) or the world's (applied before).
    void Rotate(glm::vec3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(glm::vec3 axis, float degrees, Space relativeTo = Space::Self);
    // Turns about an axis through a world point, moving the object around it.
    void RotateAround(glm::vec3 point, glm::vec3 axis, float degrees);
    // Turns the object so its forward axis points at the target and its up
    // axis leans towards `worldUp`. A target at the object's own position
    // leaves the rotation unchanged; a target straight above or below (along
    // worldUp) keeps the current right axis's heading rather than producing
    // NaN.
    void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = glm::vec3(0.0f, 1.0f, 0.0f));
    void LookAt(const Transform& target, glm::vec3 worldUp = glm::vec3(0.0f, 1.0f, 0.0f));

    // --- Hierarchy -------------------------------------------------------------
    // Moves the object under `parent` (null: a root of its scene) as its last
    // child. With `worldPositionStays` it keeps its world position, rotation
    // and (as far as a lossy scale allows) scale; otherwise it keeps its
    // local values.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    void SetParent(Transform* parent, bool worldPositionStays = true);

    static void Register();
};

}  // namespace eng
