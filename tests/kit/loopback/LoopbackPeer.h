#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "engine/net/HttpClient.h"

namespace nettest {

struct ReceivedRequest {
    std::string method;
    std::string target;  // path and raw query, as sent
    std::string body;
    std::string contentType;
};

// An HTTP server on 127.0.0.1 and an ephemeral port, running on its own
// thread for the life of the object. Routes are set up before it listens.
class LoopbackServer {
public:
    enum class Security { Plain, SelfSignedTls };

    explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes, Security security = Security::Plain);
    ~LoopbackServer();

    std::string Url(const std::string& path) const;
    std::vector<ReceivedRequest> Received();

private:
    std::unique_ptr<httplib::Server> server;
    std::string scheme = "http";
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::vector<ReceivedRequest> received;
};

// A raw TCP peer on 127.0.0.1. Silent: it listens but never accepts, so the
// kernel completes the connection and the request waits forever for an
// answer. Scripted: it accepts each connection, reads the request head,
// writes the given bytes and closes.
class RawPeer {
public:
    static RawPeer Silent();
    static RawPeer Scripted(std::string reply);
    RawPeer(RawPeer&&) noexcept;
    ~RawPeer();

    std::string Url(const std::string& path) const;

private:
    RawPeer() = default;
    void Serve(std::string reply);

    int listenFd = -1;
    int port = 0;
    std::shared_ptr<std::atomic<bool>> stopping = std::make_shared<std::atomic<bool>>(false);
    std::thread thread;
};

// A gate a server handler waits at until the test opens it, so a peer can
// answer "slowly" without anyone sleeping.
class Gate {
public:
    void Open();
    // Waits until opened; false when ten seconds pass first.
    bool Wait();

private:
    std::mutex mutex;
    std::condition_variable opened;
    bool isOpen = false;
};

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort();

// Polls the client until the request is done, waiting on the client's
// sockets between polls; fails the test after ten seconds of real time.
void PumpUntilDone(eng::HttpClient& client, const eng::HttpRequest& request);

}  // namespace nettest
