#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "engine/platform/Platform.h"
#include "engine/render/UiRenderer.h"
#include "engine/runtime/Outcome.h"

namespace eng {

// The desktop platform: an SDL2 window with an OpenGL 3.3 core context.
// Mouse, touch (fingers become the input state's touches, the mouse events
// SDL makes up from them are dropped), keys and typed text reach the input
// state in the game screen's UI space, which is the window less its
// letterbox bars (see Letterbox), read again every frame so a resized window
// stays aligned with what is drawn. Quit and focus changes go to the engine
// as window events. Every frame is drawn by the UI renderer, which is also
// what screen captures read.
class SdlPlatform final : public Platform {
public:
    struct Settings {
        std::string title = "Marevo";
        int width = 1280;
        int height = 720;
        bool hidden = false;   // tests draw without showing the window
        std::vector<std::filesystem::path> spriteFolders;
        // The sound output; null for the headless one (tests, no audio device).
        std::function<std::unique_ptr<AudioBackend>()> audio;
    };

    // A failure when there is no display or no OpenGL 3.3 core.
    static Outcome<std::unique_ptr<SdlPlatform>> Open(Settings settings);
    ~SdlPlatform() override;

    void PumpEvents(InputState& input, WindowEvents& events) override;
    std::optional<ScreenMetrics> CurrentScreen() override;
    void Render(Runtime& runtime) override;
    std::unique_ptr<AudioBackend> CreateAudioBackend() override;
    void WaitForNextFrame(double frameSeconds) override;

    SDL_Window* Window() const { return window; }
    UiRenderer& Renderer() { return *renderer; }
    // The drawable's size in pixels and where the game's screen sits in it.
    glm::ivec2 DrawableSize() const;
    Letterbox CurrentLetterbox() const { return Letterbox::Fit(DrawableSize()); }

private:
    SdlPlatform() = default;
    glm::vec2 FromWindow(float x, float y) const;
    int FingerIndex(SDL_FingerID finger, bool create);

    Settings settings;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::shared_ptr<UiRenderer> renderer;
    std::map<SDL_FingerID, int> fingers;
    int nextFinger = 0;
    std::uint64_t lastFrame = 0;
};

}  // namespace eng
