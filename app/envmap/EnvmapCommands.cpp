/*
 * Turns the words of a command line into a list of envmap operations and carries them out one at a
 * time on an Envmap_Manager. ParseOptions looks words up in the table of Operations, which says
 * whether an index or a path follows, and queues a Command for each match. Run then takes one
 * Command, calls the manager and adds any lines to print to the caller's report. Parsing touches
 * no scene, so a path that names no object comes to light in Run.
 */
#include "app/envmap/EnvmapCommands.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <map>

#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "world/Envmap_Manager.h"

namespace envmaptool {

namespace {

using Kind = Command::Kind;

// What must follow an operation's word; no entry of the table asks for both an index and a path.
struct Operation {
    Kind kind;
    bool takesIndex;
    bool takesPath;
};

const std::map<std::string, Operation>& Operations() {
    static const std::map<std::string, Operation> operations{
        {"create", {Kind::Create, false, false}},
        {"create-at", {Kind::CreateAt, false, true}},
        {"resize", {Kind::Resize, true, false}},
        {"generate", {Kind::Generate, true, false}},
        {"generate-all", {Kind::GenerateAll, false, false}},
        {"show-cam", {Kind::ShowCam, true, false}},
        {"show-env", {Kind::ShowEnv, true, false}},
        {"fog", {Kind::Fog, false, false}},
        {"remove", {Kind::Remove, true, false}},
        {"move-up", {Kind::MoveUp, true, false}},
        {"move-down", {Kind::MoveDown, true, false}},
        {"list", {Kind::List, false, false}},
    };
    return operations;
}

// Finds an object by its path: "Places/Harbour" splits at the first slash into the root name
// "Places" and the rest "Harbour", which goes to FindChild. Roots may share a name, so a matching
// root without such a child does not end the search. Null means nothing matched.
eng::SceneObject* FindInScene(eng::Scene& scene, const std::string& path) {
    const std::size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    for (eng::SceneObject* root : scene.GetRootObjects()) {
        if (root->Name() != rootName) continue;
        if (slash == std::string::npos) return root;
        if (eng::SceneObject* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// `i` must be below the list's size. An entry may have no capture point, hence the null case; %g
// prints 10.0 as "10" and 2.5 as "2.5".
std::string EntryLine(const jyr::world::Envmap::Envmap_Manager& manager, std::size_t i) {
    const auto& holder = manager.envmapRenderers[i];
    const auto* renderer = holder.envmapRenderer.Get();
    char size[32];
    std::snprintf(size, sizeof size, "%g", static_cast<double>(holder.size));
    return std::to_string(i) + ": " +
           (renderer ? renderer->Object().Name() + " (" + renderer->textureName + ")"
                     : std::string("(no capture point)")) +
           ", size " + size;
}

// Accepts the word when from_chars uses up all of it: "12" gives 12, while "12x", an empty word or
// a number too large for int is refused. "-1" passes, as the range is not checked here.
bool ParseIndex(const std::string& text, int& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool Generate(jyr::world::Envmap::Envmap_Manager& manager, int index, std::vector<std::string>& report) {
    const auto start = std::chrono::steady_clock::now();
    const bool written = manager.GenerateOne(index);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    char line[160];
    std::snprintf(line, sizeof line, "generate %d: %s in %.1f ms", index, written ? "written" : "FAILED", ms);
    report.emplace_back(line);
    return written;
}

}  // namespace

eng::Outcome<Options> ParseOptions(const std::vector<std::string>& arguments, const std::string& defaultAssets) {
    using Result = eng::Outcome<Options>;
    Options options;
    options.assets = defaultAssets;
    // Takes "resize 2 generate 2" as two commands in that order: reading a value moves `i` on, so
    // the loop does not meet it again as a word of its own.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        const bool hasNext = i + 1 < arguments.size();
        if (word == "--help") {
            options.help = true;
        } else if (word == "--assets" || word == "--scene") {
            if (!hasNext) return Result::Failure(word + " needs a value");
            (word == "--assets" ? options.assets : options.scene) = arguments[++i];
        } else if (auto found = Operations().find(word); found != Operations().end()) {
            Command command;
            command.kind = found->second.kind;
            if (found->second.takesIndex) {
                if (!hasNext || !ParseIndex(arguments[i + 1], command.index))
                    return Result::Failure(word + " needs an entry index");
                ++i;
            }
            if (found->second.takesPath) {
                if (!hasNext) return Result::Failure(word + " needs an object path");
                command.path = arguments[++i];
            }
            options.commands.push_back(std::move(command));
        } else {
            return Result::Failure("unknown operation or option '" + word + "'");
        }
    }
    // Checked after the loop because options and operations may come in any order; --help lifts
    // both demands, though an unknown word still fails.
    if (!options.help && options.scene.empty()) return Result::Failure("--scene is missing");
    if (!options.help && options.commands.empty()) return Result::Failure("no operation given");
    return Result::Success(std::move(options));
}

bool Run(const Command& command, jyr::world::Envmap::Envmap_Manager& manager, std::vector<std::string>& report) {
    switch (command.kind) {
        case Kind::Create: manager.CreateEnvmap(); return true;
        case Kind::CreateAt: {
            eng::Scene* scene = manager.Object().GetScene();
            eng::SceneObject* reference = scene ? FindInScene(*scene, command.path) : nullptr;
            if (reference == nullptr) {
                report.push_back("create-at: no object '" + command.path + "' in the scene");
                return false;
            }
            // Set before CreateEnvmap, which places the new capture point at this reference.
            manager.newEnvmapPositionReference = reference;
            manager.CreateEnvmap();
            return true;
        }
        case Kind::Resize: manager.Resize(command.index); return true;
        case Kind::Generate: return Generate(manager, command.index, report);
        case Kind::GenerateAll: {
            // `all` stands on the right of && so that a failed entry does not keep the later ones
            // from being captured; one failure still makes the result false.
            bool all = true;
            for (std::size_t i = 0; i < manager.envmapRenderers.size(); ++i)
                all = Generate(manager, static_cast<int>(i), report) && all;
            return all;
        }
        case Kind::ShowCam: manager.ShowCAM(command.index); return true;
        case Kind::ShowEnv: manager.ShowENV(command.index); return true;
        case Kind::Fog: manager.SwitchFog(); return true;
        case Kind::Remove: manager.Remove(command.index); return true;
        case Kind::MoveUp: manager.MoveElement(true, command.index); return true;
        case Kind::MoveDown: manager.MoveElement(false, command.index); return true;
        case Kind::List:
            report.push_back(std::to_string(manager.envmapRenderers.size()) + " entries");
            for (std::size_t i = 0; i < manager.envmapRenderers.size(); ++i) report.push_back(EntryLine(manager, i));
            return true;
    }
    return true;
}

}  // namespace envmaptool
