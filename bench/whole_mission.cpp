// The whole sample mission as a player plays it, in fast-forward: the local
// game service in-process on loopback with the sample content, an account
// registered and activated through it, then the shipped game booted on a
// runtime of its own and the road script played through the headless
// runner's script engine. Frames are stepped as fast as they go on simulated
// time (1/60 s each); between frames the loop waits only on the sockets of
// requests in flight, as the runner does. One iteration is one whole run,
// boot included; its wall time is the figure (manual time, the service's
// start and the account outside it). The process's peak resident memory is
// reported as a counter, as are the run's frames, its simulated seconds, and
// the wall time spent in the frames and in the waits on the network between them.
//
//   bench_whole_mission [--script FILE] [Google Benchmark options]
//
// BM_OfflinePasswordHash times one hash of the offline store at its default
// rounds, which every online sign-in of the run pays once.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sys/resource.h>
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
#include "backend/DownloadDataView.h"
#include "backend/logging/BackendLogger.h"
#include "backend/offline/PasswordHash.h"
#include "backend/services/BackendSettings.h"
#include "core/logging/Log.h"
#include "core/logging/LogOutputHandler.h"
#include "core/managers/ComponentTypes.h"
#include "core/managers/GameManager.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/utils/HotkeysConsts.h"
#include "core/utils/MobilePlatform.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "core/utils/UIConsts.h"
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
#include "mission/seams/MissionLinks.h"
#include "tests/kit/service/LocalService.h"

namespace {

// The bench's own upload key, never a deployment's.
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

std::filesystem::path scriptPath = std::filesystem::path(MAREVO_SOURCE_DIR) / "tests/e2e/play/road.play";
int runNumber = 0;

std::optional<app::PlayScript> LoadScript(std::string& error) {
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
    jyr::managers::GlobalManager::Reset();
    jyr::managers::GlobalViewsManager::Reset();
    GameManager::Reset();
    jyr::utils::PlayerPreferencesManager::Reset();
    jyr::utils::MobilePlatform::Reset();
    jyr::utils::UIConsts::Reset();
    jyr::utils::HotkeysConsts::Reset();
    jyr::utils::LogOutputHandler::Reset();
    Libs::Log::Log::Reset();
    jyr::managers::ResetMissionLinks();
    DownloadDataView::Reset();
    Assets::Scripts::Backend::BackendLogger::Reset();
    Assets::Scripts::Backend::BackendSettings::Reset();
    eng::ResetModules();
}

struct RunResult {
    bool succeeded = false;
    std::string message;
    double wallSeconds = 0.0;
    double simulatedSeconds = 0.0;
    long frames = 0;
    // Where the wall time went: the frames' own work, and the waits between
    // frames on the sockets of requests in flight.
    double tickSeconds = 0.0;
    double networkWaitSeconds = 0.0;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The runner's boot and frame loop (app/main.cpp) with the script engine.
// The remembered password needs a secret service, which a bench must not
// reach: the store is the one the game has when none answers.
RunResult PlayWholeRun(app::PlayScript script) {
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
            if (runner.Update(runtime) != app::ScriptRunner::State::Running) break;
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

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux gives kilobytes
}

void BM_WholeMission(benchmark::State& state) {
    std::string error;
    const std::optional<app::PlayScript> script = LoadScript(error);
    if (!script) {
        state.SkipWithError(error.c_str());
        return;
    }
    RunResult last;
    for (auto _ : state) {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                             ("marevo-whole-mission-" + std::to_string(getpid()) + "-" +
                                              std::to_string(++runNumber));
        std::filesystem::remove_all(folder);
        {
            RunService service(folder);
            if (std::string failed = service.Start(); !failed.empty()) {
                state.SkipWithError(failed.c_str());
                break;
            }
            ApplySettings(folder, service.LinksAddress());
            last = PlayWholeRun(*script);
        }
        std::filesystem::remove_all(folder);
        if (!last.succeeded) {
            const std::string why = "the run did not reach the script's end: " + last.message;
            state.SkipWithError(why.c_str());
            break;
        }
        state.SetIterationTime(last.wallSeconds);
    }
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
    state.counters["frames"] = static_cast<double>(last.frames);
    state.counters["simulated_s"] = last.simulatedSeconds;
    state.counters["tick_ms"] = last.tickSeconds * 1000.0;
    state.counters["net_wait_ms"] = last.networkWaitSeconds * 1000.0;
}

void BM_OfflinePasswordHash(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Assets::Scripts::Backend::PasswordHash::Make(PASSWORD));
    }
}

}  // namespace

BENCHMARK(BM_WholeMission)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_OfflinePasswordHash)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            scriptPath = argv[++i];
        } else {
            rest.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
