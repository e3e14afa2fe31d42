/*
 * Tests a box against the view in clip space, before any division by w. The eight corners are
 * transformed one by one and counted per plane.
 */
#include "engine/mesh/Frustum.h"

#include <glm/vec4.hpp>

namespace eng {

bool BoundsInFrustum(const Bounds& localBounds, const glm::mat4& modelViewProjection) {
    const glm::vec3 min = localBounds.GetMin(), max = localBounds.GetMax();
    // For each of the six planes, how many corners lie beyond it.
    int beyond[6] = {};
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of `corner` choose max over min for x, y and z: corner 5 (binary 101) is
        // max x, min y, max z.
        const glm::vec4 p = modelViewProjection * glm::vec4(corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y,
                                                            corner & 4 ? max.z : min.z, 1.0f);
        beyond[0] += p.x < -p.w;
        beyond[1] += p.x > p.w;
        beyond[2] += p.y < -p.w;
        beyond[3] += p.y > p.w;
        beyond[4] += p.z < -p.w;
        beyond[5] += p.z > p.w;
    }
    for (const int count : beyond) {
        if (count == 8) return false;
    }
    return true;
}

}  // namespace eng
