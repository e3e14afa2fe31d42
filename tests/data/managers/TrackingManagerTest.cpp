/*
 * Checks the play statistics kept for a player and the JSON text in which they are sent. The
 * fixture replaces the sender with a function that stores each text, so tests can tell a change of
 * the record in memory from a transmission. Many updates change the record alone, while replacing
 * an incomplete record or adding missions also sends it. Tests need SetTrackingData or
 * SetTrackingDataNewProfile before updates have an effect. The last test leaves out the fixture to
 * read dates from the engine's own clock.
 */
#include "data/managers/TrackingManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/wire/json/ResourceParser.h"
#include "tests/data/managers/ProfilTestKit.h"
#include "tests/kit/EngineFixture.h"

namespace {

using jyr::managers::TrackingManager;
using Data = TrackingManager::Data;

class TrackingManagerTest : public profiltest::ProfilTest {
protected:
    void SetUp() override {
        ProfilTest::SetUp();
        // The tracking manager gets the fixture's profile manager, which holds no profile until a
        // test calls NewProfil. Tests of the login rely on that.
        tracking.SetPlayerProfilBackupManager(&profil);
        tracking.SetWallClock(&clock);
        // Each sent text is kept in order, so the size of the list is the number of transmissions.
        tracking.SetTrackingSender([this](const std::string& json) { sent.push_back(json); });
    }

    // A complete record as the service answers it, with one entry per given mission.
    static std::shared_ptr<Data> Received(const std::vector<std::string>& missionIds) {
        // The counters not set here stay unset, and the 10 connections differ from the 1 of a new
        // record, which tells a kept record from a replaced one.
        auto data = std::make_shared<Data>();
        data->connections = 10;
        data->account_creation = "01/02/2025";
        data->time_mission = "01:00:00";
        data->missions.emplace();
        for (const std::string& id : missionIds) {
            auto entry = std::make_shared<TrackingManager::TrackingMission>();
            entry->id = id;
            entry->time = "00:00:00";
            data->missions->push_back(entry);
        }
        return data;
    }
    // Needs a record with a mission list, as both are dereferenced. The returned entry is shared
    // with the record, so a test can also change the record through it.
    std::shared_ptr<TrackingManager::TrackingMission> Entry(const std::string& id) const {
        for (const auto& entry : *tracking.GetTrackingData()->missions) {
            if (entry->id == id) return entry;
        }
        return nullptr;
    }
    // Parses the last sent text back into a record, so checks see what was transmitted and not the
    // object in memory. The expectations are nonfatal because fatal ones cannot be used in a
    // function that returns a value.
    std::shared_ptr<Data> LastSent() const {
        EXPECT_FALSE(sent.empty());
        auto read = Libs::IO::ResourceParser<Data>().Read(sent.back());
        EXPECT_TRUE(read.Ok()) << sent.back();
        return read.ValueOr(nullptr);
    }

