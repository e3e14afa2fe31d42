/*
 * Registers a component that destroys itself on waking, while the object it sits on remains.
 */
#include "world/CombineMesh.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/Lifetime.h"

namespace jyr::world {

void CombineMesh::Awake() { eng::Destroy(*this); }

void CombineMesh::Register() { eng::ComponentRegistry::Register<CombineMesh>("CombineMesh"); }

}  // namespace jyr::world
