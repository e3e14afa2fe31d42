#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/object/Color.h"
#include "engine/platform/PixelImage.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Rect.h"
#include "tests/kit/TempDir.h"

namespace desktop_test {

// The game in a hidden SDL window on the virtual display, for one test: every
// engine module reset and installed on the SDL platform, data and settings in
// a temporary folder, frames of a fixed 1/60 s. Input goes in as SDL events,
// as the player's would.
class GameWindow {
public:
    GameWindow(const std::filesystem::path& assets, int width, int height);
    ~GameWindow();

    bool Opened() const { return runtime != nullptr; }
    const std::string& Error() const { return error; }
    eng::Runtime& Engine() { return *runtime; }
    eng::SdlPlatform& Platform() { return *platform; }

    void Frames(int count);
    // Ticks until the predicate holds; false when it still does not after `maxFrames`.
    bool FramesUntil(int maxFrames, const std::function<bool()>& predicate);

    // The last frame's game screen, rows from the top.
    eng::PixelImage Capture();
    // What the window itself shows at a window pixel (letterbox included), drawn afresh.
    eng::Color WindowPixel(glm::ivec2 windowPixel);

    // Window points (y down) of a UI-space point (y up), through the letterbox.
    glm::vec2 ToWindow(glm::vec2 screenPoint) const;
    void Click(glm::vec2 windowPoint);
    void Touch(glm::vec2 windowPoint, SDL_FingerID finger);
    void TypeText(const std::string& utf8);
    void PressKey(SDL_Keycode key);
    void Resize(int width, int height);

private:
    void Push(SDL_Event event);
    kit::TempDir temp;
    std::string error;
    std::unique_ptr<eng::SdlPlatform> platform;
    std::unique_ptr<eng::Runtime> runtime;
};

// A pixel of an image (x from the left, y from the top) as a colour.
eng::Color PixelAt(const eng::PixelImage& image, int x, int y);
// Whether two colours are within `tolerance` (0..255 per channel) of each other, alpha ignored.
bool Near(eng::Color a, eng::Color b, int tolerance);
// A UI-space rect (y up) as image rows from the top of a screen `height` high.
struct PixelRect {
    int left, top, right, bottom;  // right and bottom exclusive
};
PixelRect ToPixels(const eng::Rect& rect, int screenHeight);

}  // namespace desktop_test
