#pragma once

#include <glm/mat4x4.hpp>

#include "engine/world3d/Bounds.h"

namespace eng {

// Whether a box, placed by `modelViewProjection` (its own space to clip
// space), may show: false only when all eight corners lie beyond one and the
// same plane of the view (left, right, bottom, top, near or far), so a box
// crossing the edge of the picture counts as shown.
bool BoundsInFrustum(const Bounds& localBounds, const glm::mat4& modelViewProjection);

}  // namespace eng
