// Raising an event: 100 member handlers of tracked subscribers, each raise
// checking that every subscriber is still alive.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/object/Tracked.h"
#include "engine/runtime/Event.h"

namespace {

struct Subscriber : eng::Tracked {
    long heard = 0;
    void Hear(int value) { heard += value; }
};

void BM_RaiseToTrackedMembers(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<std::unique_ptr<Subscriber>> subscribers;
    eng::Event<int> event;
    for (std::size_t i = 0; i < count; ++i) {
        subscribers.push_back(std::make_unique<Subscriber>());
        event.Add(subscribers.back().get(), &Subscriber::Hear);
    }
    for (auto _ : state) event.Invoke(1);
    benchmark::DoNotOptimize(subscribers.front()->heard);
    state.counters["handlers"] = static_cast<double>(count);
}
BENCHMARK(BM_RaiseToTrackedMembers)->Arg(100)->Unit(benchmark::kMicrosecond);

// Subscribing and unsubscribing one handler among 100 (a view set up and torn down).
void BM_AddAndRemove(benchmark::State& state) {
    std::vector<std::unique_ptr<Subscriber>> subscribers;
    eng::Event<int> event;
    for (int i = 0; i < 100; ++i) {
        subscribers.push_back(std::make_unique<Subscriber>());
        event.Add(subscribers.back().get(), &Subscriber::Hear);
    }
    Subscriber extra;
    for (auto _ : state) {
        event.Add(&extra, &Subscriber::Hear);
        event.Remove(&extra, &Subscriber::Hear);
    }
}
BENCHMARK(BM_AddAndRemove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
