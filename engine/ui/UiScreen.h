#pragma once

#include <functional>

#include <glm/vec2.hpp>

namespace eng {

// Where the UI learns the screen's size in pixels. The platform layer's screen
// settings plug in through `SetSource`; until then, and after `Reset`, the UI
// uses 1920 x 1080.
class UiScreen {
public:
    using Source = std::function<glm::vec2()>;

    static glm::vec2 Size();
    static void SetSource(Source source);
    static void SetSize(glm::vec2 size);
    static void Reset();
};

}  // namespace eng
