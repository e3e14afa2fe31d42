#pragma once

#include <string>
#include <vector>

#include "engine/runtime/Outcome.h"

namespace jyr::world::Envmap {
class Envmap_Manager;
}

namespace envmaptool {

// One operation of the capture tool's command line, run on the scene's
// Envmap_Manager in the order given.
struct Command {
    enum class Kind {
        Create,
        CreateAt,
        Resize,
        Generate,
        GenerateAll,
        ShowCam,
        ShowEnv,
        Fog,
        Remove,
        MoveUp,
        MoveDown,
        List
    };
    Kind kind = Kind::List;
    int index = 0;
    // The position reference of CreateAt: an object's path from a root of the scene ("Places/Harbour").
    std::string path;
};

struct Options {
    std::string assets;
    std::string scene;
    bool help = false;
    std::vector<Command> commands;
};

inline constexpr const char* USAGE =
    "usage: marevo-envmap [--assets DIR] --scene NAME OPERATION...\n"
    "Loads DIR/scenes/NAME.scene, which holds an Envmap_Manager, and runs the operations in order:\n"
    "  create            a capture point at the manager's position reference (copied from the first)\n"
    "  create-at PATH    the same at the object at PATH (from a root of the scene)\n"
    "  resize I          sizes entry I to its diameter\n"
    "  generate I        captures entry I into DIR/3D_Assets/Environments/Envmap/<textureName>.png\n"
    "  generate-all      captures every entry\n"
    "  show-cam I        shows entry I's render sphere, probe and debug camera only (none when outside)\n"
    "  show-env I        shows entry I's display sphere only (none when outside)\n"
    "  fog               switches the scene's fog\n"
    "  remove I          removes entry I and its capture point\n"
    "  move-up I, move-down I   moves entry I within the list\n"
    "  list              prints the entries\n"
    "It draws with OpenGL 3.3: on the display, or on an Xvfb of its own when there is none.";

eng::Outcome<Options> ParseOptions(const std::vector<std::string>& arguments, const std::string& defaultAssets);

// Runs one command; answers false when it failed (a capture that wrote
// nothing, a reference that names no object). `report` gets what to print.
bool Run(const Command& command, jyr::world::Envmap::Envmap_Manager& manager, std::vector<std::string>& report);

}  // namespace envmaptool
