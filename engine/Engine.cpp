/*
 * Wires the engine's modules into one runtime and, for tests, puts their shared state back.
 * Installing runs once per runtime id: component types are registered first, then the audio
 * backend and the UI's source of screen size are set, and then the frame-loop hooks are added. One
 * hook carries the platform's events and surface size into the static Input, Screen and
 * Application services, and another hands the runtime to the platform for rendering. Much of this
 * state is static and so shared between runtimes, which is why a reset also clears the set of
 * installed ids.
 */
#include "engine/Engine.h"

#include <cstdint>
#include <set>

#include <glm/vec2.hpp>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/AnimationEventMethods.h"
#include "engine/anim/StateBehaviourRegistry.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/platform/Application.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/Gui.h"
#include "engine/platform/HostPage.h"
#include "engine/platform/LaunchSettings.h"
#include "engine/platform/Links.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Permission.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiScreen.h"
#include "engine/world3d/World3dModule.h"

namespace eng {

namespace {

// The runtimes the modules are installed on, by id (an address can be
// reused by the next runtime).
std::set<std::uint64_t>& InstalledRuntimes() {
    static std::set<std::uint64_t> ids;
    return ids;
}

void PlugPlatformIntoInput(Runtime& runtime, Platform& platform) {
    [[maybe_unused]] const auto hook = runtime.Hooks().Add(FrameStage::Input, [&platform] {
        WindowEvents events;
        platform.PumpEvents(Input::State(), events);
        if (auto screen = platform.CurrentScreen()) {
            // NOTE: a minimised window has no surface (0 x 0); the screen keeps
            // its last size rather than refusing the size again every frame.
            const bool sized = screen->width >= 1 && screen->height >= 1;
            // The size is passed on only when it differs, so a steady 1280 x 720 surface causes no
            // call, while 1280 x 0 fails the test above and is skipped.
            if (sized && (screen->width != Screen::Width() || screen->height != Screen::Height())) {
                Screen::SetResolution(screen->width, screen->height);
            }
            // Tested apart from the size, so a new density is taken even while the window has no
            // surface. Zero or less keeps the last value.
            if (screen->dpi > 0.0f && screen->dpi != Screen::Dpi()) Screen::SetDpi(screen->dpi);
        }
        // An empty focus value leaves the application's focus as it was.
        if (events.focus) Application::SetFocus(*events.focus);
        if (events.quitRequested) Application::Quit();
    });
}

}  // namespace

void InstallModules(Runtime& runtime, Platform& platform) {
    // The insert reports false for an id already in the set, so a repeated call returns before it
    // can add a second set of hooks.
    if (!InstalledRuntimes().insert(runtime.Id()).second) return;

    RegisterUiComponents();
    RegisterAnimComponents();
    RegisterAudioComponents();
    RegisterPlatformComponents();
    RegisterWorld3dComponents();

    Audio::SetBackend(platform.CreateAudioBackend());
    UiScreen::SetSource(
        [] { return glm::vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())); });

    // The platform's hook is added before those of the UI and the HTTP client, in the order the
    // header gives for the input stage.
    PlugPlatformIntoInput(runtime, platform);
    InstallUi(runtime);
    InstallWorld3d(runtime);
    (void)HttpClient::AttachToFrameLoop(runtime);
    (void)Audio::AttachToFrameLoop(runtime);
    (void)Gui::AttachToFrameLoop(runtime);
    (void)runtime.Hooks().Add(FrameStage::Render, [&runtime, &platform] { platform.Render(runtime); });
}

void InstallModules(Runtime& runtime) {
    // Static because the hooks keep a reference to it after this call returns. Runtimes installed
    // this way share the one instance.
    static HeadlessPlatform headless;
    InstallModules(runtime, headless);
}

void ResetModules() {
    // Without this, a runtime installed earlier would return early from InstallModules and miss
    // the component types cleared below.
    InstalledRuntimes().clear();
    ComponentRegistry::Reset();
    StateBehaviourRegistry::Reset();
    AnimationEventMethods::Reset();
    Audio::Reset();
    HttpClient::ResetMain();
    Gui::Reset();
    ResetUi();
    ResetWorld3d();
    Application::Reset();
    Screen::Reset();
    SystemInfo::Reset();
    Permission::Reset();
    HostPage::Reset();
    ScreenCapture::Reset();
    LaunchSettings::Reset();
    PlayerPrefs::Reset();
    Paths::Reset();
    Credentials::Reset();
    Links::Reset();
}

}  // namespace eng
