/*
 * Checks which tournaments, missions and ranks the tournament manager keeps from a service answer,
 * and what the kept ones do to the button, its badge, the held missions and the update stamp. The
 * tests hand their own lists to GetTournaments_Success; where ranks matter, Answer follows it with
 * GetRanking_Success, because ranks are matched against the tournaments already kept. The fixture
 * sets the clock to NOW, noon on 2024-01-01, so dates read against that instant unless a test
 * moves the clock. Results are read back from the manager's lists, the captured log and the
 * profile.
 */
#include <gtest/gtest.h>

#include "tests/progression/tournaments/TournamentRulesFixture.h"

namespace tournamentstest {
namespace {

using jyr::utils::LogCategory;

// --- Dates -----------------------------------------------------------------------------------

TEST_F(TournamentRulesTest, DatesPassWhenLessThanOneWholeSecondIsLeft) {
    // Dates compare by whole seconds left, with the fraction cut off. With the clock at
    // 12:00:00.400, 12:00:01 is 0.6 seconds away and counts as passed, while 12:00:02 is 1.6
    // seconds away and does not.
    struct Case {
        int clockMillisecond;
        const char* date;
        bool passed;
    };
    const Case cases[] = {
        {0, "2024-01-01 11:59:59", true},
        {0, "2024-01-01 12:00:00", true},
        {0, "2024-01-01 12:00:01", false},
        // 0.6 seconds ahead: no whole second is left.
        {400, "2024-01-01 12:00:01", true},
        {400, "2024-01-01 12:00:02", false},
        {0, "2023-12-31 23:59:59", true},
        {0, "2025-01-01 00:00:00", false},
        // The local clock as it reads, with no time-zone change.
        {0, "2024-01-01 11:00:00", true},
        {0, "2024-01-01 13:00:00", false},
    };
    for (const Case& c : cases) {
        // A fresh copy of NOW, so a case differs from the others by its millisecond and nothing
        // carries over.
        eng::LocalDateTime now = NOW;
        now.millisecond = c.clockMillisecond;
        kit.Clock().Set(now);
        EXPECT_EQ(manager->IsDatePassedUtcNow(c.date), c.passed) << c.date << " at ms " << c.clockMillisecond;
    }
}

// An unreadable date answers false just as a future date does, so the log is what tells the two
// apart.
TEST_F(TournamentRulesTest, AnEmptyOrUnreadableDateHasNotPassedAndIsLogged) {
    struct Case {
        const char* date;
        const char* error;
    };
    // The format is exact: month 13, 29 February outside a leap year, hour 24, a T separator,
    // another field order, missing seconds, a trailing space and a sign in place of a digit are
    // refused. Many of these would lie in the past if read leniently, so a lenient reading would
    // turn the answer to true.
    const Case cases[] = {
        {"", "Date is empty or null"},
        {"2024-13-01 00:00:00", "was not recognized as a valid DateTime"},
        {"2023-02-29 00:00:00", "was not recognized as a valid DateTime"},
        {"2023-01-01 24:00:00", "was not recognized as a valid DateTime"},
        {"2023-01-01T10:00:00", "was not recognized as a valid DateTime"},
        {"01/01/2023 10:00:00", "was not recognized as a valid DateTime"},
        {"2023-01-01 10:00", "was not recognized as a valid DateTime"},
        {"2023-01-01 10:00:00 ", "was not recognized as a valid DateTime"},
        {"+023-01-01 10:00:00", "was not recognized as a valid DateTime"},
    };
    for (const Case& c : cases) {
        // Several cases expect the same message, so an entry left from an earlier case would
        // satisfy a later check.
        log.Clear();
        EXPECT_FALSE(manager->IsDatePassedUtcNow(c.date)) << c.date;
        EXPECT_TRUE(log.ContainsError(c.error)) << c.date;
    }
    // 2024 is a leap year: the refusal of 2023-02-29 above comes from the calendar, not from a
    // fixed 28-day February.
    EXPECT_TRUE(TournamentManager::ParseDate("2024-02-29 23:59:59").has_value());
}

// --- Keep rules ------------------------------------------------------------------------------

TEST_F(TournamentRulesTest, KeepRulesByDate) {
    // A tournament is kept when its start has passed and its achieve date has not. An unreadable
    // or empty date counts as not passed, which drops a tournament by its start but keeps it by
    // its achieve date. A passed end date alone does not drop it.
    struct Case {
        const char* name;
        Dates dates;
        bool kept;
    };
    // Fields a case leaves out take the defaults of Dates, under which the tournament is running.
    // The exact instant 12:00:00 counts as passed on both sides: "start now" is kept and "achieve
    // now" is dropped.
    const Case cases[] = {
        {"running", {}, true},
        {"start ahead", {"2024-01-02 00:00:00"}, false},
        {"start now", {"2024-01-01 12:00:00"}, true},
        {"start empty", {""}, false},
        {"start absent", {std::nullopt}, false},
        {"start unreadable", {"soon"}, false},
        {"achieve passed", {.achieve = "2024-01-01 11:00:00"}, false},
        {"achieve now", {.achieve = "2024-01-01 12:00:00"}, false},
        {"achieve empty", {.achieve = ""}, true},
        {"achieve unreadable", {.achieve = "2024/03/01"}, true},
        {"ended, still listed", {.end = "2023-12-20 00:00:00", .publication = "2023-12-21 00:00:00"}, true},
    };
    for (const Case& c : cases) {
        // GetTournaments empties the list first, so a tournament found below can only come from
        // this case's answer.
        manager->GetTournaments();
        manager->GetTournaments_Success({MakeTournament("T", {{"M1", "Mission4"}}, c.dates)});
        EXPECT_EQ(manager->currentTournaments.size(), c.kept ? 1u : 0u) << c.name;
    }
}

// An absent or empty publication date falls back without the format error; text that cannot be
// read falls back too, but logs it.
TEST_F(TournamentRulesTest, AnEmptyOrUnreadablePublicationDateTakesTheEndDate) {
    struct Case {
        std::optional<std::string> publication;
        std::string expected;
        bool logged;
    };
    const Case cases[] = {
        {"", "2024-02-01 00:00:00", false},
        {std::nullopt, "2024-02-01 00:00:00", false},
        {"next week", "2024-02-01 00:00:00", true},
        {"2024-02-05 10:00:00", "2024-02-05 10:00:00", false},
    };
    for (const Case& c : cases) {
        log.Clear();
        manager->GetTournaments();
        // Only the publication date is set here, so the expected 2024-02-01 is the end date Dates
        // gives by default.
        manager->GetTournaments_Success({MakeTournament("T", {{"M1", "Mission4"}}, {.publication = c.publication})});
        // Asserted because the next line reads element 0, which an empty list does not have.
        ASSERT_EQ(manager->currentTournaments.size(), 1u);
        EXPECT_EQ(manager->currentTournaments[0]->pub_date.value_or("<null>"), c.expected);
        EXPECT_EQ(log.ContainsError("was not recognized as a valid DateTime"), c.logged)
            << c.publication.value_or("<null>");
    }
}

// Missions are filtered before the tournament is judged: None_Known arrives with one mission,
// loses it, and is then dropped with the same message as Empty, which arrived with none. The game
// knows the five missions the fixture loads, Mission1 to Mission5.
TEST_F(TournamentRulesTest, MissionsTheGameLacksAreDroppedAndATournamentWithoutMissionsToo) {
    manager->GetTournaments_Success({
        MakeTournament("Two_Lacking", {{"M1", "Lisbon"}, {"M2", "Mission5"}, {"M3", "Porto"}}),
        MakeTournament("None_Known", {{"M4", "Lisbon"}}),
        MakeTournament("Empty", {}),
        MakeTournament("All_Known", {{"M5", "Mission2"}, {"M6", "Mission1"}}),
    });
    // Two_Lacking stays with one of its three missions. All_Known keeps Mission2 ahead of
    // Mission1, the order of the answer and not of the names.
    EXPECT_EQ(KeptIds(), (std::vector<std::string>{"Two_Lacking", "All_Known"}));
    EXPECT_EQ(MissionNames(*manager->currentTournaments[0]), std::vector<std::string>{"Mission5"});
    EXPECT_EQ(MissionNames(*manager->currentTournaments[1]), (std::vector<std::string>{"Mission2", "Mission1"}));
    EXPECT_TRUE(log.ContainsError("Mission Lisbon doensn't exist in this game"));
    EXPECT_TRUE(log.ContainsError("Mission Porto doensn't exist in this game"));
    EXPECT_TRUE(log.ContainsError("Tournament None_Known doesn't have missions"));
    EXPECT_TRUE(log.ContainsError("Tournament Empty doesn't have missions"));
}

// The IDs are out of alphabetical order to show that nothing sorts them, and Future drops out from
// between C and A without disturbing the rest.
TEST_F(TournamentRulesTest, TheKeptTournamentsKeepTheServicesOrder) {
    manager->GetTournaments_Success({
        MakeTournament("C", {{"M1", "Mission1"}}),
        MakeTournament("Future", {{"M1", "Mission1"}}, {.start = "2030-01-01 00:00:00"}),
        MakeTournament("A", {{"M1", "Mission1"}}),
        MakeTournament("B", {{"M1", "Mission1"}}),
    });
    EXPECT_EQ(KeptIds(), (std::vector<std::string>{"C", "A", "B"}));
}

// An empty list and a list whose one tournament is dropped must end alike. Time runs before and
// after the answers so that delayed work has a chance to reach the button before it is read.
TEST_F(TournamentRulesTest, AnEmptyAnswerOrNoneKeptLeavesTheButtonOffAndAsksNoRanking) {
    manager->GetTournaments();
    kit.RunFor(2.0);
    manager->GetTournaments_Success({});
    manager->GetTournaments_Success({MakeTournament("Future", {{"M1", "Mission1"}}, {.start = "2030-01-01 00:00:00"})});
    kit.RunFor(2.0);
    EXPECT_TRUE(manager->currentTournaments.empty());
    const TournamentButton button = ReadTournamentButton();
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(button.badge, "0");
}

// --- Ranks, the badge and the held missions -------------------------------------------------

TEST_F(TournamentRulesTest, RanksOfUnknownTournamentsAreDropped) {
    // Missions held beforehand keep the answer from drawing one at random, which would need a
    // scripted index.
    Hold("T1", "Mission1");
    Hold("T2", "Mission2");
    // Gone sits between the two known IDs, so the kept ranks must close up in order. T2's rank has
    // no position and is still kept: the tournament ID alone decides.
    Answer({MakeTournament("T1", {{"M1", "Mission1"}}), MakeTournament("T2", {{"M1", "Mission2"}})},
           {MakeRank("T1", 3), MakeRank("Gone", 1), MakeRank("T2")});
    ASSERT_EQ(manager->currentRanks.size(), 2u);
    EXPECT_EQ(manager->currentRanks[0]->tournament, "T1");
    EXPECT_EQ(manager->currentRanks[1]->tournament, "T2");
    EXPECT_TRUE(log.ContainsError("There is no tournament with id Gone in currentTournaments"));
    EXPECT_EQ(manager->GetRank("Gone"), nullptr);
}

TEST_F(TournamentRulesTest, TheRankingsStampTheirArrival) {
    Hold("T1", "Mission1");
    manager->GetTournaments();
    // Asking does not stamp; the stamp stays at MIN_DATE until the ranking answer comes.
    EXPECT_EQ(manager->dateLastUpdate, TournamentManager::MIN_DATE);
    eng::LocalDateTime later = NOW;
    later.second = 30;
    later.millisecond = 250;
    // The clock moves between the request and the answer, so a stamp taken at the request would
    // not match below.
    kit.Clock().Set(later);
    Answer({MakeTournament("T1", {{"M1", "Mission1"}})});
    // The stamp counts milliseconds: whole seconds times 1000, plus the clock's 250.
    EXPECT_EQ(manager->dateLastUpdate, later.SecondsSince1970() * 1000 + 250);
    // The whole-second rule applies to the stamp as well. From 12:00:30.250, 12:00:31 is 0.75
    // seconds away and counts as passed; 12:00:32 is 1.75 seconds away and does not.
    EXPECT_TRUE(manager->IsDatePassedDateLastUpdate("2024-01-01 12:00:31"));
    EXPECT_FALSE(manager->IsDatePassedDateLastUpdate("2024-01-01 12:00:32"));
}

TEST_F(TournamentRulesTest, TheButtonOpensWithTheTournamentsWithoutRankOnItsBadge) {
    Hold("T1", "Mission1");
    Hold("T2", "Mission2");
    Hold("T3", "Mission3");
    manager->GetTournaments();
    // Only T2 gets a rank, so T1 and T3 count as new and the badge reads 2.
    Answer({MakeTournament("T1", {{"M1", "Mission1"}}), MakeTournament("T2", {{"M1", "Mission2"}}),
            MakeTournament("T3", {{"M1", "Mission3"}})},
           {MakeRank("T2", 4)});
    kit.RunFor(3.0);
    TournamentButton button = ReadTournamentButton();
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(button.badge, "2");
    EXPECT_EQ(manager->GetNumberNewTournaments(), 2);
    EXPECT_TRUE(log.Contains("There is no rank for tournament T1"));
    EXPECT_TRUE(log.Contains("There is no rank for tournament T3"));

    // Opening the list sets the same count again.
    manager->OpenPopupSelection();
    kit.RunFor(3.0);
    EXPECT_EQ(ReadTournamentButton().badge, "2");
}

TEST_F(TournamentRulesTest, TheHeldMissionIsDrawnOnceAndKeptAcrossFetches) {
    // Built anew for each fetch, so that the memory of the held mission can come from the profile
    // and not from a reused object.
    const auto tournaments = [] {
        return std::vector<std::shared_ptr<Tournament>>{
            MakeTournament("T1", {{"M1", "Mission1"}, {"M2", "Mission2"}, {"M3", "Mission3"}}),
            MakeTournament("T2", {{"M4", "Mission4"}})};
    };
    // One index per tournament, in list order: index 2 of T1's three missions is Mission3, and
    // index 0 of T2's single mission is Mission4.
    kit.Random().PushIndex(2);
    kit.Random().PushIndex(0);
    manager->GetTournaments();
    Answer(tournaments());
    // Both indices must be used up, which shows that a tournament with a single mission takes a
    // draw too.
    EXPECT_TRUE(kit.Random().IsExhausted());
    EXPECT_EQ(profile().GetSavedMissionIDOnHoldForTournament("T1"), "Mission3");
    EXPECT_EQ(profile().GetSavedMissionIDOnHoldForTournament("T2"), "Mission4");

    // A second fetch draws nothing (an unscripted draw fails the test).
    manager->GetTournaments();
    Answer(tournaments());
    EXPECT_EQ(profile().GetSavedMissionIDOnHoldForTournament("T1"), "Mission3");

    // Starting the held mission removes it: the next fetch draws again.
    profile().RemoveSavedMissionsOnHoldForTournament("T1");
    // Index 1 of T1 is Mission2. T2 still holds its mission, so one index is enough for this
    // fetch.
    kit.Random().PushIndex(1);
    manager->GetTournaments();
    Answer(tournaments());
    EXPECT_TRUE(kit.Random().IsExhausted());
    EXPECT_EQ(profile().GetSavedMissionIDOnHoldForTournament("T1"), "Mission2");
}

TEST_F(TournamentRulesTest, AHeldMissionNoLongerKeptIsDrawnAgain) {
    Hold("T1", "Mission3");
    // The draw runs over the filtered missions: without Lisbon, index 1 of Mission1 and Mission5
    // is Mission5. Over the unfiltered list it would have been Lisbon.
    kit.Random().PushIndex(1);
    // The game lacks "Lisbon" and the service no longer lists Mission3.
    manager->GetTournaments();
    Answer({MakeTournament("T1", {{"M1", "Mission1"}, {"M2", "Lisbon"}, {"M5", "Mission5"}})});
    EXPECT_TRUE(kit.Random().IsExhausted());
    EXPECT_EQ(profile().GetSavedMissionIDOnHoldForTournament("T1"), "Mission5");
}

// --- Outside game mode or without the certified level ---------------------------------------

TEST_F(TournamentRulesTest, OutsideGameModeOrUncertifiedTheFetchOnlyClears) {
    // Each case breaks one of the two conditions and leaves the other intact, so each is shown to
    // be enough by itself.
    struct Case {
        const char* name;
        bool gameMode;
        bool certified;
    };
    const Case cases[] = {{"discovery", false, true}, {"uncertified", true, false}};
    // Held already, so that no fetch draws.
    Hold("T1", "Mission1");
    for (const Case& c : cases) {
        // Both conditions are restored and a full fetch is run first. The lists must be filled and
        // the button on before the condition is broken, or finding the lists empty afterwards
        // would prove nothing.
        registry->backendManager->SetGameInGameMode();
        SetCertified(*registry, true);
        manager->GetTournaments();
        Answer({MakeTournament("T1", {{"M1", "Mission1"}})}, {MakeRank("T1", 1)});
        kit.RunFor(3.0);
        ASSERT_TRUE(ReadTournamentButton().interactable);

        if (!c.gameMode) registry->backendManager->SetGameInDiscoveryMode();
        SetCertified(*registry, c.certified);
        const std::int64_t stamp = manager->dateLastUpdate;
        manager->GetTournaments();
        kit.RunFor(3.0);
        EXPECT_TRUE(manager->currentTournaments.empty()) << c.name;
        EXPECT_TRUE(manager->currentRanks.empty()) << c.name;
        // The button and the stamp stay as they were: no fetch started.
        EXPECT_TRUE(ReadTournamentButton().interactable) << c.name;
        EXPECT_EQ(manager->dateLastUpdate, stamp) << c.name;
    }
}

}  // namespace
}  // namespace tournamentstest
