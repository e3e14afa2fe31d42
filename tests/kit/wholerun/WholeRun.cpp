#include "tests/kit/wholerun/WholeRun.h"

#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ConsoleTap.h"
#include "app/LoadSceneOnStart.h"
#include "app/PlayScript.h"
#include "app/ScriptRunner.h"
#include "backend/services/BackendSettings.h"
#include "core/managers/ComponentTypes.h"
#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/LaunchSettings.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/UnavailableCredentialStore.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/RandomSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneSystem.h"
#include "tests/kit/SystemStatics.h"
#include "tests/kit/service/LocalService.h"

namespace wholerun {
namespace {

// The run's own upload key, never a deployment's.
constexpr const char* SECURITY_KEY = "27182818284590452353602874713527";
// The account the road script signs in with (as the end-to-end road has it).
constexpr const char* USER_NAME = "piae2e";
constexpr const char* EMAIL = "pia.e2e@example.com";
constexpr const char* EMAIL_IN_QUERY = "pia.e2e%40example.com";
constexpr const char* PASSWORD = "Secret-Pass-52";
// The seed the end-to-end road runs with; the script seeds again before the draws.
constexpr std::uint64_t SEED = 3;
constexpr float FRAME = 1.0f / 60.0f;
constexpr int SCREEN_WIDTH = 1920;
constexpr int SCREEN_HEIGHT = 1080;
// A run that is still going after this much wall time has hung.
constexpr double WALL_LIMIT_SECONDS = 120.0;

std::optional<app::PlayScript> LoadScript(const std::filesystem::path& scriptPath, std::string& error) {
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + scriptPath.string();
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    eng::Outcome<app::PlayScript> script = app::ParsePlayScript(text);
    if (!script) {
        error = scriptPath.string() + ", " + script.error;
        return std::nullopt;
    }
    return std::move(script.value);
}

// The service of one run in a folder of its own, with the account made and
// activated through its calls, as a new player's would be.
struct RunService {
    explicit RunService(const std::filesystem::path& folder)
        : service(folder / "service", SECURITY_KEY, "{}", marevo::service::SystemClock(),
                  marevo::service::LogLevel::Info) {
        const std::filesystem::path content = MAREVO_CONTENT_DIR;
        service.Settings().contentDir = content;
        service.Settings().seedFile = content / "service" / "seed.json";
        service.Settings().autoActivate = false;
    }

