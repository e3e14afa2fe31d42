/*
 * Runs a ServiceServer over a caller's folder: the constructor lays out the files and fills the
 * settings, and Start builds a new server from them. The settings outlive the server, which is how
 * the port survives a restart. Log lines arrive through a callback into logLines under logMutex,
 * where Lines and LastLine search them. Faults go to the current server, so Start must have
 * succeeded before they are added or cleared.
 */
#include "tests/kit/service/LocalService.h"

#include <fstream>

namespace kit {

using namespace marevo::service;

LocalService::LocalService(const std::filesystem::path& folder, std::string securityKey, const std::string& seedJson,
                           Clock clock, LogLevel level)
    : clock(std::move(clock)) {
    std::filesystem::create_directories(folder / "content" / "service");
    std::ofstream(folder / "content" / "service" / "seed.json") << seedJson;
    settings.address = "127.0.0.1";
    // Zero lets the system pick a free port; Start stores the one it got.
    settings.port = 0;
    settings.contentDir = folder / "content";
    settings.databaseFile = folder / "service.sqlite";
    settings.securityKey = std::move(securityKey);
    // Enough rounds to be a real hash, few enough for a test's logins.
    settings.passwordIterations = 1000;
    settings.autoActivate = true;
    settings.logLevel = level;
    log = std::make_unique<ServiceLog>(level, [this](LogLevel, const std::string& line) {
        std::lock_guard lock(logMutex);
        logLines.push_back(line);
    });
}

LocalService::~LocalService() {
    // Comes first so that a request still held by a delay is let go before the server stops.
    ReleaseDelayedAnswers();
    Stop();
}

eng::Status LocalService::Start() {
    Stop();
    server = std::make_unique<ServiceServer>(settings, *log, clock);
    // The requested duration is ignored: the wait ends at once unless holding is set.
    server->SetDelayFunction([this](std::chrono::milliseconds) {
        std::unique_lock lock(holdMutex);
        holdChanged.wait(lock, [this] { return !holding; });
    });
    eng::Status started = server->Start();
    if (!started.Ok()) {
        server.reset();
        return started;
    }
    settings.port = server->Port();
    return started;
}

void LocalService::Stop() {
    if (server) server->Stop();
    server.reset();
}

eng::Status LocalService::AddFault(const std::string& text) {
    auto fault = FaultPlan::Parse(text);
    if (!fault.Ok()) return eng::Status::Failure(fault.error);
    server->Faults().Add(fault->first, fault->second);
    return eng::Status::Success();
}

void LocalService::ClearFaults() { server->Faults().Clear(); }

void LocalService::HoldDelayedAnswers() {
    std::lock_guard lock(holdMutex);
    holding = true;
}

void LocalService::ReleaseDelayedAnswers() {
    {
        // Changed under the mutex so a waiter cannot miss it between its check and its sleep.
        std::lock_guard lock(holdMutex);
        holding = false;
    }
    holdChanged.notify_all();
}

int LocalService::Lines(const std::string& fragment) const {
    std::lock_guard lock(logMutex);
    int count = 0;
    // A line holding the fragment twice still counts once.
    for (const std::string& line : logLines) count += line.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

std::string LocalService::LastLine(const std::string& fragment) const {
    std::lock_guard lock(logMutex);
    for (auto line = logLines.rbegin(); line != logLines.rend(); ++line) {
        if (line->find(fragment) != std::string::npos) return *line;
    }
    return {};
}

}  // namespace kit
