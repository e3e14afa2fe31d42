#pragma once

#include <memory>
#include <string>

#include "engine/object/Component.h"

namespace jyr::utils {
class ConsoleLog;
}

namespace jyr::managers {

// The start-up component on "MainRoot" of the main scene. It keeps "MainRoot"
// across scene loads, registers the console log output, logs "Starting Game"
// and, on its first frame, creates the registry and starts the game.
// Its flags are set in the scene.
class Main : public eng::Component {
public:
    bool DEBLOCK_ALL_MISSIONS = false;
    // When false the map tutorials count as done and missions set up no tutorial.
    bool TUTOS_ACTIVE = true;
    bool TUTO_MAP_PART_1_IS_DONE = true;
    bool TUTO_MAP_PART_2_IS_DONE = true;
    bool TUTO_MAP_PART_3_IS_DONE = true;
    bool DEBUG = false;
    // The point of view a diorama opens on, handed from the dioramas to the
    // orbit camera, which clears it.
    std::string camera3DPoVInit;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    std::shared_ptr<utils::ConsoleLog> consoleLog;
};

}  // namespace jyr::managers