    // Empty when the service runs with the account active; else what failed.
    std::string Start() {
        if (eng::Status started = service.Start(); !started) return "cannot start the service: " + started.error;
        httplib::Client client("127.0.0.1", service.Server().Port());
        const httplib::Params form{
            {"data", std::string(R"({"email":")") + EMAIL + R"(","firstname":"Pia","lastname":"Roy"})"}};
        auto registered =
            client.Post(std::string("/service?service=register&username=") + USER_NAME + "&password=" + PASSWORD, form);
        if (!registered || registered->body.find("\"code\":0") == std::string::npos) {
            return "the account was not registered";
        }
        const std::string line = service.LastLine("Activation code for account");
        const std::string code = line.substr(line.find_last_of(' ') + 1);
        auto activated =
            client.Get(std::string("/service?service=activate&email=") + EMAIL_IN_QUERY + "&token=" + code);
        if (!activated || activated->body.find("\"code\":0") == std::string::npos) {
            return "the account was not activated";
        }
        return {};
    }

    std::string LinksAddress() const { return service.BaseUrl() + "/StreamingAssets/links.txt"; }

    kit::LocalService service;
};

// What the runner's command line sets before the boot: the folders, the
// screen, the service's links file; the upload key comes from the settings
// file in the configuration folder.
void ApplySettings(const std::filesystem::path& folder, const std::string& linksAddress) {
    const std::filesystem::path data = folder / "data";
    const std::filesystem::path config = folder / "config";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(config);
    std::ofstream(config / Assets::Scripts::Backend::BackendSettings::FILE_NAME)
        << "SECURITY_KEY = " << SECURITY_KEY << "\n";
    Assets::Scripts::Backend::BackendSettings::Reset();
    eng::Paths::SetPersistentDataPath(data);
    eng::Paths::SetConfigurationPath(config);
    eng::Screen::SetResolution(SCREEN_WIDTH, SCREEN_HEIGHT);
    eng::LaunchSettings::SetServiceLinksAddress(linksAddress);
}

// A process boots the game once; the bench boots it once a run, so every
// static of the system and of the engine goes back to its start between runs.
void ResetStatics() {
    kit::ResetSystemStatics();
    Assets::Scripts::Backend::BackendSettings::Reset();
    eng::ResetModules();
}


double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The runner's boot and frame loop (app/main.cpp) with the script engine.
// The remembered password needs a secret service, which a run in a test or a
// bench must not reach: the store is the one the game has when none answers.
RunResult PlayWholeRun(app::PlayScript script, const FrameObserver& eachFrame) {
    RunResult result;
    // Lines are kept for the script's log waits and not printed.
    eng::Console::SetSink([](const eng::ConsoleLine&) {});
    const auto started = std::chrono::steady_clock::now();
    {
        app::ConsoleTap console;
        eng::HeadlessPlatform platform;
        eng::Runtime runtime(eng::Runtime::Settings{MAREVO_ASSETS_DIR});
        eng::InstallModules(runtime, platform);
        eng::Credentials::SetStore(std::make_unique<eng::UnavailableCredentialStore>());
        runtime.SetRandomSource(std::make_unique<eng::SystemRandomSource>(SEED));
        app::RegisterAppComponents();
        jyr::managers::RegisterMarevoComponents();

        auto boot = runtime.Scenes().LoadSceneAsync("Boot", eng::LoadSceneMode::Single);
        app::ScriptRunner runner(std::move(script), console);
        while (true) {
            const auto frameStart = std::chrono::steady_clock::now();
            runtime.Tick(FRAME);
            const auto waitStart = std::chrono::steady_clock::now();
            platform.WaitForNextFrame(FRAME);
            result.tickSeconds += std::chrono::duration<double>(waitStart - frameStart).count();
            result.networkWaitSeconds += SecondsSince(waitStart);
            ++result.frames;
            if (boot->IsDone() && !boot->Succeeded()) {
                result.message = "the boot scene did not load: " + boot->Error();
                break;
            }
            const bool ended = runner.Update(runtime) != app::ScriptRunner::State::Running;
            if (eachFrame) eachFrame(runner.CurrentStepName(), ended);
            if (ended) break;
            if (eng::Application::IsQuitting()) {
                result.message = "the game quit during " + runner.CurrentStepName();
                break;
            }
            if (SecondsSince(started) >= WALL_LIMIT_SECONDS) {
                result.message = "the wall-time limit ran out during " + runner.CurrentStepName();
                break;
            }
        }
        result.succeeded = runner.Current() == app::ScriptRunner::State::Succeeded;
        if (runner.Current() == app::ScriptRunner::State::Failed ||
            runner.Current() == app::ScriptRunner::State::TimedOut) {
            result.message = runner.Message();
        }
        if (!result.succeeded) {
            const auto& lines = console.Lines();
            for (std::size_t i = lines.size() > 20 ? lines.size() - 20 : 0; i < lines.size(); ++i) {
                std::fprintf(stderr, "  %s\n", lines[i].c_str());
            }
        }
        result.simulatedSeconds = runtime.time.unscaledTime;
        result.wallSeconds = SecondsSince(started);
    }
    ResetStatics();
    eng::Console::Reset();
    return result;
}

}  // namespace

std::filesystem::path RoadScript(const std::string& fileName) {
    return std::filesystem::path(MAREVO_SOURCE_DIR) / "tests" / "e2e" / "play" / fileName;
}

RunResult PlayOnFreshService(const std::filesystem::path& script, const std::filesystem::path& folder,
                             const FrameObserver& eachFrame) {
    RunResult result;
    std::optional<app::PlayScript> steps = LoadScript(script, result.message);
    if (!steps) return result;
    std::filesystem::remove_all(folder);
    {
        RunService service(folder);
        if (std::string failed = service.Start(); !failed.empty()) {
            result.message = failed;
        } else {
            ApplySettings(folder, service.LinksAddress());
            result = PlayWholeRun(std::move(*steps), eachFrame);
        }
    }
    std::filesystem::remove_all(folder);
    return result;
}

}  // namespace wholerun
