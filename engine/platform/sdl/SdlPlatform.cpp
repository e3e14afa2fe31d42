/*
 * Opens a window with an OpenGL 3.3 core context and joins it to the engine: SDL events become
 * InputState calls and window flags, and the renderer draws and swaps each frame. The other
 * methods rely on the window, context and renderer that a successful Open leaves behind. Pointer
 * and finger positions pass through the same letterbox that gives the reported screen size, so
 * both share one coordinate space. Open also hooks the renderer into ScreenCapture and Camera, and
 * the destructor unhooks it.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/input/InputState.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/sdl/SdlKeys.h"
#include "engine/runtime/Runtime.h"
#include "engine/world3d/Camera.h"

namespace eng {

namespace {

// The engine counts left, right, middle from 0, while SDL has middle as 2 and right as 3. Other
// buttons give -1, which PumpEvents drops.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

Outcome<std::unique_ptr<SdlPlatform>> SdlPlatform::Open(Settings settings) {
    using Result = Outcome<std::unique_ptr<SdlPlatform>>;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return Result::Failure(std::string("no display: ") + SDL_GetError());
    }
    // Created only once the subsystem is up, because the destructor shuts it down. A failing
    // return below destroys this object and so undoes whatever was set up by then.
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    platform->settings = std::move(settings);
    // The attributes must be set before the window is created, since SDL chooses the window's
    // pixel format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Touches are the game's own; the mouse must not pretend to be a finger either.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (platform->settings.hidden) flags |= SDL_WINDOW_HIDDEN;
    platform->window = SDL_CreateWindow(platform->settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, platform->settings.width,
                                        platform->settings.height, flags);
    if (!platform->window) {
        // The message is built before the destructor makes further SDL calls, which could replace
        // the error text.
        return Result::Failure(std::string("cannot open a window: ") + SDL_GetError());
    }
    platform->context = SDL_GL_CreateContext(platform->window);
    if (!platform->context) {
        return Result::Failure(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
    }
    // A driver may refuse vertical sync; WaitForNextFrame still paces the loop then.
    SDL_GL_SetSwapInterval(1);
    // Comes after SDL_GL_CreateContext, which also makes the new context current for the
    // renderer's GL calls.
    platform->renderer = std::make_shared<UiRenderer>(UiRenderer::Settings{platform->settings.spriteFolders});
    if (!platform->renderer->Ready()) {
        return Result::Failure("the renderer did not start");
    }
    ScreenCapture::SetFrameSource(platform->renderer);
    ScreenCapture::SetRenderingCamera(platform->renderer);
    // A camera rendered on demand (into its target texture) draws through the
    // same world renderer as the frame.
    Camera::SetRenderHandler([renderer = platform->renderer.get()](Camera& camera) {
        // The captured pointer does not keep the renderer alive, so the handler has to be cleared
        // before the renderer goes.
        renderer->World().RenderToTarget(camera);
    });
    // Turns on the SDL_TEXTINPUT events that PumpEvents passes to TypeText.
    SDL_StartTextInput();
    return Result::Success(std::move(platform));
}

SdlPlatform::~SdlPlatform() {
    // The order matters: first the hooks, so nothing reaches the renderer through them, then the
    // renderer while its context still exists, then the context and last the window. The null
    // checks serve an Open that failed halfway.
    ScreenCapture::SetFrameSource(nullptr);
    ScreenCapture::SetRenderingCamera(nullptr);
    Camera::SetRenderHandler(nullptr);
    renderer.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 SdlPlatform::DrawableSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {width, height};
}

glm::vec2 SdlPlatform::FromWindow(float x, float y) const {
    // SDL reports the pointer in window points; the drawable may have more pixels.
    int pointsWide = 1, pointsHigh = 1;
    SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
    const glm::ivec2 drawable = DrawableSize();
    // With a window 800 points wide on 1600 pixels, x = 100 becomes pixel 200 before the letterbox
    // is applied. The lower bound of 1 keeps a window of size zero from dividing by zero.
    const glm::vec2 pixels{x * static_cast<float>(drawable.x) / static_cast<float>(std::max(pointsWide, 1)),
                           y * static_cast<float>(drawable.y) / static_cast<float>(std::max(pointsHigh, 1))};
    return CurrentLetterbox().ToScreen(pixels);
}

// Gives each SDL finger id a small number for InputState. Only a finger going down creates one;
// motion or release of an unknown finger gives -1 and is ignored. Numbers count up and are not
// reused, so a finger lifted and put down again gets a new one.
int SdlPlatform::FingerIndex(SDL_FingerID finger, bool create) {
    auto found = fingers.find(finger);
    if (found != fingers.end()) return found->second;
    if (!create) return -1;
    return fingers[finger] = nextFinger++;
}

void SdlPlatform::PumpEvents(InputState& input, WindowEvents& events) {
    SDL_Event event;
    const glm::ivec2 drawable = DrawableSize();
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: events.quitRequested = true; break;
            case SDL_WINDOWEVENT:
                // When focus changes several times in one batch, the last change wins.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.focus = true;
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.focus = false;
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) events.quitRequested = true;
                break;
            case SDL_MOUSEMOTION:
                // Mouse events that SDL makes out of touches are dropped, or a touch would count
                // twice: here and in the finger cases.
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                input.MoveMouse(FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                const int button = MouseButton(event.button.button);
                if (button < 0) break;
                // The pointer moves first, so the press or release happens where the click was,
                // even with no motion event before it.
                input.MoveMouse(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    input.PressMouseButton(button);
                } else {
                    input.ReleaseMouseButton(button);
                }
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions are fractions of the window.
                const glm::vec2 position = CurrentLetterbox().ToScreen(
                    {event.tfinger.x * static_cast<float>(drawable.x), event.tfinger.y * static_cast<float>(drawable.y)});
                const int finger = FingerIndex(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
                if (finger < 0) break;
                if (event.type == SDL_FINGERDOWN) {
                    input.TouchDown(finger, position);
                } else if (event.type == SDL_FINGERMOTION) {
                    input.TouchMove(finger, position);
                } else {
                    // The finger may lift at a new place, so that position is sent before the
                    // release. The id is then forgotten, since SDL may use it again for a later
                    // touch.
                    input.TouchMove(finger, position);
                    input.TouchUp(finger);
                    fingers.erase(event.tfinger.fingerId);
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held key counts as one press. Repeated characters still reach text fields,
                // because they come as SDL_TEXTINPUT.
                if (event.key.repeat) break;
                const KeyCode key = KeyFromSdl(event.key.keysym.sym);
                if (key == KeyCode::None) break;
                if (event.type == SDL_KEYDOWN) {
                    input.PressKey(key);
                } else {
                    input.ReleaseKey(key);
                }
                break;
            }
            case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
            default: break;
        }
    }
}

// Reports the letterboxed area rather than the whole window, at least 1 by 1 so that ratios of the
// size stay defined. The density stays at 96 when the display gives none.
std::optional<ScreenMetrics> SdlPlatform::CurrentScreen() {
    const Letterbox box = CurrentLetterbox();
    float dpi = 96.0f;
    const int display = SDL_GetWindowDisplayIndex(window);
    float diagonal = 0.0f;
    if (display >= 0 && SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) == 0 && diagonal > 0.0f) dpi = diagonal;
    return ScreenMetrics{std::max(box.size.x, 1), std::max(box.size.y, 1), dpi};
}

void SdlPlatform::Render(Runtime& runtime) {
    // Directs the drawing to this window, whichever context was current before.
    SDL_GL_MakeCurrent(window, context);
    renderer->DrawFrame(DrawableSize(), runtime.time.unscaledTime);
    SDL_GL_SwapWindow(window);
}

std::unique_ptr<AudioBackend> SdlPlatform::CreateAudioBackend() {
    if (settings.audio) {
        // With no factory, or one that returns null, the headless backend takes over, so voices
        // still start, run and end without sound.
        if (auto backend = settings.audio()) return backend;
    }
    return std::make_unique<HeadlessAudioBackend>();
}

void SdlPlatform::WaitForNextFrame(double frameSeconds) {
    // Requests in flight wake the loop early; otherwise it sleeps out the
    // frame, so a display without vertical sync does not spin the processor.
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // The first call has no earlier frame to measure from and counts nothing as spent, so it waits
    // the full frame.
    const double spent = lastFrame ? static_cast<double>(now - lastFrame) / SDL_GetPerformanceFrequency() : 0.0;
    // For a frame of 1/60 second with 0.010 spent, 6.67 ms are left and the cast makes it 6, so
    // the wait asked for is never longer than the frame. An overlong frame gives zero or less and
    // no wait.
    const int remaining = static_cast<int>((frameSeconds - spent) * 1000.0);
    if (remaining > 0) {
        if (HttpClient::Main().PendingCount() > 0) {
            HttpClient::Main().WaitForActivity(remaining);
        } else {
            SDL_Delay(static_cast<Uint32>(remaining));
        }
    }
    // Taken after the wait, so the next call measures only the time since this frame ended and not
    // the sleep.
    lastFrame = SDL_GetPerformanceCounter();
}

}  // namespace eng
