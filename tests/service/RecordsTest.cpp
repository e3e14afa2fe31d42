/*
 * Uploads game, tracking and tournament records to a running service and checks what it stores and
 * sends back. An upload travels in an envelope of method, data and hash; the service answers with
 * its own writing of the record and the MD5 of that writing. The expected text comes from running
 * the same upload through the client's reader and writer, so the comparisons are byte for byte.
 * Several tests store a record first and read it back through a second call, which makes the order
 * of calls matter.
 */
#include <cstdint>
#include <tuple>

#include "backend/crypt/Hash.h"
#include "backend/wire/answers/AnswerRules.h"
#include "backend/wire/json/RecordReader.h"
#include "backend/wire/json/RecordWriter.h"
#include "backend/wire/records/mission/GameResponse.h"
#include "backend/wire/records/tracking/DataResponse.h"
#include "tests/kit/AnswerKit.h"
#include "tests/service/ServiceFixture.h"

namespace service_test {

namespace Backend = Assets::Scripts::Backend;
namespace Rules = Backend::AnswerRules;
using Backend::Mission::Game;
using Backend::Mission::GameResponse;
using Backend::Tracking::Data;
using Backend::Tracking::DataResponse;

// SetUp runs before each test, so ana starts as a new account and no records carry over.
class RecordsTest : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        ana = NewPlayer("ana@example.com");
    }
    // The bytes of `member` in an answer text that ends with it.
    static std::string MemberBytes(const std::string& body, const std::string& member) {
        // Works on the raw text because the hash covers exact bytes, which parsing and writing
        // again could change. For {"code":0,"data":{"a":1}} and member data, the key is found at
        // 10 and is 7 long, so the 7 bytes from 17 are taken, {"a":1}, without the last brace. A
        // missing member gives an empty string.
        std::string key = "\"" + member + "\":";
        std::size_t at = body.find(key);
        if (at == std::string::npos || body.back() != '}') return "";
        return body.substr(at + key.size(), body.size() - at - key.size() - 1);
    }
    // The client's own writing of the record it reads from `text`.
    template <class Record>
    static std::string ClientWriting(const std::string& text) {
        auto read = Libs::IO::ReadJsonRecord<Record>(text);
        // A text that yields no record gives an empty string, so a broken sample shows up as a
        // mismatch and not as a null access.
        return read.ValueOr(nullptr) ? Libs::IO::ToJson(*read.ValueOr(nullptr)) : "";
    }
    // How the client's checks of `rule` settle the answer text.
    template <class Response>
    static answer_kit::Settled ClientSettles(const std::string& body, const Backend::AnswerRule<Response>& rule) {
        // Starts at zero for each answer, so nothing is carried over from one check to the next.
        std::int32_t loginRefusal = 0;
        return answer_kit::Handle(body, rule, loginRefusal);
    }
    Login ana;
};

