/*
 * Builds the client side of the facade tests in a fresh engine and controls the local service they
 * talk to. The constructor prepares settings, HTTP client and scene but starts no service, so a
 * test either starts it or connects to another address. Calls then go through the facade, and
 * frames are ticked until their promises settle.
 */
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

FacadeFixture::FacadeFixture()
    : ServiceSteps(TEST_KEY, R"({
      "version": {"major": 0, "minor": 2, "patch": 0},
      "assets": [], "news": [], "tournaments": []
    })",
              [] { return UTC_NOW; }) {
    // The upload key reaches the facade through the client's settings file.
    std::filesystem::create_directories(kit.ConfigDir());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // settings are reset. Both come before the facade is added, which needs the key.
    std::ofstream(kit.ConfigDir() / BackendSettings::FILE_NAME) << "SECURITY_KEY = " << TEST_KEY << "\n";
    BackendSettings::Reset();
    kit::AttachEngineServices(kit.Engine());
    // Request time-outs run on the frame clock, so a test moves past them.
    eng::HttpClient::ResetMain([this] { return kit.Engine().time.unscaledTime; });

    // The transport goes on first, so it is already there when the facade is added to the same
    // object.
    eng::SceneObject& backend = eng::CreateObject("Backend");
    transport = &backend.AddComponent<WebRequestServices>();
    facade = &backend.AddComponent<MarevoServices>();
    facade->SetUtcClock([] { return UTC_NOW; });
    // The rounds of the shipped store are kept for the game; the tests only
    // need a hash that is one.
    Store().SetPasswordRounds(1000);
}

// Answers still held back are released first, so that none is pending when the server stops.
FacadeFixture::~FacadeFixture() {
    service.ReleaseDelayedAnswers();
    StopService();
    BackendSettings::Reset();
}

// Stopping first makes a second call harmless. The address is read after the start, when the port
// is known; if the start fails, the ASSERT skips Connect but the calling test goes on.
void FacadeFixture::StartService() {
    StopService();
    eng::Status started = service.Start();
    ASSERT_TRUE(started.Ok()) << started.error;
    Connect(service.BaseUrl());
}

void FacadeFixture::StopService() {
    // The client's kept-alive connections would hold the server's stop for
    // their idle time; a fresh client has none.
    eng::HttpClient::ResetMain([this] { return kit.Engine().time.unscaledTime; });
    service.Stop();
}

void FacadeFixture::Connect(const std::string& base) {
    transport->SetLinksFileAddress(base + "/StreamingAssets/links.txt");
    facade->SetBackendUrl(base + "/service");
}

void FacadeFixture::Settle(double seconds) { kit.TickWhileHttpPending(seconds); }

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
    // EXPECT is used because ASSERT cannot stand in a function that returns a value; callers still
    // get a failed login back.
    EXPECT_TRUE(login.fulfilled) << login.code << " " << login.text;
    Settle();
    return login;
}

OfflineStore& FacadeFixture::Store() { return *DataBaseManager::Instance()->Store(); }

std::string FacadeFixture::GameContent(int version) {
    Mission::Game game;
    game.version = version;
    // An empty list, not an absent one: the facade refuses to upload content without missions.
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
