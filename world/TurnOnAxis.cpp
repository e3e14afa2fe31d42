/*
 * Adds a fixed step to the chosen local Euler angles on each Update, so the turn runs faster at a
 * higher frame rate.
 */
#include "world/TurnOnAxis.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/world3d/Transform.h"

namespace jyr::world {

void TurnOnAxis::Set(float speed, bool x, bool y, bool z) {
    speedFactor = speed;
    xAxis = x;
    yAxis = y;
    zAxis = z;
}

// The angles are read back before the step is added, so a rotation set elsewhere is carried on
// from: with speedFactor 1 on y, 10 degrees become 11.
void TurnOnAxis::Update() {
    eng::Transform& own = eng::Transform::Of(Object());
    glm::vec3 angles = own.GetLocalEulerAngles();
    if (xAxis) angles.x += speedFactor;
    if (yAxis) angles.y += speedFactor;
    if (zAxis) angles.z += speedFactor;
    own.SetLocalEulerAngles(angles);
}

void TurnOnAxis::Register() {
    eng::ComponentRegistry::Register<TurnOnAxis>("TurnOnAxis")
        .Field("speedFactor", &TurnOnAxis::speedFactor)
        .Field("xAxis", &TurnOnAxis::xAxis)
        .Field("yAxis", &TurnOnAxis::yAxis)
        .Field("zAxis", &TurnOnAxis::zAxis);
}

}  // namespace jyr::world
