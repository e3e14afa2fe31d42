#include "tests/kit/EngineServices.h"

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/Gui.h"
#include "engine/platform/HostPage.h"
#include "engine/platform/InMemoryCredentialStore.h"
#include "engine/platform/LaunchSettings.h"
#include "engine/platform/Permission.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/runtime/Runtime.h"

namespace kit {

void ResetEngineServices() {
    eng::Audio::Reset();
    eng::HttpClient::ResetMain();
    eng::Gui::Reset();
    eng::Application::Reset();
    eng::Screen::Reset();
    eng::SystemInfo::Reset();
    eng::Permission::Reset();
    eng::HostPage::Reset();
    eng::ScreenCapture::Reset();
    eng::LaunchSettings::Reset();
    eng::Credentials::SetStore(std::make_unique<eng::InMemoryCredentialStore>());
}

void AttachEngineServices(eng::Runtime& runtime) {
    eng::RegisterAudioComponents();
    eng::RegisterPlatformComponents();
    (void)eng::HttpClient::AttachToFrameLoop(runtime);
    (void)eng::Audio::AttachToFrameLoop(runtime);
    (void)eng::Gui::AttachToFrameLoop(runtime);
}

}  // namespace kit
