/*
 * Queues scene loads and unloads and carries them out in Advance, so a valid request changes
 * nothing until the next call. A load job moves through AdvanceLoad, one stage or batch per call,
 * and ends in either FailLoad or CompleteLoad; its objects stay in the builder until CompleteLoad
 * hands them to a new scene. Unloading destroys the objects first, then the scene. Hooks and event
 * handlers can call back in here, so the code marks jobs finished early and walks Refs or
 * swapped-out lists rather than live ones.
 */
#include "engine/scene/SceneSystem.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/object/Lifecycle.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ObjectTreeBuilder.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateAsset.h"

namespace eng {

namespace {
// Reading and checking the file counts as the first tenth of a load.
constexpr float READ_SHARE = 0.1f;
}  // namespace

struct SceneSystem::LoadJob {
    std::shared_ptr<SceneLoadOperation> operation;
    // The builder's pending entries hold nodes that point into this document, so it must live as
    // long as the builder. Members are destroyed in reverse order, which is why it is declared
    // first.
    pugi::xml_document document;
    std::unique_ptr<ObjectTreeBuilder> builder;
    bool fileRead = false;
    bool finished = false;
};

struct SceneSystem::UnloadJob {
    Ref<Scene> scene;
    std::shared_ptr<SceneUnloadOperation> operation;
};

SceneSystem::SceneSystem(Runtime& runtime) : runtime(runtime) {
    // Scene's constructor is private and open to this class as a friend; make_unique could not
    // call it.
    persistentScene.reset(new Scene(PERSISTENT_SCENE_NAME));
    persistentScene->loaded = true;
    scenes.emplace_back(new Scene(INITIAL_SCENE_NAME));
    scenes.back()->loaded = true;
    activeScene = Ref<Scene>(scenes.back().get());
}

SceneSystem::~SceneSystem() { DestroyAllScenes(); }

bool SceneSystem::IsValidSceneName(std::string_view sceneName) {
    if (sceneName.empty() || sceneName == "." || sceneName == "..") return false;
    // Path separators are not in the set, so a valid name cannot lead ScenePath out of the scenes
    // folder. The ranges are plain ASCII: accented letters are refused whatever the locale.
    return std::all_of(sceneName.begin(), sceneName.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == ' ';
    });
}

std::filesystem::path SceneSystem::ScenePath(std::string_view sceneName) const {
    return runtime.GetResources().Root() / "scenes" / (std::string(sceneName) + ".scene");
}

// Even a bad name gets a pending operation here; the failure comes from the first Advance. The
// caller therefore has time to subscribe to `completed` in every case.
std::shared_ptr<SceneLoadOperation> SceneSystem::LoadSceneAsync(std::string_view sceneName, LoadSceneMode mode) {
    auto job = std::make_unique<LoadJob>();
    job->operation = std::make_shared<SceneLoadOperation>(std::string(sceneName), mode);
    std::shared_ptr<SceneLoadOperation> operation = job->operation;
    loads.push_back(std::move(job));
    return operation;
}

std::shared_ptr<SceneUnloadOperation> SceneSystem::UnloadSceneAsync(std::string_view sceneName) {
    for (const auto& scene : scenes) {
        // A scene already waiting to be unloaded is passed over, so two calls in one frame with
        // the same name unload two scenes of that name, if there are two.
        const bool queued = std::any_of(unloads.begin(), unloads.end(),
                                        [&](const UnloadJob& job) { return job.scene.Get() == scene.get(); });
        if (scene->Name() == sceneName && !queued) return UnloadSceneAsync(*scene);
    }
    auto operation = std::make_shared<SceneUnloadOperation>(std::string(sceneName));
    // A refused request answers an operation that is already done; `completed` is not raised for
    // it, so callers check IsDone first.
    operation->error = "no loaded scene is named '" + std::string(sceneName) + "'";
    operation->done = true;
    Console::Error("UnloadSceneAsync: " + operation->error);
    return operation;
}

std::shared_ptr<SceneUnloadOperation> SceneSystem::UnloadSceneAsync(Scene& scene) {
    auto operation = std::make_shared<SceneUnloadOperation>(scene.Name());
    // Counts the loaded scenes that no queued unload will take. With A and B loaded and A queued,
    // the count is 1 and unloading B is refused, so a batch of requests cannot empty the list.
    const std::size_t remaining = static_cast<std::size_t>(std::count_if(scenes.begin(), scenes.end(), [&](const auto& s) {
        return std::none_of(unloads.begin(), unloads.end(), [&](const UnloadJob& job) { return job.scene.Get() == s.get(); });
    }));
    if (&scene == persistentScene.get() || remaining <= 1) {
        operation->error = "the scene '" + scene.Name() + "' cannot be unloaded: it is the last loaded scene";
        if (&scene == persistentScene.get()) operation->error = "the persistent scene cannot be unloaded";
        operation->done = true;
        Console::Error("UnloadSceneAsync: " + operation->error);
        return operation;
    }
    unloads.push_back({Ref<Scene>(scene), operation});
    return operation;
}

