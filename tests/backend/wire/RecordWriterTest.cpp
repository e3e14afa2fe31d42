/*
 * Checks the exact bytes written for the records that are uploaded: a game, tracking data and a
 * profile. Builder functions fill the records, and constants hold the text each one must give. The
 * same pairs are then used for the MD5 digests and for reading the text back and writing it again.
 * A change to a builder therefore needs a matching change to its constant and, for the game and
 * the tracking data, to the digest.
 */
#include "backend/wire/json/RecordWriter.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend/crypt/Hash.h"
#include "backend/wire/json/ResourceParser.h"
#include "backend/wire/records/Profile.h"
#include "backend/wire/records/mission/Game.h"
#include "backend/wire/records/tracking/Data.h"

namespace {

namespace Backend = Assets::Scripts::Backend;
using Libs::Crypt::Hash;
using Libs::IO::ResourceParser;
using Libs::IO::ToJson;

// The open argument sets both active and locked, so Mission1 is written with both true and
// Mission4 with both false; the expected text depends on this pairing.
std::shared_ptr<Backend::Mission::Mission> SavedMission(const char* id, bool open, int score, int time, int attempts,
                                                        int successes, int rewards) {
    auto mission = std::make_shared<Backend::Mission::Mission>();
    mission->id = id;
    mission->active = open;
    mission->type = "mission";
    mission->score = score;
    mission->time = time;
    mission->locked = open;
    mission->attempts = attempts;
    mission->successes = successes;
    mission->rewards = rewards;
    return mission;
}

// Values are passed as text even when they look like numbers or flags, so "50" and "True" are
// written in quotes.
std::shared_ptr<Backend::Mission::StringElement> Element(const char* id, const char* type, const char* value) {
    auto element = std::make_shared<Backend::Mission::StringElement>();
    element->id = id;
    element->type = type;
    element->value = value;
    return element;
}

// A game record as the profile conversion builds it: the members it never sets
// stay at their defaults and must still be written, each at its place.
Backend::Mission::Game ProfileGame() {
    Backend::Mission::Game game;
    // The list is optional and starts out empty in the sense of null, so it has to be created
    // before anything can be added to it.
    game.missions.emplace();
    game.missions->push_back(SavedMission("Mission1", true, 2612, 0, 2, 2, 3));
    game.missions->push_back(SavedMission("Mission4", false, 0, 12, 1, 0, 0));
    game.business_hour = std::make_shared<Backend::Mission::Business_Hour>();
    game.business_hour->id = "business_hour";
    game.business_hour->type = "business_hour";
    // A string member, so the number is expected in quotes, unlike time below.
    game.business_hour->value = "50000";
    game.time = 1700000000;
    game.elements.emplace();
    // Entries are written in the order they are added here; moving one changes the text and its
    // digest.
    game.elements->push_back(Element("ach_1", "achievement", "-1"));
    game.elements->push_back(Element("caf\xC3\xA9", "item_card", "1"));
    game.elements->push_back(Element("3", "dailyReward", "1000"));
    game.elements->push_back(Element("tuto_menu_1", "Misc", "True"));
    game.elements->push_back(Element("music", "settings", "50"));
    // Quotes inside an id have to be escaped, or they would end the JSON string early.
    game.elements->push_back(Element("news \"7\"", "news", "-1"));
    return game;
}

// Joined from adjacent literals without any whitespace between tokens. version, counters,
// tournaments and last_update are not set by the builder and appear as 0 or null.
const std::string PROFILE_GAME_JSON =
    R"({"missions":[{"id":"Mission1","active":true,"type":"mission","score":2612,"time":0,"locked":true,)"
    R"("attempts":2,"successes":2,"rewards":3},{"id":"Mission4","active":false,"type":"mission","score":0,)"
    R"("time":12,"locked":false,"attempts":1,"successes":0,"rewards":0}],)"
    R"("business_hour":{"id":"business_hour","type":"business_hour","value":"50000"},"time":1700000000,)"
    R"("version":0,"elements":[{"id":"ach_1","type":"achievement","value":"-1"},)"
    R"({"id":"caf\u00E9","type":"item_card","value":"1"},{"id":"3","type":"dailyReward","value":"1000"},)"
    R"({"id":"tuto_menu_1","type":"Misc","value":"True"},{"id":"music","type":"settings","value":"50"},)"
    R"({"id":"news \"7\"","type":"news","value":"-1"}],"counters":null,"tournaments":null,"last_update":0})";

// Leaves several members unset on purpose, among them discovery_mode_attempts, viewed_videos and
// level_plus, so the expected text also shows that zeros and false are written rather than left
// out.
Backend::Tracking::Data TrackingData() {
    Backend::Tracking::Data data;
    data.connections = 3;
    data.failed_attempts = 2;
    data.completed_attempts = 1;
    data.perfect_missions = 3;
    data.played_qte = 4;
    data.completed_qte = 3;
    data.failed_qte = 1;
    data.unlocked_achievements = 3;
    data.unlocked_cards = 1;
    data.level = true;
    data.last_connection = "26/12/2026";
    data.time_mission = "00:01:32";
    data.time_tournament = "00:00:00";
    data.account_creation = "01/12/2026";
    auto mission = std::make_shared<Backend::Tracking::Mission>();
    mission->id = "Mission1";
    mission->score = 150;
    mission->attempts = 2;
    mission->time = "00:01:32";
    // Creates the optional list and puts the one mission in it in a single step; the pointer is
    // shared, not the record copied.
    data.missions.emplace({mission});
    return data;
}

