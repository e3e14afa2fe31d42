#include "engine/world3d/GraphicRaycaster.h"

#include "engine/object/ComponentRegistry.h"

namespace eng {

namespace {

int& EnabledGraphicRaycasters() {
    static int count = 0;
    return count;
}

int& EnabledPhysicsRaycasters() {
    static int count = 0;
    return count;
}

}  // namespace

int GraphicRaycaster::EnabledCount() { return EnabledGraphicRaycasters(); }
void GraphicRaycaster::OnEnable() { ++EnabledGraphicRaycasters(); }
void GraphicRaycaster::OnDisable() { --EnabledGraphicRaycasters(); }
void GraphicRaycaster::Reset() { EnabledGraphicRaycasters() = 0; }
void GraphicRaycaster::Register() { ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster"); }

int PhysicsRaycaster::EnabledCount() { return EnabledPhysicsRaycasters(); }
void PhysicsRaycaster::OnEnable() { ++EnabledPhysicsRaycasters(); }
void PhysicsRaycaster::OnDisable() { --EnabledPhysicsRaycasters(); }
void PhysicsRaycaster::Reset() { EnabledPhysicsRaycasters() = 0; }
void PhysicsRaycaster::Register() { ComponentRegistry::Register<PhysicsRaycaster>("PhysicsRaycaster"); }

}  // namespace eng
