#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "service/ServiceServer.h"
#include "tests/kit/TempDir.h"

namespace service_test {

using Pairs = std::vector<std::pair<std::string, std::string>>;
using nlohmann::json;

// The upload key of the tests; the service reads it from its settings only.
inline const std::string TEST_KEY = "55501234567890123456789012345678";

// Percent-encodes with the game client's own encoder.
std::string Encode(const std::string& text);
std::string EncodeFields(const Pairs& fields);
// The upload envelope as the client builds it, with the XOR method unless told.
Pairs Envelope(const std::string& payload, const std::string& method = "0", const std::string& key = TEST_KEY);

struct Login {
    std::string token;
    int uid = 0;
};

// A game service on an ephemeral loopback port, with its content folder and
// database in a temporary folder, a clock the test moves and a log it reads.
class ServiceFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts (or restarts) the server with the settings as they stand.
    void StartServer();
    void StopServer();

    // A service call over HTTP; the query starts with "service" and "ver".
    json Get(const std::string& service, const Pairs& query = {});
    json Post(const std::string& service, const Pairs& query, const Pairs& form);
    // The raw answer, for the tests that look at the bytes or the transport.
    httplib::Result RawGet(const std::string& service, const Pairs& query = {});
    httplib::Result RawPost(const std::string& service, const Pairs& query, const Pairs& form);

    // The query fields of a call that needs a login.
    static Pairs WithLogin(const Login& login, Pairs more = {});

    // Registers an account (with `profile` merged into the data) and returns the answer.
    json Register(const std::string& email, const std::string& username, const std::string& password,
                 json profile = json::object());
    // The last code written to the log for `email`, "" when none.
    std::string CodeFromLog(const std::string& kind, const std::string& email) const;
    // Registration, activation with the code from the log, and login.
    Login NewPlayer(const std::string& email, const std::string& password = "secret-pass");

    std::vector<std::string> LogLines() const;
    bool LogContains(const std::string& fragment) const;
    // Every byte of the database file and its write-ahead log.
    std::string DatabaseBytes() const;

    kit::TempDir temp;
    marevo::service::ServiceSettings settings;
    std::atomic<std::int64_t> now{1'800'000'000};
    std::unique_ptr<marevo::service::ServiceLog> log;
    std::unique_ptr<marevo::service::ServiceServer> server;
    std::unique_ptr<httplib::Client> client;

private:
    mutable std::mutex logMutex;
    std::vector<std::string> logLines;
};

}  // namespace service_test
