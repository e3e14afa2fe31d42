/*
 * Checks the tournament fetch end to end against a seeded local service: the tournaments are
 * requested first, then their rankings, and the results land in the manager's two lists, the saved
 * profile and the tournament button. Tests script the random picks beforehand, inject faults or
 * hold answers back, and then pump the game until it settles. They judge the outcome by the kept
 * ids, the service's own log of answers, the captured error log and the handlers still registered
 * on the backend.
 */
#include <gtest/gtest.h>

#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "engine/net/HttpClient.h"
#include "menus/MenuView.h"
#include "tests/backend/manager/BackendFixture.h"
#include "tests/kit/LogCapture.h"
#include "tests/kit/SampleContent.h"
#include "tests/progression/tournaments/TournamentsKit.h"

namespace tournamentstest {
namespace {

// Three tournaments on the local service: "Spring" with one mission of the
// game and one it lacks, "Autumn" not started yet, "Winter" in division 2.
const char* const SEED = R"({
  "version": {"major": 0, "minor": 2, "patch": 0},
  "assets": [], "news": [],
  "tournaments": [
    {"id": "Spring", "name": "Spring cup", "cost": 2,
     "start_date": "2023-12-01 00:00:00", "end_date": "2024-02-01 00:00:00", "pub_date": "",
     "achieve_date": "2024-03-01 00:00:00",
     "missions": [{"id": "S1", "name": "Mission4", "title": "Weekend", "pitch": "Two days"},
                  {"id": "S2", "name": "Lisbon", "title": "Lisbon", "pitch": "Not here"}],
     "divisions": [{"type": 1}]},
    {"id": "Autumn", "name": "Autumn cup", "start_date": "2024-09-01 00:00:00",
     "end_date": "2024-10-01 00:00:00", "pub_date": "", "achieve_date": "2024-11-01 00:00:00",
     "missions": [{"id": "A1", "name": "Mission1"}]},
    {"id": "Winter", "name": "Winter cup", "start_date": "2023-12-15 00:00:00",
     "end_date": "2024-01-15 00:00:00", "pub_date": "2024-01-16 00:00:00", "achieve_date": "",
     "missions": [{"id": "W1", "name": "Mission5"}, {"id": "W2", "name": "Mission2"}],
     "divisions": [{"type": 2}]}
  ]
})";

// The shipped scenes against the local game service on loopback, a signed-in
// certified player in game mode with a fresh profile.
class TournamentFetchTest : public backendtest::BackendFixture {
protected:
    // The seed goes to the base fixture at construction, so it is in place before SetUp boots the
    // game against the service.
    TournamentFetchTest() : BackendFixture(SEED) {}

    void SetUp() override {
        Boot();
        CreateAccount(backendtest::EMAIL, backendtest::PASSWORD);
        LogIn();
        registry = jyr::managers::GlobalManager::Instance();
        ASSERT_NE(registry, nullptr);
        // Set before any fetch, because the tournaments' dates are judged against this clock.
        kit.Clock().Set(NOW);
        datatest::LoadSampleGameData(*registry->dataManager);
        // "Lisbon" from the seed is left out on purpose: it is the mission the game lacks.
        datatest::LoadSampleMissions(*registry->dataManager, {"Mission1", "Mission2", "Mission4", "Mission5"});
        jyr::managers::GlobalViewsManager::Instance()->menuView->ClosePhase();
        registry->playerProfilBackupManager->CreateProfilPlayer(nullptr, false);
        backend->SetGameInGameMode();
        SetCertified(*registry, true);
        manager = registry->tournamentManager.get();
        manager->InitData();
    }
    std::vector<std::string> KeptIds() const {
        std::vector<std::string> ids;
        // A missing id becomes an empty string, so it shows up as a mismatch in the comparison.
        for (const auto& tournament : manager->currentTournaments) ids.push_back(tournament->id.value_or(""));
        return ids;
    }
    std::vector<std::string> RankIds() const {
        std::vector<std::string> ids;
        for (const auto& rank : manager->currentRanks) ids.push_back(rank->tournament.value_or(""));
        return ids;
    }
    // How many answers of that service the service's log holds, once it
    // holds `expected` (its line may be written just after the client read
    // the answer) or the wait gave up.
    int Answered(const std::string& service, int expected) {
        // The spaces and the arrow tie the match to a whole service name in an answer line.
        const std::string line = " " + service + " -> ";
        // The result of the wait is ignored, since the count returned below shows a shortfall by
        // itself. With 0 expected the condition holds at once and nothing is waited for, so such
        // callers must settle beforehand.
        PumpUntil([&] { return ServiceLines(line) >= expected; }, 500);
        return ServiceLines(line);
    }
    // A finished or failed fetch has to take its handlers off all four events; one left behind
    // would also react to the next fetch's answer.
    bool NoTournamentHandlers() const {
        return backend->OnGetTournamentSuccess.IsEmpty() && backend->OnGetTournamentFailure.IsEmpty() &&
               backend->OnGetRankSuccess.IsEmpty() && backend->OnGetRankFailure.IsEmpty();
    }

