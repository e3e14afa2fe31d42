/*
 * Ties a component to the runtime: enabling goes through Lifecycle, routines go through the
 * runtime's scheduler, and the destructor withdraws the component from both updates and routines.
 */
#include "engine/object/Component.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/TreeGeneration.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"

namespace eng {

Component::~Component() {
    Expire();
    TreeGeneration::Advance();
    // The safety net for every way a component can die (with its object, by
    // DestroyImmediate, with the runtime): no update slot and no routine may
    // outlive it.
    if (Runtime* runtime = Runtime::Current()) {
        runtime->UnregisterComponent(*this);
        if (!routineIds.empty()) runtime->Routines().StopAllOf(*this);
    }
}

// typeid of the dereferenced object gives its dynamic type, so a subclass is looked up as itself,
// not as Component.
const ComponentType* Component::Type() const { return ComponentRegistry::Find(typeid(*this)); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    // Stored first, so that code run by Lifecycle already reads the new value.
    enabled = value;
    if (value) {
        Lifecycle::Activate(*this);
    } else {
        Lifecycle::Deactivate(*this);
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // The component's own enabled flag is not tested, so a disabled component on an active object
    // gets past this check.
    if (object == nullptr || !object->IsActiveInHierarchy() || destroying) {
        Console::Error("StartCoroutine: the routine cannot start because the object '" +
                       (object ? object->GetFullPath() : std::string("?")) + "' is inactive or being destroyed");
        return {};
    }
    return Runtime::Get().Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (handle) Runtime::Get().Routines().Stop(handle.id);
}

void Component::StopAllCoroutines() {
    // With no routines listed, Runtime::Get is not called, so no runtime is needed then.
    if (!routineIds.empty()) Runtime::Get().Routines().StopAllOf(*this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return handle && Runtime::Get().Routines().IsRunning(handle.id);
}

}  // namespace eng
