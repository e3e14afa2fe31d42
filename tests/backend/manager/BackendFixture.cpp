/*
 * Boots the shipped game against a local service and gives the tests the backend manager, the
 * failure manager and the facade to work with. Construction puts the HTTP client on the kit's
 * clock and starts the service; Boot must then run before an account is made or logged in, because
 * it fills the three pointers. Time moves by ticking frames, either until a condition holds or
 * until pending requests end. What the service and the offline store kept is read straight from
 * their SQLite files, so those checks do not depend on the game's own reading code.
 */
#include "tests/backend/manager/BackendFixture.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "backend/offline/OfflineStore.h"
#include "backend/services/BackendSettings.h"
#include "backend/wire/json/RecordWriter.h"
#include "backend/wire/records/Profile.h"
#include "core/managers/SceneManager.h"
#include "engine/net/HttpClient.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/SceneSystem.h"
#include "tests/kit/EngineServices.h"

namespace backendtest {

namespace B = Assets::Scripts::Backend;

// The default content has no news and one tournament, T1 with mission M1, which the score and
// tournament calls of the tests name.
BackendFixture::BackendFixture()
    : BackendFixture(R"({
      "version": {"major": 0, "minor": 2, "patch": 0},
      "assets": [], "news": [],
      "tournaments": [{"id": "T1", "name": "Spring", "missions": [{"id": "M1", "name": "Lisbon"}]}]
    })") {}

// The service's clock returns one fixed value, so what it derives from the time is the same in
// each run.
BackendFixture::BackendFixture(const std::string& seedJson)
    : ServiceSteps(TEST_KEY, seedJson, [] { return std::int64_t{1'800'000'030}; }) {
    // The client reads the kit's unscaled time, so its time-outs advance with the ticks of a test
    // and not with real time.
    eng::HttpClient::ResetMain([this] { return kit.Engine().time.unscaledTime; });
    std::ofstream(serviceDir / "content" / "Readme.txt") << "content file";
    StartService();
}

BackendFixture::~BackendFixture() {
    // Answers still held by a test are let go before the service is stopped.
    service.ReleaseDelayedAnswers();
    StopService();
    B::BackendSettings::Reset();
}

void BackendFixture::StartService() {
    // Makes a start double as a restart; on the first start there is nothing running yet, so a
    // stop must tolerate that.
    StopService();
    eng::Status started = service.Start();
    ASSERT_TRUE(started.Ok()) << started.error;
    baseUrl = service.BaseUrl();
}

void BackendFixture::StopService() {
    eng::HttpClient::ResetMain([this] { return kit.Engine().time.unscaledTime; });
    service.Stop();
}

void BackendFixture::Boot(bool expectLinks) {
    // The links file and the upload key reach the game through its settings file.
    std::filesystem::create_directories(kit.ConfigDir());
    std::ofstream(kit.ConfigDir() / B::BackendSettings::FILE_NAME)
        << "LINKS_URL = " << baseUrl << "/StreamingAssets/links.txt\n"
        << "SECURITY_KEY = " << TEST_KEY << "\n";
    // Comes after the file is written, so the settings in use are those of this test and its
    // service.
    B::BackendSettings::Reset();
    kit::AttachEngineServices(kit.Engine());
    UseShippedScenes();

    auto boot = kit.Engine().Scenes().LoadSceneAsync("Boot");
    ASSERT_TRUE(PumpUntil([&] {
        // The instance is asked for only once its object exists, since this condition is checked
        // from the first frame on, before the scene has loaded.
        jyr::managers::GlobalManager* registry =
            jyr::managers::GlobalManager::backendGO() ? jyr::managers::GlobalManager::Instance() : nullptr;
        return registry && registry->sceneManager->scenesInLoading == 0 &&
               registry->sceneManager->sceneNameBySceneType.count(jyr::managers::ESceneType::Building) == 1;
    }));
    jyr::managers::GlobalManager* registry = jyr::managers::GlobalManager::Instance();
    // Borrowed pointers: the managers stay owned by the registry, and a test that destroys one
    // must clear its pointer here.
    backend = registry->backendManager.get();
    failure = registry->backendFailureManager.get();
    facade = registry->marevoServices.Get();
    ASSERT_NE(facade, nullptr);
    // With the service down the address would stay empty and the wait would use up its frames, so
    // such a test passes false.
    if (expectLinks) {
        ASSERT_TRUE(PumpUntil([&] { return !backend->GetBackendURL().empty(); }));
    }
    Settle();
    // What the menu launch does before the login screen.
    failure->IniData();
    facade->Transport();
}

// The condition is checked before each tick, so one that already holds costs no frame, and once
// more after the last tick. The limit counts frames, not seconds.
bool BackendFixture::PumpUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        kit.Tick();
        eng::HttpClient::Main().WaitForActivity(10);
    }
    return done();
}