    TrackingManager tracking;
    std::vector<std::string> sent;
};

TEST_F(TrackingManagerTest, AMissingRecordAtLoginIsReplacedByANewOneAndSent) {
    tracking.SetTrackingData(nullptr);
    ASSERT_EQ(sent.size(), 1u);
    auto record = LastSent();
    EXPECT_EQ(record->connections, 3);
    EXPECT_EQ(record->completed_attempts, 1);
    EXPECT_EQ(record->perfect_missions, 3);
    EXPECT_EQ(record->unlocked_achievements, 3);
    EXPECT_EQ(record->unlocked_cards, 1);
    EXPECT_EQ(record->failed_attempts, 0);
    EXPECT_FALSE(record->level);
    // Dates are written as day, month and year. Both come from the manual clock, which stands at
    // 26 December 2026.
    EXPECT_EQ(record->last_connection, "26/12/2026");
    EXPECT_EQ(record->account_creation, "26/12/2026");
    EXPECT_EQ(record->time_mission, "00:00:00");
    EXPECT_EQ(record->time_tournament, "00:00:00");
    ASSERT_TRUE(record->missions);
    // No profile has been built at login yet.
    EXPECT_TRUE(record->missions->empty());
    EXPECT_EQ(tracking.GetTrackingData()->connections, 1);

    tracking.UpdateConnections();
    EXPECT_EQ(tracking.GetTrackingData()->connections, 2);
}

TEST_F(TrackingManagerTest, ReceivedRecordsAreKeptOnlyWhenComplete) {
    // A list with no missions makes the record incomplete even though its other members are
    // filled. It is replaced and the replacement is sent.
    auto noMissions = Received({});
    tracking.SetTrackingData(noMissions);
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(tracking.GetTrackingData()->connections, 1);

    // The mission list is valid this time, so the missing creation date alone must cause the
    // second replacement.
    auto noCreation = Received({"Mission1"});
    noCreation->account_creation.reset();
    tracking.SetTrackingData(noCreation);
    EXPECT_EQ(sent.size(), 2u);

    auto complete = Received({"Mission1"});
    tracking.SetTrackingData(complete);
    EXPECT_EQ(sent.size(), 2u);
    // The pointer itself is compared: a complete record is adopted as it is, without a copy and
    // without being sent back.
    EXPECT_EQ(tracking.GetTrackingData(), complete);
    // Receiving the record does not count as a connection; that takes a call to UpdateConnections.
    EXPECT_EQ(tracking.GetTrackingData()->connections, 10);
}

TEST_F(TrackingManagerTest, ANewProfilRecordCoversTheSavedMissions) {
    // The profile must exist before the record is made, because the mission entries are taken from
    // its saved missions.
    NewProfil();
    tracking.SetTrackingDataNewProfile();
    auto record = LastSent();
    ASSERT_EQ(record->missions->size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const auto& entry = (*record->missions)[static_cast<std::size_t>(i)];
        // The first three missions are the tutorial. Their entries are filled in as already played
        // once, while the other two start at zero.
        bool tutorial = i < 3;
        EXPECT_EQ(entry->id, "Mission" + std::to_string(i + 1));
        EXPECT_EQ(entry->score, tutorial ? 2612 : 0) << *entry->id;
        EXPECT_EQ(entry->attempts, tutorial ? 1 : 0) << *entry->id;
        EXPECT_EQ(entry->time, tutorial ? "00:01:32" : "00:00:00") << *entry->id;
    }
}

TEST_F(TrackingManagerTest, TheSentTextCarriesTheMembersInTheirOrder) {
    tracking.SetTrackingData(nullptr);
    tracking.UpdateLevel(true);
    tracking.SendTrackingData();
    // The ordered JSON type keeps members in the order of the text. The default type would sort
    // them by name and hide a change of order.
    auto json = nlohmann::ordered_json::parse(sent.back());
    std::vector<std::string> names;
    for (const auto& [name, value] : json.items()) names.push_back(name);
    // The list includes level_plus, which this test does not set, so the member is written even
    // when it was not updated.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "connections", "discovery_mode_attempts", "failed_attempts", "completed_attempts",
                         "perfect_missions", "registered_tournaments", "played_tournaments", "played_qte",
                         "completed_qte", "failed_qte", "unlocked_achievements", "claimed_achievements",
                         "unlocked_cards", "viewed_videos", "attractions_built", "level", "level_plus",
                         "last_connection", "time_mission", "time_tournament", "account_creation", "missions",
                         "last_update"}));
    EXPECT_EQ(json["level"], true);
    EXPECT_EQ(json["connections"], 1);
}

TEST_F(TrackingManagerTest, CountersChangeOnlyTheirMember) {
    // The received record leaves these counters unset, so a first increment must give 1 and the
    // second quiz played gives 2.
    tracking.SetTrackingData(Received({"Mission1"}));
    tracking.UpdateDiscovery_mode_attempts();
    tracking.UpdateFailed_attempts();
    tracking.UpdateCompleted_attempts();
    tracking.UpdatePerfect_missions();
    tracking.UpdatePlayed_qte();
    tracking.UpdatePlayed_qte();
    tracking.UpdateCompleted_qte();
    tracking.UpdateFailed_qte();
    tracking.UpdateUnlocked_achievements();
    tracking.UpdateViewed_videos();
    // These three calls take an amount instead of adding one, and from an unset counter they end
    // at that amount.
    tracking.UpdateClaimed_achievements(4);
    tracking.UpdateUnlocked_cards(12);
    tracking.UpdateAttractions_built(2);
    tracking.UpdateLevel_plus(true);
    tracking.UpdateLast_connection();
    const Data& d = *tracking.GetTrackingData();
    EXPECT_EQ(d.discovery_mode_attempts, 1);
    EXPECT_EQ(d.failed_attempts, 1);
    EXPECT_EQ(d.completed_attempts, 1);
    EXPECT_EQ(d.perfect_missions, 1);
    EXPECT_EQ(d.played_qte, 2);
    EXPECT_EQ(d.completed_qte, 1);
    EXPECT_EQ(d.failed_qte, 1);
    EXPECT_EQ(d.unlocked_achievements, 1);
    EXPECT_EQ(d.viewed_videos, 1);
    EXPECT_EQ(d.claimed_achievements, 4);
    EXPECT_EQ(d.unlocked_cards, 12);
    EXPECT_EQ(d.attractions_built, 2);
    EXPECT_TRUE(d.level_plus);
    EXPECT_EQ(d.last_connection, "26/12/2026");
    // The creation date and the connections were not updated above, so they must still hold the
    // received values.
    EXPECT_EQ(d.account_creation, "01/02/2025");
    EXPECT_EQ(d.connections, 10);
    // None of these updates transmits by itself; the caller decides when to send.
    EXPECT_TRUE(sent.empty());
}

