/*
 * Loads and unloads scenes through the engine and remembers, per slot, the scene's name and first
 * root object. LoadScene counts a load and starts a routine that waits for the engine, moves the
 * menu's gauge if there is one, and ends in RecordLoadedScene, which fills the tables and raises
 * the events. The shared counter decides when the last load is in, so it has to be raised before a
 * routine starts. Unloading clears the slot either at once or after the engine has finished,
 * depending on the method.
 */
#include "core/managers/SceneManager.h"

#include <memory>

#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/StartupConsts.h"
#include "core/utils/SceneObjectUtils.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/SceneSystem.h"

namespace jyr::managers {

using utils::JLog;

// A value outside the enumeration yields its number, so 9 gives "9" and log messages stay
// readable. The switch has no default, which lets a compiler warn when a new slot is not named
// here.
std::string ToString(ESceneType sceneType) {
    switch (sceneType) {
        case ESceneType::UIScene:
            return "UIScene";
        case ESceneType::GameScene:
            return "GameScene";
        case ESceneType::Diorama:
            return "Diorama";
        case ESceneType::EmptyScene:
            return "EmptyScene";
        case ESceneType::Building:
            return "Building";
        case ESceneType::MenuScene:
            return "MenuScene";
    }
    return std::to_string(static_cast<std::int32_t>(sceneType));
}

namespace {

eng::LoadSceneMode ToEngineMode(ESceneLoadMode mode) {
    return mode == ESceneLoadMode::Single ? eng::LoadSceneMode::Single : eng::LoadSceneMode::Additive;
}

// The loading bar of the menu scene and its slider "Gauge". Either may be
// missing from a scene; the required lookups have then said so on the console
// and the load goes on without them.
struct LoadingGauge {
    eng::Ref<eng::SceneObject> bar;
    eng::Ref<eng::Slider> gauge;

    // Looks for the slider inside the bar, so without a bar no second search is made and both
    // references stay null.
    explicit LoadingGauge(eng::SceneObject* menuRoot) {
        eng::SceneObject* found =
            utils::SceneObjectUtils::GetSceneObjectInChildrenRecursivly(menuRoot, StartupConsts::LOADING_BAR, true);
        bar = found;
        if (found != nullptr) {
            gauge = utils::SceneObjectUtils::GetComponentInChildren<eng::Slider>(found, StartupConsts::LOADING_GAUGE,
                                                                                 false, true, false, 0, 0);
        }
    }

    void Show() {
        // The reference is asked again on each call because frames pass between the calls, and the
        // scene load under way may destroy the bar.
        if (eng::SceneObject* object = bar.Get()) object->SetActive(true);
    }

