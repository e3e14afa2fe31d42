/*
 * Hands the component types of the 3D world to the engine's registry in one pass, through the
 * static Register of the type where it has one. A new component that scene files are to name needs
 * its own call in this list.
 */
#include "world/WorldComponents.h"

#include "engine/object/ComponentRegistry.h"

#include "engine/world3d/Camera.h"
#include "engine/world3d/Transform.h"
#include "world/BillboardObject.h"
#include "world/BillboardObjectAutoscale.h"
#include "world/BuildingSetup_SnapAndLink.h"
#include "world/CameraSettings.h"
#include "world/CityGenerationPool.h"
#include "world/CityRandomGeneration.h"
#include "world/CityGenerationManager.h"
#include "world/CombineMesh.h"
#include "world/Envmap_Manager.h"
#include "world/GenerateCityBuild.h"
#include "world/GenerateCityDummy.h"
#include "world/LightmapMode.h"
#include "world/MouseOrbitImproved.h"
#include "world/TurnOnAxis.h"

namespace jyr::world {

void RegisterWorldComponents() {
    BillboardObject::Register();
    BillboardObjectAutoscale::Register();
    TurnOnAxis::Register();
    LightmapMode::Register();
    BuildingSetup_SnapAndLink::Register();
    MouseOrbitImproved::Register();
    CameraSettings::Register();
    CityRandomGeneration::Register();
    // Registered here by name alone, with no field bound to it, unlike TurnOnAxis, whose own
    // Register also names the fields a scene file may set.
    eng::ComponentRegistry::Register<CityGenerationPool>("CityGenerationPool");
    Envmap::RegisterEnvmapComponents();
    // The authoring tools of the background city.
    GenerateCityDummy::Register();
    CityGenerationManager::Register();
    CombineMesh::Register();
    GenerateCityBuild::Register();
}

}  // namespace jyr::world
