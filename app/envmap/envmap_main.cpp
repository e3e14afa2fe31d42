// marevo-envmap: the environment-map capture tool. Loads a scene holding an
// Envmap_Manager in a hidden window, runs the operations of the command line
// on it in order and writes the captured pictures as PNG files among the
// assets.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/ExitCodes.h"
#include "app/GlDriverSanitizerDefaults.h"
#include "app/LoadSceneOnStart.h"
#include "app/envmap/EnvmapCommands.h"
#include "app/envmap/OwnDisplay.h"
#include "core/log/ConsoleLog.h"
#include "core/log/JLog.h"
#include "core/managers/ComponentTypes.h"
#include "engine/Engine.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneOperations.h"
#include "engine/scene/SceneSystem.h"
#include "world/Envmap_Manager.h"

namespace {

// Bounds the wait for the scene: 600 frames of 1/60 s are 10 seconds of frame time.
constexpr int MAX_LOAD_FRAMES = 600;
constexpr float FRAME = 1.0f / 60.0f;

// The roots are searched in order and the first manager found wins; null when the search finds
// none.
jyr::world::Envmap::Envmap_Manager* FindManager(eng::Scene& scene) {
    for (eng::SceneObject* root : scene.GetRootObjects())
        if (auto* manager = root->GetComponentInChildren<jyr::world::Envmap::Envmap_Manager>(true)) return manager;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options =
        envmaptool::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), MAREVO_DEFAULT_ASSETS_DIR);
    if (!options) {
        std::fprintf(stderr, "marevo-envmap: %s\n%s\n", options.error.c_str(), envmaptool::USAGE);
        return app::EXIT_USAGE;
    }
    if (options->help) {
        std::printf("marevo-envmap: the environment-map capture tool\n%s\n", envmaptool::USAGE);
        return app::EXIT_OK;
    }

    // Comes before the platform because the window needs a display to open on; being declared
    // first, it also goes last, after the platform is released.
    envmaptool::OwnDisplay display;
    if (!display.Available()) {
        std::fprintf(stderr, "marevo-envmap: %s\n", display.Problem().c_str());
        return app::EXIT_FAILED;
    }
    eng::SdlPlatform::Settings settings;
    settings.title = "marevo-envmap";
    settings.width = 320;
    settings.height = 180;
    // Drawing goes through a window here even though nobody looks at it, so it stays hidden.
    settings.hidden = true;
    settings.spriteFolders = {options->assets};
    auto opened = eng::SdlPlatform::Open(settings);
    if (!opened) {
        std::fprintf(stderr, "marevo-envmap: %s\n", opened.error.c_str());
        return app::EXIT_FAILED;
    }
    std::unique_ptr<eng::SdlPlatform> platform = std::move(*opened);

    using jyr::utils::LogCategory;
    // Added before the runtime exists, so that messages logged while the scene loads reach the
    // console too.
    jyr::utils::JLog::AddLog(std::make_shared<jyr::utils::ConsoleLog>(
        std::make_shared<jyr::utils::LogCategoryList>(jyr::utils::LogCategoryList{
            LogCategory::INFO, LogCategory::WARNING, LogCategory::ERROR, LogCategory::EXCEPTION})));
    int exitCode = app::EXIT_OK;
    {
        eng::Runtime runtime(eng::Runtime::Settings{options->assets});
        eng::InstallModules(runtime, *platform);
        // Both registrations come before the load, so that the scene's components, the manager
        // among them, can be created.
        app::RegisterAppComponents();
        jyr::managers::RegisterMarevoComponents();
        auto load = runtime.Scenes().LoadSceneAsync(options->scene, eng::LoadSceneMode::Single);
        // The load moves on with the ticks. One that fails, or is still unfinished after the last
        // frame, leaves `scene` null below, so both give the same message.
        for (int frame = 0; frame < MAX_LOAD_FRAMES && !load->IsDone(); ++frame) runtime.Tick(FRAME);
        eng::Scene* scene = load->Succeeded() ? runtime.Scenes().GetSceneByName(options->scene) : nullptr;
        jyr::world::Envmap::Envmap_Manager* manager = scene ? FindManager(*scene) : nullptr;
        if (scene == nullptr) {
            std::fprintf(stderr, "marevo-envmap: the scene '%s' did not load from %s/scenes\n", options->scene.c_str(),
                         options->assets.c_str());
            exitCode = app::EXIT_FAILED;
        } else if (manager == nullptr) {
            std::fprintf(stderr, "marevo-envmap: the scene '%s' holds no Envmap_Manager\n", options->scene.c_str());
            exitCode = app::EXIT_FAILED;
        } else {
            // One frame so every component has started before the first operation.
            runtime.Tick(FRAME);
            // A failed command does not stop the ones after it, but the exit code stays
            // EXIT_FAILED since nothing sets it back.
            for (const envmaptool::Command& command : options->commands) {
                // A fresh report for each command keeps its lines from being printed again after
                // the next one.
                std::vector<std::string> report;
                if (!envmaptool::Run(command, *manager, report)) exitCode = app::EXIT_FAILED;
                for (const std::string& line : report) std::printf("marevo-envmap: %s\n", line.c_str());
            }
        }
    }
    // Teardown keeps an order: the runtime ended with the block above, then the modules and the
    // log are reset, then the platform is released while `display` still stands.
    eng::ResetModules();
    jyr::utils::JLog::Reset();
    platform.reset();
    return exitCode;
}
