// How long authenticate takes for a known e-mail with a wrong password, for
// an unknown e-mail and for a right login, over loopback HTTP with the
// service's default PBKDF2 rounds. The first two must not tell an account
// apart: after the runs it prints their difference of medians against the
// tolerance (10 %) and exits 1 beyond it.
//
//   bench_login_timing [--password-iterations N] [Google Benchmark options]
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "service/ServiceServer.h"
#include "tests/kit/service/LocalService.h"

namespace {

using namespace marevo::service;

// Largest accepted gap between the two medians, as a fraction of the known e-mail's median.
constexpr double TOLERANCE = 0.10;
const char* const KNOWN = "known@example.com";
const char* const PASSWORD = "right-password";

// Held at file scope because a benchmark function receives nothing but its state. main fills both
// through StartService and resets them before it returns.
std::unique_ptr<kit::LocalService> service;
std::unique_ptr<httplib::Client> client;

// Starts the service, then registers the known account over HTTP. Returns false if either step
// fails, and main then runs no benchmark.
bool StartService(const std::filesystem::path& folder, int iterations) {
    // The bench's own key, never a deployment's.
    service = std::make_unique<kit::LocalService>(folder, "31415926535897932384626433832795", "{}",
                                                  SystemClock(), LogLevel::Warning);
    // Set before the account is registered, so that registration and the timed logins run with the
    // same number of rounds.
    service->Settings().passwordIterations = iterations;
    if (eng::Status started = service->Start(); !started) {
        std::fprintf(stderr, "cannot start the service: %s\n", started.error.c_str());
        return false;
    }
    client = std::make_unique<httplib::Client>("127.0.0.1", service->Server().Port());
    // Allows 60 seconds for an answer, since a high number of rounds can make a single login slow.
    client->set_read_timeout(60, 0);
    // The data field is percent-encoded JSON whose e-mail has to stay equal to KNOWN, or the
    // known-account runs would ask for an account that does not exist.
    auto registered = client->Post(std::string("/service?service=register&ver=0.2.0&username=known&password=") + PASSWORD,
                                   "data=%7B%22email%22%3A%22known%40example.com%22%7D",
                                   "application/x-www-form-urlencoded");
    // The result is empty when the request itself failed, so it is tested before the body is read.
    // A refusal with code 10 does not match, because the text after the colon starts with 1.
    return registered && registered->body.find("\"code\":0") != std::string::npos;
}

// Checks each answer for the expected code, so that a failing request is not timed as if it were a
// login. After SkipWithError the loop has to be left at once.
void Authenticate(benchmark::State& state, const char* email, const char* password, const char* expected) {
    const std::string target =
        std::string("/service?service=authenticate&ver=0.2.0&email=") + email + "&password=" + password;
    for (auto _ : state) {
        auto answer = client->Get(target);
        if (!answer || answer->body.find(expected) == std::string::npos) {
            state.SkipWithError("unexpected answer");
            return;
        }
    }
}

void BM_KnownEmailWrongPassword(benchmark::State& state) { Authenticate(state, KNOWN, "wrong", "\"code\":10"); }
void BM_UnknownEmail(benchmark::State& state) { Authenticate(state, "nobody@example.com", "wrong", "\"code\":10"); }
void BM_RightLogin(benchmark::State& state) { Authenticate(state, KNOWN, PASSWORD, "\"code\":0"); }

// Keeps the median real time of each benchmark for the comparison.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Medians exist because the benchmarks are registered with repetitions. The key is the
            // bare function name, without the iteration and repetition suffixes, and the value is
            // in the benchmark's own unit, here milliseconds.
            if (run.aggregate_name == "median") medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

}  // namespace

// Each repetition averages 4 logins and the median is taken over 5 such averages, so one slow
// repetition does not move the result. The two compared benchmarks need the same settings here.
BENCHMARK(BM_KnownEmailWrongPassword)->Unit(benchmark::kMillisecond)->Iterations(4)->Repetitions(5);
BENCHMARK(BM_UnknownEmail)->Unit(benchmark::kMillisecond)->Iterations(4)->Repetitions(5);
BENCHMARK(BM_RightLogin)->Unit(benchmark::kMillisecond)->Iterations(4)->Repetitions(5);

int main(int argc, char** argv) {
    int iterations = ServiceSettings().passwordIterations;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        // The option and its value are taken out before Google Benchmark parses the rest. Without
        // a value after it, the option is passed on like any other argument.
        if (std::strcmp(argv[i], "--password-iterations") == 0 && i + 1 < argc) {
            iterations = std::atoi(argv[++i]);
        } else {
            rest.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());

    // The process id in the name keeps two simultaneous runs out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("marevo-login-bench-" + std::to_string(getpid()));
    const bool started = StartService(folder, iterations);
    int code = 1;
    if (started) {
        MedianReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        // Looking up a missing name in the map yields 0, which the test below takes as not
        // measured.
        const double known = reporter.medians["BM_KnownEmailWrongPassword"];
        const double unknown = reporter.medians["BM_UnknownEmail"];
        if (known > 0 && unknown > 0) {
            // With a known median of 200 ms, an unknown one of 190 ms gives 0.05 and passes, while
            // 170 ms gives 0.15 and makes the exit code 1.
            const double difference = std::fabs(unknown - known) / known;
            std::printf("PBKDF2 rounds %d: known e-mail %.1f ms, unknown e-mail %.1f ms, difference %.1f %% "
                        "(tolerance %.0f %%): %s\n",
                        iterations, known, unknown, difference * 100.0, TOLERANCE * 100.0,
                        difference <= TOLERANCE ? "within" : "BEYOND");
            code = difference <= TOLERANCE ? 0 : 1;
        } else {
            code = 0;  // a filter left one of the two out: nothing to compare
        }
    }
    // Both are globals that would otherwise live until after main, so they are released here,
    // client first, before the folder the service works in is deleted.
    client.reset();
    service.reset();
    std::filesystem::remove_all(folder);
    benchmark::Shutdown();
    return code;
}
