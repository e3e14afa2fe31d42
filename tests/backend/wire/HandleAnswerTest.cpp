/*
 * Feeds answer bodies to the answer handler and checks whether each is fulfilled or rejected, and
 * with which code and text. A table pairs each kind of answer with its rule and a payload that
 * satisfies it, and every kind then meets the same set of bad and good bodies. Later tests look
 * closer at the login answer, at the error code that stays behind after a refusal, and at the hash
 * that protects game and tracking data. In the expected results the trailing `true` goes with
 * refusals by the service's code and with hash mismatches, not with parse errors or missing
 * members.
 */
#include "backend/wire/answers/HandleAnswer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/wire/answers/AnswerRules.h"
#include "backend/crypt/Hash.h"
#include "backend/wire/json/ResourceParser.h"
#include "tests/kit/AnswerKit.h"

namespace {

namespace Backend = Assets::Scripts::Backend;
namespace Rules = Backend::AnswerRules;
using answer_kit::Fulfilled;
using answer_kit::Handle;
using answer_kit::Rejected;
using answer_kit::Settled;
using Backend::AnswerRule;
using Backend::Mission::GameResponse;
using Backend::Tracking::DataResponse;

using Runner = std::function<Settled(const std::string&, std::int32_t&)>;

// Hides the record type behind one function type, so that rules for different records fit into a
// single table. The rule is captured by value, because callers pass temporaries.
template <class R>
Runner Run(AnswerRule<R> rule) {
    return [rule](const std::string& body, std::int32_t& errorType) { return Handle(body, rule, errorType); };
}

// One operation's answer: its checks, a payload that satisfies them, and how
// it settles when the answer holds nothing at all.
struct AnswerKind {
    const char* operation;
    Runner run;
    // Only the members, without braces or a comma at either end, because the test bodies splice it
    // between other members.
    std::string payload;
    Settled onEmptyObject;
};

std::vector<AnswerKind> AnswerKinds() {
    using namespace Backend;
    // An empty object does not fail everywhere. GetGameData and GetData accept an answer without
    // their payload, while SetGameData and SetData reject it with codes 30 and 31. Where no
    // payload is needed, an "unused" member stands in, so that the spliced text remains valid JSON
    // after the comma.
    return {
        {"GetAssets", Run(Rules::GetAssets()), R"("locale":"fr","asset":[])", Rejected(1, "asset null")},
        {"GetNews", Run(Rules::GetNews()), R"("news":[])", Rejected(1, "asset null")},
        {"Authenticate", Run(Rules::Authenticate()), R"("token":"k","uid":3,"profile":{})",
         Rejected(1, "authentication_key null")},
        {"GetUserData", Run(Rules::UserData()), R"("profile":{})", Rejected(1, "profile null")},
        {"Register", Run(AnswerRule<ProfileRequestResponse>{}), R"("unused":1)", Fulfilled()},
        {"SetScore", Run(AnswerRule<BackendResponse>{}), R"("unused":1)", Fulfilled()},
        {"GetVersion", Run(AnswerRule<VersionResponse>{}), R"("version":{"major":0,"minor":2})", Fulfilled()},
        {"SetGameData", Run(Rules::SetGameData()), R"("game":{})", Rejected(30, "game null")},
        {"GetGameData", Run(Rules::GetGameData()), R"("game":{})", Fulfilled()},
        {"SetData", Run(Rules::SetData()), R"("data":{})", Rejected(31, "data null")},
        {"GetData", Run(Rules::GetData()), R"("data":{})", Fulfilled()},
        {"GetTournaments", Run(Rules::GetTournaments()), R"("tournament":[])", Rejected(1, "tournaments null")},
        {"GetRanking", Run(Rules::GetRanking()), R"("rank":[])", Rejected(1, "rank null")},
    };
}

// Every operation over the bodies that must never pass as a success, and the
// well-formed one that must.
TEST(HandleAnswerTest, EachAnswerKindSettlesEachKindOfBody) {
    for (const AnswerKind& kind : AnswerKinds()) {
        struct Body {
            const char* what;
            std::string text;
            Settled expected;
        };
        const std::string full = R"({"code":0,"message":"ok",)" + kind.payload + "}";
        // Positions count from 1, so the HTML page fails at byte 1, its first character. A full
        // text of 50 bytes cut by 3 leaves 47, and the reported end is byte 48, one past the last.
        // Code 12 is passed on with its message even though a valid payload is present, while code
        // 17 comes out as 4.
        const Body bodies[] = {
            {"empty object", "{}", kind.onEmptyObject},
            {"payload with extra members",
             R"({"first":{"nested":[1,"x",null]},"code":0,)" + kind.payload + R"(,"last":true})", Fulfilled()},
            {"truncated", full.substr(0, full.size() - 3),
             Rejected(1, "truncated JSON text, ends at byte " + std::to_string(full.size() - 2))},
            {"empty text", "", Rejected(1, "empty answer")},
            {"bare null", "null", Rejected(1, "empty answer")},
            {"not an object", "[]", Rejected(1, "the JSON text must be an object, found array")},
            {"html error page", "<html>502</html>", Rejected(1, "malformed JSON text at byte 1")},
            {"wrong member type", R"({"code":"0",)" + kind.payload + "}",
             Rejected(1, "member 'code' must be an integer, found string")},
            {"refused with payload", R"({"code":12,"message":"taken",)" + kind.payload + "}",
             Rejected(12, "taken", true)},
            {"refused without payload", R"({"code":17})", Rejected(4, "", true)},
        };
        for (const Body& body : bodies) {
            // Starts at 0 for each body, so a code left by one refusal cannot carry over to the
            // next.
            std::int32_t errorType = 0;
            EXPECT_EQ(kind.run(body.text, errorType), body.expected) << kind.operation << ", " << body.what;
        }
    }
}

TEST(HandleAnswerTest, FulfilmentCarriesTheWholeAnswerRecord) {
    Backend::AnswerPromise<Backend::ProfileResponse> promise;
    std::int32_t errorType = 0;
    // The body has no "code", which counts as 0 and therefore as success.
    auto outcome = Backend::HandleAnswer(std::string(R"({"message":"welcome","token":"k","uid":9,"profile":{"city":"Nice"}})"),
                                         promise, Rules::Authenticate(), errorType);
    EXPECT_TRUE(outcome.accepted);
    std::shared_ptr<Backend::AnswerResponse<Backend::ProfileResponse>> response;
    // The callback is added after the promise has settled and must run at once, since `response`
    // is checked on the next line without any waiting.
    promise.Fulfill([&](const auto& r) { response = r; });
    ASSERT_TRUE(response);
    EXPECT_EQ(response->Code(), 0);
    // The text stays empty although the answer has a message; the message is found on the record
    // instead.
    EXPECT_EQ(response->Text(), "");
    ASSERT_EQ(response->Data(), outcome.record);
    EXPECT_EQ(response->Data()->message, "welcome");
    EXPECT_EQ(response->Data()->uid, 9);
    EXPECT_EQ(response->Data()->profile->city, "Nice");
}

TEST(HandleAnswerTest, LoginNeedsAKeyBeforeAProfile) {
    struct Case {
        std::string body;
        Settled expected;
    };
    // The first body lacks both key and profile, and the key is what gets reported. A missing,
    // empty or null key gives the same result. In the last body the service's own code comes
    // first, so neither member is asked for.
    const Case cases[] = {
        {R"({"uid":3})", Rejected(1, "authentication_key null")},
        {R"({"token":"","profile":{}})", Rejected(1, "authentication_key null")},
        {R"({"token":null,"profile":{}})", Rejected(1, "authentication_key null")},
        {R"({"token":"k","profile":null})", Rejected(1, "profile null")},
        {R"({"code":102,"message":"inactive"})", Rejected(102, "inactive", true)},
    };
    for (const Case& c : cases) {
        std::int32_t errorType = 0;
        EXPECT_EQ(Handle(c.body, Rules::Authenticate(), errorType), c.expected) << c.body;
    }
}

TEST(HandleAnswerTest, RefusedLoginLeavesItsCodeForTheMenus) {
    std::int32_t errorType = 0;
    EXPECT_EQ(Handle(R"({"code":101,"message":"expired"})", Rules::Authenticate(), errorType),
              Rejected(101, "expired", true));
    EXPECT_EQ(errorType, 101);
    // The broken text is rejected with code 1, but `errorType` keeps the 101 of the earlier
    // refusal: a parse error does not overwrite it.
    EXPECT_EQ(Handle("{", Rules::Authenticate(), errorType).code, 1);
    EXPECT_EQ(errorType, 101);
}

// The hash covers the payload as the client writes it, so a service answer laid
// out with white space and in another member order still matches the hash of
// its canonical text.
class PayloadHashTest : public testing::Test {
protected:
    // White space and "time" before "missions" make this differ from the text the client would
    // write, so a hash of the raw bytes would not do.
    static constexpr const char* GAME = R"({ "time" : 7, "missions" : [ { "score" : 5, "id" : "M1" } ] })";
    static constexpr const char* DATA = R"({"connections":4,"missions":[],"last_update":1766725200})";

