#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/scene/SceneOperations.h"

namespace eng {

class Runtime;
class Scene;
class SceneObject;
class ObjectTreeBuilder;

// The loaded scenes and their loading.
//
// A scene named "MainScene" is read from <assets>/scenes/MainScene.scene
// (format: ObjectTreeBuilder, under a <scene> element). Loads are additive or
// single, and asynchronous: the first frame reads and checks the file, the
// following frames build `objectsPerFrame` objects each, and the frame that
// builds the last one fills the references, hands the roots to a new scene in
// file order (their Awake and OnEnable run then), raises sceneLoaded and the
// operation's `completed`. Several loads advance side by side and finish in
// the order they finish. They advance in step 4 of the frame, before routines
// resume, so a routine waiting for a load resumes in the frame it finishes.
//
// The runtime starts with one empty scene, "Untitled", as the active scene:
// objects created by code go to the active scene. Objects marked persistent
// move to a scene of their own, "DontDestroyOnLoad", which is never unloaded
// and is not listed among the loaded scenes.
class SceneSystem {
public:
    static constexpr const char* INITIAL_SCENE_NAME = "Untitled";
    static constexpr const char* PERSISTENT_SCENE_NAME = "DontDestroyOnLoad";
    static constexpr std::size_t DEFAULT_OBJECTS_PER_FRAME = 1000;

    explicit SceneSystem(Runtime& runtime);
    ~SceneSystem();

    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view sceneName,
                                                       LoadSceneMode mode = LoadSceneMode::Additive);
    // Unloads the first loaded scene of that name. Unloading an unknown scene
    // or the last loaded one fails with a logged error.
    std::shared_ptr<SceneUnloadOperation> UnloadSceneAsync(std::string_view sceneName);
    std::shared_ptr<SceneUnloadOperation> UnloadSceneAsync(Scene& scene);

    // Loaded scenes in the order they were loaded.
    std::vector<Scene*> GetLoadedScenes() const;
    Scene* GetSceneByName(std::string_view sceneName) const;
    Scene* GetActiveScene() const { return activeScene.Get(); }
    [[nodiscard]] bool SetActiveScene(Scene& scene);
    Scene& PersistentScene() { return *persistentScene; }

    // The first object of that name that is active in the hierarchy, in the
    // loaded scenes (in load order, each root by root, depth first), then in
    // the persistent scene. Inactive objects are never found.
    SceneObject* FindObject(std::string_view name) const;
    // The loaded scenes in load order, then the persistent scene: the order of
    // every global search.
    std::vector<Scene*> SearchOrder() const;

    std::filesystem::path ScenePath(std::string_view sceneName) const;
    // Scene names are plain file names: letters, digits, '_', '-', '.', ' '.
    static bool IsValidSceneName(std::string_view sceneName);

    std::size_t objectsPerFrame = DEFAULT_OBJECTS_PER_FRAME;

    Event<Scene&, LoadSceneMode> sceneLoaded;
    // Raised with the name once the scene's objects are gone.
    Event<const std::string&> sceneUnloaded;

    // Called by the runtime in step 4.
    void Advance();
    // Called by the runtime when it goes down.
    void DestroyAllScenes();
    // Called by SceneObject::MarkPersistent.
    void MoveToPersistentScene(SceneObject& root);

private:
    struct LoadJob;
    struct UnloadJob;

    void AdvanceLoad(LoadJob& job);
    void FailLoad(LoadJob& job, std::string message);
    void CompleteLoad(LoadJob& job);
    void UnloadNow(Scene& scene);
    void DestroySceneObjects(Scene& scene);

    Runtime& runtime;
    std::vector<std::unique_ptr<Scene>> scenes;  // loaded, in load order
    std::unique_ptr<Scene> persistentScene;
    Ref<Scene> activeScene;
    std::vector<std::unique_ptr<LoadJob>> loads;
    std::vector<UnloadJob> unloads;
};

}  // namespace eng
