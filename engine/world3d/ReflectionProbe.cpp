/*
 * Registers the reflection probe component by name, with size as its one field.
 */
#include "engine/world3d/ReflectionProbe.h"

#include "engine/object/ComponentRegistry.h"

namespace eng {

void ReflectionProbe::Register() {
    ComponentRegistry::Register<ReflectionProbe>("ReflectionProbe").Field("size", &ReflectionProbe::size);
}

}  // namespace eng
