/*
 * Comparison helpers for the world tests, giving gtest results that print the vectors involved
 * when they differ. Vectors are compared component by component, and rotations by what they do to
 * the three unit axes, which ends in the same vector comparison.
 */
#pragma once

#include <cmath>
#include <sstream>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

namespace world3dtest {

inline std::string Text(glm::vec3 v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

inline ::testing::AssertionResult Near(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    for (int i = 0; i < 3; ++i) {
        // The negated <= makes a NaN component fail, since comparisons with NaN are false.
        if (!(std::abs(actual[i] - expected[i]) <= tolerance)) {
            return ::testing::AssertionFailure() << Text(actual) << " is not " << Text(expected);
        }
    }
    return ::testing::AssertionSuccess();
}

// Widened with z = 0 on both sides, so the third comparison passes. The default tolerance is ten
// times looser than for vec3.
inline ::testing::AssertionResult Near(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-3f) {
    return Near(glm::vec3(actual, 0.0f), glm::vec3(expected, 0.0f), tolerance);
}

// Two quaternions that turn every vector the same way (q and -q are one rotation).
inline ::testing::AssertionResult SameRotation(glm::quat actual, glm::quat expected, float tolerance = 1e-4f) {
    // A rotation is linear, so two that agree on the three axes agree on every vector.
    for (const glm::vec3 axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)}) {
        const glm::vec3 a = actual * axis;
        const glm::vec3 b = expected * axis;
        if (!Near(a, b, tolerance)) {
            return ::testing::AssertionFailure() << "the rotations turn " << Text(axis) << " to " << Text(a) << " and "
                                                 << Text(b);
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace world3dtest
