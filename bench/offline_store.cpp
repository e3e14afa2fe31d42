// The offline store: one store write against a bare SQLite insert of the same
// bytes (kept connection, prepared statement), an offline game upload through
// the facade and its read back, and the login that uploads offline progress
// again, against the local game service on loopback.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backend/MarevoServices.h"
#include "backend/offline/DataBaseManager.h"
#include "backend/offline/OfflineStore.h"
#include "backend/services/BackendSettings.h"
#include "backend/services/WebRequestServices.h"
#include "backend/wire/json/RecordWriter.h"
#include "backend/wire/records/Profile.h"
#include "backend/wire/records/mission/Game.h"
#include "engine/net/HttpClient.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/InMemoryCredentialStore.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"
#include "tests/kit/service/LocalService.h"

namespace {

using namespace Assets::Scripts::Backend;

// One key shared by the direct upload, the client's settings and the local service, so that both
// ends agree on it.
const std::string KEY = "55501234567890123456789012345678";

std::filesystem::path FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bench_offline_XXXXXX").string();
    // mkdtemp writes the name it chose over the six X characters, which is why the pattern is a
    // modifiable string. It also creates the folder.
    return mkdtemp(pattern.data());
}

// Makes a game record of about the given size by measuring the JSON without padding and filling up
// the difference. If the bare record takes 200 bytes, a request for 1,024 adds 824 characters; the
// element around them makes the result slightly longer.
std::string GameContent(std::size_t bytes) {
    Mission::Game game;
    game.missions.emplace();
    std::string json = Libs::IO::ToJson(game);
    // Pad inside a text member so the record stays one the service reads.
    Mission::Game padded = game;
    padded.elements.emplace();
    auto element = std::make_shared<Mission::StringElement>();
    // The sizes are unsigned, so a request smaller than the bare record would wrap to a huge
    // length without this test.
    element->value = std::string(bytes > json.size() ? bytes - json.size() : 0, 'x');
    padded.elements->push_back(element);
    return Libs::IO::ToJson(padded);
}

void StoreWrite(benchmark::State& state) {
    std::filesystem::path folder = FreshFolder();
    OfflineStore store(folder / OfflineStore::FILE_NAME);
    std::string content(static_cast<std::size_t>(state.range(0)), 'g');
    // Writes the same user's content to the same table in each iteration, matching what the bare
    // insert below does.
    for (auto _ : state) store.InsertForUser("GetGameData", content, "1");
    state.SetBytesProcessed(state.iterations() * state.range(0));
    std::filesystem::remove_all(folder);
}
BENCHMARK(StoreWrite)->Arg(1 << 10)->Arg(16 << 10)->Unit(benchmark::kMicrosecond);