std::vector<Scene*> SceneSystem::GetLoadedScenes() const {
    std::vector<Scene*> list;
    for (const auto& scene : scenes) list.push_back(scene.get());
    return list;
}

std::vector<Scene*> SceneSystem::SearchOrder() const {
    std::vector<Scene*> list = GetLoadedScenes();
    list.push_back(persistentScene.get());
    return list;
}

Scene* SceneSystem::GetSceneByName(std::string_view sceneName) const {
    for (const auto& scene : scenes) {
        if (scene->Name() == sceneName) return scene.get();
    }
    return nullptr;
}

bool SceneSystem::SetActiveScene(Scene& scene) {
    // The persistent scene is not in `scenes`, so it is refused here as well.
    const bool loaded = std::any_of(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (!loaded) {
        Console::Error("SetActiveScene: the scene '" + scene.Name() + "' is not loaded");
        return false;
    }
    activeScene = Ref<Scene>(scene);
    return true;
}

namespace {
SceneObject* FindActiveInTree(SceneObject& object, std::string_view name) {
    // Descendants of an inactive object are inactive too.
    if (!object.IsActiveInHierarchy()) return nullptr;
    // The object is tested before its children, so a parent wins over a descendant of the same
    // name.
    if (object.Name() == name) return &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject* found = FindActiveInTree(*object.GetChild(i), name)) return found;
    }
    return nullptr;
}
}  // namespace

SceneObject* SceneSystem::FindObject(std::string_view name) const {
    for (const auto& scene : scenes) {
        for (const auto& root : scene->roots) {
            if (SceneObject* found = FindActiveInTree(*root, name)) return found;
        }
    }
    for (const auto& root : persistentScene->roots) {
        if (SceneObject* found = FindActiveInTree(*root, name)) return found;
    }
    return nullptr;
}

void SceneSystem::Advance() {
    // Unloads first: a caller that empties a place and fills it again in one
    // frame expects the old objects gone before the new ones arrive.
    std::vector<UnloadJob> dueUnloads;
    // Swapping the list out lets hooks and handlers queue further unloads during the loop; those
    // wait for the next Advance.
    dueUnloads.swap(unloads);
    for (UnloadJob& job : dueUnloads) {
        // The scene may already be gone by now; the operation still completes.
        if (Scene* scene = job.scene.Get()) UnloadNow(*scene);
        job.operation->done = true;
        job.operation->completed.Invoke(*job.operation);
    }

    // NOTE: completion handlers may start new loads; they begin next frame.
    const std::size_t count = loads.size();
    // Each job sits behind its own pointer, so the reference stays good when a handler's new load
    // makes the vector grow. Finished jobs are erased only after the loop, which keeps the indexes
    // steady.
    for (std::size_t i = 0; i < count; ++i) AdvanceLoad(*loads[i]);
    loads.erase(std::remove_if(loads.begin(), loads.end(), [](const auto& job) { return job->finished; }), loads.end());
}

void SceneSystem::AdvanceLoad(LoadJob& job) {
    SceneLoadOperation& operation = *job.operation;
    if (!job.fileRead) {
        job.fileRead = true;
        if (!IsValidSceneName(operation.sceneName)) {
            FailLoad(job, "'" + operation.sceneName + "' is not a valid scene name");
            return;
        }
        if (Status read = ReadXmlFile(ScenePath(operation.sceneName), job.document); !read) {
            FailLoad(job, read.error);
            return;
        }
        const pugi::xml_node content = job.document.child("scene");
        if (!content) {
            FailLoad(job, "file '" + ScenePath(operation.sceneName).string() + "' has no <scene> element");
            return;
        }
        job.builder = std::make_unique<ObjectTreeBuilder>(ScenePath(operation.sceneName).string());
        if (!job.builder->Prepare(content)) {
            FailLoad(job, job.builder->Error());
            return;
        }
        operation.progress = READ_SHARE;
        return;
    }
    // At least one object is built per frame, so a setting of 0 cannot stall the load.
    const bool allBuilt = job.builder->Step(std::max<std::size_t>(objectsPerFrame, 1));
    if (job.builder->Failed()) {
        FailLoad(job, job.builder->Error());
        return;
    }
    const std::size_t total = std::max<std::size_t>(job.builder->TotalCount(), 1);
    // Building covers the span from 0.1 to 0.9, and CompleteLoad sets 1. With 1000 of 2000 objects
    // built this gives 0.1 + 0.8 * 0.5 = 0.5. An empty scene has its total raised to 1 to avoid
    // dividing by zero.
    operation.progress = READ_SHARE + (1.0f - 2 * READ_SHARE) * static_cast<float>(job.builder->BuiltCount()) /
                                          static_cast<float>(total);
    if (!allBuilt) return;
    if (!job.builder->Finish()) {
        FailLoad(job, job.builder->Error());
        return;
    }
    CompleteLoad(job);
}