TEST_F(TrackingManagerTest, WithoutRecordNothingChangesAndNothingIsSent) {
    EXPECT_FALSE(tracking.IsPlayerVandrel());
    tracking.UpdateConnections();
    tracking.UpdateLevel(true);
    tracking.Update_Mission_Time("Mission1", 10.0F);
    tracking.UpdateMission(std::make_shared<jyr::model::SavedMission>("Mission1"), 0);
    tracking.SendTrackingData();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(tracking.GetTrackingData(), nullptr);
    EXPECT_FALSE(tracking.IsPlayerVandrel());
    // The two update calls without a mission, the two with one, and the send make five errors.
    // Asking about the level adds none and simply answers false.
    EXPECT_EQ(log->Texts(jyr::utils::LogCategory::ERROR).size(), 5u);
    EXPECT_TRUE(log->ContainsError("playerTrackingData is empty"));

    tracking.SetTrackingData(Received({"Mission1"}));
    // A record without a level still answers false, so the answer changes with UpdateLevel and not
    // with the arrival of a record.
    EXPECT_FALSE(tracking.IsPlayerVandrel());
    tracking.UpdateLevel(true);
    EXPECT_TRUE(tracking.IsPlayerVandrel());
}

// Adds seconds to a time of day text. "00:01:32" is 92 seconds, and 30.4 more gives 122 after the
// fraction is dropped, so "00:02:02". Passing midnight wraps around: "23:59:50" plus 20 gives
// "00:00:10". A negative sum stops at zero instead of wrapping, and text that is not a time counts
// as zero.
TEST_F(TrackingManagerTest, AddIntToStringTime) {
    const std::vector<std::tuple<std::string, double, std::string>> cases{
        {"00:01:32", 30.4, "00:02:02"}, {"23:59:50", 20, "00:00:10"}, {"00:00", 5, "00:00:05"},
        {"01:02:03", 0, "01:02:03"},    {"10:00:00", 7200.9, "12:00:00"}, {"00:00:10", -30, "00:00:00"},
        {"", 5, "00:00:05"},            {"1 hour", 5, "00:00:05"},        {"24:00:00", 1, "00:00:01"},
    };
    for (const auto& [old, added, expected] : cases) {
        EXPECT_EQ(tracking.AddIntToStringTime(old, added), expected) << old << " + " << added;
    }
    EXPECT_TRUE(log->Contains("Time \"1 hour\" is not a play time; it counts as 00:00:00"));
}

TEST_F(TrackingManagerTest, PlayTimeAddsUpPerMissionAndInTotal) {
    tracking.SetTrackingData(Received({"Mission1"}));
    tracking.Update_Mission_Time("Mission1", 90.0F);
    tracking.Update_Mission_Time("Mission1", 30.0F);
    EXPECT_EQ(Entry("Mission1")->time, "00:02:00");
    // The total starts at one hour, and 90 plus 30 seconds bring it to 01:02:00, in step with the
    // two minutes on the mission.
    EXPECT_EQ(tracking.GetTrackingData()->time_mission, "01:02:00");

    // Mission7 has no entry, so its 500 seconds are not added to the total either. The total thus
    // grows only with time that an entry can take.
    tracking.Update_Mission_Time("Mission7", 500.0F);
    EXPECT_EQ(tracking.GetTrackingData()->time_mission, "01:02:00");

    // An unreadable total from the service starts again from zero.
    auto odd = Received({"Mission1"});
    // The total is absent and the mission's time is unreadable. Both count as zero, so five
    // seconds are the whole result.
    odd->time_mission.reset();
    (*odd->missions)[0]->time = "broken";
    tracking.SetTrackingData(odd);
    tracking.Update_Mission_Time("Mission1", 5.0F);
    EXPECT_EQ(Entry("Mission1")->time, "00:00:05");
    EXPECT_EQ(tracking.GetTrackingData()->time_mission, "00:00:05");
}

