#include "world/DioramaManager.h"

#include "engine/object/SceneObject.h"

namespace jyr::managers {

void DioramaManager::OnClickOnPointOfView(eng::SceneObject* /*go*/) {}
void DioramaManager::OnPointerEnterPOV(eng::SceneObject* /*go*/) {}
void DioramaManager::OnClickOnNavPoint(eng::SceneObject* /*go*/) {}
void DioramaManager::OnPointerEnterNavPoint(eng::SceneObject* /*go*/) {}
void DioramaManager::OnPointerExit(eng::SceneObject* /*go*/) {}
void DioramaManager::OnGoOnPointOfView(eng::SceneObject* /*go*/) {}
void DioramaManager::SetPointsOfViewVisibility(bool /*visible*/) {}
void DioramaManager::SetNavPointVisibility(bool /*visible*/) {}

}  // namespace jyr::managers
