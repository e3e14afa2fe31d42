#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "service/AccountStore.h"
#include "service/AttemptLimiter.h"
#include "service/Clock.h"
#include "service/ContentHost.h"
#include "service/Database.h"
#include "service/FaultPlan.h"
#include "service/GameService.h"
#include "service/RandomSource.h"
#include "service/RecordStore.h"
#include "service/SeedData.h"
#include "service/ServiceLog.h"
#include "service/ServiceSettings.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace marevo::service {

class GuardedServer;

// The local game service on HTTP: the service endpoint, the links file, the
// content files, the connectivity probe and the remote log sink. Started in
// a background thread; tests start it on port 0 and read the port back.
class ServiceServer {
public:
    using DelayFunction = std::function<void(std::chrono::milliseconds)>;

    ServiceServer(ServiceSettings settings, ServiceLog& log, Clock clock = SystemClock(),
                  std::shared_ptr<RandomSource> random = std::make_shared<SecureRandom>());
    ~ServiceServer();
    ServiceServer(const ServiceServer&) = delete;
    ServiceServer& operator=(const ServiceServer&) = delete;

    // Opens the database, reads the seed, binds and starts answering.
    eng::Status Start();
    // Stops answering and waits for the server thread; safe to call twice.
    void Stop();

    int Port() const { return port; }
    // "http://ADDRESS:PORT", the base of every address in the links file.
    const std::string& BaseUrl() const { return baseUrl; }

    FaultPlan& Faults() { return faults; }
    // How a delay fault waits; a real sleep unless a test puts its own.
    void SetDelayFunction(DelayFunction delay) { this->delay = std::move(delay); }
    const GameService& Service() const { return *game; }
    // Connections being served now, all addresses together.
    int OpenConnections() const;
    RecordStore& Records() { return *records; }

private:
    void Routes();
    void AnswerService(const httplib::Request& req, const std::string& body, httplib::Response& res);
    void AnswerDocument(const httplib::Request& req, httplib::Response& res);
    // Sets `body` as the answer, changed by the plan's body faults; false
    // when a drop fault left the answer without its body.
    bool AnswerWithFaults(const std::vector<Fault>& plan, std::string body, const std::string& type,
                          httplib::Response& res);
    void AnswerRemoteLog(const httplib::Request& req, const std::string& body, httplib::Response& res);

    ServiceSettings settings;
    ServiceLog& log;
    Clock clock;
    std::shared_ptr<RandomSource> random;
    DelayFunction delay;
    FaultPlan faults;
    ContentHost content;
    SeedData seed;
    std::unique_ptr<Database> database;
    std::unique_ptr<AccountStore> accounts;
    std::unique_ptr<RecordStore> records;
    AttemptLimiter codeAttemptsPerAccount;
    AttemptLimiter codeAttemptsPerAddress;
    std::string unknownAccountHash;
    std::unique_ptr<GameService> game;
    std::unique_ptr<GuardedServer> server;
    std::thread thread;
    int port = 0;
    std::string baseUrl;
};

}  // namespace marevo::service
