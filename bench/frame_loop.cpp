// Frame loop overhead: 10,000 objects, each with one component that updates.
#include <benchmark/benchmark.h>

#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"

namespace {

// Each Spinner overrides Update with one float addition, so the timing is nearly all loop overhead
// rather than component work.
struct Spinner : eng::Component {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    eng::Runtime runtime;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) eng::CreateObject("Spinner").AddComponent<Spinner>();
    // Run outside the timed loop so that this one-off work stays out of the per-frame figure.
    runtime.Tick(1.0f / 60.0f);  // first frame: Start calls
    for (auto _ : state) runtime.Tick(1.0f / 60.0f);
    state.counters["components"] = count;
    // A rate that is inverted gives seconds per component update: 100 frames of 10,000 components
    // in 0.1 s come out as 0.1 / 1,000,000, or 100 ns.
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate |
                                                                                benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    eng::Runtime runtime;
    for (auto _ : state) runtime.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
