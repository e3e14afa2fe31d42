/*
 * Checks which boxes BoundsInFrustum keeps for a known camera. The box stays in its own space; the
 * combined view-projection and model matrix carries its position.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/mesh/Frustum.h"

namespace {

// A camera at the origin looking down -z (OpenGL's view space), 90 degrees
// wide, seeing from 1 to 100 units.
glm::mat4 ViewProjection() { return glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 100.0f); }

TEST(FrustumTest, ABoxIsShownUnlessItLiesWhollyBeyondOnePlane) {
    struct Case {
        const char* where;
        glm::vec3 center;
        bool shown;
    };
    // The box reaches 1 unit each way from its center. At 90 degrees the half-width equals the
    // depth, at most 11 for a box centered at z = -10. At x = -13 its nearest side is -12, so it
    // is out; at -10.5 it spans -11.5 to -9.5 and crosses the edge.
    const Case cases[] = {
        {"straight ahead", {0, 0, -10}, true},
        {"behind the camera", {0, 0, 10}, false},
        {"across the left edge", {-10.5f, 0, -10}, true},
        {"wholly off to the left", {-13, 0, -10}, false},
        {"wholly above", {0, 13, -10}, false},
        {"past the far plane", {0, 0, -102}, false},
        {"across the far plane", {0, 0, -100}, true},
    };
    const eng::Bounds unitBox{glm::vec3(0.0f), glm::vec3(2.0f)};
    for (const Case& c : cases) {
        const glm::mat4 model = glm::translate(glm::mat4(1.0f), c.center);
        EXPECT_EQ(eng::BoundsInFrustum(unitBox, ViewProjection() * model), c.shown) << c.where;
    }
}

}  // namespace