// `last_update` comes after the list of missions.
const std::string TRACKING_DATA_JSON =
    R"({"connections":3,"discovery_mode_attempts":0,"failed_attempts":2,"completed_attempts":1,)"
    R"("perfect_missions":3,"registered_tournaments":0,"played_tournaments":0,"played_qte":4,"completed_qte":3,)"
    R"("failed_qte":1,"unlocked_achievements":3,"claimed_achievements":0,"unlocked_cards":1,"viewed_videos":0,)"
    R"("attractions_built":0,"level":true,"level_plus":false,"last_connection":"26/12/2026",)"
    R"("time_mission":"00:01:32","time_tournament":"00:00:00","account_creation":"01/12/2026",)"
    R"("missions":[{"id":"Mission1","score":150,"attempts":2,"time":"00:01:32"}],"last_update":0})";

// A registration: every member is sent, `doc` empty and `last_login` null.
Backend::Profile Registration() {
    Backend::Profile profile;
    profile.username = "agent7";
    profile.firstname = "Zo\xC3\xA9";
    profile.lastname = "Durand";
    profile.email = "zoe@example.org";
    profile.dob = "1990-01-02";
    profile.mobilenumber = "+33 600";
    // Empty but set, so it is written as "" where an unset string would be written as null.
    profile.doc = "";
    profile.country = "FR";
    profile.city = "Nice";
    profile.agency_id = "42";
    // Holds both characters that need a backslash in JSON: each quote becomes \" and the single
    // backslash becomes two.
    profile.agency_name = "Voyages \"Sud\"\\Est";
    profile.language = "french";
    return profile;
}

// validated, expert and last_login are not set by the builder, so they close the text as false,
// false and null.
const std::string REGISTRATION_JSON =
    R"({"username":"agent7","firstname":"Zo\u00E9","lastname":"Durand","email":"zoe@example.org",)"
    R"("dob":"1990-01-02","mobilenumber":"+33 600","doc":"","country":"FR","city":"Nice","agency_id":"42",)"
    R"("agency_name":"Voyages \"Sud\"\\Est","language":"french","validated":false,"expert":false,)"
    R"("last_login":null})";

TEST(RecordWriterTest, UploadRecordsAreWrittenByteForByte) {
    // Whole strings are compared because the order of members and the form of each escape matter
    // as much as the values.
    EXPECT_EQ(ToJson(ProfileGame()), PROFILE_GAME_JSON);
    EXPECT_EQ(ToJson(TrackingData()), TRACKING_DATA_JSON);
    EXPECT_EQ(ToJson(Registration()), REGISTRATION_JSON);
}

TEST(RecordWriterTest, UploadHashIsTheMD5OfTheWrittenText) {
    // The digest is taken over the bytes of the text, so one added space or two swapped members
    // would give a different value. When the byte comparison above passes and this fails, the
    // hashing is at fault and not the writer.
    EXPECT_EQ(Hash::ComputeMD5(ToJson(ProfileGame())), "6cab9015d0d6625bc1c2018efbddcf26");
    EXPECT_EQ(Hash::ComputeMD5(ToJson(TrackingData())), "782f75d8e20c28e9ae7bf7ed7bacabd5");
    // The well-known MD5 of empty input, which checks the hash function independently of the
    // records.
    EXPECT_EQ(Hash::ComputeMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(RecordWriterTest, ANewRecordWritesEveryMemberAtItsDefault) {
    EXPECT_EQ(ToJson(Backend::Mission::Game{}),
              R"({"missions":null,"business_hour":null,"time":0,"version":0,"elements":null,"counters":null,)"
              R"("tournaments":null,"last_update":0})");
    Backend::Mission::Game withNullEntry;
    // Makes a list with one null entry, while the next line makes a list with none. Together with
    // the default game this covers the three forms a list can take: null, [] and [null].
    withNullEntry.elements.emplace(1, nullptr);
    withNullEntry.missions.emplace();
    EXPECT_EQ(ToJson(withNullEntry),
              R"({"missions":[],"business_hour":null,"time":0,"version":0,"elements":[null],"counters":null,)"
              R"("tournaments":null,"last_update":0})");
}

// What the service stores is what was uploaded: reading an upload back and
// writing it again must give the same bytes, or the answer's hash would never match.
TEST(RecordWriterTest, ReadingAnUploadBackWritesTheSameText) {
    auto game = ResourceParser<Backend::Mission::Game>().Read(PROFILE_GAME_JSON);
    // Needed before the pointer is followed, since a read can succeed and still give no record.
    ASSERT_TRUE(game.Ok() && game.ValueOr(nullptr));
    EXPECT_EQ(ToJson(*game.ValueOr(nullptr)), PROFILE_GAME_JSON);
    // The escape in the text has to come back as the original UTF-8 bytes; the round trip alone
    // would also pass if the reader kept the escape in some other form that is written the same
    // way.
    EXPECT_EQ(game.ValueOr(nullptr)->elements->at(1)->id, "caf\xC3\xA9");

    auto data = ResourceParser<Backend::Tracking::Data>().Read(TRACKING_DATA_JSON);
    ASSERT_TRUE(data.Ok() && data.ValueOr(nullptr));
    EXPECT_EQ(ToJson(*data.ValueOr(nullptr)), TRACKING_DATA_JSON);

    auto profile = ResourceParser<Backend::Profile>().Read(REGISTRATION_JSON);
    ASSERT_TRUE(profile.Ok() && profile.ValueOr(nullptr));
    // Empty and null have to stay distinct after reading, or doc and last_login could trade forms
    // when written again.
    EXPECT_EQ(profile.ValueOr(nullptr)->doc, "");
    EXPECT_EQ(profile.ValueOr(nullptr)->last_login, std::nullopt);
    EXPECT_EQ(ToJson(*profile.ValueOr(nullptr)), REGISTRATION_JSON);
}

}  // namespace
