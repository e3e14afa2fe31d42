/*
 * Runs a real game service for tests and talks to it over HTTP. SetUp writes a seed file and
 * settings into a temporary folder, creates the log and starts the server; requests then go
 * through RawGet or RawPost, and Get and Post parse the answers as JSON. The log sink stores its
 * lines in memory, where CodeFromLog finds the codes that NewPlayer needs to activate an account.
 * The log and the temporary folder outlive a restart of the server, while the server and the
 * client are built anew each time.
 */
#include "tests/service/ServiceFixture.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "backend/crypt/AES256.h"
#include "backend/crypt/Hash.h"
#include "backend/crypt/XORCipher.h"
#include "engine/net/UrlEncoding.h"

namespace service_test {

using namespace marevo::service;

std::string Encode(const std::string& text) { return eng::PercentEncode(text); }

std::string EncodeFields(const Pairs& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += "&";
        out += Encode(name) + "=" + Encode(value);
    }
    return out;
}

// The hash is taken over the plain payload, not over the encrypted data. When the cipher returns
// no value, the envelope still goes out, with an empty "data" field.
Pairs Envelope(const std::string& payload, const std::string& method, const std::string& key) {
    std::optional<std::string> data = method == "1" ? Libs::Crypt::AES256::EncryptMessage(payload, key)
                                                    : Libs::Crypt::XORCipher::Compute(payload, key);
    return {{"cm", method}, {"data", data.value_or("")}, {"hash", Libs::Crypt::Hash::ComputeMD5(payload)}};
}

void ServiceFixture::SetUp() {
    // The folders must exist before the seed is written, because an output stream creates a file
    // but no directories.
    std::filesystem::create_directories(temp / "content" / "service");
    settings.address = "127.0.0.1";
    settings.port = 0;
    settings.contentDir = temp / "content";
    settings.databaseFile = temp / "service.sqlite";
    settings.securityKey = TEST_KEY;
    settings.passwordIterations = 1000;
    settings.logLevel = LogLevel::Debug;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before StartServer runs.
    std::ofstream(temp / "content" / "service" / "seed.json") << R"({
      "version": {"major": 0, "minor": 2, "patch": 0},
      "assets": [{"id": "logo", "link": "${BASE}/document/logo.png"}],
      "news": [{"title": "Welcome", "text": "Hello", "icon": "info", "link": "",
                "start_date": "2026-01-01 00:00:00", "end_date": "2027-01-01 00:00:00", "l10n": null}],
      "tournaments": [{"id": "T1", "name": "Winter cup", "description": "", "logo": "${BASE}/document/cup.png",
                       "cost": -1, "start_date": "2026-12-01 00:00:00", "end_date": "2027-01-31 00:00:00",
                       "pub_date": "", "achieve_date": "2027-02-01 00:00:00", "locale": "english", "l10n": null,
                       "missions": [{"id": "TM1", "name": "Mission1", "title": "First", "pitch": "", "l10n": null}],
                       "divisions": [{"type": 1, "ladders": 1}], "rewards": []}]
    })";
    // The sink may be called from server threads while the test reads the lines, so both sides
    // take logMutex.
    log = std::make_unique<ServiceLog>(LogLevel::Debug, [this](LogLevel, const std::string& line) {
        std::lock_guard lock(logMutex);
        logLines.push_back(line);
    });
    StartServer();
}

// logMutex and logLines are declared last and thus destroyed first, so the server has to stop
// here, before it could log into destroyed members.
void ServiceFixture::TearDown() { StopServer(); }

void ServiceFixture::StartServer() {
    StopServer();
    // The clock is read through the lambda, so a test that changes the atomic "now" moves the time
    // of a running server.
    server = std::make_unique<ServiceServer>(settings, *log, [this] { return now.load(); });
    eng::Status started = server->Start();
    ASSERT_TRUE(started) << started.error;
    // Port 0 in the settings lets the system pick a free port, so the client has to ask the
    // started server for the real one.
    client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
    client->set_read_timeout(10, 0);
}

// Works with nothing started too, as in the first StartServer of a test. The client is dropped
// before the server it points to.
void ServiceFixture::StopServer() {
    client.reset();
    if (server) server->Stop();
    server.reset();
}

