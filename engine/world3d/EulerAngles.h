#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace eng {

// Rotations as Euler angles, in the convention the scenes and behaviours are
// written in: degrees, a left-handed space (x right, y up, z forward), and an
// object turned first about z, then about x, then about y (so the rotation is
// Ry * Rx * Rz). A positive angle about y turns forward (+z) towards right (+x).
//
// Angles read back from a rotation lie in [0, 360). The x angle of a rotation
// is always within [0, 90] or [270, 360); at x = 90 or 270 (gimbal lock) the
// z angle reads 0 and y carries the whole turn.

// The rotation made of the three angles, in degrees.
glm::quat QuaternionFromEuler(glm::vec3 degrees);
// The angles of a rotation (normalised first), each in [0, 360).
glm::vec3 EulerFromQuaternion(glm::quat rotation);
// An angle in degrees brought into [0, 360).
float NormalizeAngle360(float degrees);
// A rotation of `degrees` about `axis` (need not be normalised; a zero axis
// gives no rotation).
glm::quat AngleAxis(float degrees, glm::vec3 axis);
// The rotation whose forward axis (+z) points along `forward` and whose up
// axis leans towards `up`. A zero forward gives no rotation; a forward along
// `up` turns about the world's forward axis instead, so the answer is never
// NaN.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0.0f, 1.0f, 0.0f));

}  // namespace eng
