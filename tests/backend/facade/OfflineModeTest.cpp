// The facade against the local game service: offline logins and uploads
// while the service is down, the re-upload at the next online login, and
// every call settling under the service's faults.
#include <gtest/gtest.h>

#include "backend/facade/FacadeTexts.h"
#include "backend/wire/Services.h"
#include "backend/wire/answers/AnswerTexts.h"
#include "backend/wire/json/ResourceParser.h"
#include "core/managers/GameManager.h"
#include "tests/backend/facade/FacadeFixture.h"
#include "tests/kit/loopback/LoopbackPeer.h"

namespace facadetest {
namespace {

// Read by SetUp, the cases below and the final login of the fault test, so the account made and
// the account logged in stay the same.
const std::string EMAIL = "ana@example.com";
const std::string PASSWORD = "secret-pass";

// Every test starts from a completed online login, which gives the offline store something to
// answer from; online keeps that answer for comparison and uid holds its id as text, the form the
// store lookups take.
class OfflineModeTest : public FacadeFixture {
protected:
    void SetUp() override {
        StartService();
        CreateAccount(EMAIL, PASSWORD);
        online = LogIn(EMAIL, PASSWORD);
        // The next line dereferences the record, so a login without one must end SetUp here; gtest
        // then skips the test body.
        ASSERT_TRUE(online.record);
        uid = std::to_string(online.record->uid);
    }

    // The game record the service keeps for the account, by its version.
    int ServiceGameVersion() {
        // Read from the service's own records and not through the facade, so a check on what was
        // uploaded does not pass through the code being tested.
        std::optional<std::string> body = service.Server().Records().GetRecord(online.record->uid, "game");
        // -1 also stands for a record that cannot be read, so either case fails a version
        // comparison instead of dereferencing nothing.
        if (!body) return -1;
        auto read = Libs::IO::ResourceParser<Mission::Game>().Read(*body);
        return read.Ok() && *read ? (*read)->version : -1;
    }
    // Settling once more after the answer gives work that outlasts it time to finish before a test
    // looks at the mark.
    Settled<GameResponse> Upload(int version) {
        auto out = Await<GameResponse>(facade->SetGameData(GameContent(version), TEST_KEY));
        Settle();
        return out;
    }
    // The posted mark as stored text: "false" after an offline upload, "true" once the service
    // acknowledged one, empty when no game upload was stored.
    std::string Mark() { return Store().fetchSetGameDataForDataPosted(uid); }

