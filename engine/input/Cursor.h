#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace eng {

enum class CursorMode { Auto, ForceSoftware };

// The pointer image the game asked for. Headless, it is only recorded; a
// desktop front-end draws it.
struct CursorState {
    std::string image;  // empty for the default pointer
    glm::vec2 hotSpot{0.0f};
    CursorMode mode = CursorMode::Auto;
    bool visible = true;
};

}  // namespace eng
