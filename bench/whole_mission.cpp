// The whole sample mission as a player plays it, in fast-forward: the local
// game service in-process on loopback with the sample content, an account
// registered and activated through it, then the shipped game booted on a
// runtime of its own and the road script played through the headless
// runner's script engine. Frames are stepped as fast as they go on simulated
// time (1/60 s each); between frames the loop waits only on the sockets of
// requests in flight, as the runner does. One iteration is one whole run,
// boot included; its wall time is the figure (manual time, the service's
// start and the account outside it). The process's peak resident memory is
// reported as a counter, as are the run's frames, its simulated seconds, and
// the wall time spent in the frames and in the waits on the network between them.
//
//   bench_whole_mission [--script FILE] [Google Benchmark options]
//
// BM_OfflinePasswordHash times one hash of the offline store at its default
// rounds, which every online sign-in of the run pays once.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/offline/PasswordHash.h"
#include "tests/kit/wholerun/WholeRun.h"

namespace {

// The password the road script signs in with.
constexpr const char* PASSWORD = "Secret-Pass-52";

std::filesystem::path scriptPath = wholerun::RoadScript("road.play");
int runNumber = 0;

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux gives kilobytes
}

void BM_WholeMission(benchmark::State& state) {
    wholerun::RunResult last;
    for (auto _ : state) {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                             ("marevo-whole-mission-" + std::to_string(getpid()) + "-" +
                                              std::to_string(++runNumber));
        last = wholerun::PlayOnFreshService(scriptPath, folder);
        if (!last.succeeded) {
            const std::string why = "the run did not reach the script's end: " + last.message;
            state.SkipWithError(why.c_str());
            break;
        }
        state.SetIterationTime(last.wallSeconds);
    }
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
    state.counters["frames"] = static_cast<double>(last.frames);
    state.counters["simulated_s"] = last.simulatedSeconds;
    state.counters["tick_ms"] = last.tickSeconds * 1000.0;
    state.counters["net_wait_ms"] = last.networkWaitSeconds * 1000.0;
}

void BM_OfflinePasswordHash(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Assets::Scripts::Backend::PasswordHash::Make(PASSWORD));
    }
}

}  // namespace

BENCHMARK(BM_WholeMission)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_OfflinePasswordHash)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            scriptPath = argv[++i];
        } else {
            rest.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
