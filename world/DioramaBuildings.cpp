#include "world/DioramaManager.h"

#include "engine/mesh/Material.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "mission_views/ItemCardFactory.h"

namespace jyr::managers {

void DioramaManager::Update() {
    RunCardPass();
    RunConstruction(eng::Runtime::Get().time.deltaTime);
}

void DioramaManager::RunCardPass() {}
void DioramaManager::RunConstruction(float /*deltaTime*/) {}
void DioramaManager::ActiveAvailableBuild() {}
void DioramaManager::InstantiateCard(const std::string& /*b*/) {}
void DioramaManager::setCardsActive(bool /*value*/) {}
void DioramaManager::OnClick(eng::SceneObject* /*go*/) {}
void DioramaManager::ShowBuilding(const std::string& /*buildingID*/) {}
void DioramaManager::LerpOnShader(eng::Material* /*material*/, float /*startVal*/, float /*targetVal*/,
                                  float /*deltaLerp*/) {}

}  // namespace jyr::managers
