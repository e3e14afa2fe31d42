#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/managers/BaseManager.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"

namespace eng {
class SceneObject;
}

namespace jyr::managers {

// The slots the system loads scenes into; a slot holds one scene at a time.
enum class ESceneType : std::int32_t {
    UIScene = 0,
    GameScene = 1,
    Diorama = 2,
    EmptyScene = 3,
    Building = 4,
    MenuScene = 5,
};

enum class ESceneLoadMode : std::int32_t {
    Single = 0,
    Additive = 1,
};

// The enumeration value's name ("MenuScene", "Diorama" ...).
std::string ToString(ESceneType sceneType);

// Loads scenes into the persistent main scene and unloads them, filling the
// loading gauge of the menu scene meanwhile, and records for each slot the
// scene's name and its first root object. Loads run as routines on the
// registry's object and may finish in any order.
class SceneManager : public BaseManager {
public:
    SceneManager() = default;

    // New empty tables and no load in progress.
    void Initialize() override;

    // Counts the load, then starts LoadAsync on the registry's object.
    void LoadScene(std::string sceneName, ESceneType sceneType, ESceneLoadMode mode);
    // The loading routine. A caller that starts it itself counts the load in
    // scenesInLoading first.
    eng::Routine LoadAsync(std::string sceneName, ESceneType sceneType, ESceneLoadMode mode);

    // Asks the engine to unload the slot's scene and forgets the slot at once;
    // an empty slot is left alone.
    void UnloadScene(ESceneType sceneType);
    void UnloadAllScenes();
    // Unloads the slot's scene while filling the gauge, and forgets the slot
    // once the engine reports the unload done.
    eng::Routine UnloadSceneAsync(ESceneType sceneType);

    // "" (with a warning) for an empty slot.
    std::string GetNameOfSceneType(ESceneType sceneType);
    // Null (with a warning) for an empty slot.
    eng::SceneObject* GetRootOfSceneType(ESceneType sceneType);

    // For a loader that gave up (a diorama whose download failed).
    void SceneFailedToLoad();

    std::map<ESceneType, std::string> sceneNameBySceneType;
    std::map<ESceneType, eng::Ref<eng::SceneObject>> sceneRootBySceneType;
    std::int32_t scenesInLoading = 0;

    eng::Event<const std::string&> OnSceneLoaded;
    eng::Event<> OnAllScenesLoaded;
    eng::Event<> OnSceneFailedToLoad;

private:
    void RecordLoadedScene(const std::string& sceneName, ESceneType sceneType, eng::SceneObject* firstRoot,
                           bool hasRoots);
};

}  // namespace jyr::managers
