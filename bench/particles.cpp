// The per-frame logic of the 2D particle effects on the bound user-interface
// scene: an emitter keeping about 200 particles alive (10 every 0.1 s, living
// 2 s) and a burst of 50 particles flying along a path, restarted as it ends;
// and the same emitter under the mission panel's own satisfaction flight (its
// path, template and animator come with the shipped scene), launched again as
// it ends, so every timed frame has it flying.
// One iteration is one frame of the runtime at 60 frames per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "bench/BackgroundEmitter.h"
#include "bench/BoundInterface.h"
#include "mission_screens/Particle2DEmitter.h"
#include "mission_screens/ParticlePathAnimation.h"
#include "mission_views/MissionLeftPanelView.h"

namespace {

using bench::AddBackgroundEmitter;
using bench::BackgroundEmitter;
using bench::BoundInterface;
using bench::FRAME;
using bench::Place;

void BM_ParticlesFrame(benchmark::State& state) {
    BoundInterface bound;
    eng::SceneObject& ui = bound.InterfaceRoot();
    const BackgroundEmitter background = AddBackgroundEmitter(ui);
    eng::SceneObject& particle = *background.particle;
    eng::SceneObject& area = *background.area;
    jyr::views::Particle2DEmitter& emitter = *background.emitter;

    eng::SceneObject& from = Place(ui, "BenchFrom", {-600, -300}, {10, 10});
    eng::SceneObject& middle = Place(ui, "BenchMiddle", {0, 0}, {10, 10});
    eng::SceneObject& to = Place(ui, "BenchTo", {600, 300}, {10, 10});
    eng::SceneObject& flights = Place(ui, "BenchFlights", {0, 0}, {100, 100});
    auto& burst = area.AddComponent<jyr::views::ParticlePathAnimation>();
    burst.ParticleTemplate = eng::Ref<eng::SceneObject>(&particle);
    burst.ParticlesParent = eng::Ref<eng::SceneObject>(&flights);
    burst.ParticlesNumber = 50;
    burst.MinDelayBetweenParticles = burst.MaxDelayBetweenParticles = 0.005f;
    burst.PathPoints = {eng::Ref<eng::SceneObject>(&from), eng::Ref<eng::SceneObject>(&middle),
                        eng::Ref<eng::SceneObject>(&to)};
    bound.runtime.Tick(FRAME);
    bool ended = true;
    eng::Connection restart = burst.OnEndAnimation.Add(eng::HandlerKey::Explicit(&ended), [&] { ended = true; });

    emitter.StartEmitting(0.0f);
    // Until the emitter has reached its steady count.
    for (int frame = 0; frame < 180; ++frame) bound.runtime.Tick(FRAME);
    std::size_t alive = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        if (ended) {
            ended = false;
            burst.StartBurst();
        }
        bound.runtime.Tick(FRAME);
        alive += emitter.AliveParticles().size() + flights.ChildCount();
        ++frames;
    }
    state.counters["particles_alive"] = frames > 0 ? static_cast<double>(alive) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_ParticlesFrame)->Unit(benchmark::kMicrosecond);

// The mission panel's loss flight over the background emitter.
void BM_PanelFlightFrame(benchmark::State& state) {
    BoundInterface bound;
    jyr::views::MissionLeftPanelView* panel = bound.views->missionLeftPanelView.Get();
    jyr::views::ParticlePathAnimation* flight = panel ? panel->satisfactionFeedbackBadPathAnimations.Get() : nullptr;
    if (flight == nullptr) {
        state.SkipWithError("the bound scene has no panel flight");
        return;
    }
    jyr::views::Particle2DEmitter& emitter = *AddBackgroundEmitter(bound.InterfaceRoot()).emitter;
    bound.runtime.Tick(FRAME);

    eng::SceneObject& flying = flight->ParticlesParent ? *flight->ParticlesParent.Get() : flight->Object();
    const std::size_t idleChildren = flying.ChildCount();
    bool ended = true;
    eng::Connection restart = panel->OnEndAnimation.Add(eng::HandlerKey::Explicit(&ended), [&] { ended = true; });
    emitter.StartEmitting(0.0f);
    for (int frame = 0; frame < 180; ++frame) bound.runtime.Tick(FRAME);
    std::size_t alive = 0;
    std::size_t flightParticles = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        if (ended) {
            ended = false;
            panel->LaunchSatisfactionFeedbackBad(50, 3);
        }
        bound.runtime.Tick(FRAME);
        const std::size_t inFlight = flying.ChildCount() > idleChildren ? flying.ChildCount() - idleChildren : 0;
        flightParticles += inFlight;
        alive += emitter.AliveParticles().size() + inFlight;
        ++frames;
    }
    const double count = frames > 0 ? static_cast<double>(frames) : 1.0;
    state.counters["particles_alive"] = static_cast<double>(alive) / count;
    state.counters["flight_particles"] = static_cast<double>(flightParticles) / count;
}
BENCHMARK(BM_PanelFlightFrame)->Unit(benchmark::kMicrosecond);

// The same frame without particles: what the bound scene costs by itself.
void BM_BoundSceneFrame(benchmark::State& state) {
    BoundInterface bound;
    for (int frame = 0; frame < 180; ++frame) bound.runtime.Tick(FRAME);
    for (auto _ : state) bound.runtime.Tick(FRAME);
}
BENCHMARK(BM_BoundSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
