// The 3D layer's on-demand geometry and casts: world positions worked out
// along parent chains of several depths (nothing is cached), a ray cast
// among many boxes, and the pointer over empty screen space with and without
// world receivers (the cost the world adds to every UI frame).
#include <benchmark/benchmark.h>

#include "engine/input/InputState.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/Collider.h"
#include "engine/world3d/GraphicRaycaster.h"
#include "engine/world3d/Physics.h"
#include "engine/world3d/Transform.h"
#include "engine/world3d/World3dModule.h"

namespace {

void BM_WorldPositionAtDepth(benchmark::State& state) {
    eng::Runtime runtime;
    eng::SceneObject* object = &eng::CreateObject("Root");
    for (int depth = 0; depth < state.range(0); ++depth) {
        eng::Transform& transform = eng::Transform::Of(*object);
        transform.localPosition = {1.0f, 0.5f, 0.25f};
        transform.SetLocalEulerAngles({5.0f, 10.0f, 0.0f});
        object = &object->CreateChild("Child");
    }
    eng::Transform& leaf = eng::Transform::Of(*object);
    for (auto _ : state) benchmark::DoNotOptimize(leaf.GetPosition());
}
BENCHMARK(BM_WorldPositionAtDepth)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kNanosecond);

void BM_RaycastAmongBoxes(benchmark::State& state) {
    eng::Runtime runtime;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        eng::SceneObject& box = eng::CreateObject("Box");
        eng::Transform::Of(box).localPosition = {static_cast<float>(i % 32) * 3.0f, 0.0f,
                                                 10.0f + static_cast<float>(i / 32) * 3.0f};
        box.AddComponent<eng::BoxCollider>();
    }
    const eng::Ray ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    eng::RaycastHit hit;
    for (auto _ : state) benchmark::DoNotOptimize(eng::Physics::Raycast(ray, hit));
    state.counters["colliders"] = count;
}
BENCHMARK(BM_RaycastAmongBoxes)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The mouse over nothing of the UI: the event system asks the world too.
// Arg 0: no receiver (the world is skipped); 1: a camera with a physics
// raycaster over 100 boxes.
void BM_PointerOverNothing(benchmark::State& state) {
    eng::Runtime runtime;
    eng::InstallWorld3d(runtime);
    eng::EventSystem& system = eng::CreateObject("EventSystem").AddComponent<eng::EventSystem>();
    if (state.range(0) == 1) {
        eng::SceneObject& camera = eng::CreateObject("Camera");
        camera.AddComponent<eng::Camera>().mainCamera = true;
        camera.AddComponent<eng::PhysicsRaycaster>();
        for (int i = 0; i < 100; ++i) {
            eng::SceneObject& box = eng::CreateObject("Box");
            // Off to the side: every cast tests them all and hits none.
            eng::Transform::Of(box).localPosition = {static_cast<float>(i) * 3.0f + 50.0f, 0.0f, 10.0f};
            box.AddComponent<eng::BoxCollider>();
        }
    }
    runtime.Tick(1.0f / 60.0f);
    eng::InputState input;
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 1900.0f ? 0.0f : x + 7.0f;
        input.MoveMouse({x, 540.0f});
        input.BeginFrame();
        system.Process(input);
    }
    eng::ResetWorld3d();
}
BENCHMARK(BM_PointerOverNothing)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
