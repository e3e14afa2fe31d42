/*
 * Keeps two separate lists of enabled raycasters, one for canvases and one for the 3D scene, whose
 * sizes answer the EnabledCount calls. OnEnable adds a component and OnDisable removes it. The
 * stored pointers serve only as identities and are not dereferenced here.
 */
#include "engine/world3d/GraphicRaycaster.h"

#include <algorithm>
#include <vector>

#include "engine/object/ComponentRegistry.h"

namespace eng {

namespace {

// The enabled ones, so a reset between runtimes cannot leave a count behind
// that a later disable would take below zero.
std::vector<const Component*>& EnabledGraphicRaycasters() {
    static std::vector<const Component*> enabled;
    return enabled;
}

std::vector<const Component*>& EnabledPhysicsRaycasters() {
    static std::vector<const Component*> enabled;
    return enabled;
}

}  // namespace

int GraphicRaycaster::EnabledCount() { return static_cast<int>(EnabledGraphicRaycasters().size()); }
void GraphicRaycaster::OnEnable() { EnabledGraphicRaycasters().push_back(this); }
// Erasing by value does nothing when the pointer is absent, so a disable that follows Reset leaves
// the count at zero.
void GraphicRaycaster::OnDisable() { std::erase(EnabledGraphicRaycasters(), this); }
void GraphicRaycaster::Reset() { EnabledGraphicRaycasters().clear(); }
void GraphicRaycaster::Register() { ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster"); }

int PhysicsRaycaster::EnabledCount() { return static_cast<int>(EnabledPhysicsRaycasters().size()); }
void PhysicsRaycaster::OnEnable() { EnabledPhysicsRaycasters().push_back(this); }
void PhysicsRaycaster::OnDisable() { std::erase(EnabledPhysicsRaycasters(), this); }
void PhysicsRaycaster::Reset() { EnabledPhysicsRaycasters().clear(); }
void PhysicsRaycaster::Register() { ComponentRegistry::Register<PhysicsRaycaster>("PhysicsRaycaster"); }

}  // namespace eng
