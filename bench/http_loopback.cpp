// HTTP client cost: one GET or form POST round trip against an in-process
// server on loopback, polled the way the frame loop polls it; and the cost of
// one Poll with many idle requests in flight (paid every frame).
#include <benchmark/benchmark.h>

#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include "engine/net/HttpClient.h"

namespace {

// The server thread captures this, so a Peer has to stay where it was constructed until its
// destructor has joined the thread.
struct Peer {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    Peer() {
        server.Get("/ping", [](const httplib::Request&, httplib::Response& r) { r.set_content("pong", "text/plain"); });
        server.Post("/form", [](const httplib::Request& q, httplib::Response& r) { r.set_content(q.body, "text/plain"); });
        // Turns off Nagle's algorithm, so that small answers are not held back and the round trip
        // does not include that delay.
        server.set_tcp_nodelay(true);
        // Binding happens before the thread starts, so port is already set when the constructor
        // returns and Url can be used at once.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~Peer() {
        // Stopping makes listen_after_bind return, which lets the join finish. Without the join,
        // destroying a running std::thread would terminate the program.
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
};

// Alternates a poll with a bounded wait for socket activity, so the loop neither spins nor sleeps
// through an answer. It returns once the request is done.
void Pump(eng::HttpClient& client, const eng::HttpRequest& request) {
    while (!request.IsDone()) {
        client.Poll();
        client.WaitForActivity(5);
    }
}

void BM_GetRoundTrip(benchmark::State& state) {
    Peer peer;
    // Declared after the peer and so destroyed before it, while the server is still up.
    eng::HttpClient client;
    for (auto _ : state) {
        // The request is built inside the timed loop, so escaping the reserved and non-ASCII
        // characters of the value is part of the measured cost.
        auto request = eng::HttpRequest::Get(eng::AppendQuery(peer.Url("/ping"), {{"password", "a&b=c+d#é"}}));
        client.Send(request);
        Pump(client, *request);
        benchmark::DoNotOptimize(request->Bytes().size());
    }
}
BENCHMARK(BM_GetRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_FormPostRoundTrip(benchmark::State& state) {
    Peer peer;
    eng::HttpClient client;
    // The fields are made once, outside the timing. The argument sizes the data field alone, 1,024
    // or 262,144 bytes.
    const eng::HttpFields form{{"cm", "aes-256-cbc"}, {"data", std::string(static_cast<std::size_t>(state.range(0)), 'x')},
                               {"hash", "0123456789abcdef0123456789abcdef"}};
    for (auto _ : state) {
        auto request = eng::HttpRequest::PostForm(peer.Url("/form"), form);
        client.Send(request);
        Pump(client, *request);
        benchmark::DoNotOptimize(request->Bytes().size());
    }
}
BENCHMARK(BM_FormPostRoundTrip)->Arg(1 << 10)->Arg(256 << 10)->Unit(benchmark::kMicrosecond);

// A loopback port that accepts connections (the kernel does) and never answers.
struct SilentPeer {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    SilentPeer() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port in address is still zero, which asks the kernel to pick a free one; getsockname
        // then reads back which it chose, in network byte order.
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // A backlog of 64 leaves room for the largest run, 8 connections that nobody accepts.
        listen(fd, 64);
        socklen_t length = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~SilentPeer() { close(fd); }
};

void BM_PollWithRequestsInFlight(benchmark::State& state) {
    SilentPeer peer;
    eng::HttpClient client;
    const std::string url = "http://127.0.0.1:" + std::to_string(peer.port) + "/hold";
    for (int i = 0; i < state.range(0); ++i) client.Send(eng::HttpRequest::Get(url));
    // These untimed polls get the connections under way, so the timed ones measure requests that
    // are waiting for an answer.
    for (int i = 0; i < 20; ++i) client.Poll();
    for (auto _ : state) client.Poll();
    // Reports how many requests are still pending after the loop; a number below the argument
    // would mean that some ended during the run.
    state.counters["in_flight"] = static_cast<double>(client.PendingCount());
}
BENCHMARK(BM_PollWithRequestsInFlight)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