// The client checks an answer's hash against its own writing of the record.
// An upload laid out otherwise (white space, member order, members the record
// does not have) still comes back as that writing, with its MD5, so the
// client's checks of both the upload answer and the read answer pass.
TEST_F(RecordsTest, RecordsComeBackWithAHashTheClientAccepts) {
    const std::string game =
        R"({ "last_update" : 7, "missions" : [ { "score" : 120, "id" : "Mission1", "locked" : true, "note" : 1 } ],)"
        R"( "elements" : [ {"id":"A1","type":"achievement","value":"caf\u00E9"} ] })";
    const std::string tracking = R"({"level":true, "missions":[{"time":"00:03:00","id":"Mission1"}], "connections":4})";
    // The method goes into the envelope's cm field. Both values must lead to the same stored
    // record, so the expected texts do not depend on it.
    for (const char* method : {"0", "1"}) {
        SCOPED_TRACE(method);
        auto setGame = RawPost("setGameData", WithLogin(ana), Envelope(game, method));
        auto getGame = RawGet("getGameData", WithLogin(ana));
        auto setData = RawPost("setData", WithLogin(ana), Envelope(tracking, method));
        auto getData = RawGet("getData", WithLogin(ana));
        // All four answers are dereferenced below, so one missing answer has to end the test here.
        ASSERT_TRUE(setGame && getGame && setData && getData);
        EXPECT_EQ(ClientSettles(setGame->body, Rules::SetGameData()), answer_kit::Fulfilled());
        EXPECT_EQ(ClientSettles(getGame->body, Rules::GetGameData()), answer_kit::Fulfilled());
        EXPECT_EQ(ClientSettles(setData->body, Rules::SetData()), answer_kit::Fulfilled());
        EXPECT_EQ(ClientSettles(getData->body, Rules::GetData()), answer_kit::Fulfilled());
        for (const auto& [body, member, expected] :
             {std::tuple{setGame->body, "game", ClientWriting<Game>(game)},
              std::tuple{getGame->body, "game", ClientWriting<Game>(game)},
              std::tuple{setData->body, "data", ClientWriting<Data>(tracking)},
              std::tuple{getData->body, "data", ClientWriting<Data>(tracking)}}) {
            EXPECT_EQ(MemberBytes(body, member), expected);
            EXPECT_EQ(json::parse(body)["hash"], Libs::Crypt::Hash::ComputeMD5(expected));
            // Fixes the order of the leading members. The record then comes last, which is what
            // MemberBytes relies on.
            EXPECT_EQ(body.find(R"({"code":0,"message":"OK","hash":")"), 0u) << body;
        }
    }
    // The same answer with one digit of its hash changed is one the client refuses.
    auto read = RawGet("getGameData", WithLogin(ana));
    ASSERT_TRUE(read);
    std::string tampered = read->body;
    // 8 is the length of "hash":" with its quotes and colon, so this is the position of the first
    // digit of the hash.
    std::size_t digit = tampered.find("\"hash\":\"") + 8;
    // A 0 becomes 1 and anything else becomes 0, so the digit is sure to change while the hash
    // stays 32 hex digits long.
    tampered[digit] = tampered[digit] == '0' ? '1' : '0';
    // Code 5 is also what the service gives for an upload whose hash does not match.
    EXPECT_EQ(ClientSettles(tampered, Rules::GetGameData()).code, 5);
}

// A played profile easily exceeds the small form limits some HTTP servers
// keep by default; the upload must still go through whole.
TEST_F(RecordsTest, LargeRecordsGoThroughWhole) {
    std::string elements;
    for (int i = 0; i < 2000; ++i) {
        // The comma goes before each element but the first, which keeps the array valid JSON.
        elements += (i ? "," : "") + std::string(R"({"id":"item_card_)") + std::to_string(i) +
                    R"(","type":"item_card","value":"1"})";
    }
    const std::string game = R"({"missions":[],"elements":[)" + elements + "]}";
    // Guards the test itself: the text is about 108,000 bytes, and below 64 KiB the upload would
    // no longer prove anything about form limits.
    ASSERT_GT(game.size(), 64u * 1024);
    ASSERT_EQ(Post("setGameData", WithLogin(ana), Envelope(game))["code"], 0);
    auto get = RawGet("getGameData", WithLogin(ana));
    ASSERT_TRUE(get);
    EXPECT_EQ(MemberBytes(get->body, "game"), ClientWriting<Game>(game));
}

TEST_F(RecordsTest, ANewAccountHasNoRecordsYet) {
    for (const char* service : {"getGameData", "getData"}) {
        json answer = Get(service, WithLogin(ana));
        // Having no record yet is a success with the members left out, not an error and not an
        // empty record.
        EXPECT_EQ(answer["code"], 0) << service;
        EXPECT_FALSE(answer.contains("game") || answer.contains("data") || answer.contains("hash")) << answer.dump();
    }
}

