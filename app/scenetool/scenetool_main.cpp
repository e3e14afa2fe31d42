// marevo-scenetool: runs an authoring operation on one object of a scene file
// and writes back the subtree it changed, every other line of the file as it was.
//   marevo-scenetool [--assets DIR] [--layout NAME] [--csv NAME] SCENE_FILE OBJECT OPERATION
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/scenetool/Operations.h"
#include "app/scenetool/SceneEdit.h"
#include "core/log/ConsoleLog.h"
#include "core/log/JLog.h"
#include "core/managers/ComponentTypes.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"

namespace {

// Usage errors, an unknown operation among them, exit with 2. Problems met while working, such as
// an absent scene file or object, exit with 1.
constexpr int EXIT_OK = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

const char* const USAGE =
    "usage: marevo-scenetool [--assets DIR] [--layout NAME] [--csv NAME] SCENE_FILE OBJECT OPERATION\n"
    "Runs OPERATION on the object OBJECT (a name, or a path from a top) of SCENE_FILE and saves the file,\n"
    "changing only that object's subtree. Operations:\n"
    "  markers  the background city's markers from its layout file (GenerateCityDummy)\n"
    "  snap     the building slot snapped onto its model (BuildingSetup_SnapAndLink)\n"
    "  merge    the layout's buildings built and merged by platform (CityRandomGeneration);\n"
    "           the merged meshes are written under ASSETS/cityGeneration/Merged/<scene>/\n"
    "--layout and --csv name the files under ASSETS/cityGeneration/XML and CSV to use;\n"
    "ASSETS is the folder above the scene file's folder unless --assets is given.";

// Hands the code back so that main can report and leave in one return statement.
int Fail(const std::string& message, int code = EXIT_FAILED) {
    std::fprintf(stderr, "marevo-scenetool: %s\n", message.c_str());
    return code;
}

}  // namespace

// Checks the command line first, then sets up the engine without a display, and last opens,
// changes and saves the scene. Each stage returns on its first failure, so SaveSubtree is reached
// only after the operation has succeeded.
int main(int argc, char** argv) {
    std::vector<std::string> positional;
    std::string assets;
    scenetool::OperationOptions options;
    // Options may stand before, between or after the three positional arguments.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::printf("%s\n", USAGE);
            return EXIT_OK;
        }
        if (arg == "--assets" || arg == "--layout" || arg == "--csv") {
            if (i + 1 >= argc) return Fail(arg + " needs a value\n" + USAGE, EXIT_USAGE);
            // The reference picks the string to fill. The next argument is taken as it is, even if
            // it starts with "--", and a repeated option replaces its earlier value.
            std::string& slot = arg == "--assets" ? assets : arg == "--layout" ? options.layout : options.csv;
            slot = argv[++i];
            continue;
        }
        // Only a double dash marks an option, so an argument with a single dash counts as
        // positional.
        if (arg.starts_with("--")) return Fail("unknown option " + arg + "\n" + USAGE, EXIT_USAGE);
        positional.push_back(arg);
    }
    if (positional.size() != 3) return Fail(std::string("expected a scene file, an object and an operation\n") + USAGE, EXIT_USAGE);
    const std::filesystem::path sceneFile = positional[0];
    const std::string& objectName = positional[1];
    const std::string& operation = positional[2];
    bool known = false;
    // Checked here so that a mistyped operation ends the run before the engine is set up and the
    // scene is read.
    for (const std::string& name : scenetool::OperationNames()) known = known || name == operation;
    if (!known) return Fail("no operation '" + operation + "' (markers, snap or merge)", EXIT_USAGE);
    if (!std::filesystem::is_regular_file(sceneFile)) return Fail("no scene file " + sceneFile.string());
    // Two levels up from the file: /game/assets/scenes/Old.scene gives /game/assets. The path is
    // made absolute first, because a bare file name has no parent folders to climb.
    if (assets.empty()) assets = std::filesystem::absolute(sceneFile).parent_path().parent_path().string();

    // Declared before the runtime and therefore destroyed after it, so it outlives the modules
    // installed with it.
    eng::HeadlessPlatform platform;
    eng::Runtime runtime(eng::Runtime::Settings{assets});
    eng::InstallModules(runtime, platform);
    // Has to come before Open, which builds the scene's objects together with their components.
    jyr::managers::RegisterMarevoComponents();
    jyr::utils::JLog::AddLog(std::make_shared<jyr::utils::ConsoleLog>(std::make_shared<jyr::utils::LogCategoryList>(
        jyr::utils::LogCategoryList{jyr::utils::LogCategory::INFO, jyr::utils::LogCategory::WARNING,
                                    jyr::utils::LogCategory::ERROR, jyr::utils::LogCategory::EXCEPTION})));

    auto edit = scenetool::SceneEdit::Open(sceneFile);
    if (!edit) return Fail(edit.error);
    // The object belongs to `edit`, so the pointer holds only as long as that does.
    eng::SceneObject* target = (*edit.value)->Find(objectName);
    if (target == nullptr) return Fail("no object '" + objectName + "' in " + sceneFile.string());
    const auto changed = scenetool::RunOperation(**edit.value, *target, operation, options);
    if (!changed) return Fail(changed.error);
    // What is saved is the object the operation answered, which for snap can be an ancestor of the
    // target.
    const eng::Status saved = (*edit.value)->SaveSubtree(**changed.value);
    if (!saved) return Fail(saved.error);
    std::printf("marevo-scenetool: %s on %s: wrote %s\n", operation.c_str(), (*changed.value)->GetFullPath().c_str(),
                sceneFile.string().c_str());
    return EXIT_OK;
}
