/*
 * Fills the markers of a city with buildings borrowed from the shared CityGenerationPool.
 * PlaceBuildings finds the city's parent below this object, goes through its platforms and their
 * markers, and gives each marker the next free building of the type its name spells. The buildings
 * stay children of the pool's root and take over just the marker's pose, so showing that root
 * makes the city appear.
 */
#include "world/CityRandomGeneration.h"

#include <cctype>

#include "core/managers/GlobalManager.h"
#include "core/managers/SceneManager.h"
#include "core/utils/SceneObjectUtils.h"
#include "engine/object/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "world/CityGenerationPool.h"
#include "world/SceneTransforms.h"

namespace jyr::world {

namespace {

// The cast to unsigned char is needed because toupper is undefined for negative char values.
std::string UpperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Reaches the pool through the root object registered for the Building scene type. The registry,
// the scene manager, the root or the component may be absent, and the result is then null.
CityGenerationPool* PoolOfTheRun() {
    managers::GlobalManager* registry = managers::GlobalManager::Instance();
    managers::SceneManager* scenes = registry ? registry->sceneManager.get() : nullptr;
    if (scenes == nullptr) return nullptr;
    auto found = scenes->sceneRootBySceneType.find(managers::ESceneType::Building);
    if (found == scenes->sceneRootBySceneType.end() || !found->second) return nullptr;
    return found->second->GetComponent<CityGenerationPool>();
}

}  // namespace

void CityRandomGeneration::InitGeneration() {
    canGenerateCity = true;
    counterForInstantiate = 0;
    // The pool has a field of the same name that paces its creation; that one is not touched here.
    previousBuildingTime = -1.0;
}

void CityRandomGeneration::PlaceBuildings() {
    eng::SceneObject* cityParent =
        utils::SceneObjectUtils::GetSceneObjectInChildrenRecursivly(&Object(), CITY_PARENT, false);
    if (cityParent == nullptr) return;
    CityGenerationPool* pool = PoolOfTheRun();
    if (pool == nullptr) return;
    for (eng::SceneObject* platform : cityParent->GetChildren()) {
        for (eng::SceneObject* marker : platform->GetChildren()) {
            // A marker "houseA" asks for "HOUSEA". An unknown name or a used-up type gives null
            // and leaves the marker bare. Each call takes further instances until the pool is
            // reset, so placing twice without a reset uses up twice the stock.
            if (eng::SceneObject* building = pool->GetBuilding(UpperCase(marker->Name()))) {
                CopyWorldPose(*building, *marker);
            }
        }
    }
    // Shown after the loop, so that a hidden pool appears with its buildings already in place.
    pool->SetGenPoolRootGOActive(true);
}

void CityRandomGeneration::Register() {
    eng::ComponentRegistry::Register<CityRandomGeneration>("CityRandomGeneration")
        .Field("Building Types", &CityRandomGeneration::HousesType)
        .Field("ApartmentsType", &CityRandomGeneration::ApartmentsType)
        .Field("City XML", &CityRandomGeneration::xmlName)
        .Field("Platforms limit CSV", &CityRandomGeneration::AllowedPlatformsCSV)
        .Field("cityParent", &CityRandomGeneration::cityParent)
        .Field("Auto Generation", &CityRandomGeneration::autoGenerateBulding)
        .Field("XML Name for parse at launch", &CityRandomGeneration::nameXML)
        .Field("Build 1 Building every x", &CityRandomGeneration::buildOneOutOfX);
}

}  // namespace jyr::world
