#pragma once

#include <glm/vec3.hpp>

namespace jyr::views {

// The one pointer the card and slot components poll each frame: the mouse,
// or the first touch on a mobile platform.
class PrimaryPointer {
public:
    // Mobile: a first touch that is neither ended nor cancelled; elsewhere the
    // primary mouse button held.
    static bool IsDown();
    // Mobile: the first touch's screen position (z = 0), zero without a touch;
    // elsewhere the mouse position.
    static glm::vec3 Position();
    // The primary mouse button went up in this frame.
    static bool MouseReleasedThisFrame();
};

}  // namespace jyr::views
