#include "engine/world3d/EulerAngles.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace eng {

namespace {

constexpr float RIGHT_ANGLE_EPSILON = 1e-6f;

}  // namespace

float NormalizeAngle360(float degrees) {
    if (!std::isfinite(degrees)) return 0.0f;
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    // fmod of a tiny negative angle plus 360 rounds to 360 itself.
    if (angle >= 360.0f) angle = 0.0f;
    return angle;
}

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
    const float length = glm::length(axis);
    if (!(length > 0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    if (!(glm::length(forward) > 0.0f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 ahead = glm::normalize(forward);
    glm::vec3 right = glm::cross(up, ahead);
    if (!(glm::length(right) > 1e-6f)) right = glm::cross(glm::vec3(0.0f, 0.0f, 1.0f), ahead);
    if (!(glm::length(right) > 1e-6f)) right = glm::vec3(1.0f, 0.0f, 0.0f);
    right = glm::normalize(right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(ahead, right), ahead)));
}

glm::quat QuaternionFromEuler(glm::vec3 degrees) {
    const glm::quat x = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::quat y = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat z = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0.0f, 0.0f, 1.0f));
    return glm::normalize(y * x * z);
}

glm::vec3 EulerFromQuaternion(glm::quat rotation) {
    const float length = glm::length(rotation);
    if (!(length > 0.0f)) return glm::vec3(0.0f);
    const glm::mat3 m = glm::mat3_cast(rotation / length);
    // glm is column-major: m[column][row]. For R = Ry * Rx * Rz:
    //   row 1 = (cos x sin z, cos x cos z, -sin x)
    //   column 2 = (sin y cos x, -sin x, cos y cos x)
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sinX) < 1.0f - RIGHT_ANGLE_EPSILON) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: z and y turn about the same axis; y takes all of it.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {NormalizeAngle360(glm::degrees(x)), NormalizeAngle360(glm::degrees(y)),
            NormalizeAngle360(glm::degrees(z))};
}

}  // namespace eng
