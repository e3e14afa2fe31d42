/*
 * Both helpers write through the object's Transform: the reset is relative to the parent, while
 * the pose copy goes through world space, so the two objects may have different parents.
 */
#include "world/SceneTransforms.h"

#include "engine/object/SceneObject.h"
#include "engine/world3d/Transform.h"

namespace jyr::world {

void SetLocalPositionZero(eng::SceneObject& object) { eng::Transform::Of(object).localPosition = glm::vec3(0.0f); }

void CopyWorldPose(eng::SceneObject& object, eng::SceneObject& model) {
    const eng::Transform& from = eng::Transform::Of(model);
    eng::Transform& to = eng::Transform::Of(object);
    to.SetPosition(from.GetPosition());
    to.SetRotation(from.GetRotation());
}

}  // namespace jyr::world
