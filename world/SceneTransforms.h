#pragma once

namespace eng {
class SceneObject;
}

namespace jyr::world {

// Small moves of 3D objects shared by the city pool and the dioramas' tools.
void SetLocalPositionZero(eng::SceneObject& object);
// Gives `object` the world position and rotation of `model` (a model
// without a Transform of its own gets one: it stands where its parent does).
void CopyWorldPose(eng::SceneObject& object, eng::SceneObject& model);

}  // namespace jyr::world
