/*
 * Sends the transport's calls to a scripted peer and compares what arrived, field by field, with
 * what is expected. Most tests follow one path: set the login state or script an answer, make the
 * call, wait for its promise, then read the peer's list of requests and the console. Verbs,
 * service names and login rules come from the service table, which is itself checked against the
 * answer records. Other tests cover calls that must end without reaching the peer, and how bodies,
 * statuses and network errors decide the outcome.
 */
#include "backend/services/WebRequestServices.h"

#include <functional>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/crypt/Hash.h"
#include "backend/crypt/XORCipher.h"
#include "backend/services/ServiceTable.h"
#include "backend/wire/records/Responses.h"
#include "backend/wire/records/mission/GameResponse.h"
#include "backend/wire/records/tournament/TournamentResponse.h"
#include "backend/wire/records/tracking/DataResponse.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/backend/services/TransportFixture.h"

namespace {

namespace Backend = Assets::Scripts::Backend;
using Backend::CertificateType;
using Backend::LoginRule;
using Backend::ServiceOperation;
using Backend::ServicePromise;
using servicetest::Fields;
using servicetest::Fulfilled;
using servicetest::Rejected;

// A key of the upload key's shape for the tests; the deployment's own key is
// a setting and never appears in the source.
const std::string TEST_UPLOAD_KEY = "31415926535897932384626433832795";

// Builds the form expected from an upload under the XOR method, whose marker is "0". The hash is
// taken from the plain payload, not from the enciphered data. The fields must stand in the order
// they are sent, because the comparison is ordered.
Fields Envelope(const std::string& payload) {
    return {{"cm", "0"},
            {"data", *Libs::Crypt::XORCipher::Compute(payload, TEST_UPLOAD_KEY)},
            {"hash", Libs::Crypt::Hash::ComputeMD5(payload)}};
}

class WebRequestServicesTest : public servicetest::TransportFixture {};

// One row of the call test. The call is stored as a function so that it runs only after the loop
// has logged in and counted the earlier requests.
struct Call {
    const char* what;
    ServiceOperation operation;
    std::function<std::shared_ptr<ServicePromise>(Backend::WebRequestServices&)> send;
    // The query after "?service=NAME", and the form of a POST.
    Fields query;
    // Stays empty for calls whose verb is not POST.
    Fields form;
};

// Every call of the service, logged in as key "K1" and user 42: its verb,
// the query fields in order after "ver" (and "token", "uid" where the login
// column says), and its form fields.
TEST_F(WebRequestServicesTest, EachCallSendsItsVerbAndFieldsInOrder) {
    using enum ServiceOperation;
    using S = Backend::WebRequestServices;
    const Fields login = {{"ver", "0.2.0"}, {"token", "K1"}, {"uid", "42"}};
    const Fields plain = {{"ver", "0.2.0"}};
    // Takes the head by value, so `login` and `plain` stay unchanged and can start many rows. For
    // example, `plain` with a locale gives "ver" and then "locale".
    auto with = [](Fields head, const Fields& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // Two of the calls below capture this string by reference, and their expected envelopes are
    // computed from the same text.
    const std::string game = R"({"missions":[],"time":7})";
    // Several rows pin how missing values travel. An empty or null tournament, mission or locale
    // is left out of the query, and the default certificate sends no "type". A null language
    // becomes "english", while "French" is sent in lower case. Null user data is still posted, but
    // with a "bug" field in place of "data".
    const std::vector<Call> calls = {
        {"GetAssets", GetAssets, [](S& s) { return s.GetAssets("fr"); }, with(plain, {{"locale", "fr"}}), {}},
        {"GetVersion", GetVersion, [](S& s) { return s.GetVersion(); }, login, {}},
        {"GetNews", GetNews, [](S& s) { return s.GetNews("en"); }, with(login, {{"locale", "en"}}), {}},
        {"Authenticate", Authenticate, [](S& s) { return s.Authenticate("a@b.c", "pw"); },
         with(plain, {{"email", "a@b.c"}, {"password", "pw"}}), {}},
        {"Unauthenticate", Unauthenticate, [](S& s) { return s.Unauthenticate(); }, login, {}},
        {"Register", Register, [](S& s) { return s.Register("ann", "pw", R"({"username":"ann"})"); },
         with(plain, {{"username", "ann"}, {"password", "pw"}}), {{"data", R"({"username":"ann"})"}}},
        {"Resend", Resend, [](S& s) { return s.Resend("a@b.c"); }, with(plain, {{"email", "a@b.c"}}), {}},
        {"Activate", Activate, [](S& s) { return s.Activate("a@b.c", "C0DE"); },
         with(plain, {{"email", "a@b.c"}, {"token", "C0DE"}}), {}},
        {"ResetPassword", ResetPassword, [](S& s) { return s.ResetPassword("a@b.c"); },
         with(plain, {{"email", "a@b.c"}}), {}},
        {"ResetPassword with code", ResetPasswordWithCode, [](S& s) { return s.ResetPassword("a@b.c", "R1", "new"); },
         with(plain, {{"email", "a@b.c"}, {"token", "R1"}, {"password", "new"}}), {}},
        {"SetUserData", SetUserData, [](S& s) { return s.SetUserData(R"({"city":"Nice"})"); }, login,
         {{"data", R"({"city":"Nice"})"}}},
        {"GetUserData", GetUserData, [](S& s) { return s.GetUserData(); }, login, {}},
        {"SetGameData", SetGameData, [&](S& s) { return s.SetGameData(game, TEST_UPLOAD_KEY); }, login, Envelope(game)},
        {"GetGameData", GetGameData, [](S& s) { return s.GetGameData(); }, login, {}},
        {"SetData", SetData, [&](S& s) { return s.SetData(game, TEST_UPLOAD_KEY); }, login, Envelope(game)},
        {"GetData", GetData, [](S& s) { return s.GetData(); }, login, {}},
        {"GetTournaments", GetTournaments, [](S& s) { return s.GetTournaments("T1", "fr"); },
         with(login, {{"tournament", "T1"}, {"locale", "fr"}}), {}},
        {"GetTournaments without id and locale", GetTournaments, [](S& s) { return s.GetTournaments("", ""); },
         login, {}},
        {"SetTournaments", SetTournaments,
         [](S& s) { return s.SetTournaments("T1", "M7", R"({"score":120})", TEST_UPLOAD_KEY); },
         with(login, {{"tournament", "T1"}, {"mission", "M7"}}), Envelope(R"({"score":120})")},
        {"SetTournaments without ids", SetTournaments,
         [](S& s) { return s.SetTournaments(std::nullopt, "", R"({"score":0})", TEST_UPLOAD_KEY); }, login,
         Envelope(R"({"score":0})")},
        {"GetRanking", GetRanking, [](S& s) { return s.GetRanking(); }, login, {}},
        {"SetCertificate Plus", SetCertificate, [](S& s) { return s.SetCertificate(CertificateType::Plus); },
         with(login, {{"type", "plus"}}), {}},
        {"SetCertificate Default", SetCertificate, [](S& s) { return s.SetCertificate(CertificateType::Default); },
         login, {}},
        {"SetLanguage", SetLanguage, [](S& s) { return s.SetLanguage("French"); }, login, {{"lang", "french"}}},
        {"SetLanguage null", SetLanguage, [](S& s) { return s.SetLanguage(std::nullopt); }, login,
         {{"lang", "english"}}},
        {"SetUserData with null content", SetUserData, [](S& s) { return s.SetUserData(std::nullopt); }, login,
         {{"bug", "cannot send empty"}}},
    };
    for (const Call& call : calls) {
        SCOPED_TRACE(call.what);
        // Logging in again for each row is needed because some calls clear the key. Without it,
        // the first guarded call after such a row would be refused.
        LogIn("K1", 42);
        std::size_t before = peer.Seen().size();
        // The peer has no script here, so this body is its standard answer. The outcome carries
        // the raw text, and its code of 0 is the one set by Fulfilled.
        EXPECT_EQ(Await(call.send(*services)), Fulfilled(R"({"code":0})"));
        auto seen = peer.Seen();
        // Exactly one new request proves that the call was neither repeated nor dropped. Being an
        // ASSERT, it also protects the back() below from an empty list.
        ASSERT_EQ(seen.size(), before + 1);
        const servicetest::SeenRequest& request = seen.back();
        const Backend::ServiceRow& row = Backend::ServiceRowOf(call.operation);
        EXPECT_EQ(request.method, row.verb);
        EXPECT_EQ(request.path, "/service");
        // The service name comes from the table and goes first, so the expected query starts with
        // "service", then "ver", then whatever the row adds.
        Fields expected = with({{"service", std::string(row.service)}}, call.query);
        EXPECT_EQ(request.query, expected);
        // For any other verb the peer's form is replaced by an empty one, so a row that lists form
        // fields for such a call fails.
        EXPECT_EQ(request.method == "POST" ? request.form : Fields{}, call.form);
        if (row.verb == "POST") {
            EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
        }
        // "None and cleared" calls drop the old key, so it cannot travel later either.
        EXPECT_EQ(services->AuthenticationKey().has_value(), row.login != LoginRule::NoneAndCleared);
    }
}

// Lists the member names of an answer record in the order they are declared, by unpacking the
// record's tuple of members. The record must start with the three envelope members, since exactly
// three names are erased. A record with nothing beyond them gives an empty list, which matches a
// row without payload.
template <class R>
std::vector<std::string> PayloadMembers() {
    std::vector<std::string> names;
    std::apply([&](const auto&... member) { (names.emplace_back(member.name), ...); }, Libs::IO::RecordMembers<R>::list);
    // The envelope's `code`, `message` and `hash` come first in every answer.
    names.erase(names.begin(), names.begin() + 3);
    return names;
}

// The table and the answer records agree: the payload a row names is made of
// members of the answer record the facade reads it into; rows without one
// read the envelope only.
TEST(ServiceTableTest, PayloadColumnNamesMembersOfTheAnswerRecords) {
    using enum ServiceOperation;
    // The order inside each list matters, as it is compared with the table's payload column as a
    // whole. The two user data calls name "profile" directly instead of taking all members of a
    // record.
    const std::map<ServiceOperation, std::vector<std::string>> records = {
        {GetAssets, PayloadMembers<Backend::AssetResponse>()},
        {GetVersion, PayloadMembers<Backend::VersionResponse>()},
        {GetNews, PayloadMembers<Backend::NewsResponse>()},
        {Authenticate, PayloadMembers<Backend::ProfileResponse>()},
        {Unauthenticate, {}},
        {Register, PayloadMembers<Backend::ProfileRequestResponse>()},
        {Resend, PayloadMembers<Backend::ProfileRequestResponse>()},
        {Activate, PayloadMembers<Backend::ProfileRequestResponse>()},
        {ResetPassword, PayloadMembers<Backend::ProfileRequestResponse>()},
        {ResetPasswordWithCode, PayloadMembers<Backend::ProfileRequestResponse>()},
        {SetUserData, {"profile"}},
        {GetUserData, {"profile"}},
        {SetGameData, PayloadMembers<Backend::Mission::GameResponse>()},
        {GetGameData, PayloadMembers<Backend::Mission::GameResponse>()},
        {SetData, PayloadMembers<Backend::Tracking::DataResponse>()},
        {GetData, PayloadMembers<Backend::Tracking::DataResponse>()},
        {GetTournaments, PayloadMembers<Backend::Tournament::TournamentResponse>()},
        {SetTournaments, PayloadMembers<Backend::BackendResponse>()},
        {GetRanking, PayloadMembers<Backend::RankResponse>()},
        {SetCertificate, PayloadMembers<Backend::BackendResponse>()},
        {SetLanguage, PayloadMembers<Backend::BackendResponse>()},
    };
    // A new row in the table fails here until its record is added above. In the loop, at() throws
    // for an operation that has no entry.
    ASSERT_EQ(records.size(), Backend::ServiceTable().size());
    for (const Backend::ServiceRow& row : Backend::ServiceTable()) {
        SCOPED_TRACE(std::string(row.name));
        // Looking a row up by its operation must lead back to the very same object. If two rows
        // shared an operation, one of them would fail this check.
        EXPECT_EQ(&Backend::ServiceRowOf(row.operation), &row);
        EXPECT_EQ(std::vector<std::string>(row.payload.begin(), row.payload.end()), records.at(row.operation));
    }
}

// Without a login "token" is left out altogether, while "uid" still goes out with the value 0 and
// keeps its place before the locale.
TEST_F(WebRequestServicesTest, CallsBeforeAnyLoginSendTheUidButNoKey) {
    EXPECT_EQ(Await(services->GetNews("fr")), Fulfilled(R"({"code":0})"));
    EXPECT_EQ(peer.Seen().back().query, (Fields{{"service", "getNews"}, {"ver", "0.2.0"}, {"uid", "0"}, {"locale", "fr"}}));
}

TEST_F(WebRequestServicesTest, LoginGuardRefusesAtOnceAndSendsNothing) {
    using S = Backend::WebRequestServices;
    // The other arguments are filled in with plausible values and a key that suits the cipher, so
    // the missing login is what refuses each call.
    const std::vector<std::function<std::shared_ptr<ServicePromise>(S&)>> guarded = {
        [](S& s) { return s.Unauthenticate(); },
        [](S& s) { return s.SetUserData("{}"); },
        [](S& s) { return s.GetUserData(); },
        [](S& s) { return s.SetGameData("{}", TEST_UPLOAD_KEY); },
        [](S& s) { return s.GetGameData(); },
        [](S& s) { return s.SetData("{}", TEST_UPLOAD_KEY); },
        [](S& s) { return s.GetData(); },
        [](S& s) { return s.GetTournaments("T", "fr"); },
        [](S& s) { return s.SetTournaments("T", "M", "{}", TEST_UPLOAD_KEY); },
        [](S& s) { return s.GetRanking(); },
        [](S& s) { return s.SetCertificate(CertificateType::Plus); },
        [](S& s) { return s.SetLanguage("english"); },
    };
    std::size_t required = 0;
    // Each comparison adds 1 or 0, which counts the rows that require a login. A newly guarded
    // service therefore fails the test until it joins the list above; only the numbers are
    // compared, not which services they are.
    for (const Backend::ServiceRow& row : Backend::ServiceTable()) required += row.login == LoginRule::Required;
    EXPECT_EQ(guarded.size(), required);
    // A key that is absent and one that is present but empty must both be refused.
    for (const std::string& key : {std::string("none"), std::string("empty")}) {
        services->SetAuthenticationKey(key == "none" ? Backend::OptString() : Backend::OptString(""));
        for (const auto& send : guarded) {
            auto promise = send(*services);
            // Checked before Await, which could run frames. The promise has to be settled by the
            // time the call returns.
            ASSERT_TRUE(promise->Settled()) << key;
            EXPECT_EQ(Await(promise), Rejected(1, "No authentication key")) << key;
        }
    }
    // A call without a guard goes through the same client after them: once its
    // answer is in, nothing else was sent.
    EXPECT_EQ(Await(services->GetVersion()), Fulfilled(R"({"code":0})"));
    ASSERT_EQ(peer.Seen().size(), 1u);
    EXPECT_EQ(peer.Seen()[0].query[0].second, "getVersion");
}

TEST_F(WebRequestServicesTest, PasswordCharactersArePercentEncodedAndArriveUnchanged) {
    // Each character here would break the query if sent as it is: '&' and '#' would cut the value
    // short, and '+' is read as a space by form decoders. The space itself must become %20. The
    // last letter takes two bytes in UTF-8, hence %C3%A9.
    const std::string password = "a&b=c+d#e f\u00E9";
    EXPECT_EQ(Await(services->Authenticate("me@x.fr", password)), Fulfilled(R"({"code":0})"));
    const servicetest::SeenRequest request = peer.Seen().back();
    EXPECT_EQ(request.rawQuery, "service=authenticate&ver=0.2.0&email=me%40x.fr&password=a%26b%3Dc%2Bd%23e%20f%C3%A9");
    // The decoded value must equal the original, which shows that the encoding was applied exactly
    // once.
    EXPECT_EQ(request.query.back(), (std::pair<std::string, std::string>{"password", password}));
}

// The flag is added after the call's own fields, and its value is spelled with a capital letter.
TEST_F(WebRequestServicesTest, DebugFlagEndsTheQuery) {
    services->debug = true;
    EXPECT_EQ(Await(services->Resend("a@b.c")), Fulfilled(R"({"code":0})"));
    EXPECT_EQ(peer.Seen().back().rawQuery, "service=resend&ver=0.2.0&email=a%40b.c&debug=True");
}

TEST_F(WebRequestServicesTest, AnswersSettleByBodyAndNetworkErrorNotByStatus) {
    struct Case {
        const char* what;
        servicetest::ServicePeer::Answer answer;
        servicetest::Outcome expected;
        const char* consoleLine;  // empty: none
    };
    // The first two cases differ in status, 200 and 502, yet both fulfil with their body
    // unchanged, even when it is not JSON. The third has status 200 and is still rejected, because
    // its body is empty. "False" in the logged line says that no network error was involved; a
    // failed connection prints "True" there.
    const Case cases[] = {
        {"an answer", {200, R"({"code":12})"}, Fulfilled(R"({"code":12})"), ""},
        {"an error page with a body", {502, "<html>bad gateway</html>"}, Fulfilled("<html>bad gateway</html>"), ""},
        {"an empty body", {200, ""}, Rejected(1, ""), "[DEBUG] error False: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a line logged by an earlier case could satisfy the check for the current
        // one.
        kit.Console().Clear();
        peer.Script("/service", c.answer);
        EXPECT_EQ(Await(services->GetVersion()), c.expected);
        bool logged = kit.Console().Contains("[DEBUG] error ");
        EXPECT_EQ(logged, *c.consoleLine != '\0');
        if (logged) {
            EXPECT_TRUE(kit.Console().Contains(c.consoleLine));
        }
    }
}

TEST_F(WebRequestServicesTest, NetworkErrorRejectsAndNeverLogsTheQuery) {
    // Pointing the service at a closed port makes the connection itself fail, so there is no
    // status or body to judge by.
    services->SetBackendUrl("http://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/service");
    auto outcome = Await(services->Authenticate("me@x.fr", "Hunter2-secret"));
    EXPECT_EQ(outcome, Rejected(1, ""));
    EXPECT_TRUE(kit.Console().Contains("[DEBUG] error True: "));
    // Searching for the start of the password also catches a line that was cut short. The query
    // holds the password, so the address must stay out of both the console and the log.
    EXPECT_FALSE(kit.Console().Contains("Hunter2"));
    EXPECT_FALSE(kit.Log().Contains("Hunter2"));
}

TEST_F(WebRequestServicesTest, UploadEnvelopeRefusedKeyRejectsWithoutSendingOrLoggingIt) {
    // With a login in place the guard lets the call through, so the rejection can only come from
    // the empty upload key. The guard uses code 1 as well, and the text tells the two apart.
    LogIn();
    EXPECT_EQ(Await(services->SetData(R"({"missions":[]})", "")),
              Rejected(1, "Upload key does not suit the cipher method"));
    EXPECT_TRUE(peer.Seen().empty());
    EXPECT_TRUE(kit.Log().ContainsError("SetData - Upload key does not suit the cipher method"));
}

TEST_F(WebRequestServicesTest, GameUploadMarksTheConnectionAsBack) {
    // Starts from "1" so that the "0" read below proves a change. There is no login and the
    // promise is not awaited: the flag has to be written during the call itself, even though the
    // upload is refused.
    eng::PlayerPrefs::SetString("wasConnectionLost", "1");
    services->SetGameData(R"({"missions":[]})", TEST_UPLOAD_KEY);
    // Before anything else, the login guard included.
    EXPECT_EQ(eng::PlayerPrefs::GetString("wasConnectionLost"), "0");
}

TEST_F(WebRequestServicesTest, TestRequestRejectsOnlyANetworkError) {
    // A 500 and an empty body both count as a working connection, unlike in the service calls,
    // where an empty body is a rejection.
    peer.Script("/test", {500, "down for maintenance"});
    EXPECT_EQ(Await(services->CheckConnection(peer.Url("/test"))), true);
    peer.Script("/test", {200, ""});
    EXPECT_EQ(Await(services->CheckConnection(peer.Url("/test"))), true);
    // Await gives an empty value on a timeout, and that does not equal false, so this passes only
    // on a real rejection.
    EXPECT_EQ(Await(services->CheckConnection("http://127.0.0.1:" + std::to_string(nettest::ClosedPort()) + "/test")),
              false);
    // The third check went to the closed port, so the peer saw two requests. The address is used
    // as given, with no service name, version or user id added.
    ASSERT_EQ(peer.Seen().size(), 2u);
    EXPECT_EQ(peer.Seen()[0].rawQuery, "");
}

}  // namespace
