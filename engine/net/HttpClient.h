#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/net/HttpRequest.h"

namespace eng {

class Runtime;

// Carries HTTP requests out on libcurl's multi interface without threads:
// Poll moves every transfer on as far as its sockets allow and never blocks,
// so the frame loop calls it once a frame. Callbacks run from Poll, on the
// caller's thread, after the request's results are filled in.
//
// Time-outs are measured on the client's clock (seconds, monotonic; the
// process's steady clock unless one is given), so tests can run them on
// simulated time. TLS peer and host verification stay on.
class HttpClient {
public:
    using Clock = std::function<double()>;
    using Callback = std::function<void(const std::shared_ptr<HttpRequest>&)>;

    HttpClient();
    explicit HttpClient(Clock clock);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the request; it completes in a later Poll, failures included.
    void Send(std::shared_ptr<HttpRequest> request, Callback onDone = {});

    void Poll();

    // Requests sent and not yet completed.
    std::size_t PendingCount() const;

    // Blocks until a socket of a transfer has news or the time has passed;
    // returns at once when nothing is in flight. For loops with nothing else to
    // do (the headless runner between frames, tests pumping a request).
    void WaitForActivity(int maxMilliseconds);

    // The client the frame loop polls.
    static HttpClient& Main();
    // Drops the main client and everything in flight on it; the next one
    // measures time-outs on the given clock (the steady clock when empty).
    static void ResetMain(Clock clock = {});

    // Makes the runtime poll the main client once a frame, at its input stage,
    // so answers are in before updates and routines run. Answers the hook's id.
    static std::uint64_t AttachToFrameLoop(Runtime& runtime);

    static double SteadySeconds();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace eng
