#pragma once

#include <glm/vec2.hpp>

namespace jyr::managers {

// The one pointer the zoom map follows: the mouse's left button, or the first
// finger on the screen, since the engine keeps touches apart from the mouse.
struct MapPointer {
    static glm::vec2 Position();
    // Pressed in this frame, held, released in this frame.
    static bool Down();
    static bool Held();
    static bool Up();
};

}  // namespace jyr::managers
