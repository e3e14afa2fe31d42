#include "tests/kit/loopback/LoopbackPeer.h"

#include <chrono>
#include <cstdlib>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace nettest {

namespace {
// Without MAREVO_SOURCE_DIR the path stays relative to the working directory.
std::string SourceFile(const std::string& relative) {
    const char* root = std::getenv("MAREVO_SOURCE_DIR");
    return (root != nullptr ? std::string(root) + "/" : std::string()) + relative;
}
}  // namespace

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&)>& routes, Security security) {
    if (security == Security::SelfSignedTls) {
        // A certificate for 127.0.0.1 that no authority signed: a client that
        // verifies peers must refuse it.
        server = std::make_unique<httplib::SSLServer>(SourceFile("tests/kit/loopback/loopback-test.crt").c_str(),
                                                      SourceFile("tests/kit/loopback/loopback-test.key").c_str());
        scheme = "https";
    } else {
        server = std::make_unique<httplib::Server>();
    }
    // After routing the body has been read, and the answer is not sent yet,
    // so a client that has its answer always finds its request recorded.
    server->set_post_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        // Handlers run on the server's threads while the test may be calling Received.
        std::lock_guard lock(mutex);
        received.push_back({request.method, request.target, request.body, request.get_header_value("Content-Type")});
    });
    // One request a connection: a client's pooled connection would otherwise
    // hold the server's stop for its keep-alive time.
    server->set_keep_alive_max_count(1);
    server->set_tcp_nodelay(true);
    routes(*server);
    // Binding here rather than on the thread means the port is known, and Url usable, once the
    // constructor returns.
    port = server->bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server->listen_after_bind(); });
    // NOTE: a stop that comes before the loop runs is lost and the join hangs,
    // so a peer that nobody calls must still be listening before it may go.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (port > 0 && !server->is_running() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // The stop ends the listening loop; without it the join would never return.
    server->stop();
    thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return scheme + "://127.0.0.1:" + std::to_string(port) + path;
}

// Returns a copy made under the lock, so the caller can inspect it while more requests arrive.
std::vector<ReceivedRequest> LoopbackServer::Received() {
    std::lock_guard lock(mutex);
    return received;
}

namespace {
// Port 0 asks the system for a free port, and getsockname then reads back the one it chose. The
// caller owns the returned descriptor.
int ListenOnLoopback(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 8) != 0) {
        ADD_FAILURE() << "cannot listen on loopback";
    }
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}
}  // namespace

RawPeer RawPeer::Silent() {
    RawPeer peer;
    peer.listenFd = ListenOnLoopback(peer.port);
    return peer;
}

RawPeer RawPeer::Scripted(std::string reply) {
    RawPeer peer;
    peer.listenFd = ListenOnLoopback(peer.port);
    peer.Serve(std::move(reply));
    return peer;
}

void RawPeer::Serve(std::string reply) {
    // The thread captures the descriptor, the shared flag and the reply instead of the peer
    // itself, so it holds no pointer to an object that may be moved.
    thread = std::thread([fd = listenFd, stop = stopping, reply = std::move(reply)] {
        while (!*stop) {
            pollfd waiting{fd, POLLIN, 0};
            // The 20 ms limit brings the loop back to the stop flag even when nobody connects.
            if (poll(&waiting, 1, 20) <= 0) continue;
            int connection = accept(fd, nullptr, nullptr);
            if (connection < 0) continue;
            std::string head;
            char buffer[1024];
            // The blank line that ends the head may arrive split over two reads, so the search
            // covers everything gathered so far. A client that closes early ends the loop as well.
            while (head.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = recv(connection, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                head.append(buffer, static_cast<size_t>(n));
            }
            // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE
            // could end the test process.
            send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(connection);
        }
    });
}

RawPeer::RawPeer(RawPeer&& other) noexcept
    : listenFd(other.listenFd), port(other.port), stopping(other.stopping), thread(std::move(other.thread)) {
    // The descriptor now has one owner, so the moved-from peer does not close it.
    other.listenFd = -1;
}

RawPeer::~RawPeer() {
    *stopping = true;
    // A silent peer has no thread to join. The join comes before the close because the thread
    // still polls the descriptor.
    if (thread.joinable()) thread.join();
    if (listenFd >= 0) close(listenFd);
}

std::string RawPeer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

void Gate::Open() {
    std::lock_guard lock(mutex);
    isOpen = true;
    opened.notify_all();
}

bool Gate::Wait() {
    std::unique_lock lock(mutex);
    // The condition is tested before waiting, so a gate opened earlier lets the caller through at
    // once. Nothing closes it again.
    return opened.wait_for(lock, std::chrono::seconds(10), [this] { return isOpen; });
}

// Lets the system assign a port, then closes the socket so that connecting there is refused.
int ClosedPort() {
    int port = 0;
    int fd = ListenOnLoopback(port);
    close(fd);
    return port;
}

void PumpUntilDone(eng::HttpClient& client, const eng::HttpRequest& request) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request.IsDone() && std::chrono::steady_clock::now() < giveUp) {
        client.Poll();
        // Waits at most 50 ms at a time, so the deadline is checked even when the sockets stay
        // quiet.
        client.WaitForActivity(50);
    }
    // A failed assertion returns from this function only; the calling test goes on unless it
    // checks for the failure.
    ASSERT_TRUE(request.IsDone()) << "request still pending after 10 s";
}

}  // namespace nettest