    jyr::managers::GlobalManager* registry = nullptr;
    TournamentManager* manager = nullptr;
    kit::LogCapture log;
};

TEST_F(TournamentFetchTest, AFetchKeepsTheShowableTournamentsWithTheirRanksAndHeldMissions) {
    // One pick per kept tournament, in list order. Index 0 takes Spring's only usable mission,
    // Mission4; index 1 takes the second of Winter's Mission5 and Mission2, which is Mission2.
    kit.Random().PushIndex(0);
    kit.Random().PushIndex(1);
    manager->GetTournaments();
    // Read before any frame runs, so the button must go off in the call itself and not when an
    // answer arrives.
    EXPECT_FALSE(ReadTournamentButton().interactable);
    Settle(3.0);

    EXPECT_EQ(Answered("getTournaments", 1), 1);
    EXPECT_EQ(Answered("getRanking", 1), 1);
    EXPECT_EQ(KeptIds(), (std::vector<std::string>{"Spring", "Winter"}));
    ASSERT_EQ(manager->currentTournaments[0]->missions->size(), 1u);
    // Spring is seeded with an empty pub_date; the fetch fills it with the end date.
    EXPECT_EQ(manager->currentTournaments[0]->pub_date, "2024-02-01 00:00:00");
    EXPECT_TRUE(log.ContainsError("Mission Lisbon doensn't exist in this game"));
    // The service ranks every tournament it holds; the one not kept is dropped.
    EXPECT_EQ(RankIds(), (std::vector<std::string>{"Spring", "Winter"}));
    EXPECT_TRUE(log.ContainsError("There is no tournament with id Autumn in currentTournaments"));

    // Exactly two picks were used, so the dropped Autumn drew none.
    EXPECT_TRUE(kit.Random().IsExhausted());
    EXPECT_EQ(registry->playerProfilBackupManager->GetSavedMissionIDOnHoldForTournament("Spring"), "Mission4");
    EXPECT_EQ(registry->playerProfilBackupManager->GetSavedMissionIDOnHoldForTournament("Winter"), "Mission2");
    const TournamentButton button = ReadTournamentButton();
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(button.badge, "0");
    EXPECT_TRUE(NoTournamentHandlers());
}

TEST_F(TournamentFetchTest, OutsideGameModeOrUncertifiedNothingIsAsked) {
    struct Case {
        const char* name;
        bool gameMode;
        bool certified;
    };
    // Each case breaks just one of the two conditions, showing that either is enough to stop the
    // request.
    const Case cases[] = {{"discovery", false, true}, {"uncertified", true, false}};
    for (const Case& c : cases) {
        if (c.gameMode) {
            backend->SetGameInGameMode();
        } else {
            backend->SetGameInDiscoveryMode();
        }
        SetCertified(*registry, c.certified);
        manager->GetTournaments();
        // Gives a wrongly sent request time to be answered, as the check for 0 answers does not
        // wait.
        Settle(2.0);
        EXPECT_EQ(Answered("getTournaments", 0), 0) << c.name;
        EXPECT_TRUE(manager->currentTournaments.empty()) << c.name;
    }
}

