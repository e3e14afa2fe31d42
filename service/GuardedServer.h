#pragma once

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace marevo::service {

// The HTTP server with the guards a public port needs: a short time-out on
// every read, so a stalled client lets go of its worker soon, and a bound on
// the connections served at once for one client address, so stalled clients
// of one address cannot hold every worker. A connection over the bound is
// answered 503 and closed before anything is read from it.
class GuardedServer : public httplib::Server {
public:
    GuardedServer(int connectionsPerAddress, std::chrono::milliseconds readTimeout);

    // NOTE: the packaged cpp-httplib listens with a backlog of 5, so a crowd
    // of clients connecting at once would have connections dropped and
    // retried a second later. Linux lets a listening socket take a new
    // backlog by calling listen() again.
    void WidenBacklog(int backlog);

    // Connections being served now, all addresses together.
    int OpenConnections() const;

private:
    // NOTE: the packaged library keeps its own socket loop private, so this
    // one is ours: the same keep-alive loop over the protected request step,
    // with the address bound in front.
    bool process_and_close_socket(socket_t sock) override;
    bool Admit(const std::string& address);
    void Release(const std::string& address);

    const int connectionsPerAddress;
    const std::chrono::milliseconds readTimeout;
    mutable std::mutex mutex;
    std::map<std::string, int> open;
};

}  // namespace marevo::service
