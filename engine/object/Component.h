#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/object/FrameHookOverrides.h"
#include "engine/object/Ref.h"
#include "engine/object/Tracked.h"
#include "engine/runtime/Routine.h"

namespace eng {

class SceneObject;
struct ComponentType;

// A behaviour attached to exactly one scene object. Add one with
// `SceneObject::AddComponent<T>(args...)`; the object owns it.
//
// Lifecycle, in the order the frame loop calls the hooks:
// - Awake: once, when the component is added to an object that is active in
//   the hierarchy, or else the first time its object becomes active. Objects
//   built from a file or copied get it once the whole tree and its field
//   references are in place.
// - OnEnable / OnDisable: each time the component becomes, or stops being,
//   enabled on an object active in the hierarchy (OnEnable right after Awake).
// - Start: at most once, at the start of the first frame that begins with the
//   component enabled and active, before any fixed or frame update. A
//   component added during a frame (even from another's Start) gets it at the
//   start of the next frame, so its per-frame calls begin the frame after.
// - FixedUpdate, Update, LateUpdate, OnGUI: every fixed step or frame, in the
//   order the components were created. A hook is called only on components
//   whose type overrides it (FrameHookOverrides): the base's are empty.
// - OnDestroy: once, when the component or its object is destroyed, for a
//   component that had its Awake.
// - OnApplicationFocus / OnApplicationQuit: for every enabled, active component.
class Component : public Tracked {
public:
    Component() = default;
    ~Component() override;

    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object active in the hierarchy, and not being torn down.
    bool IsActiveAndEnabled() const { return live; }

    // The registered type of this component (null when its type was never
    // registered, which only matters for copies and files).
    const ComponentType* Type() const;

    // Starts a routine owned by this component. Its first segment runs now,
    // inside this call. It stops when the object is deactivated or destroyed,
    // or by StopCoroutine / StopAllCoroutines. On an object that is inactive
    // it logs an error and the routine never runs (an empty handle comes back).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Shorthands for the same queries on the owning object.
    template <class T>
    T* GetComponent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class Runtime;
    friend class RoutineScheduler;
    template <class T>
    friend struct FrameHookOverrides;

    SceneObject* object = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool live = false;
    bool started = false;
    bool destroying = false;
    bool destroyPending = false;
    std::size_t updateSlot = 0;
    // The frame hooks its type overrides (all of them when the type is not
    // known, as for a component handed over ready-made), and its place in the
    // runtime's list of each.
    std::uint8_t frameHooks = ALL_FRAME_HOOKS;
    std::array<std::size_t, FRAME_HOOK_COUNT> frameHookSlots{};
    std::size_t unstartedSlot = 0;
    std::vector<std::uint64_t> routineIds;
};

}  // namespace eng

#include "engine/object/SceneObject.h"

namespace eng {
template <class T>
T* Component::GetComponent() const {
    return object->GetComponent<T>();
}
}  // namespace eng
