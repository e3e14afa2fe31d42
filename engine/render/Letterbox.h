#pragma once

#include <glm/vec2.hpp>

namespace eng {

// The part of a window the game draws in. The game is laid out for one of
// two screen shapes, 1920 x 1080 or, for windows wider than 2:1, 2340 x 1080;
// the largest rectangle of that shape centred in the window is the game's
// screen, with bars on the two other sides.
struct Letterbox {
    glm::ivec2 offset{0};  // from the window's top-left corner, in pixels
    glm::ivec2 size{0};    // the game's screen, in pixels

    static constexpr double WIDE_RATIO = 2.0;
    static glm::vec2 LayoutFor(glm::ivec2 window);
    static Letterbox Fit(glm::ivec2 window);

    // A window point (pixels, y down) in the game screen's UI space (y up
    // from the bottom-left corner); points on the bars land outside it.
    glm::vec2 ToScreen(glm::vec2 windowPoint) const;
    // A game-screen point (y up) back in the window (y down).
    glm::vec2 ToWindow(glm::vec2 screenPoint) const;
};

}  // namespace eng
