// Load on the local game service: many simulated clients on loopback, each
// looping authenticate, getGameData and setGameData on its own account and
// checking that it reads back its own last record. Prints throughput and
// latency percentiles per call.
//
//   bench_service_load [--clients N] [--seconds S] [--password-iterations N]
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/crypt/Hash.h"
#include "backend/crypt/XORCipher.h"
#include "backend/wire/answers/PayloadHash.h"
#include "backend/wire/json/RecordReader.h"
#include "backend/wire/json/RecordWriter.h"
#include "backend/wire/records/mission/GameResponse.h"
#include "engine/net/UrlEncoding.h"
#include "tests/kit/service/LocalService.h"
#include "service/ServiceServer.h"

namespace {

using namespace marevo::service;
namespace Backend = Assets::Scripts::Backend;
using Backend::Mission::GameResponse;
using Steady = std::chrono::steady_clock;
using nlohmann::json;

// Starts the service in a temporary folder and runs one thread per simulated client against it.
// Each thread registers an account, waits for a shared flag, then repeats the three calls until
// its time is up. It writes latencies and failures to its own Samples element, so no lock is
// needed. After joining the threads, main merges the samples by call, prints the table and turns
// errors or wrong records into the exit status.
struct Samples {
    std::vector<double> ms[3];  // authenticate, getGameData, setGameData
    long errors = 0;
    long mixedUp = 0;
    std::string firstError;
    void Fail(const std::string& what) {
        // The count is tested before it grows, so only the first message is kept while every
        // failure is counted.
        if (errors++ == 0) firstError = what;
    }
};

std::string Why(const std::string& call, const httplib::Result& result) {
    // Without a response there is no status or body to read, so this test must come first.
    if (!result) return call + ": transport error " + httplib::to_string(result.error());
    return call + ": HTTP " + std::to_string(result->status) + " " + result->body.substr(0, 80);
}

// The game record client `owner` uploads in `round`, as the client writes it.
std::string GameOf(int owner, long round) {
    // The owner goes into the id and the round into the score: client 7 in round 3 gives load7
    // with score 3. The reading check calls this function again to rebuild the expected text, so
    // the result must depend on the two arguments alone.
    Backend::Mission::Game game;
    auto mission = std::make_shared<Backend::Mission::Mission>();
    mission->id = "load" + std::to_string(owner);
    mission->score = static_cast<std::int32_t>(round);
    game.missions = std::vector{mission};
    return Libs::IO::ToJson(game);
}

// The answer's code; -1 when the answer is not a JSON object.
int CodeOf(const httplib::Result& result) {
    if (!result) return -1;
    // The false turns parse exceptions off: malformed text gives a discarded value, which is not
    // an object. An object without a code also yields -1.
    json answer = json::parse(result->body, nullptr, false);
    return answer.is_object() ? answer.value("code", -1) : -1;
}

double Percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    std::size_t at = static_cast<std::size_t>(p / 100.0 * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(at), v.end());
    return v[at];
}

}  // namespace