    // Reads the payload and writes it back before hashing, which gives the hash of the canonical
    // text. The payload must parse as the given type, because the result is dereferenced directly.
    template <class Payload>
    static std::string HashOf(const std::string& payload) {
        auto read = Libs::IO::ResourceParser<Payload>().Read(payload);
        return Libs::Crypt::Hash::ComputeMD5(Libs::IO::ToJson(*read.ValueOr(nullptr)));
    }

    static std::string GameAnswer(const std::optional<std::string>& hash) {
        return R"({"code":0,)" + HashMember(hash) + R"("game":)" + std::string(GAME) + "}";
    }
    static std::string DataAnswer(const std::optional<std::string>& hash) {
        return R"({"code":0,)" + HashMember(hash) + R"("data":)" + std::string(DATA) + "}";
    }
    // Brings its own trailing comma, so without a hash the whole member disappears and the answer
    // is still valid JSON.
    static std::string HashMember(const std::optional<std::string>& hash) {
        return hash ? R"("hash":")" + *hash + R"(",)" : std::string();
    }
    static std::string Upper(std::string text) {
        // The cast to unsigned char matters: std::toupper is undefined for negative values, which
        // a plain char can hold.
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }
    static std::string Altered(std::string hash) {
        // Picks a digit that differs from the present one in either case, while the length stays
        // the same, so the hash is still compared. The text must not be empty.
        hash[0] = hash[0] == '0' ? '1' : '0';
        return hash;
    }