TEST_F(TournamentFetchTest, AFailingRankingLeavesTheButtonOffWithNoHandlerLeft) {
    kit.Random().PushIndex(0);
    kit.Random().PushIndex(0);
    manager->GetTournaments();
    Settle(3.0);
    // The first fetch must succeed, otherwise the button being off and the ranks being empty
    // afterwards would prove nothing.
    ASSERT_TRUE(ReadTournamentButton().interactable);

    AddFault("getRanking:code:1");
    manager->GetTournaments();
    Settle(3.0);
    // One answer from each fetch: the failing ranking is answered too, with an error code.
    EXPECT_EQ(Answered("getRanking", 2), 2);
    EXPECT_EQ(KeptIds(), (std::vector<std::string>{"Spring", "Winter"}));
    // The first fetch had filled this list, so the old ranks must not outlive a failed ranking,
    // even though the tournaments themselves are kept.
    EXPECT_TRUE(manager->currentRanks.empty());
    const TournamentButton button = ReadTournamentButton();
    EXPECT_FALSE(button.interactable);
    EXPECT_EQ(button.badge, "0");
    EXPECT_TRUE(NoTournamentHandlers());
}

TEST_F(TournamentFetchTest, AFailingTournamentRequestAsksNoRanking) {
    struct Case {
        const char* fault;
    };
    // An error code, an unreadable answer and a dropped connection must all end the same way.
    const Case cases[] = {{"getTournaments:code:1"}, {"getTournaments:malformed"}, {"getTournaments:drop"}};
    for (const Case& c : cases) {
        // Faults are cleared on each round so that only the current case's fault is active.
        ClearFaults();
        AddFault(c.fault);
        manager->GetTournaments();
        Settle(3.0);
        EXPECT_EQ(Answered("getRanking", 0), 0) << c.fault;
        EXPECT_TRUE(manager->currentTournaments.empty()) << c.fault;
        EXPECT_FALSE(ReadTournamentButton().interactable) << c.fault;
    }
    EXPECT_TRUE(NoTournamentHandlers());
}

TEST_F(TournamentFetchTest, ANewerFetchSupersedesOneStillWaiting) {
    kit.Random().PushIndex(0);
    kit.Random().PushIndex(0);
    HoldDelayedAnswers();
    AddFault("getTournaments:delay:1");
    manager->GetTournaments();
    manager->GetTournaments();
    // Both requests must be in flight before the answers are released; otherwise the first could
    // finish before the second supersedes it.
    ASSERT_TRUE(PumpUntil([&] { return eng::HttpClient::Main().PendingCount() == 2; }));
    kit.Frames(3);
    ClearFaults();
    ReleaseDelayedAnswers();
    Settle(3.0);

    EXPECT_EQ(Answered("getTournaments", 2), 2);
    // Both tournament requests are answered, yet only the newer one goes on to ask for rankings. A
    // second ranking request would mean the old answer had been acted on.
    EXPECT_EQ(Answered("getRanking", 1), 1);
    EXPECT_EQ(KeptIds(), (std::vector<std::string>{"Spring", "Winter"}));
    EXPECT_EQ(RankIds(), (std::vector<std::string>{"Spring", "Winter"}));
    // Two picks for two kept tournaments: the list was processed once, not once per answer.
    EXPECT_TRUE(kit.Random().IsExhausted());
}

TEST_F(TournamentFetchTest, AFetchWhileTheRankingsAreAwaitedIgnoresTheOldRankings) {
    kit.Random().PushIndex(0);
    kit.Random().PushIndex(0);
    HoldDelayedAnswers();
    AddFault("getRanking:delay:1");
    manager->GetTournaments();
    // The tournaments answered, the rankings asked for and held.
    ASSERT_TRUE(PumpUntil([&] { return ServiceLines(" getTournaments -> ") == 1 &&
                                       eng::HttpClient::Main().PendingCount() == 1; }));
    // Cleared before the second fetch starts, so that its own ranking request is not held back as
    // well.
    ClearFaults();
    manager->GetTournaments();
    // The two pending requests are the first fetch's held ranking and the second fetch's
    // tournaments.
    ASSERT_TRUE(PumpUntil([&] { return eng::HttpClient::Main().PendingCount() == 2; }));
    ReleaseDelayedAnswers();
    Settle(3.0);
    EXPECT_EQ(Answered("getTournaments", 2), 2);
    // The first ranking's answer came while the second fetch was under way:
    // it is not read against the second fetch's (still empty) list.
    EXPECT_EQ(RankIds(), (std::vector<std::string>{"Spring", "Winter"}));
    // Reading the old ranking against the emptied list would log this error for Spring, just as
    // the first test sees it for Autumn.
    EXPECT_FALSE(log.ContainsError("There is no tournament with id Spring in currentTournaments"));
}

}  // namespace
}  // namespace tournamentstest
