/*
 * Calls the protocol's services on a running server and checks their answers from two sides: the
 * codes in the parsed JSON, and the client's own rules applied to the raw text. Two tests are
 * driven by tables of functions, which a loop runs from top to bottom against one server. The
 * state left by earlier rows therefore matters, such as a record that a later row reads back. The
 * remaining tests look closer at the login answer, the life of a token and the seeded public data.
 */
#include <cstdint>
#include <functional>
#include <tuple>

#include "backend/wire/answers/AnswerRules.h"
#include "backend/wire/records/Responses.h"
#include "tests/kit/AnswerKit.h"
#include "tests/service/ServiceFixture.h"

namespace service_test {

namespace {

// One row of the table. The calls are kept as functions so that they run in the loop, in table
// order, and not while the table is built. A nullptr makes an empty function, which the loop
// skips.
struct Case {
    const char* name;
    std::function<json()> good;
    const char* payload;  // member the good answer must carry, or nullptr
    std::function<json()> bad;
    // Read just when `bad` is set; rows without a bad request put 0 here.
    int badCode;
};

}  // namespace

class ServiceCallsTest : public ServiceFixture {};

// Every service of the protocol, once with a request that must succeed and
// once with one that must fail with the code the client tells apart.
TEST_F(ServiceCallsTest, EveryServiceAnswersGoodAndBadRequests) {
    Login ana = NewPlayer("ana@example.com", "right-pass");
    // This account is registered and then left alone, so that the resend and activate rows have a
    // pending one to work on.
    ASSERT_EQ(Register("waiting@example.com", "waiting", "pass")["code"], 0);
    const std::string game = R"({"missions":[{"id":"Mission1","active":true}],"version":0})";
    const std::string tracking = R"({"connections":3,"missions":[],"last_update":0})";
    // Two logins that must fail: one pairs ana's uid with a token that is not hers, the other
    // pairs her token with the next uid. Both get 15, while a request without a token gets 11.
    Login stranger{"0000000000000000000000000000000000000000000000000000000000000000", ana.uid};
    Login wrongUid{ana.token, ana.uid + 1};

    // Row order matters: setGameData comes before getGameData and setData before getData, because
    // an account without a record gets an answer without the payload. The lambdas hold references
    // to the locals above, which is fine as the loop runs in the same scope.
    const std::vector<Case> cases = {
        {"getVersion", [&] { return Get("getVersion"); }, "version", nullptr, 0},
        {"getAssets", [&] { return Get("getAssets", {{"locale", "en"}}); }, "asset",
         [&] { return Get("getAssets", {{"locale", std::string(40, 'x')}}); }, 20},
        {"getNews", [&] { return Get("getNews", {{"uid", "0"}, {"locale", "en"}}); }, "news", nullptr, 0},
        {"authenticate", [&] { return Get("authenticate", {{"email", "ana@example.com"}, {"password", "right-pass"}}); },
         "token", [&] { return Get("authenticate", {{"email", "ana@example.com"}, {"password", "wrong"}}); }, 10},
        {"authenticate unknown e-mail", nullptr, nullptr,
         [&] { return Get("authenticate", {{"email", "nobody@example.com"}, {"password", "right-pass"}}); }, 10},
        {"register", [&] { return Register("new@example.com", "newbie", "pw"); }, nullptr,
         [&] { return Register("ana@example.com", "other", "pw"); }, 14},
        {"register taken user name", nullptr, nullptr,
         [&] { return Register("else@example.com", "ANA", "pw"); }, 12},
        {"register bad e-mail", nullptr, nullptr,
         [&] { return Register("not-an-address", "someone", "pw"); }, 13},
        {"resend", [&] { return Get("resend", {{"email", "waiting@example.com"}}); }, nullptr,
         [&] { return Get("resend", {{"email", "nobody@example.com"}}); }, 17},
        {"activate", nullptr, nullptr,
         [&] { return Get("activate", {{"email", "waiting@example.com"}, {"token", "00000000"}}); }, 15},
        {"resetPassword ask", [&] { return Get("resetPassword", {{"email", "ana@example.com"}}); }, nullptr,
         [&] { return Get("resetPassword", {{"email", "nobody@example.com"}}); }, 17},
        {"resetPassword set", nullptr, nullptr,
         [&] {
             // With a token and a password the same service sets a new password instead of
             // starting a reset. A token that does not match gives 15.
             return Get("resetPassword", {{"email", "ana@example.com"}, {"token", "12345678"}, {"password", "x"}});
         },
         15},
        {"setUserData", [&] { return Post("setUserData", WithLogin(ana), {{"data", R"({"city":"Lyon"})"}}); },
         "profile", [&] { return Post("setUserData", WithLogin(ana), {{"data", "not json"}}); }, 17},
        {"getUserData", [&] { return Get("getUserData", WithLogin(ana)); }, "profile",
         [&] { return Get("getUserData", {{"uid", std::to_string(ana.uid)}}); }, 11},
        {"setGameData", [&] { return Post("setGameData", WithLogin(ana), Envelope(game)); }, "game",
         [&] {
             Pairs envelope = Envelope(game);
             // The hash has the right length, 32 characters, but does not fit the data, so the
             // refusal is 5 for a mismatch and not 1 for a missing field.
             envelope[2].second = std::string(32, 'a');
             return Post("setGameData", WithLogin(ana), envelope);
         },
         5},
        {"getGameData", [&] { return Get("getGameData", WithLogin(ana)); }, "game",
         [&] { return Get("getGameData", WithLogin(wrongUid)); }, 15},
        {"setData", [&] { return Post("setData", WithLogin(ana), Envelope(tracking)); }, "data",
         [&] { return Post("setData", WithLogin(ana), Envelope(tracking, "7")); }, 3},
        {"getData", [&] { return Get("getData", WithLogin(ana)); }, "data",
         [&] { return Get("getData", WithLogin(stranger)); }, 15},
        {"getTournaments", [&] { return Get("getTournaments", WithLogin(ana)); }, "tournament",
         [&] { return Get("getTournaments", WithLogin(ana, {{"tournament", "T9"}})); }, 22},
        {"setTournaments",
         [&] {
             return Post("setTournaments", WithLogin(ana, {{"tournament", "T1"}, {"mission", "Mission1"}}),
                         Envelope(R"({"score":120})"));
         },
         nullptr,
         [&] {
             // T1 exists but does not take Mission7, which gives 21. An unknown tournament, as in
             // the getTournaments row, gives 22.
             return Post("setTournaments", WithLogin(ana, {{"tournament", "T1"}, {"mission", "Mission7"}}),
                         Envelope(R"({"score":120})"));
         },
         21},
        {"getRanking", [&] { return Get("getRanking", WithLogin(ana)); }, "rank", [&] { return Get("getRanking"); },
         11},
        {"setCertificate", [&] { return Get("setCertificate", WithLogin(ana, {{"type", "plus"}})); }, nullptr,
         [&] { return Get("setCertificate", WithLogin(ana, {{"type", "gold"}})); }, 1},
        {"setLanguage", [&] { return Post("setLanguage", WithLogin(ana), {{"lang", "french"}}); }, nullptr,
         [&] { return Post("setLanguage", WithLogin(ana), {{"lang", "klingon"}}); }, 20},
        {"unauthenticate", nullptr, nullptr, [&] { return Get("unauthenticate"); }, 11},
        {"an unknown service", nullptr, nullptr, [&] { return Get("getEverything", WithLogin(ana)); }, 2},
    };
    for (const Case& c : cases) {
        // Adds the row's name to the message of a failed check; without it a failure in the loop
        // would not tell which service it came from.
        SCOPED_TRACE(c.name);
        if (c.good) {
            json answer = c.good();
            // The default of -1 turns an answer without a code into a failed check, and dump shows
            // the whole answer.
            EXPECT_EQ(answer.value("code", -1), 0) << answer.dump();
            if (c.payload) {
                EXPECT_TRUE(answer.contains(c.payload)) << answer.dump();
            }
        }
        if (c.bad) {
            json answer = c.bad();
            EXPECT_EQ(answer.value("code", -1), c.badCode) << answer.dump();
            // A refusal has to carry a text as well as its code.
            EXPECT_TRUE(answer.contains("message"));
        }
    }
}

// Every good answer read by the client's own answer checks: the reading of
// its record, the code, the payload it requires and the payload hash.
TEST_F(ServiceCallsTest, EveryGoodAnswerPassesTheClientsChecks) {
    namespace Backend = Assets::Scripts::Backend;
    namespace Rules = Backend::AnswerRules;
    using Runner = std::function<answer_kit::Settled(const std::string&)>;
    // Each rule has its own response type, so they cannot share a column of the table. This wraps
    // a rule in a function from body to outcome, which gives them all one type. The rule is
    // captured by copy because the parameter is gone by the time the function is called.
    auto checks = [](auto rule) -> Runner {
        return [rule](const std::string& body) {
            std::int32_t loginRefusal = 0;
            return answer_kit::Handle(body, rule, loginRefusal);
        };
    };
    Login ana = NewPlayer("ana@example.com", "right-pass");
    const std::string game = R"({"missions":[{"id":"Mission1","active":true}],"version":0})";
    const std::string tracking = R"({"connections":3,"missions":[],"last_update":0})";
    // The calls return the raw HTTP result, since the client's hash check needs the bytes as they
    // were sent. Here too the set rows come before the get rows that read their records. setData
    // is sent with method "1", so an envelope of that kind is covered as well.
    const std::vector<std::tuple<const char*, std::function<httplib::Result()>, Runner>> cases = {
        {"getVersion", [&] { return RawGet("getVersion"); }, checks(Backend::AnswerRule<Backend::VersionResponse>{})},
        {"getAssets", [&] { return RawGet("getAssets", {{"locale", "en"}}); }, checks(Rules::GetAssets())},
        {"getNews", [&] { return RawGet("getNews", {{"locale", "en"}}); }, checks(Rules::GetNews())},
        {"authenticate",
         [&] { return RawGet("authenticate", {{"email", "ana@example.com"}, {"password", "right-pass"}}); },
         checks(Rules::Authenticate())},
        {"getUserData", [&] { return RawGet("getUserData", WithLogin(ana)); }, checks(Rules::UserData())},
        {"setUserData", [&] { return RawPost("setUserData", WithLogin(ana), {{"data", R"({"city":"Lyon"})"}}); },
         checks(Rules::UserData())},
        {"setGameData", [&] { return RawPost("setGameData", WithLogin(ana), Envelope(game)); },
         checks(Rules::SetGameData())},
        {"getGameData", [&] { return RawGet("getGameData", WithLogin(ana)); }, checks(Rules::GetGameData())},
        {"setData", [&] { return RawPost("setData", WithLogin(ana), Envelope(tracking, "1")); },
         checks(Rules::SetData())},
        {"getData", [&] { return RawGet("getData", WithLogin(ana)); }, checks(Rules::GetData())},
        {"getTournaments", [&] { return RawGet("getTournaments", WithLogin(ana)); }, checks(Rules::GetTournaments())},
        {"setTournaments",
         [&] {
             // The answer to a score has no payload to require, so the plain rule for
             // BackendResponse is enough.
             return RawPost("setTournaments", WithLogin(ana, {{"tournament", "T1"}, {"mission", "Mission1"}}),
                            Envelope(R"({"score":120})"));
         },
         checks(Backend::AnswerRule<Backend::BackendResponse>{})},
        {"getRanking", [&] { return RawGet("getRanking", WithLogin(ana)); }, checks(Rules::GetRanking())},
        {"register", [&] { return RawPost("register", {{"username", "newbie"}, {"password", "pw"}},
                                          {{"data", R"({"email":"new@example.com"})"}}); },
         checks(Backend::AnswerRule<Backend::ProfileRequestResponse>{})},
    };
    for (const auto& [name, call, clientChecks] : cases) {
        SCOPED_TRACE(name);
        httplib::Result answer = call();
        // Ends the whole test, not just this row, because the body is read next.
        ASSERT_TRUE(answer);
        answer_kit::Settled settled = clientChecks(answer->body);
        // On failure the client's code and text are printed with the full body, which shows which
        // of its checks refused the answer.
        EXPECT_TRUE(settled.fulfilled) << settled.code << " " << settled.text << "\n" << answer->body;
    }
}

TEST_F(ServiceCallsTest, LoginAnswerCarriesTokenUidAndTheWholeProfile) {
    Login ana = NewPlayer("ana@example.com");
    // The address is sent in other letter case than it was registered with: the lookup ignores
    // case, and the profile below still shows the registered spelling.
    json answer = Get("authenticate", {{"email", "ANA@example.com"}, {"password", "secret-pass"}});
    ASSERT_EQ(answer["code"], 0);
    EXPECT_EQ(answer["uid"], ana.uid);
    EXPECT_NE(answer["token"], ana.token);  // every login gets its own token
    const json& profile = answer["profile"];
    std::vector<std::string> members;
    // Gathers the names so that their number can be checked: a member added to or lost from the
    // profile breaks the count.
    for (auto it = profile.begin(); it != profile.end(); ++it) members.push_back(it.key());
    // nlohmann's reader sorts members; the written order is checked in the raw text below.
    EXPECT_EQ(members.size(), 15u);
    EXPECT_EQ(profile["email"], "ana@example.com");
    // A new account can log in while its profile still says that it is not validated.
    EXPECT_EQ(profile["validated"], false);
    // An exact time can be expected because the service runs on the fixture's clock and not on
    // that of the machine.
    EXPECT_EQ(profile["last_login"], "2027-01-15 08:00:00");
    auto raw = RawGet("authenticate", {{"email", "ana@example.com"}, {"password", "secret-pass"}});
    ASSERT_TRUE(raw);
    // Searches the text as sent, since the parsed object has lost the order. The match covers the
    // start of the profile: username, firstname, lastname, then email.
    EXPECT_NE(raw->body.find(R"("profile":{"username":"ana","firstname":"Ana","lastname":"Lee","email")"),
              std::string::npos)
        << raw->body;
}

TEST_F(ServiceCallsTest, TokensExpireAndLogoutEndsOne) {
    Login ana = NewPlayer("ana@example.com");
    EXPECT_EQ(Get("getUserData", WithLogin(ana))["code"], 0);
    // Moves the clock by exactly one lifetime, which tests the edge: a token issued at 1000 with a
    // lifetime of 3600 is already refused at 4600.
    now += settings.tokenLifetimeSeconds;
    EXPECT_EQ(Get("getUserData", WithLogin(ana))["code"], 15);

    // The new login happens after the clock was moved, so its token has its full lifetime ahead.
    // The refusal after logout therefore cannot come from expiry.
    json again = Get("authenticate", {{"email", "ana@example.com"}, {"password", "secret-pass"}});
    Login fresh{again["token"], again["uid"]};
    EXPECT_EQ(Get("unauthenticate", WithLogin(fresh))["code"], 0);
    // A token ended by logout gets the same code 15 as an expired one.
    EXPECT_EQ(Get("getUserData", WithLogin(fresh))["code"], 15);
}

TEST_F(ServiceCallsTest, PublicServicesAnswerTheSeed) {
    json news = Get("getNews", {{"locale", "en"}});
    // The size is asserted before the first entry is read, since indexing past the end of a
    // constant or empty array is not a checked access.
    ASSERT_EQ(news["news"].size(), 1u);
    EXPECT_EQ(news["news"][0]["title"], "Welcome");
    json assets = Get("getAssets", {{"locale", "fr"}});
    // The answer names the locale that was asked for, here fr, where the other tests ask for en.
    EXPECT_EQ(assets["locale"], "fr");
    // Links to content files start with the address the server is running on, so they are not
    // fixed texts.
    EXPECT_EQ(assets["asset"][0]["link"], server->BaseUrl() + "/document/logo.png");
    // The version is sent as three separate numbers, not as the text "0.2.0".
    EXPECT_EQ(Get("getVersion")["version"], (json{{"major", 0}, {"minor", 2}, {"patch", 0}}));
}

}  // namespace service_test
