/*
 * Fits one of two fixed layouts into a window and converts points between the window and the
 * fitted rectangle, flipping y.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace eng {

glm::vec2 Letterbox::LayoutFor(glm::ivec2 window) {
    const double ratio = window.y > 0 ? static_cast<double>(window.x) / window.y : 0.0;
    return ratio > WIDE_RATIO ? glm::vec2(2340.0f, 1080.0f) : glm::vec2(1920.0f, 1080.0f);
}

// A 1280 x 1024 window takes the 1920 x 1080 layout at scale 0.667, giving 1280 x 720 at offset
// (0, 152). An empty window gives an empty box.
Letterbox Letterbox::Fit(glm::ivec2 window) {
    Letterbox box;
    if (window.x <= 0 || window.y <= 0) return box;
    const glm::vec2 layout = LayoutFor(window);
    const double scale = std::min(window.x / static_cast<double>(layout.x), window.y / static_cast<double>(layout.y));
    box.size.x = std::clamp(static_cast<int>(std::lround(layout.x * scale)), 1, window.x);
    box.size.y = std::clamp(static_cast<int>(std::lround(layout.y * scale)), 1, window.y);
    box.offset = (window - box.size) / 2;
    return box;
}

// In that window the point (100, 152) becomes (100, 720), the screen's top edge.
glm::vec2 Letterbox::ToScreen(glm::vec2 windowPoint) const {
    return {windowPoint.x - static_cast<float>(offset.x),
            static_cast<float>(size.y) - (windowPoint.y - static_cast<float>(offset.y))};
}

glm::vec2 Letterbox::ToWindow(glm::vec2 screenPoint) const {
    return {screenPoint.x + static_cast<float>(offset.x),
            static_cast<float>(offset.y) + static_cast<float>(size.y) - screenPoint.y};
}

}  // namespace eng
