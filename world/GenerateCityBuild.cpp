/*
 * Registers the tag component by name; it has no fields to list.
 */
#include "world/GenerateCityBuild.h"

#include "engine/object/ComponentRegistry.h"

namespace jyr::world {

void GenerateCityBuild::Register() { eng::ComponentRegistry::Register<GenerateCityBuild>("GenerateCityBuild"); }

}  // namespace jyr::world
