#include "tests/backend/facade/FacadeFixture.h"

#include <fstream>

#include "backend/offline/DataBaseManager.h"
#include "backend/services/BackendSettings.h"
#include "backend/wire/json/RecordWriter.h"
#include "backend/wire/records/Profile.h"
#include "backend/wire/records/mission/Game.h"
#include "backend/wire/records/tracking/Data.h"
#include "engine/object/SceneObject.h"
#include "tests/kit/EngineServices.h"

namespace facadetest {

using namespace marevo::service;

FacadeFixture::FacadeFixture() {
    // The upload key reaches the facade through the client's settings file.
    std::filesystem::create_directories(kit.ConfigDir());
    std::ofstream(kit.ConfigDir() / BackendSettings::FILE_NAME) << "SECURITY_KEY = " << TEST_KEY << "\n";
    BackendSettings::Reset();
    kit::AttachEngineServices(kit.Engine());
    // Request time-outs run on the frame clock, so a test moves past them.
    eng::HttpClient::ResetMain([this] { return kit.Engine().time.unscaledTime; });

    std::filesystem::create_directories(serviceDir / "content" / "service");
    std::ofstream(serviceDir / "content" / "service" / "seed.json") << R"({
      "version": {"major": 0, "minor": 2, "patch": 0},
      "assets": [], "news": [], "tournaments": []
    })";
    settings.address = "127.0.0.1";
    settings.port = 0;
    settings.contentDir = serviceDir / "content";
    settings.databaseFile = serviceDir / "service.sqlite";
    settings.securityKey = TEST_KEY;
    settings.passwordIterations = 1000;
    settings.autoActivate = true;
    settings.logLevel = LogLevel::Debug;
    serviceLog = std::make_unique<ServiceLog>(LogLevel::Debug, [this](LogLevel, const std::string& line) {
        std::lock_guard lock(logMutex);
        logLines.push_back(line);
    });

    eng::SceneObject& backend = eng::CreateObject("Backend");
    transport = &backend.AddComponent<WebRequestServices>();
    facade = &backend.AddComponent<MarevoServices>();
    facade->SetUtcClock([] { return UTC_NOW; });
    // The rounds of the shipped store are kept for the game; the tests only
    // need a hash that is one.
    Store().SetPasswordRounds(1000);
}

FacadeFixture::~FacadeFixture() {
    ReleaseDelayedAnswers();
    StopService();
    BackendSettings::Reset();
}

void FacadeFixture::StartService() {
    StopService();
    server = std::make_unique<ServiceServer>(settings, *serviceLog, [] { return UTC_NOW; });
    server->SetDelayFunction([this](std::chrono::milliseconds) {
        std::unique_lock lock(holdMutex);
        holdChanged.wait(lock, [this] { return !holding; });
    });
    eng::Status started = server->Start();
    ASSERT_TRUE(started.Ok()) << started.error;
    // A restart comes back on the same port, as a service that was down would.
    settings.port = server->Port();
    Connect(server->BaseUrl());
}

void FacadeFixture::StopService() {
    // The client's kept-alive connections would hold the server's stop for
    // their idle time; a fresh client has none.
    eng::HttpClient::ResetMain([this] { return kit.Engine().time.unscaledTime; });
    if (server) server->Stop();
    server.reset();
}

void FacadeFixture::Connect(const std::string& base) {
    transport->SetLinksFileAddress(base + "/StreamingAssets/links.txt");
    facade->SetBackendUrl(base + "/service");
}

void FacadeFixture::AddFault(const std::string& text) {
    auto fault = FaultPlan::Parse(text);
    ASSERT_TRUE(fault.Ok()) << fault.error;
    server->Faults().Add(fault->first, fault->second);
}

void FacadeFixture::ClearFaults() { server->Faults().Clear(); }

void FacadeFixture::HoldDelayedAnswers() {
    std::lock_guard lock(holdMutex);
    holding = true;
}

void FacadeFixture::ReleaseDelayedAnswers() {
    {
        std::lock_guard lock(holdMutex);
        holding = false;
    }
    holdChanged.notify_all();
}

void FacadeFixture::Settle(double seconds) {
    const double end = kit.Engine().time.unscaledTime + seconds;
    while (kit.Engine().time.unscaledTime < end || eng::HttpClient::Main().PendingCount() > 0) {
        kit.Tick();
        eng::HttpClient::Main().WaitForActivity(20);
        if (kit.Engine().time.unscaledTime > end + 60) break;
    }
}

void FacadeFixture::CreateAccount(const std::string& email, const std::string& password) {
    Profile profile;
    profile.username = email.substr(0, email.find('@'));
    profile.firstname = "Ana";
    profile.lastname = "Lee";
    profile.email = email;
    profile.country = "FR";
    profile.language = "english";
    auto registered = Await<ProfileRequestResponse>(
        facade->Register(profile.username, password, Libs::IO::ToJson(profile)));
    EXPECT_TRUE(registered.fulfilled) << registered.code << " " << registered.text;
}

Settled<ProfileResponse> FacadeFixture::LogIn(const std::string& email, const std::string& password) {
    auto login = Await<ProfileResponse>(facade->Authenticate(email, password));
    EXPECT_TRUE(login.fulfilled) << login.code << " " << login.text;
    Settle();
    return login;
}

int FacadeFixture::ServiceLines(const std::string& fragment) const {
    std::lock_guard lock(logMutex);
    int count = 0;
    for (const std::string& line : logLines) count += line.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

OfflineStore& FacadeFixture::Store() { return *DataBaseManager::Instance()->Store(); }

std::string FacadeFixture::GameContent(int version) {
    Mission::Game game;
    game.version = version;
    game.missions.emplace();
    return Libs::IO::ToJson(game);
}

std::string FacadeFixture::TrackingContent(int connections) {
    Tracking::Data data;
    data.connections = connections;
    data.missions.emplace();
    return Libs::IO::ToJson(data);
}

}  // namespace facadetest