// The message is taken by value because callers pass the builder's own error string, which is
// destroyed with the builder below. The operation is filled in before `completed` is raised, so
// handlers see the final state.
void SceneSystem::FailLoad(LoadJob& job, std::string message) {
    SceneLoadOperation& operation = *job.operation;
    Console::Error("Scene '" + operation.sceneName + "' was not loaded: " + message);
    // Whatever was built never reached the world; it goes without any hook.
    job.builder.reset();
    job.finished = true;
    operation.error = std::move(message);
    operation.done = true;
    operation.completed.Invoke(operation);
}

void SceneSystem::CompleteLoad(LoadJob& job) {
    SceneLoadOperation& operation = *job.operation;
    std::vector<ObjectTreeBuilder::BuiltRoot> roots = job.builder->TakeRoots();
    job.builder.reset();
    job.finished = true;

    std::vector<Ref<Scene>> replaced;
    if (operation.mode == LoadSceneMode::Single) {
        // The scenes to replace are noted before the new one is added, so it is not among them.
        // Refs are kept because a destroy hook may end one of them early.
        for (const auto& scene : scenes) replaced.emplace_back(scene.get());
    }
    scenes.emplace_back(new Scene(operation.sceneName));
    Scene& scene = *scenes.back();
    scene.loaded = true;
    Ref<Scene> alive(scene);
    if (operation.mode == LoadSceneMode::Single || !activeScene) activeScene = alive;
    // NOTE: the new scene is in place (and active) before the replaced ones go,
    // so objects their destroy hooks create have a scene to land in.
    for (const Ref<Scene>& old : replaced) {
        if (old) UnloadNow(*old);
    }

    std::vector<Ref<SceneObject>> persistentRoots;
    for (ObjectTreeBuilder::BuiltRoot& root : roots) {
        // The Ref is taken before ownership moves into the scene. Marking waits until all roots
        // are adopted, and since their Awake may have destroyed a root or given it a parent, both
        // are checked again.
        if (root.persistent) persistentRoots.emplace_back(root.object.get());
        scene.AdoptRoot(std::move(root.object));
    }
    for (const Ref<SceneObject>& root : persistentRoots) {
        if (root && root->Parent() == nullptr) root->MarkPersistent();
    }

    operation.scene = alive;
    operation.progress = 1.0f;
    operation.done = true;
    if (alive) sceneLoaded.Invoke(scene, operation.mode);
    operation.completed.Invoke(operation);
}

void SceneSystem::DestroySceneObjects(Scene& scene) {
    std::vector<Ref<SceneObject>> roots;
    // The walk uses Refs to the roots present at the start: destroying one changes the scene's
    // list, and its hooks may destroy others, which are then skipped.
    for (const auto& root : scene.roots) roots.emplace_back(root.get());
    for (const Ref<SceneObject>& root : roots) {
        if (root) Lifecycle::DestroyNow(*root);
    }
}

void SceneSystem::UnloadNow(Scene& scene) {
    // The name is copied because the scene no longer exists when sceneUnloaded is raised.
    const std::string name = scene.Name();
    DestroySceneObjects(scene);
    scene.loaded = false;
    // The lookup comes after the hooks have run, since they may have changed `scenes` and made an
    // earlier iterator invalid.
    auto found = std::find_if(scenes.begin(), scenes.end(), [&](const auto& held) { return held.get() == &scene; });
    if (found == scenes.end()) return;
    std::unique_ptr<Scene> owned = std::move(*found);
    scenes.erase(found);
    // If the active scene is the one going, the oldest remaining scene takes over. In a single
    // load the new scene is already active and stays so.
    if (!activeScene || activeScene.Get() == owned.get()) {
        activeScene = scenes.empty() ? Ref<Scene>() : Ref<Scene>(scenes.front().get());
    }
    owned.reset();
    sceneUnloaded.Invoke(name);
}

void SceneSystem::MoveToPersistentScene(SceneObject& root) {
    if (root.Parent() != nullptr || root.GetScene() == persistentScene.get()) return;
    std::unique_ptr<SceneObject> owned = Lifecycle::Detach(root);
    if (owned) persistentScene->AdoptRoot(std::move(owned));
}

// Drops queued work without raising `completed`, then destroys persistent objects after those of
// the loaded scenes. It can run twice, from the runtime and again from the destructor: the second
// pass finds the lists already emptied.
void SceneSystem::DestroyAllScenes() {
    loads.clear();
    unloads.clear();
    for (const auto& scene : scenes) DestroySceneObjects(*scene);
    if (persistentScene) DestroySceneObjects(*persistentScene);
    scenes.clear();
    activeScene.Reset();
}

}  // namespace eng