void BareSqliteInsert(benchmark::State& state) {
    std::filesystem::path folder = FreshFolder();
    { OfflineStore create(folder / OfflineStore::FILE_NAME); }
    sqlite3* db = nullptr;
    // The store in the block above has created the file with its tables and is closed again, so
    // this connection finds the table ready and shares the file with no other.
    sqlite3_open((folder / OfflineStore::FILE_NAME).c_str(), &db);
    sqlite3_stmt* insert = nullptr;
    // Prepared once outside the loop, so an iteration pays for binding, stepping and resetting but
    // not for parsing the SQL.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO GetGameData (userid, gameinfo) VALUES (?, ?)", -1, &insert, nullptr);
    std::string content(static_cast<std::size_t>(state.range(0)), 'g');
    for (auto _ : state) {
        sqlite3_bind_text(insert, 1, "1", 1, SQLITE_STATIC);
        // SQLITE_STATIC tells SQLite not to copy the bytes, so content has to stay alive and
        // unchanged until the statement is finalized.
        sqlite3_bind_text(insert, 2, content.data(), static_cast<int>(content.size()), SQLITE_STATIC);
        // No transaction is open, so each step commits on its own. The reset after it is needed
        // before the parameters can be bound again.
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(insert);
    sqlite3_close(db);
    state.SetBytesProcessed(state.iterations() * state.range(0));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BareSqliteInsert)->Arg(1 << 10)->Arg(16 << 10)->Unit(benchmark::kMicrosecond);

// An engine with the facade on "Backend"; time moves in frames of 50 ms.
struct Game {
    std::filesystem::path folder = FreshFolder();
    std::unique_ptr<eng::Runtime> runtime;
    MarevoServices* facade = nullptr;
    WebRequestServices* transport = nullptr;

    Game() {
        // The paths point into the temporary folder before the runtime and the components are
        // created, so that the bench's data stays out of the user's own folders.
        eng::Paths::SetPersistentDataPath(folder / "data");
        eng::Paths::SetConfigurationPath(folder / "config");
        std::filesystem::create_directories(folder / "data");
        // Keeps credentials in memory, so the runs leave nothing in the credential store of the
        // machine.
        eng::Credentials::SetStore(std::make_unique<eng::InMemoryCredentialStore>());
        // The refused connections of the offline runs would flood the output.
        eng::Console::SetSink([](const eng::ConsoleLine&) {});
        runtime = std::make_unique<eng::Runtime>(eng::Runtime::Settings{folder});
        // The client's clock is the runtime's, which moves 0.05 s per tick whatever the real time.
        // The function reads it through this, so a Game has to stay in place while the client uses
        // it.
        eng::HttpClient::ResetMain([this] { return runtime->time.unscaledTime; });
        eng::HttpClient::AttachToFrameLoop(*runtime);
        eng::SceneObject& backend = eng::CreateObject("Backend");
        transport = &backend.AddComponent<WebRequestServices>();
        facade = &backend.AddComponent<MarevoServices>();
    }
    ~Game() {
        // The runtime and its components go first, then the client whose clock reads that runtime,
        // and the folder last, when its users are gone.
        runtime.reset();
        eng::HttpClient::ResetMain();
        std::filesystem::remove_all(folder);
    }
    void Connect(const std::string& base) {
        transport->SetLinksFileAddress(base + "/StreamingAssets/links.txt");
        facade->SetBackendUrl(base + "/service");
    }
    template <class P>
    void Pump(const P& promise) {
        for (int i = 0; i < 2000 && !promise->Settled(); ++i) {
            runtime->Tick(0.05f);
            // The short wait gives real network traffic time to arrive; otherwise engine time
            // would run far ahead of it.
            eng::HttpClient::Main().WaitForActivity(5);
        }
    }
    OfflineStore& Store() { return *DataBaseManager::Instance()->Store(); }
};

void OfflineUploadAndReadBack(benchmark::State& state) {
    Game game;
    // Nothing listens there: every probe reports offline at once.
    game.Connect("http://127.0.0.1:9");
    // No login takes place in this benchmark, so the key and user id are set by hand.
    game.transport->SetAuthenticationKey(std::string("K"));
    game.transport->SetUid(1);
    std::string content = GameContent(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto upload = game.facade->SetGameData(content, KEY);
        game.Pump(upload);
        // Asked for after the upload has been pumped, so that the read finds the content just
        // stored.
        auto read = game.facade->GetGameData();
        game.Pump(read);
        if (!read->Fulfilled()) state.SkipWithError("the offline read was refused");
    }
}
BENCHMARK(OfflineUploadAndReadBack)->Arg(1 << 10)->Arg(16 << 10)->Unit(benchmark::kMillisecond);

// An offline upload kept in the store, then the online login that sends it
// again and the service's acknowledgement. The store hashes the password of
// every online login with its shipped rounds (or the given ones).
void LoginReUploadCycle(benchmark::State& state) {
    // The upload key of the re-upload comes from the client's settings.
    ::setenv("MAREVO_SECURITY_KEY", KEY.c_str(), 1);
    // Drops the settings held so far, so that the next use picks up the variable set above. It
    // comes before Game creates the components.
    BackendSettings::Reset();
    Game game;
    // Declared after game, so it is destroyed first, before the destructor of Game deletes the
    // folder the service lies in.
    kit::LocalService service(game.folder / "service", KEY,
                              R"({"version":{"major":0,"minor":2,"patch":0},"assets":[],"news":[],"tournaments":[]})",
                              marevo::service::SystemClock(), marevo::service::LogLevel::Error);
    eng::Status started = service.Start();
    if (!started.Ok()) {
        state.SkipWithError(started.error.c_str());
        return;
    }
    game.Connect(service.BaseUrl());
    // The argument sets the cost of the store's password hash. Running 1,000 and 600,000 rounds
    // shows how much of the cycle that hash takes.
    game.Store().SetPasswordRounds(static_cast<int>(state.range(0)));

    Profile profile;
    profile.username = "ana";
    profile.email = "ana@example.com";
    auto registered = game.facade->Register(profile.username, std::string("secret-pass"), Libs::IO::ToJson(profile));
    game.Pump(registered);
    // This untimed login gives the transport its user id, under which the loop files the offline
    // uploads.
    auto first = game.facade->Authenticate("ana@example.com", "secret-pass");
    game.Pump(first);
    const std::string uid = std::to_string(game.transport->Uid());
    std::string content = GameContent(4 << 10);

    for (auto _ : state) {
        // Puts a new pending upload in the store for each iteration, as the previous one has been
        // acknowledged by then. The third argument wraps the content as the game member of a JSON
        // object.
        game.Store().KeepOfflineGameUpload(uid, content, R"({"game":)" + content + "}", "2026-01-01 00:00:00");
        auto login = game.facade->Authenticate("ana@example.com", "secret-pass");
        game.Pump(login);
        // The login can settle before the upload it sets off is acknowledged, so the frames go on
        // until the store marks it as posted. The limit of 2,000 frames is why the same test
        // follows the loop.
        for (int i = 0; i < 2000 && game.Store().fetchSetGameDataForDataPosted(uid) != "true"; ++i) {
            game.runtime->Tick(0.05f);
            eng::HttpClient::Main().WaitForActivity(5);
        }
        if (game.Store().fetchSetGameDataForDataPosted(uid) != "true") state.SkipWithError("no acknowledged re-upload");
    }
    // The client is reset before the service stops, so that no request is left talking to a
    // stopped server.
    eng::HttpClient::ResetMain();
    service.Stop();
}
BENCHMARK(LoginReUploadCycle)->Arg(1000)->Arg(600000)->ArgName("rounds")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