TEST_F(RecordsTest, BadEnvelopesAreRefusedAndNothingIsStored) {
    const std::string game = R"({"missions":[]})";
    // Stored first, so that the read at the end can show that none of the refused uploads replaced
    // it.
    ASSERT_EQ(Post("setGameData", WithLogin(ana), Envelope(game))["code"], 0);
    const std::string other = R"({"missions":[{"id":"M2"}]})";
    Pairs wrongHash = Envelope(other);
    // Entry 2 of an envelope is the hash, after cm and data. Here the data is one record and the
    // hash belongs to another.
    wrongHash[2].second = Libs::Crypt::Hash::ComputeMD5(game);
    Pairs wrongKey = Envelope(other, "0", "99999999999999999999999999999999");
    Pairs badAes = {{"cm", "1"}, {"data", "not base64!"}, {"hash", Libs::Crypt::Hash::ComputeMD5(other)}};
    Pairs notJson = Envelope("missions, but no JSON");
    Pairs missingHash = {{"cm", "0"}, {"data", "x"}};
    // The id alone is 1,048,576 characters, so the whole record is over 1 MiB.
    Pairs tooLarge = Envelope(R"({"missions":[{"id":")" + std::string(1024 * 1024, 'm') + "\"}]}");
    // This is valid JSON with a correct hash; it fails because a score must be a number.
    Pairs notAGame = Envelope(R"({"missions":[{"id":"M2","score":"high"}]})");
    // Code 5 means that the opened data and the hash do not agree, 3 an unknown method, and 1 a
    // missing field or content that cannot be kept as a game record. The text "null" falls under
    // 1: it is valid JSON but holds no record.
    const std::pair<Pairs, int> cases[] = {{wrongHash, 5},   {wrongKey, 5},         {badAes, 5},
                                           {Envelope(other, "2"), 3}, {notJson, 1}, {missingHash, 1},
                                           {tooLarge, 1},    {notAGame, 1},         {Envelope("null"), 1}};
    for (const auto& [form, code] : cases) {
        auto answer = RawPost("setGameData", WithLogin(ana), form);
        ASSERT_TRUE(answer) << "no answer";
        json parsed = json::parse(answer->body, nullptr, false);
        // A body that is no JSON object, or has no code, counts as -1. That matches no expected
        // code, so it fails here without throwing.
        EXPECT_EQ(parsed.is_object() ? parsed.value("code", -1) : -1, code)
            << answer->status << " " << answer->body.substr(0, 200);
    }
    auto get = RawGet("getGameData", WithLogin(ana));
    ASSERT_TRUE(get);
    EXPECT_EQ(MemberBytes(get->body, "game"), ClientWriting<Game>(game));
}

// A client that believed itself offline sends the tracking record wrapped as
// {"data":record}; the record inside is what is kept.
TEST_F(RecordsTest, WrappedTrackingUploadKeepsTheRecordInside) {
    const std::string tracking = R"({"connections":2,"missions":[{"id":"Mission1"}],"last_update":0})";
    json answer = Post("setData", WithLogin(ana), Envelope("{\"data\":" + tracking + "}"));
    ASSERT_EQ(answer["code"], 0);
    auto get = RawGet("getData", WithLogin(ana));
    ASSERT_TRUE(get);
    EXPECT_EQ(MemberBytes(get->body, "data"), ClientWriting<Data>(tracking));
    // The hash is that of the inner record, not of the wrapped text that was sent.
    EXPECT_EQ(json::parse(get->body)["hash"], Libs::Crypt::Hash::ComputeMD5(ClientWriting<Data>(tracking)));
}

