// marevo: the headless runner. Boots the engine and its services on the
// assets folder, loads the boot scene, and then either runs the frame loop
// for the asked frames or seconds of frame time, or plays a script of inputs
// (the built-in default one when nothing else is asked for). It logs to the
// console; the exit code says success, failure or time-out (app/ExitCodes.h).
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ConsoleTap.h"
#include "app/ExitCodes.h"
#include "app/LoadSceneOnStart.h"
#include "app/PlayScript.h"
#include "app/RunnerOptions.h"
#include "app/ScriptRunner.h"
#include "core/managers/ComponentTypes.h"
#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/LaunchSettings.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/RandomSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"

namespace {
constexpr const char* BOOT_SCENE = "Boot";
constexpr const char* USAGE =
    "usage: marevo [--frames N | --seconds S | --script FILE] [--time-limit SECONDS] [--dt SECONDS]\n"
    "              [--assets DIR] [--data-dir DIR] [--config-dir DIR] [--screen WxH] [--dpi N]\n"
    "              [--service ADDRESS] [--seed N] [--platform NAME] [--help] [--version]";

constexpr const char* DEFAULT_SCRIPT =
    "# The default run: boot to the main scene, let it run for a second, stop.\n"
    "wait-active MainRoot within 10\n"
    "wait 1\n";

// Passes on just the options that were given, so the rest keep the engine's defaults. It must run
// before the runtime is built and the boot scene is requested. Width and height come as a pair
// from --screen, which is why testing the width is enough.
void ApplySettings(const app::RunnerOptions& options) {
    if (options.dataDir) eng::Paths::SetPersistentDataPath(*options.dataDir);
    if (options.configDir) eng::Paths::SetConfigurationPath(*options.configDir);
    if (options.screenWidth) eng::Screen::SetResolution(*options.screenWidth, *options.screenHeight);
    if (options.dpi) eng::Screen::SetDpi(*options.dpi);
    if (options.serviceAddress) eng::LaunchSettings::SetServiceLinksAddress(*options.serviceAddress);
    if (options.platform) eng::SystemInfo::SetPlatform(*options.platform);
}

// Answers with an empty optional, after logging the reason, when the file cannot be opened or the
// text does not parse. `name` serves the messages alone.
std::optional<app::PlayScript> LoadScript(const app::RunnerOptions& options) {
    std::string text = DEFAULT_SCRIPT;
    std::string name = "the default script";
    if (options.script) {
        name = options.script->string();
        std::ifstream in(*options.script, std::ios::binary);
        if (!in) {
            eng::Console::Error("marevo: cannot read the script " + name);
            return std::nullopt;
        }
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    eng::Outcome<app::PlayScript> script = app::ParsePlayScript(text);
    if (!script) eng::Console::Error("marevo: " + name + ", " + script.error);
    // A failed outcome holds no value, so the same return statement hands back the empty optional.
    return std::move(script.value);
}

// Joins the names with a comma and a space, as in "Boot, Main"; no loaded scene gives an empty
// string.
std::string LoadedScenes(eng::Runtime& runtime) {
    std::string loaded;
    for (eng::Scene* scene : runtime.Scenes().GetLoadedScenes()) loaded += (loaded.empty() ? "" : ", ") + scene->Name();
    return loaded;
}
}  // namespace

int main(int argc, char** argv) {
    const auto options =
        app::ParseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), MAREVO_DEFAULT_ASSETS_DIR);
    if (!options) {
        std::fprintf(stderr, "marevo: %s\n%s\n", options.error.c_str(), USAGE);
        return app::EXIT_USAGE;
    }
    if (options->help) {
        std::printf("marevo: the headless game runner\n%s\n", USAGE);
        return app::EXIT_OK;
    }
    if (options->version) {
        std::printf("marevo %s\n", MAREVO_VERSION);
        return app::EXIT_OK;
    }
    ApplySettings(*options);
    app::ConsoleTap console;

    std::optional<app::PlayScript> script;
    // Without a run length a script plays, either the given file or the default. It is parsed
    // before the engine starts, so a broken one ends the run early.
    if (!options->runLengthGiven) {
        script = LoadScript(*options);
        if (!script) return app::EXIT_USAGE;
    }

    eng::HeadlessPlatform platform;
    eng::Runtime runtime(eng::Runtime::Settings{options->assets});
    eng::InstallModules(runtime, platform);
    // The seed must be in place before the boot scene can draw random numbers.
    if (options->seed) runtime.SetRandomSource(std::make_unique<eng::SystemRandomSource>(*options->seed));
    app::RegisterAppComponents();
    // The system's components, so the shipped scenes can place them.
    jyr::managers::RegisterMarevoComponents();

    auto boot = runtime.Scenes().LoadSceneAsync(BOOT_SCENE, eng::LoadSceneMode::Single);
    // One frame for either loop below, so scripted and timed runs advance the game in the same
    // way.
    const auto frame = [&] {
        runtime.Tick(options->frameTime);
        platform.WaitForNextFrame(options->frameTime);
    };

    int exitCode = app::EXIT_OK;
    long frames = 0;
    if (script) {
        app::ScriptRunner runner(std::move(*script), console);
        // The time limit counts real time on a steady clock, unlike --seconds, which counts frame
        // time; a script that waits too long is thus cut off however small its frames are.
        const auto started = std::chrono::steady_clock::now();
        while (true) {
            frame();
            ++frames;
            // A failed boot ends the loop before the script is updated; the check near the end
            // reports it.
            if (boot->IsDone() && !boot->Succeeded()) break;
            // Tested ahead of the limit, so a script that finishes in the frame where time runs
            // out keeps its own result.
            if (runner.Update(runtime) != app::ScriptRunner::State::Running || eng::Application::IsQuitting()) break;
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
            if (spent.count() >= options->timeLimit) {
                eng::Console::Error("marevo: time-out: the time limit of " + std::to_string(options->timeLimit) +
                                    " s ran out during " + runner.CurrentStepName());
                exitCode = app::EXIT_TIMED_OUT;
                break;
            }
        }
        if (runner.Current() == app::ScriptRunner::State::Failed) {
            eng::Console::Error("marevo: failed: " + runner.Message());
            exitCode = app::EXIT_FAILED;
        } else if (runner.Current() == app::ScriptRunner::State::TimedOut) {
            eng::Console::Error("marevo: time-out: " + runner.Message());
            exitCode = app::EXIT_TIMED_OUT;
        } else if (runner.Current() == app::ScriptRunner::State::Succeeded) {
            eng::Console::Info("marevo: the script ran to its end");
        }
    } else {
        // The margin of 1e-7 keeps a rounding error from costing an extra frame. With --seconds
        // 0.05 and ticks of 0.02 s three frames run: the time before them is 0, 0.02 and 0.04, and
        // 0.06 ends the loop.
        const auto running = [&] {
            if (options->seconds) return runtime.time.unscaledTime + 1e-7 < *options->seconds;
            return frames < options->frames;
        };
        while (running() && !eng::Application::IsQuitting()) {
            frame();
            ++frames;
        }
    }
    // A quit asked for during the run brings its own exit code, which replaces the script's;
    // otherwise the application is told to quit with the code worked out here.
    if (eng::Application::IsQuitting()) {
        exitCode = eng::Application::ExitCode();
    } else {
        eng::Application::Quit(exitCode);
    }

    // A boot scene that did not load overrules any other result. A run too short for the load is
    // told apart by IsDone and reads "did not load in time".
    if (!boot->Succeeded()) {
        eng::Console::Error(std::string("marevo: the boot scene did not load") + (boot->IsDone() ? ": " : " in time") +
                            boot->Error());
        return app::EXIT_FAILED;
    }
    eng::Console::Info("marevo: ran " + std::to_string(frames) + " frames (" + std::to_string(runtime.time.unscaledTime) +
                       " s); loaded scenes: " + LoadedScenes(runtime));
    return exitCode;
}