httplib::Result ServiceFixture::RawGet(const std::string& service, const Pairs& query) {
    Pairs all{{"service", service}, {"ver", "0.2.0"}};
    all.insert(all.end(), query.begin(), query.end());
    return client->Get(std::string(ContentHost::SERVICE_PATH) + "?" + EncodeFields(all));
}

httplib::Result ServiceFixture::RawPost(const std::string& service, const Pairs& query, const Pairs& form) {
    Pairs all{{"service", service}, {"ver", "0.2.0"}};
    all.insert(all.end(), query.begin(), query.end());
    return client->Post(std::string(ContentHost::SERVICE_PATH) + "?" + EncodeFields(all), EncodeFields(form),
                        "application/x-www-form-urlencoded");
}

namespace {
json Parsed(const httplib::Result& result) {
    // A failed transport becomes an object without "code", so a check for code 0 fails instead of
    // dereferencing an empty result.
    if (!result) return json{{"transport", "failed"}};
    // With exceptions turned off, a body that is not JSON gives a discarded value instead of
    // throwing.
    return json::parse(result->body, nullptr, false);
}
}  // namespace

json ServiceFixture::Get(const std::string& service, const Pairs& query) { return Parsed(RawGet(service, query)); }

json ServiceFixture::Post(const std::string& service, const Pairs& query, const Pairs& form) {
    return Parsed(RawPost(service, query, form));
}

Pairs ServiceFixture::WithLogin(const Login& login, Pairs more) {
    Pairs all{{"token", login.token}, {"uid", std::to_string(login.uid)}};
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

json ServiceFixture::Register(const std::string& email, const std::string& username, const std::string& password,
                             json profile) {
    json data = {{"username", username}, {"firstname", "Ana"},  {"lastname", "Lee"},   {"email", email},
                 {"dob", "01/02/1990"},  {"mobilenumber", ""},  {"doc", ""},          {"country", "FR"},
                 {"city", "Paris"},      {"agency_id", "A1"},   {"agency_name", "Go"}, {"language", "english"},
                 {"validated", false},   {"expert", false},     {"last_login", nullptr}};
    // Top-level keys of the profile replace the defaults: {"city": "Rome"} changes only the city,
    // and new keys are added.
    data.update(profile);
    return Post("register", {{"username", username}, {"password", password}}, {{"data", data.dump()}});
}

std::string ServiceFixture::CodeFromLog(const std::string& kind, const std::string& email) const {
    std::regex pattern(kind + " code for account [0-9]+ <" + email + ">: ([0-9]+)");
    std::string code;
    for (const std::string& line : LogLines()) {
        std::smatch match;
        if (std::regex_search(line, match, pattern)) code = match[1];
    }
    return code;
}

Login ServiceFixture::NewPlayer(const std::string& email, const std::string& password) {
    EXPECT_EQ(Register(email, email.substr(0, email.find('@')), password)["code"], 0);
    std::string code = CodeFromLog("Activation", email);
    // The default of -1 makes an answer without "code" fail the check.
    EXPECT_EQ(Get("activate", {{"email", email}, {"token", code}}).value("code", -1), 0);
    json answer = Get("authenticate", {{"email", email}, {"password", password}});
    EXPECT_EQ(answer.value("code", -1), 0) << answer.dump();
    return {answer.value("token", ""), answer.value("uid", 0)};
}

// Returns a copy made under the lock, so callers can loop over it while the server goes on
// logging.
std::vector<std::string> ServiceFixture::LogLines() const {
    std::lock_guard lock(logMutex);
    return logLines;
}

bool ServiceFixture::LogContains(const std::string& fragment) const {
    for (const std::string& line : LogLines()) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

std::string ServiceFixture::DatabaseBytes() const {
    std::string all;
    // Recent writes may still sit in the write-ahead log, so the main file alone could miss them.
    // A file that does not exist adds nothing, and the fresh stringstream of each pass keeps its
    // failed state from reaching the next.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::ifstream in(settings.databaseFile.string() + suffix, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        all += bytes.str();
    }
    return all;
}

}  // namespace service_test
