#pragma once

#include <memory>
#include <optional>

namespace eng {

class AudioBackend;
class InputState;
class Runtime;

// The drawing surface's size in pixels and its density.
struct ScreenMetrics {
    int width = 0;
    int height = 0;
    float dpi = 0.0f;
};

// What the window reported since the last frame besides input.
struct WindowEvents {
    bool quitRequested = false;
    // Set when the focus changed: true gained, false lost.
    std::optional<bool> focus;
};

// What a front-end gives the engine: the window and its screen, the player's
// input, drawing, sound output and the frame's pacing. `InstallModules`
// (engine/Engine.h) plugs one into a runtime's frame loop; the frame loop and
// the modules never ask which one it is. `HeadlessPlatform` is the form with
// no window, and the one tests and the runner use.
//
// Per frame, in the input stage before anything reads input: PumpEvents, then
// the screen size is read; after the drawing stage (late updates and OnGUI)
// and before end-of-frame routines: Render. Between frames the loop that
// drives the runtime calls WaitForNextFrame.
class Platform {
public:
    virtual ~Platform() = default;

    // Moves what the player did since the last frame into the input state
    // (pointer, touches, keys, typed text), and the window's quit and focus
    // news into `events`; the boot point hands those to eng::Application.
    virtual void PumpEvents(InputState& input, WindowEvents& events) = 0;

    // The window's size and density now, which eng::Screen then reports;
    // nothing keeps Screen's settings as they are.
    virtual std::optional<ScreenMetrics> CurrentScreen() = 0;

    // Draws the frame: every loaded scene of the runtime as the frame left it.
    virtual void Render(Runtime& runtime) = 0;

    // The sound output audio sources play through; asked for once, at install.
    virtual std::unique_ptr<AudioBackend> CreateAudioBackend() = 0;

    // Returns when the next frame may start, at most `frameSeconds` from now.
    virtual void WaitForNextFrame(double frameSeconds) = 0;
};

// No window: input comes only from the runner's script or a test writing to
// the input state, the screen is eng::Screen's settings, nothing is drawn
// (immediate-mode drawing is recorded by eng::Gui), sound goes to the headless
// audio backend, and between frames the loop waits on the sockets of HTTP
// requests in flight, so frame time does not race ahead of the network.
class HeadlessPlatform final : public Platform {
public:
    void PumpEvents(InputState& input, WindowEvents& events) override;
    std::optional<ScreenMetrics> CurrentScreen() override;
    void Render(Runtime& runtime) override;
    std::unique_ptr<AudioBackend> CreateAudioBackend() override;
    void WaitForNextFrame(double frameSeconds) override;
};

}  // namespace eng
