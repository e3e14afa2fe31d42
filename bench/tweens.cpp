// Tweens advancing per frame: 1,000 objects, each moved by a tween (a straight
// move with an ease, or a move along a path of three points) that lasts longer
// than the measurement; the last case moves UI cards (rect transforms two
// levels under a canvas) as the game's hands do.
#include <benchmark/benchmark.h>

#include "engine/anim/AnimatedProperties.h"
#include "engine/anim/Tweens.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

// Times Runtime::Tick while a fixed set of tweens is running. Each benchmark calls RunTweens with
// its own move type and target; that builds the scene, starts one tween per object and ticks once
// before the timed loop. Plain objects carry the Transform below, which exposes its position by
// property name, while UI cards carry a RectTransform instead. Afterwards the counters report how
// many tweens still run and the time per tween.
struct Transform : eng::Component, eng::AnimatedProperties {
    glm::vec3 position{0.0f};
    bool GetAnimatedProperty(std::string_view name, eng::PropertyValue& value) const override {
        if (name != POSITION) return false;
        value = position;
        return true;
    }
    bool SetAnimatedProperty(std::string_view name, const eng::PropertyValue& value) override {
        if (name != POSITION) return false;
        // A value holding another type makes std::get throw; only an unknown name returns false.
        position = std::get<glm::vec3>(value);
        return true;
    }
};

struct Owner : eng::Component {};

enum class Target { Plain, UiCard };

void RunTweens(benchmark::State& state, bool alongPath, Target target = Target::Plain) {
    eng::Runtime runtime;
    Owner& owner = eng::CreateObject("Owner").AddComponent<Owner>();
    eng::SceneObject& canvas = eng::CreateObject("Canvas");
    canvas.AddComponent<eng::Canvas>();
    eng::SceneObject& hand = canvas.CreateChild("Hand");
    eng::RectTransform::Of(hand).anchoredPosition = {100, 50};
    const auto count = static_cast<int>(state.range(0));
    int updates = 0;
    for (int i = 0; i < count; ++i) {
        eng::SceneObject& object = target == Target::UiCard
                                       ? eng::RectTransform::Of(hand.CreateChild("Card")).Object()
                                       : eng::CreateObject("Card").AddComponent<Transform>().Object();
        const eng::TweenOptions options(eng::Ease::QuadOut, [&updates] { ++updates; });
        if (alongPath) {
            // At 1/60 a tick, a length of 1e6 takes about 60 million ticks, so the load stays
            // constant while timing.
            eng::Tweens::MoveAlongPath(owner, object, {{0, 0, 0}, {100, 50, 0}, {200, 0, 0}}, eng::PathPace::Time(1e6f),
                                       options);
        } else {
            eng::Tweens::MoveBy(owner, object, {100, 0, 0}, 1e6f, options);
        }
    }
    // Keeps the work of the first tick after creation out of the timed loop.
    runtime.Tick(1.0f / 60.0f);
    for (auto _ : state) runtime.Tick(1.0f / 60.0f);
    benchmark::DoNotOptimize(updates);
    // Should equal count; a lower number means tweens ended and per_tween divides by too many.
    state.counters["tweens"] = static_cast<double>(eng::Tweens::RunningCount());
    // The inverted rate is seconds per tween per tick: 1,000 tweens in a 50 microsecond tick give
    // 50 ns.
    state.counters["per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TweensMoving(benchmark::State& state) { RunTweens(state, false); }
BENCHMARK(BM_TweensMoving)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_TweensAlongPaths(benchmark::State& state) { RunTweens(state, true); }
BENCHMARK(BM_TweensAlongPaths)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_TweensMovingUiCards(benchmark::State& state) { RunTweens(state, false, Target::UiCard); }
BENCHMARK(BM_TweensMovingUiCards)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
