#include "engine/Engine.h"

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

namespace eng {

namespace {

// The runtime modules were last installed on, by its id (an address can be
// reused by the next runtime).
std::uint64_t& InstalledRuntime() {
    static std::uint64_t id = 0;
    return id;
}

void PlugPlatformIntoInput(Runtime& runtime, Platform& platform) {
    [[maybe_unused]] const auto hook = runtime.Hooks().Add(FrameStage::Input, [&platform] {
        WindowEvents events;
        platform.PumpEvents(Input::State(), events);
        if (auto screen = platform.CurrentScreen()) {
            if (screen->width != Screen::Width() || screen->height != Screen::Height()) {
                Screen::SetResolution(screen->width, screen->height);
            }
            if (screen->dpi != Screen::Dpi()) Screen::SetDpi(screen->dpi);
        }
        if (events.focus) Application::SetFocus(*events.focus);
        if (events.quitRequested) Application::Quit();
    });
}

}  // namespace

void InstallModules(Runtime& runtime, Platform& platform) {
    if (InstalledRuntime() == runtime.Id()) return;
    InstalledRuntime() = runtime.Id();

    RegisterUiComponents();
    RegisterAnimComponents();
    RegisterAudioComponents();
    RegisterPlatformComponents();

    Audio::SetBackend(platform.CreateAudioBackend());
    UiScreen::SetSource([] { return glm::vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())); });

    PlugPlatformIntoInput(runtime, platform);
    InstallUi(runtime);
    (void)HttpClient::AttachToFrameLoop(runtime);
    (void)Audio::AttachToFrameLoop(runtime);
    (void)Gui::AttachToFrameLoop(runtime);
    (void)runtime.Hooks().Add(FrameStage::Render, [&runtime, &platform] { platform.Render(runtime); });
}

void InstallModules(Runtime& runtime) {
    static HeadlessPlatform headless;
    InstallModules(runtime, headless);
}

void ResetModules() {
    InstalledRuntime() = 0;
    ComponentRegistry::Reset();
    StateBehaviourRegistry::Reset();
    AnimationEventMethods::Reset();
    Audio::Reset();
    HttpClient::ResetMain();
    Gui::Reset();
    ResetUi();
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
}

}  // namespace eng
