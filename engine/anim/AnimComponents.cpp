/*
 * Registers Animator with the component registry, tying two field names used in files to its
 * members.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/object/ComponentRegistry.h"

namespace eng {

void RegisterAnimComponents() {
    ComponentRegistry::Register<Animator>("Animator")
        .Field("controller", &Animator::controllerPath)
        .Field("updateMode", &Animator::updateMode);
}

}  // namespace eng
