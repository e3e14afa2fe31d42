#include "engine/world3d/GraphicRaycaster.h"

#include "engine/object/ComponentRegistry.h"

namespace eng {

void GraphicRaycaster::Register() { ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster"); }

void PhysicsRaycaster::Register() { ComponentRegistry::Register<PhysicsRaycaster>("PhysicsRaycaster"); }

}  // namespace eng
