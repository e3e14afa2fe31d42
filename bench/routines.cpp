// Routine scheduling: 10,000 live routines waiting on seconds.
#include <benchmark/benchmark.h>

#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"

namespace {

// Times one runtime tick while many endless coroutines live on a single component. The routines
// differ only in what they wait for, and each adds to a counter that the benchmark holds and
// passes by reference.
struct Host : eng::Component {};

eng::Routine Blink(double period, long& resumes) {
    while (true) {
        co_await eng::WaitForSeconds(period);
        ++resumes;
    }
}

eng::Routine EveryFrame(long& resumes) {
    while (true) {
        co_await eng::WaitForNextFrame();
        ++resumes;
    }
}

// Periods from 0.1 s to 1.1 s: a few hundred routines come due each frame.
void BM_WaitingOnSeconds(benchmark::State& state) {
    eng::Runtime runtime;
    Host& host = eng::CreateObject("Host").AddComponent<Host>();
    long resumes = 0;
    const auto count = static_cast<int>(state.range(0));
    // Routine 0 waits 0.1 s, routine 999 waits 1.099 s and routine 1000 waits 0.1 s again, so
    // 10,000 routines put ten on each period.
    for (int i = 0; i < count; ++i) host.StartCoroutine(Blink(0.1 + (i % 1000) / 1000.0, resumes));
    // 120 ticks make 2 s, longer than the longest period.
    for (int i = 0; i < 120; ++i) runtime.Tick(1.0f / 60.0f);  // let the deadlines spread
    // Drops the warm-up's resumes, which would raise the average per frame.
    resumes = 0;
    for (auto _ : state) runtime.Tick(1.0f / 60.0f);
    state.counters["routines"] = count;
    state.counters["resumed_per_frame"] = static_cast<double>(resumes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WaitingOnSeconds)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The worst case: every routine resumes every frame.
void BM_AllResumeEveryFrame(benchmark::State& state) {
    eng::Runtime runtime;
    Host& host = eng::CreateObject("Host").AddComponent<Host>();
    long resumes = 0;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) host.StartCoroutine(EveryFrame(resumes));
    for (auto _ : state) runtime.Tick(1.0f / 60.0f);
    // The two flags together give elapsed time divided by this value: 1 ms per tick with 10,000
    // routines shows as 100 ns.
    state.counters["per_resume"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AllResumeEveryFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
