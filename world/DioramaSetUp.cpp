#include "world/DioramaManager.h"

#include "core/log/JLog.h"
#include "core/views/PauseView.h"
#include "engine/object/SceneObject.h"
#include "mission_views/ItemCardFactory.h"
#include "world/CameraSettings.h"
#include "world/EnvironmentManager.h"
#include "world/MouseOrbitImproved.h"

namespace jyr::managers {

using utils::JLog;

// What the map and the orbit camera need of a loaded diorama: its camera
// connected to the pause overlay and started on the point of view asked for.
void DioramaManager::SetUpLoadedDiorama() {
    SceneManager* scenes = sceneManager();
    eng::SceneObject* root = scenes ? scenes->GetRootOfSceneType(ESceneType::Diorama) : nullptr;
    if (root == nullptr) {
        JLog::Error(*this, "Cannot get Gamescene !!!");
    } else {
        currentOrbitScript = root->GetComponentInChildren<world::MouseOrbitImproved>(true);
        if (world::MouseOrbitImproved* orbit = currentOrbitScript.Get(); orbit && pauseView) {
            pauseView->OnPause.Add(orbit, &world::MouseOrbitImproved::OnPause);
        }
        world::ApplyCentredPointOfView(*root, idPoVCentered);
    }
    if (EnvironmentManager* environment = environmentManager()) environment->SetMap2DGO(false);
    loadedFromMap = false;
    loadedFromNav = false;
    if (!OnSceneCompletelyLoaded.IsEmpty()) OnSceneCompletelyLoaded.Invoke();
}

void DioramaManager::SetBatimentActive(bool /*state*/) {}

}  // namespace jyr::managers
