/*
 * Checks how JSON answers become records, through the parser's Read and, for round trips, its
 * Write. A read has three outcomes that the tests keep apart: a record, no record, and a failure
 * with a message. The cases cover complete records, absent, unknown and null members, values of
 * the wrong kind, malformed text and very deep nesting. Most tests run a table of texts and
 * compare the exact record text or the exact message.
 */
#include "backend/wire/json/RecordReader.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "backend/wire/json/ResourceParser.h"
#include "backend/wire/records/Responses.h"
#include "backend/wire/records/mission/GameResponse.h"
#include "backend/wire/records/tournament/TournamentResponse.h"
#include "backend/wire/records/tracking/DataResponse.h"

namespace {

namespace Backend = Assets::Scripts::Backend;
using Backend::Mission::GameResponse;
using Backend::Tournament::TournamentResponse;
using Backend::Tracking::DataResponse;
using Libs::IO::ResourceParser;

// Reads a text and writes the record again; a failed read gives its message.
template <class R>
std::string ReadAndWrite(const std::string& text) {
    // One parser serves both directions, so a round trip compares the reader and the writer for
    // the same record type.
    ResourceParser<R> parser;
    auto read = parser.Read(text);
    if (!read.Ok()) return "error: " + read.error;
    // The first dereference gives the shared pointer and the second the record. The pointer is
    // null after a successful read that found no record, so it is tested before Write gets the
    // record.
    return *read.value ? parser.Write(**read.value) : "no record";
}

// Every answer kind with every member of every nested record set to a value
// other than its default: reading and writing them back proves each member name
// and the order in which it is written.
TEST(RecordReaderTest, EveryRecordReadsAndWritesEachOfItsMembers) {
    struct Case {
        const char* kind;
        // Holds one instantiation of ReadAndWrite per row, so that answers of different record
        // types can share a table.
        std::function<std::string(const std::string&)> roundTrip;
        std::string text;
    };
    // Each text has to be exactly what the writer emits: no spaces between tokens, members in
    // written order, and null written out. A member the reader missed would come back at its
    // default and change the text, which is why numbers are not 0 and flags are true where a
    // member is being proved. The inherited code, message and hash come first in each answer.
    const Case cases[] = {
        {"BackendResponse", ReadAndWrite<Backend::BackendResponse>,
         R"({"code":22,"message":"tournament not valid","hash":"0123456789abcdef0123456789ABCDEF"})"},
        {"ProfileRequestResponse", ReadAndWrite<Backend::ProfileRequestResponse>,
         R"({"code":12,"message":"taken","hash":null})"},
        {"AssetResponse", ReadAndWrite<Backend::AssetResponse>,
         R"({"code":0,"message":"ok","hash":null,"locale":"fr","asset":[{"id":"a1","link":"http://h/a1.png"},null]})"},
        {"VersionResponse", ReadAndWrite<Backend::VersionResponse>,
         R"({"code":0,"message":null,"hash":null,"version":{"major":1,"minor":-2,"patch":3}})"},
        {"NewsResponse", ReadAndWrite<Backend::NewsResponse>,
         R"({"code":0,"message":null,"hash":null,"news":[{"title":"T","text":"Body","icon":"event",)"
         R"("link":"http://h/n","start_date":"2026-12-01 00:00:00","end_date":"2026-12-31 23:59:59",)"
         R"("l10n":{"locale":"en","texts":[{"id":"title","locale":"fr","text":"Titre"}]}}]})"},
        {"ProfileResponse", ReadAndWrite<Backend::ProfileResponse>,
         R"({"code":0,"message":null,"hash":null,"token":"k3y","uid":77,"profile":{"username":"u",)"
         R"("firstname":"f","lastname":"l","email":"e@x.org","dob":"1990-01-02 00:00:00","mobilenumber":"06",)"
         R"("doc":"d","country":"FR","city":"Nice","agency_id":"42","agency_name":"Sud","language":"french",)"
         R"("validated":true,"expert":true,"last_login":"2026-12-26 05:00:00"}})"},
        {"RankResponse", ReadAndWrite<Backend::RankResponse>,
         R"({"code":0,"message":null,"hash":null,"rank":[{"tournament":"t1",)"
         R"("position":{"score":900,"division":2,"ladder":1,"position":4},)"
         R"("leader":[{"division":2,"ladder":1,"ranking":[{"username":"ann","score":1200}]}]}]})"},
        {"GameResponse", ReadAndWrite<GameResponse>,
         R"({"code":0,"message":null,"hash":null,"game":{"missions":[{"id":"M1","active":true,"type":"mission",)"
         R"("score":10,"time":3,"locked":true,"attempts":4,"successes":1,"rewards":2}],)"
         R"("business_hour":{"id":"business_hour","type":"business_hour","value":"12"},"time":5,"version":6,)"
         R"("elements":[{"id":"c1","type":"combo","value":"1"}],"counters":[{"id":"i","type":"t","value":9}],)"
         R"("tournaments":[{"id":"t1","processed":true}],"last_update":1766725200}})"},
        {"DataResponse", ReadAndWrite<DataResponse>,
         R"({"code":0,"message":null,"hash":null,"data":{"connections":1,"discovery_mode_attempts":2,)"
         R"("failed_attempts":3,"completed_attempts":4,"perfect_missions":5,"registered_tournaments":6,)"
         R"("played_tournaments":7,"played_qte":8,"completed_qte":9,"failed_qte":10,"unlocked_achievements":11,)"
         R"("claimed_achievements":12,"unlocked_cards":13,"viewed_videos":14,"attractions_built":15,"level":true,)"
         R"("level_plus":true,"last_connection":"26/12/2026","time_mission":"01:02:03","time_tournament":"00:00:04",)"
         R"("account_creation":"01/01/2026","missions":[{"id":"M1","score":5,"attempts":6,"time":"00:00:07"}],)"
         R"("last_update":1766725200}})"},
        {"TournamentResponse", ReadAndWrite<TournamentResponse>,
         R"({"code":0,"message":null,"hash":null,"tournament":[{"id":"t1","name":"Cup","description":"D",)"
         R"("logo":"http://h/l.png","cost":-1,"start_date":"2026-12-01 00:00:00","end_date":"2026-12-20 00:00:00",)"
         R"("pub_date":"","achieve_date":"2026-12-24 00:00:00","locale":"en","l10n":{"locale":"en","texts":[]},)"
         R"("missions":[{"id":"e1","name":"Mission7","title":"Seven","pitch":"P","l10n":null}],)"
         R"("divisions":[{"type":3,"ladders":2}],"rewards":[{"id":"r1","type":"in_game","label":"L",)"
         R"("description":"Gold","amount":1,"division":3,"from_place":1,"to_place":3,"image":""}]}]})"},
    };
    for (const Case& c : cases) {
        // Comparing the whole text catches a wrong name, a wrong order and a lost value at once;
        // the kind tells which row failed.
        EXPECT_EQ(c.roundTrip(c.text), c.text) << c.kind;
    }
}

TEST(RecordReaderTest, AbsentMembersKeepTheirDefaultsAndUnknownMembersAreSkipped) {
    // The unknown member holds nested arrays and objects, so skipping it means passing over a
    // whole subtree before "profile" is read. "Token" differs from "token" only in case and
    // therefore counts as unknown, which leaves token null below.
    auto read = ResourceParser<Backend::ProfileResponse>().Read(
        R"({"uid":5,"extra":{"deep":[1,2,{"x":null}]},"profile":{"email":"e","unknown":true},"Token":"case matters"})");
    // Ok() alone is not enough here, because a read without a record also succeeds; both are
    // needed before the double dereference.
    ASSERT_TRUE(read.Ok() && *read.value);
    // The reference points into the record owned by read, so read has to stay alive while answer
    // is used.
    const Backend::ProfileResponse& answer = **read.value;
    EXPECT_EQ(answer.code, 0);
    EXPECT_EQ(answer.message, std::nullopt);
    EXPECT_EQ(answer.hash, std::nullopt);
    EXPECT_EQ(answer.token, std::nullopt);
    EXPECT_EQ(answer.uid, 5);
    ASSERT_TRUE(answer.profile);
    EXPECT_EQ(answer.profile->email, "e");
    EXPECT_EQ(answer.profile->username, std::nullopt);
    EXPECT_FALSE(answer.profile->validated);
}

TEST(RecordReaderTest, NullMembersReadAsNullAndAnEmptyTextAsNoRecord) {
    // Null takes a different form per member: an empty optional for a string or a list, a null
    // pointer for a nested record, and a null entry inside a list.
    auto read = ResourceParser<GameResponse>().Read(
        R"({"message":null,"game":{"missions":null,"business_hour":null,"elements":[null]}})");
    // ValueOr gives the fallback for a failed read, so a null answer here could mean either
    // failure or no record; the assertion below rules out both.
    std::shared_ptr<GameResponse> answer = read.ValueOr(nullptr);
    ASSERT_TRUE(answer && answer->game);
    EXPECT_EQ(answer->message, std::nullopt);
    EXPECT_EQ(answer->game->missions, std::nullopt);
    EXPECT_EQ(answer->game->business_hour, nullptr);
    ASSERT_TRUE(answer->game->elements);
    // The null entry is kept rather than dropped, so the positions of later entries would not
    // shift.
    EXPECT_EQ(answer->game->elements->size(), 1u);
    EXPECT_EQ(answer->game->elements->front(), nullptr);

    // Empty text and a bare null both succeed without a record. An object whose members are null
    // does make a record, with the absent members written at their defaults.
    EXPECT_EQ(ReadAndWrite<GameResponse>(""), "no record");
    EXPECT_EQ(ReadAndWrite<GameResponse>("null"), "no record");
    EXPECT_EQ(ReadAndWrite<GameResponse>(R"({"game":null})"),
              R"({"code":0,"message":null,"hash":null,"game":null})");
}

TEST(RecordReaderTest, ValuesThatDoNotFitTheirMembersFailTheRead) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Messages name the member by its path from the root, with list positions counted from 0: in
    // missions [{},{"locked":1}] the first entry passes and the second is reported as
    // game.missions[1].locked. Integers are strict, so 2.0 is refused although it is whole.
    // 2147483648 is one above the int32 maximum and is reported as out of range, while
    // 18446744073709551616 is 2 to the power 64, too large even for an unsigned 64-bit integer,
    // and is reported as floating-point.
    const Case cases[] = {
        {R"({"code":"0"})", "member 'code' must be an integer, found string"},
        {R"({"code":1.5})", "member 'code' must be an integer, found a floating-point number"},
        {R"({"code":2.0})", "member 'code' must be an integer, found a floating-point number"},
        {R"({"code":null})", "member 'code' must be an integer, found null"},
        {R"({"code":2147483648})", "member 'code' does not fit a 32-bit integer"},
        {R"({"code":-2147483649})", "member 'code' does not fit a 32-bit integer"},
        {R"({"code":18446744073709551616})", "member 'code' must be an integer, found a floating-point number"},
        {R"({"message":7})", "member 'message' must be a string or null, found a number"},
        {R"({"game":[]})", "member 'game' must be an object or null, found array"},
        {R"({"game":{"missions":{}}})", "member 'game.missions' must be an array or null, found object"},
        {R"({"game":{"missions":[{},{"locked":1}]}})", "member 'game.missions[1].locked' must be true or false, found a number"},
        {R"({"game":{"elements":["x"]}})", "member 'game.elements[0]' must be an object or null, found string"},
        {R"([{"code":0}])", "the JSON text must be an object, found array"},
        {R"("text")", "the JSON text must be an object, found string"},
    };
    for (const Case& c : cases) {
        auto read = ResourceParser<GameResponse>().Read(c.text);
        EXPECT_FALSE(read.Ok()) << c.text;
        // A failed read must not hand out a half-filled record, even when earlier members were
        // read without trouble.
        EXPECT_EQ(read.ValueOr(nullptr), nullptr) << c.text;
        EXPECT_EQ(read.error, c.message) << c.text;
    }
}

// The reader's message ends up in rejections the game may show or log, so it
// names the position only and never repeats the answer, which can hold a login key.
TEST(RecordReaderTest, MalformedTextFailsWithoutQuotingTheInput) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Bytes are counted from 1, and truncated text is reported one past its end: the first text
    // has 49 bytes and gives 50, the single space gives 2. In the second text byte 32 is the brace
    // after the comma. In the third, byte 35 is the "a" of "trailing", because "tr" could still
    // begin the literal true. In the fourth, byte 21 is the FF after the ten key characters. A
    // lone space counts as truncated, unlike empty text, which reads as no record.
    const Case cases[] = {
        {R"({"code":0,"token":"s3cr3t-key","profile":{"email")", "truncated JSON text, ends at byte 50"},
        {R"({"code":0,"token":"s3cr3t-key",})", "malformed JSON text at byte 32"},
        {R"({"code":0,"token":"s3cr3t-key"} trailing)", "malformed JSON text at byte 35"},
        {"{\"token\":\"s3cr3t-key\xFF\"}", "malformed JSON text at byte 21"},
        {" ", "truncated JSON text, ends at byte 2"},
    };
    for (const Case& c : cases) {
        auto read = ResourceParser<Backend::ProfileResponse>().Read(c.text);
        // Stops at the first text that is wrongly accepted, since the error checked below has
        // meaning only after a failed read.
        ASSERT_FALSE(read.Ok()) << c.text;
        EXPECT_EQ(read.error, c.message) << c.text;
        // Holds even if the expected messages above are edited later: no part of the key may show
        // up in the error.
        EXPECT_EQ(read.error.find("s3cr3t"), std::string::npos);
    }
}

// Answers come from outside: however deep a body nests, reading it must not
// exhaust the stack, and nesting the records do not have is refused at once.
TEST(RecordReaderTest, DeepNestingIsReadWithoutRecursion) {
    // Opens 100000 arrays and closes them again, so the text is well-formed and only its depth is
    // unusual.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The member after the deep one shows that the reader finds its way back to the outer object:
    // code can be 3 only if the skipping ended at the matching bracket.
    auto skipped = ResourceParser<GameResponse>().Read(R"({"extra":)" + deep + R"(,"code":3})");
    ASSERT_TRUE(skipped.Ok() && skipped.ValueOr(nullptr));
    EXPECT_EQ(skipped.ValueOr(nullptr)->code, 3);

    // The first bracket is the missions list itself and is accepted. The second would be its entry
    // 0, which has to be an object or null, so the read fails there instead of going down the
    // remaining levels.
    auto refused = ResourceParser<GameResponse>().Read(R"({"game":{"missions":)" + deep + "}}");
    EXPECT_EQ(refused.error, "member 'game.missions[0]' must be an object or null, found array");
}

}  // namespace