    void SetValue(float value) {
        if (eng::Slider* slider = gauge.Get()) slider->SetValue(value);
    }
};

}  // namespace

void SceneManager::Initialize() {
    sceneNameBySceneType.clear();
    sceneRootBySceneType.clear();
    scenesInLoading = 0;
}

void SceneManager::LoadScene(std::string sceneName, ESceneType sceneType, ESceneLoadMode mode) {
    // Counted here and not in the routine, so that loads requested together are all pending before
    // one of them ends. With two requests the count goes 2, 1, 0 and OnAllScenesLoaded is raised
    // once, at 0.
    ++scenesInLoading;
    GlobalManager* registry = globalManager();
    if (registry == nullptr) {
        JLog::Error(*this, "LoadScene - No registry to run the load of " + sceneName + " on");
        return;
    }
    (void)registry->StartCoroutine(LoadAsync(std::move(sceneName), sceneType, mode));
}

// The name is taken by value because the routine outlives its caller; a reference could dangle
// after the first wait.
eng::Routine SceneManager::LoadAsync(std::string sceneName, ESceneType sceneType, ESceneLoadMode mode) {
    // While no menu scene is recorded, as when the menu itself is being loaded, this lookup logs a
    // warning and the load runs without a gauge.
    eng::SceneObject* menuRoot = GetRootOfSceneType(ESceneType::MenuScene);
    eng::SceneSystem& scenes = eng::Runtime::Get().Scenes();

    std::shared_ptr<eng::SceneLoadOperation> operation;
    if (menuRoot == nullptr) {
        operation = scenes.LoadSceneAsync(sceneName, ToEngineMode(mode));
        co_await eng::WaitFor(operation);
        co_await eng::WaitForEndOfFrame();
    } else {
        LoadingGauge gauge(menuRoot);
        operation = scenes.LoadSceneAsync(sceneName, ToEngineMode(mode));
        gauge.Show();
        gauge.SetValue(0.0f);
        // The bar stays up afterwards: the menu flow and the dioramas write
        // their own progress into the same gauge.
        while (!operation->IsDone()) {
            gauge.SetValue(operation->Progress());
            co_await eng::WaitForNextFrame();
        }
        // Both branches wait for the end of the frame before the roots are read and the listeners
        // told.
        co_await eng::WaitForEndOfFrame();
    }

    // NOTE: a load the engine gave up on is reported here; like a scene
    // without roots it stays counted and raises nothing, so whoever waits for
    // it keeps waiting, but the log says why.
    if (!operation->Succeeded()) {
        JLog::Error(*this, "LoadAsync - The scene " + sceneName + " could not be loaded: " + operation->Error());
        co_return;
    }

    eng::Scene* scene = operation->GetScene();
    std::vector<eng::SceneObject*> roots = scene ? scene->GetRootObjects() : std::vector<eng::SceneObject*>{};
    RecordLoadedScene(sceneName, sceneType, roots.empty() ? nullptr : roots.front(), !roots.empty());
}

// Takes in a finished load. EmptyScene is the one slot allowed to have no roots: its name is
// recorded but no root entry, so asking for its root gives null with a warning. A slot already in
// use is overwritten, without unloading the scene it named.
void SceneManager::RecordLoadedScene(const std::string& sceneName, ESceneType sceneType, eng::SceneObject* firstRoot,
                                     bool hasRoots) {
    if (!hasRoots && sceneType != ESceneType::EmptyScene) {
        JLog::Error(*this, "LoadScene - There are no root in the scene " + sceneName);
        return;
    }
    sceneNameBySceneType[sceneType] = sceneName;
    if (sceneType != ESceneType::EmptyScene) sceneRootBySceneType[sceneType] = firstRoot;

    // Lowered after the tables are filled and before the events, so listeners can look up the new
    // scene and see the remaining count. Below 0 means a routine was started without being
    // counted, and OnAllScenesLoaded is then not raised.
    --scenesInLoading;
    if (scenesInLoading < 0) {
        JLog::Error(*this, "LoadAsync - The number of scenesInLoading is beyond 0 (" + std::to_string(scenesInLoading) +
                               " scenes)");
    }
    OnSceneLoaded.Invoke(sceneName);
    // Read after the listeners ran: if one of them calls LoadScene, the count is back at 1 and the
    // event waits for that load too.
    if (scenesInLoading == 0) OnAllScenesLoaded.Invoke();
}

void SceneManager::UnloadScene(ESceneType sceneType) {
    auto name = sceneNameBySceneType.find(sceneType);
    if (name == sceneNameBySceneType.end()) return;
    (void)eng::Runtime::Get().Scenes().UnloadSceneAsync(name->second);
    // Erased after the engine call, which still reads the name through this iterator.
    sceneNameBySceneType.erase(name);
    sceneRootBySceneType.erase(sceneType);
}

// Covers three slots; the diorama, empty and menu scenes stay loaded and recorded.
void SceneManager::UnloadAllScenes() {
    UnloadScene(ESceneType::UIScene);
    UnloadScene(ESceneType::Building);
    UnloadScene(ESceneType::GameScene);
}

eng::Routine SceneManager::UnloadSceneAsync(ESceneType sceneType) {
    auto name = sceneNameBySceneType.find(sceneType);
    if (name == sceneNameBySceneType.end()) co_return;
    // Copied because the table can change during the waits below. If scene B is recorded in the
    // slot while A is unloading, the later comparison finds B, not A, and keeps the entry.
    const std::string sceneName = name->second;

    eng::SceneObject* menuRoot = GetRootOfSceneType(ESceneType::MenuScene);
    std::shared_ptr<eng::SceneUnloadOperation> operation = eng::Runtime::Get().Scenes().UnloadSceneAsync(sceneName);
    if (menuRoot != nullptr) {
        LoadingGauge gauge(menuRoot);
        gauge.Show();
        gauge.SetValue(0.0f);
        while (!operation->IsDone()) {
            gauge.SetValue(operation->Progress());
            co_await eng::WaitForNextFrame();
        }
    } else {
        co_await eng::WaitFor(operation);
    }
    // Forget the slot only if it still holds the scene this routine unloaded.
    auto current = sceneNameBySceneType.find(sceneType);
    if (current != sceneNameBySceneType.end() && current->second == sceneName) {
        sceneNameBySceneType.erase(current);
        sceneRootBySceneType.erase(sceneType);
    }
}

std::string SceneManager::GetNameOfSceneType(ESceneType sceneType) {
    auto name = sceneNameBySceneType.find(sceneType);
    if (name == sceneNameBySceneType.end()) {
        JLog::Warning(*this, "GetNameOfSceneType - sceneType " + ToString(sceneType) + " doesn't exist in dictionnary");
        return "";
    }
    return name->second;
}

eng::SceneObject* SceneManager::GetRootOfSceneType(ESceneType sceneType) {
    auto root = sceneRootBySceneType.find(sceneType);
    if (root == sceneRootBySceneType.end()) {
        JLog::Warning(*this, "GetRootOfSceneType - sceneType " + ToString(sceneType) + " doesn't exist in dictionnary");
        return nullptr;
    }
    // A recorded root that has since been destroyed comes back as null without a warning.
    return root->second.Get();
}

// Raises the event alone; the tables and the count of pending loads stay unchanged.
void SceneManager::SceneFailedToLoad() { OnSceneFailedToLoad.Invoke(); }

}  // namespace jyr::managers
