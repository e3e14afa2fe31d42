/*
 * Starts the load of the main scene and drops the result, so nothing here waits for it.
 */
#include "core/managers/LoadInitScreen.h"

#include "core/managers/StartupConsts.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneSystem.h"

namespace jyr::managers {

void LoadInitScreen::Start() {
    (void)eng::Runtime::Get().Scenes().LoadSceneAsync(StartupConsts::MAIN_SCENE, eng::LoadSceneMode::Additive);
}

}  // namespace jyr::managers
