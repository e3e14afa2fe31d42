// Answers the local service never gives (a login without a profile, a
// tracking record without its stamp), from a scripted peer on loopback.
#include <gtest/gtest.h>

#include "backend/crypt/Hash.h"
#include "backend/facade/FacadeTexts.h"
#include "backend/wire/Services.h"
#include "backend/wire/answers/AnswerTexts.h"
#include "backend/wire/json/RecordWriter.h"
#include "core/managers/GameManager.h"
#include "engine/platform/CredentialStore.h"
#include "tests/backend/facade/FacadeFixture.h"
#include "tests/backend/services/ServicePeer.h"
#include "tests/kit/loopback/LoopbackPeer.h"

namespace facadetest {
namespace {

// The local service is not started here; the peer takes its place. Calls share the path "/service"
// and are told apart by the "service" query parameter, which the two lookup helpers search for in
// the peer's record of requests.
class FacadeAnswersTest : public FacadeFixture {
protected:
    // The body runs after the base class and the peer are built, so the facade exists and the peer
    // can already give its address.
    FacadeAnswersTest() { Connect(peer.Url("")); }

    // The body answers calls to any service on that path, including uploads that the facade starts
    // by itself.
    void Answer(const std::string& body) { peer.Script("/service", {200, body}); }
    // Counts from the start of the test, so a test with several cases has to compare the counts
    // before and after.
    int CallsOf(const std::string& service) {
        int count = 0;
        for (const auto& seen : peer.Seen()) {
            for (const auto& [name, value] : seen.query) count += name == "service" && value == service ? 1 : 0;
        }
        return count;
    }
    // Reads the first matching request in the order seen; later calls of the same service are not
    // looked at. A missing request and a missing field both give an empty string.
    std::string FormField(const std::string& service, const std::string& field) {
        for (const auto& seen : peer.Seen()) {
            bool match = false;
            for (const auto& [name, value] : seen.query) match = match || (name == "service" && value == service);
            if (!match) continue;
            for (const auto& [name, value] : seen.form) {
                if (name == field) return value;
            }
        }
        return {};
    }