    std::int32_t errorType = 0;
};

TEST_F(PayloadHashTest, GameAndTrackingAnswersMustMatchTheirHash) {
    const std::string gameHash = HashOf<Backend::Mission::Game>(GAME);
    const std::string dataHash = HashOf<Backend::Tracking::Data>(DATA);
    struct Case {
        const char* what;
        std::optional<std::string> gameHash;
        std::optional<std::string> dataHash;
        Settled expected;
    };
    // A hash is compared only when it is 32 characters long, so those of 31 and 33 are ignored and
    // the answer passes. The one with a letter beyond ASCII has 31 characters plus one of two
    // bytes: 33 bytes, but 32 characters. Letter case makes no difference.
    const Case cases[] = {
        {"matching", gameHash, dataHash, Fulfilled()},
        {"matching in upper case", Upper(gameHash), Upper(dataHash), Fulfilled()},
        {"one digit off", Altered(gameHash), Altered(dataHash), Rejected(5, "unmatch hash", true)},
        {"hash of the whole answer", HashOf<GameResponse>(GameAnswer(std::nullopt)),
         HashOf<DataResponse>(DataAnswer(std::nullopt)), Rejected(5, "unmatch hash", true)},
        {"31 characters", gameHash.substr(1), dataHash.substr(1), Fulfilled()},
        {"33 characters", gameHash + "0", dataHash + "0", Fulfilled()},
        // Length counts characters, not bytes: 32 of them, one beyond ASCII, are compared.
        {"32 characters, one not ASCII", gameHash.substr(1) + "\xC3\xA9", dataHash.substr(1) + "\xC3\xA9",
         Rejected(5, "unmatch hash", true)},
        {"no hash", std::nullopt, std::nullopt, Fulfilled()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Handle(GameAnswer(c.gameHash), Rules::GetGameData(), errorType), c.expected) << c.what;
        EXPECT_EQ(Handle(DataAnswer(c.dataHash), Rules::GetData(), errorType), c.expected) << c.what;
    }
}

TEST_F(PayloadHashTest, OnlyTheReadsCheckTheHash) {
    // Has the full 32 characters, so a read would compare it and reject the answer.
    const std::string wrong(32, 'f');
    EXPECT_EQ(Handle(GameAnswer(wrong), Rules::SetGameData(), errorType), Fulfilled());
    EXPECT_EQ(Handle(DataAnswer(wrong), Rules::SetData(), errorType), Fulfilled());
    // A read with a wrong hash but no game is still fulfilled, as there is no payload to compare
    // it with.
    EXPECT_EQ(Handle(R"({"hash":")" + wrong + R"("})", Rules::GetGameData(), errorType), Fulfilled());
}

TEST_F(PayloadHashTest, RefusedCodeIsReportedBeforeAHashMismatch) {
    // Both faults are present: a refusing code and a hash that cannot match. The result is 4 with
    // the service's message, not 5, so the code is judged first. The 31 sent by the service is
    // also replaced by 4 here, unlike the 31 that SetData gives for missing data.
    std::string answer = R"({"code":31,"message":"no data","hash":")" + std::string(32, 'f') + R"(","data":{}})";
    EXPECT_EQ(Handle(answer, Rules::GetData(), errorType), Rejected(4, "no data", true));
}

}  // namespace
