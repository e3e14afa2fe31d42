#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/object/FrameHookOverrides.h"
#include "engine/object/Ref.h"
#include "engine/runtime/FrameHooks.h"
#include "engine/runtime/RandomSource.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/WallClock.h"

namespace eng {

class Component;
class SceneObject;
class SceneSystem;
class Resources;

// The engine's world: scenes and their objects, the frame loop and its clocks,
// routines, resources, and the injectable random source and wall clock.
//
// One runtime is current at a time (the one most recently constructed and not
// yet destroyed); the engine's free functions and lookups use it. A fresh
// runtime is a fresh world, which is how every test starts clean.
//
// Tick(dt) runs one frame, on the main thread, in exactly this order:
//  0. Start for the components that have not had it (those that existed when
//     the frame began; later ones start next frame);
//  1. fixed updates (FixedUpdate, then fixed-step waits) at the fixed step, as
//     many times as the scaled time allows;
//  2. the Input stage of the frame hooks (pointer event system);
//  3. Update, in creation order;
//  4. scene loads and unloads advance; routines waiting for a time, the next
//     frame or a condition resume; the Animation stage of the frame hooks;
//  5. LateUpdate, OnGUI, the Render stage of the frame hooks, then routines
//     waiting for the end of the frame;
//  6. deferred destruction.
// The per-frame hooks go only to the components whose type overrides them
// (the base's are empty); the others are passed over without a call.
class Runtime {
public:
    struct Settings {
        // The folder resources and scenes are read from.
        std::filesystem::path assetsRoot = "assets";
    };

    Runtime();
    explicit Runtime(Settings settings);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The current runtime; Get asserts there is one.
    static Runtime& Get();
    static Runtime* Current();

    // Distinct for every runtime the process makes, so a module can tell a
    // new runtime from an old one at the same address.
    std::uint64_t Id() const { return id; }

    void Tick(float dt);

    Time time;

    SceneSystem& Scenes() { return *scenes; }
    Resources& GetResources() { return *resources; }
    RoutineScheduler& Routines() { return routines; }
    FrameHooks& Hooks() { return hooks; }

    RandomSource& Random() { return *random; }
    void SetRandomSource(std::unique_ptr<RandomSource> source);
    WallClock& Clock() { return *wallClock; }
    void SetWallClock(std::unique_ptr<WallClock> clock);

    // Platform notifications, passed to every enabled, active component.
    void NotifyApplicationFocus(bool hasFocus);
    void NotifyApplicationQuit();

    // How many components exist now (in every scene, and in trees being built).
    std::size_t LiveComponentCount() const;

private:
    friend class Lifecycle;
    friend class Component;
    friend void Destroy(SceneObject&);
    friend void Destroy(Component&);

    void RegisterComponent(Component& component);
    void UnregisterComponent(Component& component);
    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);

    void RunStarts();
    template <class Call>
    void ForEachStarted(FrameHook hook, Call call);
    void RunFixedSteps();
    void FlushDestroyQueue();
    void CompactUpdateList();

    struct PendingDestroy {
        Ref<SceneObject> object;
        Ref<Component> component;
    };

    Runtime* previous = nullptr;
    std::uint64_t id = 0;
    RoutineScheduler routines;
    FrameHooks hooks;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<WallClock> wallClock;
    std::vector<Component*> updateList;
    std::size_t emptySlots = 0;
    // Per frame hook, the components whose type overrides it, in creation
    // order (each a subsequence of updateList), with its count of holes.
    struct HookList {
        std::vector<Component*> components;
        std::size_t emptySlots = 0;
    };
    std::array<HookList, FRAME_HOOK_COUNT> hookLists;
    // The components that have not had their Start yet, in creation order (a
    // subsequence of updateList), so a frame's starts need not walk them all.
    std::vector<Component*> unstarted;
    // Set when a component that never started becomes live; until then a
    // frame has no Start to give and skips the list.
    bool startsDue = false;
    std::size_t unstartedHoles = 0;
    std::vector<PendingDestroy> destroyQueue;
    bool inTick = false;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<SceneSystem> scenes;
};

}  // namespace eng
