// marevo-desktop: the game in a window. Boots the engine on the assets
// folder with the SDL2 platform (window, mouse, touch, keys, sound) and runs
// the frame loop until the window closes, or for the asked frames or seconds
// of frame time, or along a play script. It takes the headless runner's
// options; --screen is the window's first size. F12 saves a screenshot into
// the data folder's "Screenshots".
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/ConsoleTap.h"
#include "app/ExitCodes.h"
#include "app/LoadSceneOnStart.h"
#include "app/PlayScript.h"
#include "app/RunnerOptions.h"
#include "app/ScriptRunner.h"
#include "app/Screenshots.h"
#include "core/managers/ComponentTypes.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/LaunchSettings.h"
#include "engine/platform/Links.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/sdl/SdlMixerBackend.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/RandomSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneSystem.h"

namespace {
constexpr const char* BOOT_SCENE = "Boot";
constexpr const char* USAGE =
    "usage: marevo-desktop [--frames N | --seconds S | --script FILE] [--time-limit SECONDS] [--dt SECONDS]\n"
    "                      [--assets DIR] [--data-dir DIR] [--config-dir DIR] [--screen WxH] [--dpi N]\n"
    "                      [--service ADDRESS] [--seed N] [--platform NAME] [--help] [--version]\n"
    "Without --frames, --seconds or --script it runs until the window is closed. F12 saves a screenshot.";
}  // namespace

// The options are parsed first, the script is read next and the window opens after both, so a bad
// option or script ends the run with EXIT_USAGE before a window appears.
int main(int argc, char** argv) {
    const auto options =
        app::ParseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), MAREVO_DEFAULT_ASSETS_DIR);
    if (!options) {
        std::fprintf(stderr, "marevo-desktop: %s\n%s\n", options.error.c_str(), USAGE);
        return app::EXIT_USAGE;
    }
    if (options->help) {
        std::printf("marevo-desktop: the game in a window\n%s\n", USAGE);
        return app::EXIT_OK;
    }
    if (options->version) {
        std::printf("marevo-desktop %s\n", MAREVO_VERSION);
        return app::EXIT_OK;
    }
    // Set ahead of the runtime and the boot scene, so that whatever the load reads from these
    // classes already has the asked values; an option left out leaves the default alone.
    if (options->dataDir) eng::Paths::SetPersistentDataPath(*options->dataDir);
    if (options->configDir) eng::Paths::SetConfigurationPath(*options->configDir);
    if (options->serviceAddress) eng::LaunchSettings::SetServiceLinksAddress(*options->serviceAddress);
    if (options->platform) eng::SystemInfo::SetPlatform(*options->platform);
    app::ConsoleTap console;

    std::optional<app::PlayScript> script;
    if (options->script) {
        // The iterators read the stream's buffer directly and leave the stream's state as opening
        // left it, so testing `in` afterwards tells whether the file opened. An empty file
        // therefore reaches the parser as empty text instead of failing with "cannot be read".
        std::ifstream in(*options->script, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        eng::Outcome<app::PlayScript> parsed = in ? app::ParsePlayScript(text)
                                                  : eng::Outcome<app::PlayScript>::Failure("cannot be read");
        if (!parsed) {
            std::fprintf(stderr, "marevo-desktop: the script %s: %s\n", options->script->c_str(),
                         parsed.error.c_str());
            return app::EXIT_USAGE;
        }
        script = std::move(*parsed);
    }

    eng::SdlPlatform::Settings settings;
    settings.width = options->screenWidth.value_or(1280);
    settings.height = options->screenHeight.value_or(720);
    settings.spriteFolders = {MAREVO_SPRITES_DIR, options->assets};
    // Without a sound device the game still runs, silent.
    settings.audio = []() -> std::unique_ptr<eng::AudioBackend> {
        auto backend = eng::SdlMixerBackend::Open();
        if (!backend) {
            eng::Console::Warning("marevo-desktop: " + backend.error + "; no sound");
            return nullptr;
        }
        return std::move(*backend);
    };
    auto opened = eng::SdlPlatform::Open(settings);
    if (!opened) {
        std::fprintf(stderr, "marevo-desktop: %s\n", opened.error.c_str());
        return app::EXIT_FAILED;
    }
    // Declared outside the block below so that it outlives the runtime, which is destroyed at the
    // block's end, before ResetModules runs.
    std::unique_ptr<eng::SdlPlatform> platform = std::move(*opened);

    int exitCode = app::EXIT_OK;
    {
        eng::Runtime runtime(eng::Runtime::Settings{options->assets});
        eng::InstallModules(runtime, *platform);
        eng::Links::SetOpener(eng::Links::SystemOpener());
        // The seeded source goes in before the load starts, so the seed also covers random draws
        // made while the boot scene comes up.
        if (options->seed) runtime.SetRandomSource(std::make_unique<eng::SystemRandomSource>(*options->seed));
        app::RegisterAppComponents();
        jyr::managers::RegisterMarevoComponents();
        // The load is just requested here; the ticks of the loop carry it on, and `boot` is kept
        // to ask for its result afterwards.
        auto boot = runtime.Scenes().LoadSceneAsync(BOOT_SCENE, eng::LoadSceneMode::Single);

        std::optional<app::ScriptRunner> runner;
        // The runner takes the script over by move, so `script` must not be used past this point.
        if (script) runner.emplace(std::move(*script), console);
        long frames = 0;
        // Quitting is tested first and ends every kind of run. The 1e-7 margin absorbs rounding:
        // if fifty ticks of 0.02 s add up to 0.99999999, a run of 1 second still stops there
        // instead of taking a fifty-first frame. With neither seconds nor a run length, the loop
        // goes on until a quit or the script ends it.
        const auto running = [&] {
            if (eng::Application::IsQuitting()) return false;
            if (options->seconds) return runtime.time.unscaledTime + 1e-7 < *options->seconds;
            if (options->runLengthGiven) return frames < options->frames;
            return true;
        };
        while (running()) {
            runtime.Tick(options->frameTime);
            platform->WaitForNextFrame(options->frameTime);
            ++frames;
            // A failed save is logged and the loop goes on, leaving the exit code alone.
            if (eng::Input::State().GetKeyDown(eng::KeyCode::F12)) {
                auto saved = app::SaveScreenshot(eng::Paths::PersistentDataPath() / "Screenshots");
                if (saved) {
                    eng::Console::Info("marevo-desktop: screenshot " + saved.value->string());
                } else {
                    eng::Console::Error("marevo-desktop: no screenshot: " + saved.error);
                }
            }
            // The script advances once per frame, after the tick, so a step judges the state that
            // frame left. Any state other than Running ends the loop.
            if (runner && runner->Update(runtime) != app::ScriptRunner::State::Running) break;
        }
        if (runner && runner->Current() == app::ScriptRunner::State::Failed) {
            eng::Console::Error("marevo-desktop: failed: " + runner->Message());
            exitCode = app::EXIT_FAILED;
        } else if (runner && runner->Current() == app::ScriptRunner::State::TimedOut) {
            eng::Console::Error("marevo-desktop: time-out: " + runner->Message());
            exitCode = app::EXIT_TIMED_OUT;
        }
        // Later checks overrule earlier ones: a quit replaces the script's result with the
        // application's own code, and a boot scene that did not load turns either into
        // EXIT_FAILED.
        if (eng::Application::IsQuitting()) exitCode = eng::Application::ExitCode();
        if (!boot->Succeeded()) {
            eng::Console::Error("marevo-desktop: the boot scene did not load: " + boot->Error());
            exitCode = app::EXIT_FAILED;
        }
    }
    eng::ResetModules();
    return exitCode;
}