    Settled<ProfileResponse> online;
    std::string uid;
};

TEST_F(OfflineModeTest, AnOfflineLoginAnswersFromTheLastOnlineLogin) {
    StopService();
    struct Case {
        const char* name;
        std::string email;
        std::string password;
        bool fulfilled;
        int code;
    };
    // A known address with the wrong password and an unknown address get the same code 10, so the
    // answer does not tell which part was wrong.
    const std::vector<Case> cases{
        {"wrong password", EMAIL, "not-it", false, 10},
        {"unknown user", "bob@example.com", PASSWORD, false, 10},
        {"both right", EMAIL, PASSWORD, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The error type is static and the transport still holds the last login, so they are reset
        // to let the checks below see what this case alone set.
        GameManager::aunthenticationErrorType = 0;
        transport->SetAuthenticationKey(std::nullopt);
        transport->SetUid(0);
        auto login = Await<ProfileResponse>(facade->Authenticate(c.email, c.password));
        ASSERT_TRUE(login.settled);
        EXPECT_EQ(login.fulfilled, c.fulfilled);
        EXPECT_EQ(login.code, c.code);
        if (!c.fulfilled) {
            EXPECT_EQ(login.text, "Authentication Error");
            EXPECT_EQ(GameManager::aunthenticationErrorType, 10);
            EXPECT_FALSE(transport->AuthenticationKey().has_value());
            continue;
        }
        ASSERT_TRUE(login.record && login.record->profile);
        EXPECT_EQ(login.record->token, online.record->token);
        EXPECT_EQ(login.record->uid, online.record->uid);
        EXPECT_EQ(login.record->profile->email, online.record->profile->email);
        EXPECT_EQ(transport->AuthenticationKey(), online.record->token);
        EXPECT_EQ(transport->Uid(), online.record->uid);
    }
}

TEST_F(OfflineModeTest, AnOfflineGameUploadIsWhatAnOfflineReadAnswers) {
    StopService();
    auto upload = Upload(3);
    ASSERT_TRUE(upload.fulfilled) << upload.text;
    ASSERT_TRUE(upload.record && upload.record->game);
    EXPECT_EQ(upload.record->game->version, 3);
    kit.RunFor(1.0);

    auto read = Await<GameResponse>(facade->GetGameData());
    ASSERT_TRUE(read.fulfilled) << read.text;
    EXPECT_EQ(read.code, 0);
    ASSERT_TRUE(read.record && read.record->game);
    EXPECT_EQ(read.record->game->version, 3);
    // An answer built from the store succeeds without a hash, so a caller cannot count on one
    // being there.
    EXPECT_FALSE(read.record->hash.has_value());
}

TEST_F(OfflineModeTest, TwoOfflineUploadsLeaveOneRowWithTheSecondMarkedNotPosted) {
    StopService();
    // Both uploads start before either is pumped, so they overlap and the later content has to
    // win.
    auto first = facade->SetGameData(GameContent(1), TEST_KEY);
    auto second = facade->SetGameData(GameContent(2), TEST_KEY);
    ASSERT_TRUE(Pump(first));
    ASSERT_TRUE(Pump(second));
    Settle();
    // The same content is kept in two forms: wrapped in a game field under SetGameData, and bare
    // under GetGameData.
    EXPECT_EQ(Store().FetchForUser("SetGameData", uid), R"({"game":)" + GameContent(2) + "}");
    EXPECT_EQ(Store().FetchForUser("GetGameData", uid), GameContent(2));
    EXPECT_EQ(Mark(), "false");
}

TEST_F(OfflineModeTest, TheNextOnlineLoginUploadsTheOfflineProgressOnce) {
    StopService();
    Upload(5);
    ASSERT_EQ(Mark(), "false");
    StartService();
    // The count is taken just before the login and compared as a difference, so earlier uploads do
    // not matter.
    int before = ServiceLines("POST setGameData");
    LogIn(EMAIL, PASSWORD);
    EXPECT_EQ(ServiceLines("POST setGameData") - before, 1);
    EXPECT_EQ(ServiceGameVersion(), 5);
    EXPECT_EQ(Mark(), "true");

    // Acknowledged: a further login sends nothing.
    LogIn(EMAIL, PASSWORD);
    EXPECT_EQ(ServiceLines("POST setGameData") - before, 1);
}

TEST_F(OfflineModeTest, AFailedReUploadKeepsTheMarkAndIsSentAgainAtTheNextLogin) {
    // The re-upload is refused with a code, loses its connection, or has its answer cut short; the
    // mark must survive all three.
    for (const char* fault : {"setGameData:code:500", "setGameData:drop", "setGameData:truncated"}) {
        SCOPED_TRACE(fault);
        StopService();
        // Version 7 goes to the store alone, as the service is down; a 7 found in the service
        // later can therefore only come from a re-upload.
        ASSERT_TRUE(Upload(7).fulfilled);
        StartService();
        // The fault names setGameData alone, so the login succeeds and just the re-upload after it
        // fails.
        AddFault(fault);
        LogIn(EMAIL, PASSWORD);
        // Whether or not the service kept it, no answer acknowledged it.
        EXPECT_EQ(Mark(), "false");

        // A download of the service's older record acknowledges nothing.
        (void)Await<GameResponse>(facade->GetGameData());
        Settle();
        EXPECT_EQ(Mark(), "false");

        ClearFaults();
        LogIn(EMAIL, PASSWORD);
        EXPECT_EQ(ServiceGameVersion(), 7);
        EXPECT_EQ(Mark(), "true");
        // Back to a service record of another version for the next case.
        ASSERT_TRUE(Upload(1).fulfilled);
    }
}

TEST_F(OfflineModeTest, TrackingUploadedOfflineCausesNoGameReUpload) {
    ASSERT_TRUE(Upload(4).fulfilled);
    // With the game already acknowledged, a re-upload below could only be caused by the tracking
    // stored offline.
    ASSERT_EQ(Mark(), "true");
    StopService();
    // Offline, the tracking record comes wrapped as the answer it stands for.
    const std::string wrapped = R"({"data":)" + TrackingContent(2) + "}";
    auto tracking = Await<DataResponse>(facade->SetData(wrapped, TEST_KEY));
    Settle();
    EXPECT_TRUE(tracking.fulfilled) << tracking.text;
    EXPECT_EQ(Store().FetchForUser("SetTrackingData", uid), wrapped);

    StartService();
    int before = ServiceLines("POST setGameData");
    LogIn(EMAIL, PASSWORD);
    EXPECT_EQ(ServiceLines("POST setGameData") - before, 0);
    EXPECT_EQ(Mark(), "true");
    EXPECT_EQ(ServiceGameVersion(), 4);
}

TEST_F(OfflineModeTest, OfflineReadsWithNothingStoredReject) {
    // SetUp logs in but uploads nothing, so the store knows the user and has neither game nor
    // tracking data.
    StopService();
    auto game = Await<GameResponse>(facade->GetGameData());
    EXPECT_FALSE(game.fulfilled);
    EXPECT_EQ(game.code, 1);
    EXPECT_EQ(game.text, FacadeTexts::NO_STORED_GAME_DATA);
    EXPECT_EQ(game.record, nullptr);

    auto data = Await<DataResponse>(facade->GetData());
    EXPECT_FALSE(data.fulfilled);
    EXPECT_EQ(data.code, 1);
    EXPECT_EQ(data.text, FacadeTexts::NO_STORED_TRACKING_DATA);
}

TEST_F(OfflineModeTest, EveryCallSettlesUnderTheServiceFaults) {
    struct Case {
        const char* fault;
        int code;
        std::string text;  // empty: any reader message
    };
    const std::string systemError(Services::RESPONSE_SYSTEM_ERROR_MESSAGE);
    const std::vector<Case> cases{
        {"*:malformed", 1, ""},
        {"*:truncated", 1, ""},
        {"*:drop", 1, systemError},
        {"*:code:500", Services::RESPONSE_UNKNOWN_CODE, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        ClearFaults();
        AddFault(c.fault);
        std::vector<std::pair<const char*, Settled<BackendResponse>>> outcomes;
        // The answers have different record types, so each is reduced to its outcome with a null
        // record and fits one list.
        auto keep = [&](const char* name, auto settled) {
            Settled<BackendResponse> plain{settled.settled, settled.fulfilled, settled.code, settled.text, nullptr};
            outcomes.emplace_back(name, plain);
        };
        keep("GetVersion", Await<VersionResponse>(facade->GetVersion()));
        keep("GetNews", Await<NewsResponse>(facade->GetNews(std::string("en"))));
        keep("GetGameData", Await<GameResponse>(facade->GetGameData()));
        keep("SetGameData", Await<GameResponse>(facade->SetGameData(GameContent(9), TEST_KEY)));
        keep("GetData", Await<DataResponse>(facade->GetData()));
        keep("SetData", Await<DataResponse>(facade->SetData(TrackingContent(1), TEST_KEY)));
        keep("GetRanking", Await<RankResponse>(facade->GetRanking()));
        for (const auto& [name, out] : outcomes) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(out.settled);
            EXPECT_FALSE(out.fulfilled);
            EXPECT_EQ(out.code, c.code);
            if (!c.text.empty()) {
                EXPECT_EQ(out.text, c.text);
            }
            EXPECT_FALSE(out.text.empty());
        }
        // The login goes last: a refused one clears the login the others need.
        auto login = Await<ProfileResponse>(facade->Authenticate(EMAIL, PASSWORD));
        EXPECT_TRUE(login.settled);
        EXPECT_FALSE(login.fulfilled);
        // Puts the login back for the next case, because the refused one has just cleared it.
        transport->SetAuthenticationKey(online.record->token);
        transport->SetUid(online.record->uid);
    }
    Settle();
    // No answer acknowledged an upload, so none was stored as posted.
    EXPECT_EQ(Mark(), "");
}

TEST_F(OfflineModeTest, ACallPastTheTimeOutRejects) {
    // The answer is held until the release at the end, so the call has to finish by the client's
    // own time-out.
    HoldDelayedAnswers();
    AddFault("getVersion:delay:1");
    auto version = facade->GetVersion();
    // Ticks 49 seconds without reaching the time-out, then allows a few more one-second ticks with
    // short waits for the HTTP client to report it.
    for (int i = 0; i < 49 && !version->Settled(); ++i) kit.Tick(1.0f);
    EXPECT_FALSE(version->Settled());
    for (int i = 0; i < 5 && !version->Settled(); ++i) {
        kit.Tick(1.0f);
        eng::HttpClient::Main().WaitForActivity(20);
    }
    auto out = Await<VersionResponse>(version, 10);
    EXPECT_TRUE(out.settled);
    EXPECT_EQ(out.code, 1);
    EXPECT_EQ(out.text, Services::RESPONSE_SYSTEM_ERROR_MESSAGE);
    ReleaseDelayedAnswers();
}

TEST_F(OfflineModeTest, AProbeThatNeverHearsBackGoesOfflineAfterTheTimeOut) {
    // A content host that takes the connection and never answers.
    nettest::RawPeer silent = nettest::RawPeer::Silent();
    // The probe fetches the links file, so pointing that address at the silent peer leaves the
    // probe waiting.
    transport->SetLinksFileAddress(silent.Url("/StreamingAssets/links.txt"));
    // Stays empty until the probe reports, which tells no report yet apart from a report of
    // offline.
    std::optional<bool> reported;
    (void)facade->StartCoroutine(facade->checkInternetConnection([&](bool online) { reported = online; }));
    for (int i = 0; i < 49; ++i) kit.Tick(1.0f);
    EXPECT_FALSE(reported.has_value());
    for (int i = 0; i < 5 && !reported; ++i) {
        kit.Tick(1.0f);
        eng::HttpClient::Main().WaitForActivity(20);
    }
    EXPECT_EQ(reported, std::optional<bool>(false));
}

TEST_F(OfflineModeTest, TheGameGoesOfflineWhenTheServiceStopsAndBackWhenItAnswers) {
    std::vector<bool> reports;
    auto probe = [&] {
        (void)facade->StartCoroutine(facade->checkInternetConnection([&](bool online) { reports.push_back(online); }));
        // Lets the probe finish before the service changes state; otherwise its report could
        // describe the next state.
        Settle(0.5);
    };
    probe();
    StopService();
    probe();
    StartService();
    probe();
    EXPECT_EQ(reports, (std::vector<bool>{true, false, true}));

    // Online again, the login goes to the service, not to the store.
    int before = ServiceLines("Login of account");
    LogIn(EMAIL, PASSWORD);
    EXPECT_EQ(ServiceLines("Login of account") - before, 1);
}

}  // namespace
}  // namespace facadetest
