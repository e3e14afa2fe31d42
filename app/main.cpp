// marevo: the headless runner. Boots the engine on the assets folder, loads
// the boot scene, runs the frame loop for the asked frames or seconds of
// simulated time, and reports the scenes that are loaded at the end.
#include <cstdio>
#include <string>
#include <vector>

#include "app/LoadSceneOnStart.h"
#include "app/RunnerOptions.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"

namespace {
constexpr const char* BOOT_SCENE = "Boot";
constexpr const char* USAGE = "usage: marevo [--frames N | --seconds S] [--dt SECONDS] [--assets DIR]";
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = app::ParseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc),
                                                 MAREVO_DEFAULT_ASSETS_DIR, error);
    if (!options) {
        std::fprintf(stderr, "marevo: %s\n%s\n", error.c_str(), USAGE);
        return 2;
    }

    eng::Runtime runtime(eng::Runtime::Settings{options->assets});
    app::RegisterAppComponents();

    auto boot = runtime.Scenes().LoadSceneAsync(BOOT_SCENE, eng::LoadSceneMode::Single);
    long frames = 0;
    const auto running = [&] {
        if (options->seconds) return runtime.time.unscaledTime + 1e-7 < *options->seconds;
        return frames < options->frames;
    };
    while (running()) {
        runtime.Tick(options->frameTime);
        ++frames;
    }
    runtime.NotifyApplicationQuit();

    if (!boot->Succeeded()) {
        std::fprintf(stderr, "marevo: the boot scene did not load%s%s\n", boot->IsDone() ? ": " : " in time",
                     boot->Error().c_str());
        return 1;
    }
    std::string loaded;
    for (eng::Scene* scene : runtime.Scenes().GetLoadedScenes()) loaded += (loaded.empty() ? "" : ", ") + scene->Name();
    eng::Console::Info("marevo: ran " + std::to_string(frames) + " frames (" + std::to_string(runtime.time.unscaledTime) +
                       " s); loaded scenes: " + loaded);
    return 0;
}