int main(int argc, char** argv) {
    int clients = 50;
    int seconds = 20;
    int iterations = ServiceSettings().passwordIterations;
    // Arguments are read in pairs, so a last name without a value is ignored, and an unknown name
    // is skipped with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        if (arg == "--clients") clients = std::atoi(argv[i + 1]);
        else if (arg == "--seconds") seconds = std::atoi(argv[i + 1]);
        else if (arg == "--password-iterations") iterations = std::atoi(argv[i + 1]);
    }

    // The process id keeps runs at the same time in separate folders.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("marevo-bench-" + std::to_string(getpid()));
    // The bench's own key, never a deployment's.
    kit::LocalService service(folder, "31415926535897932384626433832795", "{}", marevo::service::SystemClock(),
                              LogLevel::Warning);
    service.Settings().passwordIterations = iterations;
    // Every simulated client connects from loopback, so one address holds
    // them all; a client's next connection may come before the server has let
    // go of its last one.
    service.Settings().connectionsPerAddress = 2 * clients;
    if (eng::Status started = service.Start(); !started) {
        std::fprintf(stderr, "cannot start the service: %s\n", started.error.c_str());
        return 1;
    }
    ServiceServer& server = service.Server();

    // Sized before the threads start and not resized later, because each thread holds a reference
    // to its element.
    std::vector<Samples> results(static_cast<std::size_t>(clients));
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        // The index is captured by value since the loop goes on changing it. The other captures
        // are references to locals of main, which outlive the threads because of the joins below.
        threads.emplace_back([&, c] {
            Samples& mine = results[static_cast<std::size_t>(c)];
            httplib::Client http("127.0.0.1", server.Port());
            // A slow answer under load is timed for up to a minute of waiting before it becomes a
            // transport error.
            http.set_read_timeout(60, 0);
            const std::string email = "load" + std::to_string(c) + "@example.com";
            const std::string password = "pass-" + std::to_string(c);
            json profile = {{"email", email}, {"language", "english"}};
            auto reg = http.Post("/service?service=register&ver=0.2.0&username=load" + std::to_string(c) +
                                     "&password=" + eng::PercentEncode(password),
                                 "data=" + eng::PercentEncode(profile.dump()), "application/x-www-form-urlencoded");
            // A client that cannot register adds one error and leaves without samples; the others
            // carry on.
            if (CodeOf(reg) != 0) {
                mine.Fail(Why("register", reg));
                return;
            }
            while (!go) std::this_thread::yield();
            const auto end = Steady::now() + std::chrono::seconds(seconds);
            // The deadline is tested between rounds only, so a round begun in time is finished
            // after it.
            for (long round = 0; Steady::now() < end; ++round) {
                // The kind is the index into ms. The sample is stored whatever the outcome, so
                // failed calls count in the table too.
                auto timed = [&](int kind, auto&& call) {
                    auto start = Steady::now();
                    auto result = call();
                    mine.ms[kind].push_back(std::chrono::duration<double, std::milli>(Steady::now() - start).count());
                    return result;
                };
                auto auth = timed(0, [&] {
                    return http.Get("/service?service=authenticate&ver=0.2.0&email=" + eng::PercentEncode(email) +
                                    "&password=" + eng::PercentEncode(password));
                });
                // A transport failure becomes a null JSON value, so the test below catches it
                // together with malformed answers and refusals.
                json login = auth ? json::parse(auth->body, nullptr, false) : json();
                if (!login.is_object() || login.value("code", -1) != 0) {
                    mine.Fail(Why("authenticate", auth));
                    continue;
                }
                // Both later calls of the round use the token and uid of this round's login.
                const std::string query = "&ver=0.2.0&token=" + login["token"].get<std::string>() +
                                          "&uid=" + std::to_string(login["uid"].get<int>());
                auto got = timed(1, [&] { return http.Get("/service?service=getGameData" + query); });
                json previous = got ? json::parse(got->body, nullptr, false) : json();
                if (!previous.is_object() || previous.value("code", -1) != 0) {
                    mine.Fail(Why("getGameData", got));
                    continue;
                }
                // The record read must be the one this client wrote last, with
                // a hash the client's own check accepts.
                if (round > 0) {
                    // An unreadable answer becomes a null pointer, which the first test below
                    // turns into a mismatch. Round 0 is left out because this client has uploaded
                    // nothing yet.
                    auto read = Libs::IO::ReadJsonRecord<GameResponse>(got->body).ValueOr(nullptr);
                    // The order matters: the pointers are tested before they are followed. In
                    // round 5, client 3 must find load3 with score 4.
                    const bool own = read && read->game &&
                                     Backend::CheckPayloadHash(read->game, read->hash) == Backend::HashCheck::Match &&
                                     Libs::IO::ToJson(*read->game) == GameOf(c, round - 1);
                    if (!own) ++mine.mixedUp;
                }
                const std::string game = GameOf(c, round);
                const std::string data = *Libs::Crypt::XORCipher::Compute(game, service.Settings().securityKey);
                // The data is the ciphered record, percent-encoded to survive the form, while the
                // hash is taken over the plain JSON.
                const std::string form = "cm=0&data=" + eng::PercentEncode(data) +
                                         "&hash=" + Libs::Crypt::Hash::ComputeMD5(game);
                auto set = timed(2, [&] {
                    return http.Post("/service?service=setGameData" + query, form, "application/x-www-form-urlencoded");
                });
                if (CodeOf(set) != 0) mine.Fail(Why("setGameData", set));
            }
        });
    }
    // The clock is read before the flag is set, so every timed call falls within the elapsed time.
    auto started = Steady::now();
    go = true;
    for (auto& t : threads) t.join();
    // Measured after the joins, so the rates below divide by the real duration, including last
    // rounds that ran over, and not by the requested seconds.
    double elapsed = std::chrono::duration<double>(Steady::now() - started).count();
    // The service stops before its folder is removed.
    service.Stop();
    std::filesystem::remove_all(folder);

    const char* names[3] = {"authenticate", "getGameData", "setGameData"};
    long errors = 0, mixedUp = 0, total = 0;
    std::printf("clients %d, %.1f s, PBKDF2 rounds %d\n", clients, elapsed, iterations);
    std::printf("%-14s %9s %9s %9s %9s %9s %9s\n", "call", "count", "per s", "p50 ms", "p90 ms", "p99 ms", "max ms");
    for (int k = 0; k < 3; ++k) {
        // Percentiles are taken over the calls of all clients together, not averaged from one
        // figure per client.
        std::vector<double> all;
        for (auto& r : results) all.insert(all.end(), r.ms[k].begin(), r.ms[k].end());
        total += static_cast<long>(all.size());
        double max = all.empty() ? 0 : *std::max_element(all.begin(), all.end());
        std::size_t count = all.size();
        // The three Percentile calls reorder the same vector in an order C++ leaves open, but each
        // result depends on the values alone.
        std::printf("%-14s %9zu %9.1f %9.2f %9.2f %9.2f %9.2f\n", names[k], count, static_cast<double>(count) / elapsed,
                    Percentile(all, 50), Percentile(all, 90), Percentile(all, 99), max);
    }
    for (auto& r : results) {
        if (!r.firstError.empty()) std::printf("error: %s\n", r.firstError.c_str());
        errors += r.errors;
        mixedUp += r.mixedUp;
    }
    std::printf("all calls %ld (%.1f per s), errors %ld, lost or mixed-up records %ld\n", total,
                static_cast<double>(total) / elapsed, errors, mixedUp);
    // A non-zero status lets a calling script notice a failed run.
    return errors == 0 && mixedUp == 0 ? 0 : 1;
}
