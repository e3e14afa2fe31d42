#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Scene.h"

namespace eng {

enum class LoadSceneMode {
    // The new scene replaces every loaded scene (persistent objects stay).
    Single,
    // The new scene is added to the loaded ones.
    Additive,
};

// A scene load under way. Progress goes from 0 to 1 over the frames the load
// takes; when it is done, either the scene is loaded (Succeeded, GetScene) or
// it failed with a logged error and nothing of it was loaded (Error).
// `completed` is raised once, in both cases, right after the scene system's
// own sceneLoaded event.
class SceneLoadOperation final : public AsyncOperation {
public:
    explicit SceneLoadOperation(std::string sceneName, LoadSceneMode mode) : sceneName(std::move(sceneName)), mode(mode) {}

    bool IsDone() const override { return done; }
    float Progress() const override { return progress; }
    bool Succeeded() const { return done && error.empty(); }
    const std::string& Error() const { return error; }
    const std::string& SceneName() const { return sceneName; }
    LoadSceneMode Mode() const { return mode; }
    Scene* GetScene() const { return scene.Get(); }

    Event<SceneLoadOperation&> completed;

private:
    friend class SceneSystem;
    std::string sceneName;
    LoadSceneMode mode;
    bool done = false;
    float progress = 0.0f;
    std::string error;
    Ref<Scene> scene;
};

// A scene unload under way: done on the next frame, once the scene's objects
// are destroyed and the sceneUnloaded event has been raised.
class SceneUnloadOperation final : public AsyncOperation {
public:
    explicit SceneUnloadOperation(std::string sceneName) : sceneName(std::move(sceneName)) {}

    bool IsDone() const override { return done; }
    float Progress() const override { return done ? 1.0f : 0.0f; }
    bool Succeeded() const { return done && error.empty(); }
    const std::string& Error() const { return error; }
    const std::string& SceneName() const { return sceneName; }

    Event<SceneUnloadOperation&> completed;

private:
    friend class SceneSystem;
    std::string sceneName;
    bool done = false;
    std::string error;
};

}  // namespace eng
