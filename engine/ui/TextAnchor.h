#pragma once

#include <glm/vec2.hpp>

namespace eng {

// Where content sits inside its rectangle: text inside a text box, children
// inside a layout group.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The anchor as fractions of the free space: x from the left (0, 0.5, 1) and
// y from the top (0, 0.5, 1).
inline glm::vec2 AlignmentFractions(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace eng
