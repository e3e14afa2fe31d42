/*
 * Switches the global lightmap setting when the component awakes; nothing here puts the earlier
 * mode back afterwards.
 */
#include "world/LightmapMode.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/world3d/RenderSettings.h"

namespace jyr::world {

void LightmapMode::Awake() { eng::LightmapSettings::lightmapsMode = eng::LightmapsMode::NonDirectional; }

void LightmapMode::Register() { eng::ComponentRegistry::Register<LightmapMode>("LightmapMode"); }

}  // namespace jyr::world