    servicetest::ServicePeer peer;
};

// Code 0 alone is not enough for calls that hand out a payload: they reject with code 1 and a text
// of their own. The version and score calls fulfil on the same answer.
TEST_F(FacadeAnswersTest, AnEnvelopeWithoutPayloadRejectsWhereThePayloadIsNeeded) {
    Answer(R"({"code":0})");

    auto news = Await<NewsResponse>(facade->GetNews(std::string("en")));
    EXPECT_FALSE(news.fulfilled);
    EXPECT_EQ(news.code, 1);
    EXPECT_EQ(news.text, AnswerTexts::ASSET_NULL);

    auto assets = Await<AssetResponse>(facade->GetAssets(std::string("en")));
    EXPECT_FALSE(assets.fulfilled);
    EXPECT_EQ(assets.text, AnswerTexts::ASSET_NULL);

    auto version = Await<VersionResponse>(facade->GetVersion());
    EXPECT_TRUE(version.fulfilled);
    EXPECT_EQ(version.code, 0);

    // Ranking and score are asked for as a logged-in user; the key and uid are set by hand because
    // no login took place.
    transport->SetAuthenticationKey(std::string("K"));
    transport->SetUid(3);
    auto ranking = Await<RankResponse>(facade->GetRanking());
    EXPECT_FALSE(ranking.fulfilled);
    EXPECT_EQ(ranking.text, AnswerTexts::RANK_NULL);
    auto score = Await<BackendResponse>(facade->SetScore(std::string("T1"), std::string("M1"), 0, TEST_KEY));
    EXPECT_TRUE(score.fulfilled);
    // The hash sent is the MD5 of exactly this JSON text, so a change in how the score is written
    // changes the hash too.
    EXPECT_EQ(FormField("setTournaments", "hash"), Libs::Crypt::Hash::ComputeMD5(R"({"score":0})"));
}

TEST_F(FacadeAnswersTest, ALoginWithoutKeyOrProfileRejectsAndClearsTheLogin) {
    struct Case {
        const char* name;
        std::string answer;
        int code;
        std::string text;
        bool cleared;
    };
    const std::vector<Case> cases{
        {"token, no profile", R"({"code":0,"token":"T9","uid":7})", 1, std::string(AnswerTexts::PROFILE_NULL), true},
        {"profile, no token", R"({"code":0,"uid":7,"profile":{"username":"ana"}})", 1,
         std::string(AnswerTexts::AUTHENTICATION_KEY_NULL), true},
        {"empty token", R"({"code":0,"token":"","uid":7,"profile":{"username":"ana"}})", 1,
         std::string(AnswerTexts::AUTHENTICATION_KEY_NULL), true},
        // A refusal by code leaves the login as it was.
        {"refused", R"({"code":10,"message":"Authentication Error"})", 10, "Authentication Error", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(c.answer);
        // A previous login is put in place for each case, so that clearing it can be told from
        // never having had one.
        transport->SetAuthenticationKey(std::string("OLD"));
        transport->SetUid(5);
        auto login = Await<ProfileResponse>(facade->Authenticate("ana@example.com", "pw"));
        EXPECT_TRUE(login.settled);
        EXPECT_FALSE(login.fulfilled);
        EXPECT_EQ(login.code, c.code);
        EXPECT_EQ(login.text, c.text);
        // The transport drops an old key as a login starts; the uid shows
        // whether the facade cleared the login.
        EXPECT_FALSE(transport->AuthenticationKey().has_value());
        // The first three answers carry uid 7, yet 0 is expected: neither the old uid nor the one
        // just received may stay after a half-complete login.
        EXPECT_EQ(transport->Uid(), c.cleared ? 0 : 5);
    }
    // The refused login is the last case, and its code 10 is what remains here.
    EXPECT_EQ(GameManager::aunthenticationErrorType, 10);
}

// The answer has no last_login, so the facade's clock, fixed by the fixture, supplies it. The key
// may be in the transport and the credential store, but not in the offline profile.
TEST_F(FacadeAnswersTest, ALoginWithoutLastLoginGetsTheArrivalTimeInUtcAndKeepsTheKeyOutOfTheStore) {
    Answer(R"({"code":0,"token":"KEY-1234","uid":7,"profile":{"username":"ana","email":"ana@example.com"}})");
    auto login = Await<ProfileResponse>(facade->Authenticate("ana@example.com", "s3cret"));
    ASSERT_TRUE(login.fulfilled) << login.text;
    ASSERT_TRUE(login.record && login.record->profile);
    EXPECT_EQ(login.record->profile->last_login, UTC_NOW_TEXT);
    EXPECT_EQ(transport->AuthenticationKey(), std::string("KEY-1234"));
    EXPECT_EQ(transport->Uid(), 7);
    // The promise can settle before the store steps have run, so these get their time before the
    // stores are read.
    Settle();

    EXPECT_EQ(eng::Credentials::Store().Get(MarevoServices::LoginKeyName("7")), std::string("KEY-1234"));
    std::string stored = Store().handleFetchingFromDB("UserProfile", "ana@example.com", "s3cret");
    EXPECT_NE(stored.find(UTC_NOW_TEXT), std::string::npos) << stored;
    EXPECT_EQ(stored.find("KEY-1234"), std::string::npos) << stored;
    // The token field is still written, but blank, so the stored record keeps its shape without
    // the key.
    EXPECT_NE(stored.find(R"("token":"")"), std::string::npos) << stored;
}

// The hash is wrong in both cases; last_update decides. Without it the record is stamped, uploaded
// and the read fulfils. With it, even the old value 5, the read rejects and nothing is uploaded.
TEST_F(FacadeAnswersTest, AnUnstampedTrackingRecordWithAnotherHashIsStampedAndUploadedOnce) {
    transport->SetAuthenticationKey(std::string("K"));
    transport->SetUid(7);
    struct Case {
        const char* name;
        std::string answer;
        bool fulfilled;
        int uploads;
    };
    const std::string wrongHash = "0123456789abcdef0123456789abcdef";
    // The quotes around the hash belong to the raw strings on either side, so the joined text is
    // valid JSON.
    const std::vector<Case> cases{
        {"no last_update", R"({"code":0,"hash":")" + wrongHash + R"(","data":{"connections":3,"missions":[]}})", true, 1},
        {"with last_update",
         R"({"code":0,"hash":")" + wrongHash + R"(","data":{"connections":3,"missions":[],"last_update":5}})", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The peer remembers requests across cases. The second case starts at 1 and must end at 1,
        // which gives 0 uploads.
        int before = CallsOf("setData");
        // The upload gets this same body back, again without a stamp, and must not set off another
        // one.
        Answer(c.answer);
        auto read = Await<DataResponse>(facade->GetData());
        Settle();
        EXPECT_EQ(read.fulfilled, c.fulfilled);
        EXPECT_EQ(CallsOf("setData") - before, c.uploads);
        if (c.fulfilled) {
            EXPECT_EQ(read.code, 0);
            ASSERT_TRUE(read.record && read.record->data);
            EXPECT_EQ(read.record->data->last_update, UTC_NOW);
            // The expected hash is taken over the record with its new last_update, so the stamp
            // has to be set before the hash is computed.
            EXPECT_EQ(FormField("setData", "hash"), Libs::Crypt::Hash::ComputeMD5(Libs::IO::ToJson(*read.record->data)));
        } else {
            EXPECT_EQ(read.code, Services::RESPONSE_HASH_UNMATCH_CODE);
            EXPECT_EQ(read.text, AnswerTexts::UNMATCH_HASH);
        }
    }
}

TEST_F(FacadeAnswersTest, AnOnlineGameAnswerWithAnotherHashRejectsAndIsStillStored) {
    transport->SetAuthenticationKey(std::string("K"));
    transport->SetUid(7);
    const std::string answer =
        R"({"code":0,"hash":"0123456789abcdef0123456789abcdef","game":{"missions":[],"version":4,"last_update":99}})";
    Answer(answer);
    auto read = Await<GameResponse>(facade->GetGameData());
    Settle();
    EXPECT_FALSE(read.fulfilled);
    EXPECT_EQ(read.code, Services::RESPONSE_HASH_UNMATCH_CODE);
    // The store holds the answer's text unchanged, wrong hash included, under the uid as its key.
    EXPECT_EQ(Store().FetchForUser("SetGameData", "7"), answer);
    EXPECT_EQ(Store().fetchSetGameDataForDataPosted("7"), "true");
}

TEST_F(FacadeAnswersTest, UploadsWithoutMissionsAreNeitherSentNorStoredAndStillSettle) {
    transport->SetAuthenticationKey(std::string("K"));
    transport->SetUid(7);
    // Both contents are valid JSON that lacks "missions". The promises must still settle, or a
    // caller waiting for them would hang.
    auto game = Await<GameResponse>(facade->SetGameData(R"({"version":1})", TEST_KEY));
    auto data = Await<DataResponse>(facade->SetData(R"({"connections":1})", TEST_KEY));
    Settle();
    for (const auto& [fulfilled, code, text] : {std::tuple{game.fulfilled, game.code, game.text},
                                                std::tuple{data.fulfilled, data.code, data.text}}) {
        EXPECT_FALSE(fulfilled);
        EXPECT_EQ(code, 1);
        EXPECT_EQ(text, FacadeTexts::CONTENT_WITHOUT_MISSIONS);
    }
    EXPECT_EQ(CallsOf("setGameData") + CallsOf("setData"), 0);
    // An empty string is how the store reports that it has nothing for this user.
    EXPECT_EQ(Store().FetchForUser("SetGameData", "7"), "");
}

TEST_F(FacadeAnswersTest, UnauthenticateFulfilsWhateverTheAnswerAndKeepsTheLogin) {
    // A non-zero code, which makes other calls reject, has no effect on this one.
    Answer(R"({"code":11,"message":"no"})");
    transport->SetAuthenticationKey(std::string("K"));
    transport->SetUid(7);
    auto out = facade->Unauthenticate();
    ASSERT_TRUE(Pump(out));
    EXPECT_TRUE(out->Fulfilled());
    EXPECT_EQ(transport->AuthenticationKey(), std::string("K"));
    EXPECT_EQ(transport->Uid(), 7);
}

TEST_F(FacadeAnswersTest, DownloadsAndTheTestRequestSettleWithTheirCodes) {
    transport->SetContentBaseAddress(peer.Url("/document/"));
    peer.Script("/document/full.bin", {200, "bytes"});
    peer.Script("/document/empty.bin", {200, ""});
    peer.Script("/document/missing.bin", {404, "not here"});
    struct Case {
        const char* file;
        bool fulfilled;
        std::string text;
        std::string bytes;
    };
    // A 200 with an empty body counts as a failure with its own text. The 404 gives the general
    // system error, and its body "not here" does not reach the caller as data.
    const std::vector<Case> cases{
        {"full.bin", true, "", "bytes"},
        {"empty.bin", false, std::string(AnswerTexts::DOWNLOADED_DATA_EMPTY), ""},
        {"missing.bin", false, std::string(Services::RESPONSE_SYSTEM_ERROR_MESSAGE), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto download = facade->Download(peer.Url("/document/") + c.file);
        ASSERT_TRUE(Pump(download));
        EXPECT_EQ(download->Fulfilled(), c.fulfilled);
        // The promise has settled by now, so the callback runs at once and may use c by reference.
        // An ASSERT that fails inside it leaves the callback, not the test.
        download->Settle([&](const DownloadResponse& response) {
            ASSERT_TRUE(response);
            EXPECT_EQ(response->Code(), c.fulfilled ? 0 : 1);
            EXPECT_EQ(response->Text(), c.text);
            EXPECT_EQ(std::string(response->Data().begin(), response->Data().end()), c.bytes);
        });
    }

    // Both probes are started before either is pumped, so they run side by side. This test scripts
    // nothing for "/test"; the second probe goes to a port where nobody listens.
    auto reachable = facade->CheckConnection(peer.Url("/test"));
    auto closed = facade->CheckConnection("http://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/test");
    ASSERT_TRUE(Pump(reachable));
    ASSERT_TRUE(Pump(closed));
    EXPECT_TRUE(reachable->Fulfilled());
    EXPECT_TRUE(closed->Rejected());
}

TEST_F(FacadeAnswersTest, ARegistrationTheTransportCannotSendClearsTheLogin) {
    transport->SetAuthenticationKey(std::string("K"));
    transport->SetUid(7);
    // The addresses are moved after the login is set, so the registration fails without any
    // answer, and the old login is there to be cleared.
    Connect("http://127.0.0.1:" + std::to_string(nettest::ClosedPort()));
    auto registered = Await<ProfileRequestResponse>(facade->Register(std::string("ana"), std::string("pw"),
                                                                     std::string("{}")));
    EXPECT_FALSE(registered.fulfilled);
    EXPECT_EQ(registered.code, 1);
    EXPECT_EQ(registered.text, Services::RESPONSE_SYSTEM_ERROR_MESSAGE);
    EXPECT_FALSE(transport->AuthenticationKey().has_value());
    EXPECT_EQ(transport->Uid(), 0);
}

}  // namespace
}  // namespace facadetest
