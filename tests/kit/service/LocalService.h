#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/runtime/Outcome.h"
#include "service/ServiceServer.h"

namespace kit {

// The local game service in-process on an ephemeral loopback port, its
// content folder laid out under a folder of the caller's. It can be stopped
// and started again on the same port, takes faults in their text form, and a
// delay fault waits until the test releases it, never on the clock.
class LocalService {
public:
    LocalService(const std::filesystem::path& folder, std::string securityKey, const std::string& seedJson,
                 marevo::service::Clock clock = marevo::service::SystemClock(),
                 marevo::service::LogLevel level = marevo::service::LogLevel::Debug);
    ~LocalService();
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    // Starts the service; after a stop it comes back on the port it had, as
    // a service that was down would.
    eng::Status Start();
    void Stop();

    eng::Status AddFault(const std::string& text);
    void ClearFaults();
    void HoldDelayedAnswers();
    void ReleaseDelayedAnswers();

    // The lines of the service's log that hold the fragment.
    int Lines(const std::string& fragment) const;
    // The last line of the service's log that holds the fragment; "" when none.
    std::string LastLine(const std::string& fragment) const;

    const marevo::service::ServiceSettings& Settings() const { return settings; }
    // Changes take effect at the next Start.
    marevo::service::ServiceSettings& Settings() { return settings; }
    // Only while the service runs.
    marevo::service::ServiceServer& Server() { return *server; }
    const std::string& BaseUrl() const { return server->BaseUrl(); }

private:
    marevo::service::ServiceSettings settings;
    marevo::service::Clock clock;
    std::unique_ptr<marevo::service::ServiceLog> log;
    std::unique_ptr<marevo::service::ServiceServer> server;

    mutable std::mutex logMutex;
    std::vector<std::string> logLines;
    std::mutex holdMutex;
    std::condition_variable holdChanged;
    bool holding = false;
};

}  // namespace kit