TEST_F(TrackingManagerTest, AFinishedMissionGainsItsEntryAndKeepsItsPlayTime) {
    NewProfil();
    tracking.SetTrackingData(Received({"Mission1", "Mission2", "Mission3", "Mission4"}));
    profil.AuthorizeMission("Mission4");
    tracking.Update_Mission_Time("Mission4", 75.0F);

    // Mission5 came with a catalogue update and has no entry yet.
    profil.UpdateSavedMission("Mission5", true, 400, 2);
    tracking.UpdateMission(profil.GetSavedMission("Mission5"), 0);
    // Adding the missing entry sends the record at once, and the sent text already holds the fifth
    // mission.
    ASSERT_EQ(sent.size(), 1u);
    auto fifth = Entry("Mission5");
    ASSERT_TRUE(fifth);
    EXPECT_EQ(fifth->score, 400);
    EXPECT_EQ(fifth->attempts, 1);
    EXPECT_EQ(fifth->time, "00:00:00");
    EXPECT_EQ(LastSent()->missions->size(), 5u);

    profil.UpdateSavedMission("Mission4", true, 300, 1);
    // The lost play raises the launches to 2 without changing the saved score of 300, so attempts
    // and score can be checked separately below.
    profil.UpdateSavedMission("Mission4", false, 0, 0);
    // Puts the tracked score above the saved 300, to show that an update does not lower it.
    Entry("Mission4")->score = 350;
    tracking.UpdateMission(profil.GetSavedMission("Mission4"), 0);
    // Mission4 already had an entry, so updating it causes no second transmission.
    EXPECT_EQ(sent.size(), 1u);
    auto fourth = Entry("Mission4");
    EXPECT_EQ(fourth->score, 350);
    EXPECT_EQ(fourth->attempts, 2);
    // The 75 seconds recorded earlier survive the update, since the saved mission does not replace
    // the tracked play time.
    EXPECT_EQ(fourth->time, "00:01:15");

    // Mission9 is neither tracked nor among the profile's saved missions, unlike Mission5 above,
    // and is reported as not found.
    tracking.UpdateMission(std::make_shared<jyr::model::SavedMission>("Mission9"), 0);
    EXPECT_TRUE(log->ContainsError("Error - Mission Mission9 was not found in the tracking data"));
}

TEST_F(TrackingManagerTest, AddNewMissionsKeepsTheCurrentEntryWhole) {
    tracking.SetTrackingData(Received({"Mission1"}));
    tracking.Update_Mission_Time("Mission1", 42.0F);
    Entry("Mission1")->score = 77;
    // The current mission is named next to the new one. Its entry must keep score and time, while
    // Mission2 gets an entry with zero time, and the whole is sent once.
    tracking.AddNewMissions({"Mission2"}, "Mission1");
    EXPECT_EQ(Entry("Mission1")->score, 77);
    EXPECT_EQ(Entry("Mission1")->time, "00:00:42");
    EXPECT_EQ(Entry("Mission2")->time, "00:00:00");
    EXPECT_EQ(sent.size(), 1u);
}

// The record is still created and kept when it cannot be sent, so later updates have something to
// work on.
TEST_F(TrackingManagerTest, WithoutABackendSendingReportsAndCarriesOn) {
    tracking.SetTrackingSender(nullptr);
    tracking.SetTrackingData(nullptr);
    EXPECT_TRUE(log->ContainsError("SendTrackingData - there is no backend to send the tracking data to"));
    EXPECT_EQ(tracking.GetTrackingData()->connections, 1);
}

// Without a clock of their own, the dates and stamps come from the engine
// runtime's wall clock, which the engine kit sets by hand.
TEST(EngineWallClockTest, TodayAndNowComeFromTheEngineClock) {
    kit::Runtime engine;
    engine.Clock().Set(eng::LocalDateTime{2027, 3, 4, 23, 59, 30, 0});
    TrackingManager tracking;
    // Accepts the text and drops it, so that creating the record does not run into the missing
    // sender.
    tracking.SetTrackingSender([](const std::string&) {});
    tracking.SetTrackingDataNewProfile();
    EXPECT_EQ(tracking.GetTrackingData()->account_creation, "04/03/2027");

    // Sixty seconds from 23:59:30 lead to 00:00:30 on the next day. The date must follow, which
    // shows that the clock is read at each call and not remembered.
    engine.Clock().Advance(60);
    tracking.UpdateLast_connection();
    EXPECT_EQ(tracking.GetTrackingData()->last_connection, "05/03/2027");

    jyr::managers::PlayerProfilBackupManager profil;
    // This manager was given no clock, so it must agree with the engine's. No profile is created
    // here, yet the daily reward stamp can be set and read back.
    EXPECT_EQ(profil.GetCurrentDateInSeconds(), engine.Clock().NowSecondsSince1970());
    profil.UpdateSavedDailyReward_TimeLastUpdateInSeconds_Now();
    EXPECT_EQ(profil.GetSavedDailyReward_TimeLastUpdateInSeconds(), engine.Clock().NowSecondsSince1970());
}

}  // namespace
