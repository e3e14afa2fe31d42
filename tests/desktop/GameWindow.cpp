/*
 * Opens the engine on an SDL window for a test, feeds it input and reads back what it drew. The
 * constructor brings up the platform, then the runtime on top of it; if either the display or the
 * platform fails, `error` is set and the runtime stays null. The other methods use both without
 * checking, so a test must look at Opened() first. Input methods only put events on SDL's queue,
 * so frames have to run before their effect can be checked. The free functions at the end help
 * compare captured pixels, whose rows count from the top, with UI rects, whose y points up.
 */
#include "tests/desktop/GameWindow.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstring>

#include "app/LoadSceneOnStart.h"
#include "core/managers/ComponentTypes.h"
#include "engine/Engine.h"
#include "engine/platform/Paths.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/Screen.h"
#include "tests/desktop/VirtualDisplay.h"

namespace desktop_test {

GameWindow::GameWindow(const std::filesystem::path& assets, int width, int height) {
    if (!VirtualDisplay::Shared().Available()) {
        error = VirtualDisplay::Shared().Problem();
        return;
    }
    // Module state is shared by the whole process, so whatever an earlier window left is cleared
    // before this one is set up.
    eng::ResetModules();
    eng::Paths::SetPersistentDataPath(temp / "data");
    eng::Paths::SetConfigurationPath(temp / "config");
    eng::SdlPlatform::Settings settings;
    settings.width = width;
    settings.height = height;
    settings.hidden = true;
    settings.spriteFolders = {MAREVO_SPRITES_DIR, assets};
    auto opened = eng::SdlPlatform::Open(settings);
    if (!opened) {
        error = std::move(opened.error);
        return;
    }
    // The platform must be in place before the runtime, because installing the modules needs both.
    platform = std::move(*opened);
    runtime = std::make_unique<eng::Runtime>(eng::Runtime::Settings{assets});
    eng::InstallModules(*runtime, *platform);
    app::RegisterAppComponents();
    jyr::managers::RegisterMarevoComponents();
}

// The runtime goes before the platform its modules were installed on. Both are reset by hand
// because members are otherwise destroyed only after this body, which would be after ResetModules.
// After a failed opening the two resets do nothing.
GameWindow::~GameWindow() {
    runtime.reset();
    platform.reset();
    eng::ResetModules();
}

void GameWindow::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime->Tick(1.0f / 60.0f);
}

// The predicate is tested before each tick and once after the last: 3 frames allow up to 3 ticks
// and 4 tests. If it already holds, no frame runs.
bool GameWindow::FramesUntil(int maxFrames, const std::function<bool()>& predicate) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        runtime->Tick(1.0f / 60.0f);
    }
    return predicate();
}

// A failed capture gives an empty image, so check its size before passing it to PixelAt.
eng::PixelImage GameWindow::Capture() {
    auto image = eng::ScreenCapture::Capture(0, 0, eng::Screen::Width(), eng::Screen::Height());
    return image.value.value_or(eng::PixelImage{});
}

eng::Color GameWindow::WindowPixel(glm::ivec2 pixel) {
    const glm::ivec2 size = platform->DrawableSize();
    // Drawn again because the back buffer's content is undefined after a swap; the read below must
    // therefore come before the swap.
    platform->Renderer().DrawFrame(size, runtime->time.unscaledTime);
    unsigned char rgba[4] = {};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // OpenGL counts rows from the bottom: in a window 720 high, pixel row 0 is read from row 719.
    glReadPixels(pixel.x, size.y - 1 - pixel.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    SDL_GL_SwapWindow(platform->Window());
    return {rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f};
}

glm::vec2 GameWindow::ToWindow(glm::vec2 screenPoint) const { return platform->CurrentLetterbox().ToWindow(screenPoint); }

void GameWindow::Push(SDL_Event event) { SDL_PushEvent(&event); }

// The motion goes first so the pointer is already at the point when the button goes down. Press
// and release are queued together, with no frame between them.
void GameWindow::Click(glm::vec2 point) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(platform->Window());
    motion.motion.x = static_cast<int>(std::lround(point.x));
    motion.motion.y = static_cast<int>(std::lround(point.y));
    Push(motion);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event button{};
        button.type = type;
        button.button.windowID = motion.motion.windowID;
        button.button.button = SDL_BUTTON_LEFT;
        button.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        button.button.clicks = 1;
        button.button.x = motion.motion.x;
        button.button.y = motion.motion.y;
        Push(button);
    }
}

void GameWindow::Touch(glm::vec2 point, SDL_FingerID finger) {
    int width = 1, height = 1;
    SDL_GetWindowSize(platform->Window(), &width, &height);
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        // SDL reports finger positions as fractions of the window: x 480 in a window 1920 wide
        // becomes 0.25.
        event.tfinger.x = point.x / static_cast<float>(width);
        event.tfinger.y = point.y / static_cast<float>(height);
        event.tfinger.pressure = 1.0f;
        Push(event);
    }
}

void GameWindow::TypeText(const std::string& utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SDL_GetWindowID(platform->Window());
    // The event was zeroed and the last byte is left alone, so the text stays terminated. Text
    // that does not fit in one event is cut, so send long text in several calls.
    std::strncpy(event.text.text, utf8.c_str(), sizeof(event.text.text) - 1);
    Push(event);
}

void GameWindow::PressKey(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = SDL_GetWindowID(platform->Window());
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        Push(event);
    }
}

void GameWindow::Resize(int width, int height) { SDL_SetWindowSize(platform->Window(), width, height); }

eng::Color PixelAt(const eng::PixelImage& image, int x, int y) {
    // Four bytes per pixel, row by row: in an image 100 wide, x 5 and y 2 start at byte 820. The
    // coordinates must lie inside the image.
    const size_t at = (static_cast<size_t>(y) * image.width + x) * 4;
    return {image.rgba[at] / 255.0f, image.rgba[at + 1] / 255.0f, image.rgba[at + 2] / 255.0f,
            image.rgba[at + 3] / 255.0f};
}

bool Near(eng::Color a, eng::Color b, int tolerance) {
    // Each channel is held to the tolerance on its own; 3 allows a difference of about 0.012.
    const float t = static_cast<float>(tolerance) / 255.0f;
    return std::fabs(a.r - b.r) <= t && std::fabs(a.g - b.g) <= t && std::fabs(a.b - b.b) <= t;
}

PixelRect ToPixels(const eng::Rect& rect, int screenHeight) {
    // Flipping y swaps the edges: on a screen 1080 high, y from 100 to 300 becomes rows 780 to
    // 980. Each edge is rounded by itself, so rects that share an edge still meet.
    return {static_cast<int>(std::lround(rect.min.x)), static_cast<int>(std::lround(screenHeight - rect.max.y)),
            static_cast<int>(std::lround(rect.max.x)), static_cast<int>(std::lround(screenHeight - rect.min.y))};
}

}  // namespace desktop_test
