#pragma once

#include <glm/vec2.hpp>

namespace eng {

// An axis-aligned rectangle. UI space has x to the right and y up, with the
// screen origin at its bottom-left corner, so `min` is the bottom-left corner.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static Rect FromPositionSize(glm::vec2 position, glm::vec2 size) { return {position, position + size}; }

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }

    // Edges count as inside, so a point on the border between two touching
    // rectangles hits both and the drawing order decides.
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace eng
