#include "app/LoadSceneOnStart.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneSystem.h"

namespace app {

void LoadSceneOnStart::Start() {
    if (sceneName.empty()) return;
    // The operation reports its own failures; nothing here waits for it.
    eng::Runtime::Get().Scenes().LoadSceneAsync(sceneName, eng::LoadSceneMode::Additive);
}

void RegisterAppComponents() {
    eng::ComponentRegistry::Register<LoadSceneOnStart>("LoadSceneOnStart").Field("sceneName", &LoadSceneOnStart::sceneName);
}

}  // namespace app
