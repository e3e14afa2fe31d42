/*
 * Serves each accepted socket from its first byte to its close, with a limit on connections per
 * client address. process_and_close_socket asks Admit for a place, then lets the library read and
 * answer requests through a ConnectionStream until the keep-alive limits, a failure or a server
 * stop ends the loop, and gives the place back with Release. The counts per address are shared by
 * the worker threads under one mutex, which is held only while counting and not while serving.
 */
#include "service/GuardedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace marevo::service {

namespace {

constexpr std::chrono::milliseconds WRITE_TIMEOUT{5000};
// How often a connection that waits for its next request looks whether the
// server is stopping.
constexpr std::chrono::milliseconds STOP_CHECK{100};
constexpr std::size_t READ_BUFFER = 4096;
// Kept as a complete reply because a refused connection never reaches process_request, which
// builds the other answers.
constexpr const char* REFUSAL =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\nRetry-After: 1\r\n\r\n";

// A signal restarts the wait with the full timeout. A closed or broken connection also counts as
// ready, and the recv or send that follows is what reports it.
bool WaitFor(socket_t sock, short events, std::chrono::milliseconds timeout) {
    pollfd entry{sock, events, 0};
    int ready;
    do {
        ready = ::poll(&entry, 1, static_cast<int>(timeout.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

void AddressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

// When the system call fails, ip stays empty and port 0. Connections whose address cannot be read
// therefore share one count in Admit, under the empty name.
void PeerOf(socket_t sock, bool remote, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    ip.clear();
    port = 0;
    const int got = remote ? ::getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length)
                           : ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    if (got == 0) AddressOf(address, ip, port);
}

// One connection, read through a small buffer (the request reader takes a
// byte at a time) with a time-out on every wait.
class ConnectionStream : public httplib::Stream {
public:
    ConnectionStream(socket_t sock, std::chrono::milliseconds readTimeout) : sock(sock), readTimeout(readTimeout) {}

    // Bytes already in the buffer must count first: poll sees only what is still in the socket,
    // and would wait for data that has already been taken out.
    bool is_readable() const override { return start < end || WaitFor(sock, POLLIN, readTimeout); }
    bool is_writable() const override { return WaitFor(sock, POLLOUT, WRITE_TIMEOUT); }

    // Refills only when the buffer is used up, so a request head of 300 bytes that arrives at once
    // costs one recv and not 300. Returns 0 when the peer has closed and -1 on a time-out or
    // error; start and end then stay equal, so the next call tries the socket again. The time-out
    // covers one wait, not a whole request.
    ssize_t read(char* ptr, size_t size) override {
        if (start == end) {
            if (!WaitFor(sock, POLLIN, readTimeout)) return -1;
            ssize_t got;
            do {
                got = ::recv(sock, buffer, sizeof buffer, 0);
            } while (got < 0 && errno == EINTR);
            if (got <= 0) return got;
            start = 0;
            end = static_cast<std::size_t>(got);
        }
        const std::size_t taken = std::min(size, end - start);
        std::memcpy(ptr, buffer + start, taken);
        start += taken;
        return static_cast<ssize_t>(taken);
    }

    // May send less than size and returns the count sent, so the caller has to go on with the
    // rest. MSG_NOSIGNAL turns a write to a closed peer into an error instead of a SIGPIPE that
    // could end the process.
    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t sent;
        do {
            sent = ::send(sock, ptr, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { PeerOf(sock, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { PeerOf(sock, false, ip, port); }
    socket_t socket() const override { return sock; }

    // Whether a next request starts within `timeout`; false as soon as the
    // server stops listening.
    bool AwaitNextRequest(const std::atomic<socket_t>& listening, std::chrono::milliseconds timeout) const {
        // A client may send its next request together with the last one, and it is then already in
        // the buffer.
        if (start < end) return true;
        for (auto waited = std::chrono::milliseconds(0); waited < timeout && listening != INVALID_SOCKET;
             waited += STOP_CHECK) {
            // Waiting in slices lets the loop look at the listening socket in between: a timeout
            // of 250 ms becomes waits of 100, 100 and 50.
            if (WaitFor(sock, POLLIN, std::min(STOP_CHECK, timeout - waited))) return true;
        }
        return false;
    }

private:
    socket_t sock;
    std::chrono::milliseconds readTimeout;
    char buffer[READ_BUFFER];
    std::size_t start = 0;
    std::size_t end = 0;
};

}  // namespace

GuardedServer::GuardedServer(int connectionsPerAddress, std::chrono::milliseconds readTimeout)
    : connectionsPerAddress(connectionsPerAddress), readTimeout(readTimeout) {}

void GuardedServer::WidenBacklog(int backlog) { ::listen(svr_sock_, backlog); }

int GuardedServer::OpenConnections() const {
    std::lock_guard lock(mutex);
    int total = 0;
    for (const auto& [address, count] : open) total += count;
    return total;
}

bool GuardedServer::Admit(const std::string& address) {
    std::lock_guard lock(mutex);
    int& count = open[address];
    if (count >= connectionsPerAddress) {
        // The lookup above creates an entry at 0 for a new address; with a bound of 0 it would
        // stay in the map for good.
        if (count == 0) open.erase(address);
        return false;
    }
    ++count;
    return true;
}

void GuardedServer::Release(const std::string& address) {
    std::lock_guard lock(mutex);
    // Dropping an address at 0 keeps the map as small as the set of addresses being served.
    if (auto it = open.find(address); it != open.end() && --it->second <= 0) open.erase(it);
}

bool GuardedServer::process_and_close_socket(socket_t sock) {
    ConnectionStream stream(sock, readTimeout);
    std::string address;
    int port = 0;
    stream.get_remote_ip_and_port(address, port);
    bool served = false;
    if (Admit(address)) {
        // The first request must start within the read time-out; later ones
        // within the keep-alive time.
        auto wait = readTimeout;
        for (std::size_t left = keep_alive_max_count_; left > 0 && stream.AwaitNextRequest(svr_sock_, wait); --left) {
            wait = std::chrono::seconds(keep_alive_timeout_sec_);
            bool closed = false;
            // On the last request allowed, left is 1, which tells the library to announce the
            // close in its answer.
            served = process_request(stream, left == 1, closed, nullptr);
            if (!served || closed) break;
        }
        Release(address);
    } else {
        (void)stream.write(REFUSAL, std::strlen(REFUSAL));
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

}  // namespace marevo::service