TEST_F(RecordsTest, RecordsBelongToTheirAccount) {
    Login bob = NewPlayer("bob@example.com");
    ASSERT_EQ(Post("setGameData", WithLogin(ana), Envelope(R"({"missions":[{"id":"ana"}]})"))["code"], 0);
    // The two ids differ, so a record stored under the wrong account would show in the reads
    // below.
    ASSERT_EQ(Post("setGameData", WithLogin(bob), Envelope(R"({"missions":[{"id":"bob"}]})"))["code"], 0);
    EXPECT_EQ(Get("getGameData", WithLogin(ana))["game"]["missions"][0]["id"], "ana");
    EXPECT_EQ(Get("getGameData", WithLogin(bob))["game"]["missions"][0]["id"], "bob");
    // A valid token with another account's uid is refused: the token has to belong to the uid sent
    // with it.
    EXPECT_EQ(Get("getGameData", {{"token", ana.token}, {"uid", std::to_string(bob.uid)}})["code"], 15);
}

TEST_F(RecordsTest, TournamentScoresMakeTheRanking) {
    Login bob = NewPlayer("bob@example.com");
    // Sends one score for the same tournament and mission, so that the calls below differ just in
    // player and value.
    auto score = [&](const Login& who, int value) {
        return Post("setTournaments", WithLogin(who, {{"tournament", "T1"}, {"mission", "TM1"}}),
                    Envelope("{\"score\":" + std::to_string(value) + "}"))["code"];
    };
    ASSERT_EQ(score(ana, 90), 0);
    ASSERT_EQ(score(ana, 40), 0);  // the best score stays
    ASSERT_EQ(score(bob, 150), 0);
    // A score given as text is refused with 1, and the ranking below still shows 90 for ana.
    EXPECT_EQ(Post("setTournaments", WithLogin(ana, {{"tournament", "T1"}, {"mission", "TM1"}}),
                   Envelope(R"({"score":"high"})"))["code"],
              1);
    json rank = Get("getRanking", WithLogin(ana));
    ASSERT_EQ(rank["code"], 0);
    ASSERT_EQ(rank["rank"].size(), 1u);
    const json& t1 = rank["rank"][0];
    EXPECT_EQ(t1["tournament"], "T1");
    // Position counts from 1: bob's 150 is ahead of ana's 90, so ana is second. Her later 40 was
    // answered with 0 but did not lower her score.
    EXPECT_EQ(t1["position"], (json{{"score", 90}, {"division", 1}, {"ladder", 0}, {"position", 2}}));
    // The leader list runs from the highest score down and names players by user name.
    EXPECT_EQ(t1["leader"][0]["ranking"],
              (json::array({{{"username", "bob"}, {"score", 150}}, {{"username", "ana"}, {"score", 90}}})));
    json one = Get("getTournaments", WithLogin(ana, {{"tournament", "T1"}, {"locale", "en"}}));
    ASSERT_EQ(one["tournament"].size(), 1u);
    // The link is built on the address of the running server, so the expected text has to be put
    // together here.
    EXPECT_EQ(one["tournament"][0]["logo"], server->BaseUrl() + "/document/cup.png");
}

TEST_F(RecordsTest, CertificatesAndLanguageAreKept) {
    // Without a type the certificate is kept as "default".
    ASSERT_EQ(Get("setCertificate", WithLogin(ana))["code"], 0);
    ASSERT_EQ(Get("setCertificate", WithLogin(ana, {{"type", "plus"}}))["code"], 0);
    // Sending the same type again succeeds but adds nothing, as the list below holds "plus" once.
    ASSERT_EQ(Get("setCertificate", WithLogin(ana, {{"type", "plus"}}))["code"], 0);
    EXPECT_EQ(server->Records().Certificates(ana.uid), (std::vector<std::string>{"default", "plus"}));
    ASSERT_EQ(Post("setLanguage", WithLogin(ana), {{"lang", "brazilian_portuguese"}})["code"], 0);
    // The language is set through one service and read back through the profile of another, which
    // shows that it was stored.
    EXPECT_EQ(Get("getUserData", WithLogin(ana))["profile"]["language"], "brazilian_portuguese");
}

}  // namespace service_test