void BackendFixture::Settle(double seconds) { kit.TickWhileHttpPending(seconds); }

void BackendFixture::CreateAccount(const std::string& email, const std::string& password) {
    B::Profile profile;
    profile.username = email.substr(0, email.find('@'));
    profile.firstname = "Ana";
    profile.lastname = "Lee";
    profile.email = email;
    profile.country = "FR";
    profile.language = "english";
    auto registered = facade->Register(*profile.username, password, Libs::IO::ToJson(profile));
    ASSERT_TRUE(PumpUntil([&] { return registered->Settled(); }));
    ASSERT_TRUE(registered->Fulfilled());
}

void BackendFixture::LogIn(const std::string& email, const std::string& password) {
    bool done = false;
    // The number keeps this handler apart from those the tests add under the same fixture with
    // other numbers or none.
    const eng::HandlerKey key = eng::HandlerKey::Explicit(this, 77);
    backend->OnAuthenticateSuccess.Add(key, [&](const std::shared_ptr<BackendManager::Profile>&) { done = true; }).Release();
    backend->Authenticate(email, password);
    EXPECT_TRUE(PumpUntil([&] { return done; }));
    // The handler writes to a local variable, so it must be gone before this method returns.
    backend->OnAuthenticateSuccess.Remove(key);
    Settle();
}

namespace {
std::vector<std::string> Query(const std::filesystem::path& file, const char* sql,
                               const std::vector<std::string>& args) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    // Read-only, so a check can neither change the file nor create it; a file that cannot be
    // opened gives the same empty list as no match.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        for (std::size_t i = 0; i < args.size(); ++i) {
            // SQLite counts parameters from 1, and SQLITE_TRANSIENT makes it take its own copy of
            // the text.
            sqlite3_bind_text(statement, static_cast<int>(i + 1), args[i].c_str(), -1, SQLITE_TRANSIENT);
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
    }
    // The statement has to be finalized before the close, which would otherwise refuse; a null
    // statement after a failed prepare is harmless here.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}
}  // namespace

std::string BackendFixture::StoredRecord(const std::string& email, const std::string& kind) const {
    std::vector<std::string> rows = Query(service.Settings().databaseFile,
                                          "SELECT r.body FROM records r JOIN accounts a ON a.id = r.account_id "
                                          "WHERE a.email = ? AND r.kind = ?",
                                          {email, kind});
    return rows.empty() ? std::string() : rows.front();
}

std::string BackendFixture::OfflineLastLogin(const std::string& userId) const {
    std::vector<std::string> rows = Query(const_cast<kit::Runtime&>(kit).DataDir() / B::OfflineStore::FILE_NAME,
                                          "SELECT last_login FROM UserProfile WHERE userid = ?", {userId});
    return rows.empty() ? std::string() : rows.front();
}

std::vector<std::string> BackendFixture::CertificatesOf(const std::string& email) const {
    return Query(service.Settings().databaseFile,
                 "SELECT c.type FROM certificates c JOIN accounts a ON a.id = c.account_id WHERE a.email = ? "
                 "ORDER BY c.type",
                 {email});
}

std::string BackendFixture::CapturedText() const {
    std::ostringstream all;
    for (const kit::LoggedLine& line : const_cast<kit::Runtime&>(kit).Log().Lines()) all << line.text << "\n";
    for (const eng::ConsoleLine& line : const_cast<kit::Runtime&>(kit).Console().Lines()) all << line.text << "\n";
    std::ifstream prefs(eng::PlayerPrefs::FilePath());
    // Comes last because streaming an empty or absent file puts the stream into a failed state,
    // after which further text would be lost.
    all << prefs.rdbuf();
    return all.str();
}

bool BackendFixture::PopupVisible() const {
    // False also when there is no failure manager or view yet, so a test expecting a hidden popup
    // should have booted first.
    jyr::views::BackendFailureView* view = failure ? failure->View() : nullptr;
    return view && view->containerGO && view->containerGO->IsActiveSelf();
}

std::shared_ptr<BackendManager::Game> BackendFixture::GameRecord(int version) {
    auto game = std::make_shared<BackendManager::Game>();
    game->version = version;
    // Present but empty, not left unset.
    game->missions.emplace();
    return game;
}

std::string BackendFixture::TrackingJson(int connections) {
    BackendManager::Data data;
    data.connections = connections;
    data.missions.emplace();
    return Libs::IO::ToJson(data);
}

}  // namespace backendtest
