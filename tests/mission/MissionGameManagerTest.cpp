/*
 * Plays missions from start to end with the backend, screens, clock and random draws all driven by
 * hand, and checks charges, stored data and calls made on the way. A start first charges business
 * hours, then waits for the counter animation before it uploads, and builds the mission only once
 * the upload has succeeded. The tests raise those events themselves, in that order, so they can
 * stop between two steps or repeat one. Effects are read from the running game values, from the
 * profile and from two records: `journal` for the managers and `screen.calls` for the selection
 * screen. The last test needs none of this, as it checks plain arithmetic on turn budgets.
 */
#include "mission/MissionGameManager.h"

#include <gtest/gtest.h>

#include <tuple>

#include "backend/BackendManager.h"
#include "data/managers/TrackingManager.h"
#include "mission/GamePhaseManager.h"
#include "tests/kit/DataTestKit.h"
#include "tests/mission/MissionRoadKit.h"

namespace {

using jyr::managers::OperationType;
using jyr::utils::LogCategory;
using missiontest::Strings;

class MissionGameManagerTest : public roadtest::MissionRoadTest {
protected:
    // The profile starts with 4 business hours: enough for Mission4 at 3 and one short for
    // Mission5 at 5. Tests that need other balances replace the saved hours first. NoTurns and
    // MissingTurns differ in their turns value, 0 against -1, yet both must be refused as having
    // no turns.
    void SetUp() override {
        MissionRoadTest::SetUp();
        AddMission({.id = "Mission4", .budget = 40, .cost = 3});
        AddMission({.id = "Mission5", .budget = 60, .cost = 5, .tutorials = 1});
        AddMission({.id = "NoTurns", .turns = 0});
        AddMission({.id = "MissingTurns", .turns = -1});
        CreateProfile({"Mission4", "Mission5"}, 4);
    }

    // Raises the backend's success event by hand, so a test chooses when the upload completes. It
    // raises the event whether or not an upload has left, which lets tests send a second or late
    // success.
    void UploadSucceeds() { registry.backendManager->OnSetGameDataSuccess.Invoke(); }

    int Hours() { return profile.GetSavedBusinessHour(); }
};

// A refused start has to leave no trace: the 4 hours stay, no start is pending and the selection
// screen gets no call. Mission5 is refused because 4 < 5, the others because the mission is
// unknown or has no turns.
TEST_F(MissionGameManagerTest, ARefusedStartChargesNothingAndKeepsTheRunningMission) {
    struct Case {
        const char* id;
        const char* error;
    };
    const std::vector<Case> cases{
        {"Nope", "StartMission - activeMission is empty"},
        {"Mission5", "Player can't make the mission. He hasn't enough business hour"},
        {"NoTurns", "Mission NoTurns has an empty turns"},
        {"MissingTurns", "Mission MissingTurns has an empty turns"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Clearing the log here ties the expected error to the current case; otherwise a message
        // left by an earlier case could satisfy the check.
        kit.Log().Clear();
        game.StartMission(c.id);
        EXPECT_TRUE(kit.Log().ContainsError(c.error));
        EXPECT_EQ(Hours(), 4);
        EXPECT_FALSE(game.IsInMission());
        EXPECT_FALSE(game.IsStartPending());
        EXPECT_TRUE(screen.calls.empty());
    }
    // Refused while another mission runs: that mission stays the running one.
    StartAndCountDown("Mission4");
    UploadSucceeds();
    // Mission4 has left 4 - 3 = 1 hour, below the 5 that Mission5 costs. The pointer is compared,
    // so even an equal copy of the running mission would fail, and the upload count of 1 is
    // Mission4's own.
    const auto running = game.GetMission();
    game.StartMission("Mission5");
    EXPECT_EQ(game.GetMission(), running);
    EXPECT_EQ(uploads, 1);
}

// Inside a tournament a cost of 0 or more replaces the mission's own, so 0 means free, while -1
// means the tournament sets none and the mission's 3 applies. With a tournament cost of 2, the 4
// saved hours become 2.
TEST_F(MissionGameManagerTest, TheCostComesFromTheTournamentWhenItHasOne) {
    struct Case {
        const char* name;
        bool inTournament;
        int tournamentCost;
        int charged;
    };
    const std::vector<Case> cases{
        {"outside a tournament", false, 0, 3},
        {"a free tournament mission", true, 0, 0},
        {"a tournament without its own cost", true, -1, 3},
        {"a tournament cost", true, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case was charged, so the balance goes back to 4 before the next start.
        profile.UpdateSavedBusinessHour(4, OperationType::Replace);
        tournament->inTournament = c.inTournament;
        tournament->cost = c.tournamentCost;
        screen.calls.clear();
        game.StartMission("Mission4");
        EXPECT_EQ(Hours(), 4 - c.charged);
        // This getter gives the hours charged for the start, not the play budget: Mission4's
        // budget is 40, but 3 is expected outside a tournament.
        EXPECT_EQ(game.GetCurrentMissionBudget(), c.charged);
        // The counter shows the saved hours minus the cost before the profile pays it.
        EXPECT_EQ(screen.calls, (Strings{"Empty " + std::string(4 - c.charged <= 0 ? "true" : "false"),
                                         "Remaining " + std::to_string(4 - c.charged), "CloseTimer"}));
        // Drops the pending start, since this loop never lets the counter finish. The next case
        // then begins with no start waiting.
        game.AbandonStart();
    }
}

// The same mission is started twice, in a tournament and outside it, so the tournament state is
// what decides whether its tutorial is installed. Mission5 is the one fixture mission with a
// tutorial, which makes the missing InitSteps call meaningful.
TEST_F(MissionGameManagerTest, ATournamentStartSetsUpNoMissionTutorialAndDropsTheMissionOnHold) {
    profile.UpdateSavedBusinessHour(10, OperationType::Replace);
    profile.UpdateSavedMissionsOnHoldForTournament("Tournament_7", "Mission5");
    tournament->inTournament = true;
    tournament->cost = 1;
    game.StartMission("Mission5");
    EXPECT_FALSE(journal.Has("Tutorial.InitSteps 1 'Mission5'"));
    EXPECT_EQ(profile.GetSavedMissionIDOnHoldForTournament("Tournament_7"), "");
    game.AbandonStart();

    tournament->inTournament = false;
    game.StartMission("Mission5");
    EXPECT_TRUE(journal.Has("Tutorial.InitSteps 1 'Mission5'"));
    // Abandoning a start gives no hours back. The tournament start took 1 of the 10 hours, leaving
    // 9, and the normal start then takes 5 from those 9.
    EXPECT_EQ(Hours(), 9 - 5);
    EXPECT_TRUE(journal.Has("ZoomMap.StopParticleEmitting"));
}

// Follows one start through its three stages: charged at once, uploaded when the counter animation
// ends, built when the upload succeeds. The last two events are raised twice to show that a repeat
// neither stores nor builds again.
TEST_F(MissionGameManagerTest, TheStartIsStoredAfterTheCounterAndBuiltOnceAfterTheUpload) {
    // Moves the clock away from the moment the profile was created, so the stamp checked below can
    // only come from the charge.
    kit.Clock().Advance(100);
    game.StartMission("Mission4");
    EXPECT_TRUE(game.IsInMission());
    // Charged: the business-hour stamp is now.
    EXPECT_EQ(profile.GetSavedBusinessHour_TimeLastUpdateInSeconds(),
              static_cast<int>(kit.Clock().NowSecondsSince1970()));
    EXPECT_EQ(uploads, 0);

    screen.OnAnimationOnBusinessHourEnded.Invoke();
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(trackingSends, 1);
    EXPECT_FALSE(journal.Has("Panel.InitLeftPanel Mission4"));
    // The counter's event fires again: nothing more is stored.
    screen.OnAnimationOnBusinessHourEnded.Invoke();
    EXPECT_EQ(uploads, 1);

    // A leftover score is planted before the build. The 0 expected afterwards shows that building
    // resets the running values rather than keeping what was there.
    game.currentScore = 7;
    kit.Random().PushReal(0.9);  // never drawn: Mission4 has no opening quiz
    UploadSucceeds();
    UploadSucceeds();
    EXPECT_EQ(journal.Count("Panel.InitLeftPanel Mission4"), 1);
    EXPECT_EQ(game.GetCurrentBudget(), 40);
    EXPECT_EQ(game.GetCurrentScore(), 0);
    EXPECT_EQ(boards.panel.budget, "40");
    EXPECT_EQ(boards.panel.numberOfTurns, 2);
    EXPECT_EQ(boards.panel.motivations.size(), 2u);
    EXPECT_TRUE(journal.Has("Environment.SetVisiblityDioramasContainer false false"));
    EXPECT_TRUE(journal.Has("Location.InitData"));
    EXPECT_TRUE(journal.Has("Panel.ShowWithoutPopup"));
    EXPECT_EQ(screen.calls.back(), "Selection false");
}

// No success event is raised here. In discovery mode the build follows the end of the counter by
// itself, and the tracking data are still sent once.
TEST_F(MissionGameManagerTest, InDiscoveryTheMissionIsBuiltAsSoonAsTheRecordWouldBeStored) {
    jyr::managers::GetMissionLinks().uploadGameRecord = gameUpload;
    registry.backendManager->InitData();
    registry.backendManager->SetGameInDiscoveryMode();
    StartAndCountDown("Mission4");
    EXPECT_TRUE(journal.Has("Panel.InitLeftPanel Mission4"));
    EXPECT_EQ(trackingSends, 1);
}

// With no selection screen there is no counter animation to wait for, so StartMission itself goes
// on to the upload. The missing screen is logged as an error but does not stop the start, which
// still builds after the upload succeeds.
TEST_F(MissionGameManagerTest, WithoutTheSelectionScreenTheStartIsStoredAtOnce) {
    jyr::managers::GetMissionLinks().missionSelectionView = nullptr;
    game.StartMission("Mission4");
    EXPECT_TRUE(kit.Log().ContainsError("StartMission - missionSelectionView is empty"));
    EXPECT_EQ(uploads, 1);
    UploadSucceeds();
    EXPECT_TRUE(journal.Has("Panel.InitLeftPanel Mission4"));
}

// The `_Stopover` ending is added only when the appetence is exactly `ExploreLow` and the stay
// exactly `Stopover`. The match is case-sensitive: `explorelow` keeps its id, as does `ExploreLow`
// on a weekend stay.
TEST_F(MissionGameManagerTest, ALowAppetenceOnAStopoverGetsTheStopoverVariant) {
    struct Case {
        const char* appetence;
        const char* stay;
        const char* traveller;
    };
    const std::vector<Case> cases{
        {"ExploreLow", "Stopover", "ExploreLow_Stopover"},
        {"explorelow", "Stopover", "explorelow"},
        {"ExploreLow", "LengthOfStay_Weekend", "ExploreLow"},
        {"ExploreHigh", "Stopover", "ExploreHigh"},
    };
    std::vector<datatest::LocEntry> names;
    // Names are loaded for the plain ids only. The panel can show the expected name only by
    // looking up the mission's own appetence, since `ExploreLow_Stopover` has no entry here.
    for (const char* appetence : {"ExploreLow", "explorelow", "ExploreHigh"}) {
        names.push_back(
            {"LocMarevoConsts+Loc_Characteristics", appetence, "Name", std::string("Name of ") + appetence});
    }
    const std::string loc = datatest::LocalisationDocument(names);
    ASSERT_TRUE(data.SetData_LocCards(std::vector<std::uint8_t>(loc.begin(), loc.end())));
    int index = 0;
    // The loop starts four missions in a row from one balance, so the usual 4 hours would run out.
    // None of them is ended first: an accepted start takes the place of the running mission.
    profile.UpdateSavedBusinessHour(100, OperationType::Replace);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.appetence) + " " + c.stay);
        const std::string id = "Appetence" + std::to_string(index++);
        AddMission({.id = id, .appetence = c.appetence, .stay = c.stay});
        StartAndCountDown(id);
        UploadSucceeds();
        EXPECT_EQ(game.GetCurrentProfil().appetenceToTravelId, c.traveller);
        EXPECT_EQ(game.GetCurrentProfil().travellerLengthOfStayId, c.stay);
        // The panel names the mission's own appetence.
        EXPECT_EQ(boards.panel.appetence.content, std::string("Name of ") + c.appetence);
    }
}

// The comparison is strict: a draw of 0.5 skips the quiz and 0.51 plays it. The location choice
// opens directly when there is no quiz, and otherwise waits until the quiz has ended.
TEST_F(MissionGameManagerTest, TheOpeningQuizIsPlayedOnlyWhenTheDrawIsAboveTheChance) {
    struct Case {
        const char* name;
        Strings qtes;
        std::vector<double> draws;
        bool quiz;
    };
    const std::vector<Case> cases{
        {"a draw of exactly the chance", {"Qte_A"}, {0.5}, false},
        {"a draw above it", {"Qte_A", "Qte_B"}, {0.51}, true},
        {"no opening quiz, no draw", {}, {}, false},
    };
    profile.UpdateSavedBusinessHour(100, OperationType::Replace);
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.calls.clear();
        const std::string id = "Quiz" + std::to_string(index++);
        AddMission({.id = id, .firstQtes = c.qtes});
        // Only the draws the case expects are queued. IsExhausted below then proves that they were
        // used, so a skipped quiz was really drawn for and not just left out.
        for (double draw : c.draws) kit.Random().PushReal(draw);
        StartAndCountDown(id);
        UploadSucceeds();
        EXPECT_TRUE(kit.Random().IsExhausted());
        EXPECT_EQ(journal.Has("Qte.LaunchQTE 2 true"), c.quiz);
        EXPECT_EQ(journal.Has("Location.SetSelectionLocations"), !c.quiz);
        if (c.quiz) {
            // The second end event must change nothing. If the handler stayed bound after the
            // first one, the locations would be set twice and the count of 1 would fail.
            qte->OnEndQTE.Invoke();
            qte->OnEndQTE.Invoke();
            EXPECT_EQ(journal.Count("Location.SetSelectionLocations"), 1);
        }
    }
}

// The turns read the quizzes of the running mission only: a new mission forgets the last one's.
TEST_F(MissionGameManagerTest, ABuiltMissionStartsWithNoQuizRecorded) {
    // One quiz object is planted in all three fields, so the checks below catch a build that
    // clears some of them and leaves another pointing at the old quiz.
    const auto previous = std::make_shared<jyr::model::Qte>();
    qte->currentQTE = previous;
    qte->startQteChoosen = previous;
    qte->endQteChoosen = previous;
    StartAndCountDown("Mission4");
    UploadSucceeds();
    EXPECT_FALSE(journal.Has("Qte.LaunchQTE 0 true"));
    EXPECT_EQ(qte->currentQTE, nullptr);
    EXPECT_EQ(qte->GetStartQteChoosen(), nullptr);
    EXPECT_EQ(qte->GetEndQteChoosen(), nullptr);
}

// Building the mission is not enough to raise the hook; the first hiding of the popup does it. The
// hook is emptied once raised, so a later popup that hides finds nothing bound and the count stays
// at 1.
TEST_F(MissionGameManagerTest, TheMissionTutorialHookIsRaisedOnceWhenThePopupFirstHides) {
    tutorial->Arm(&jyr::managers::TutorialManager::OnMissionStart, "OnMissionStart");
    StartAndCountDown("Mission4");
    UploadSucceeds();
    shell.OnPopupIsHided.Invoke();
    shell.OnPopupIsHided.Invoke();
    EXPECT_EQ(journal.Count("Tutorial.hook OnMissionStart"), 1);
    EXPECT_TRUE(tutorial->OnMissionStart.IsEmpty());
}

// Resetting the data drops a pending start, on log-out as well as on a return to the home page.
// The counter and upload events can still arrive after that, and they must find nothing to build.
TEST_F(MissionGameManagerTest, AnAbandonedStartIsNeverBuilt) {
    for (bool logOut : {false, true}) {
        SCOPED_TRACE(logOut ? "log-out" : "home page");
        journal.calls.clear();
        profile.UpdateSavedBusinessHour(4, OperationType::Replace);
        game.StartMission("Mission4");
        data.ResetLocAndProfileValues(logOut);
        EXPECT_FALSE(game.IsInMission());
        screen.OnAnimationOnBusinessHourEnded.Invoke();
        UploadSucceeds();
        EXPECT_FALSE(journal.Has("Panel.InitLeftPanel Mission4"));
        EXPECT_FALSE(game.IsInMission());
        if (logOut) break;
        // Abandoned after its upload left: the late success builds nothing either.
        AddMission({.id = "Mission4"});  // the data were reset with the missions
        game.StartMission("Mission4");
        screen.OnAnimationOnBusinessHourEnded.Invoke();
        data.ResetLocAndProfileValues(false);
        UploadSucceeds();
        EXPECT_FALSE(journal.Has("Panel.InitLeftPanel Mission4"));
        AddMission({.id = "Mission4"});
    }
}

// The end comes in two steps. EndMission switches to the list at once, while the mission stays
// current for another half second before it is closed, recorded and uploaded. Code that runs in
// between still sees IsInMission as true.
TEST_F(MissionGameManagerTest, EndingAMissionShowsTheListAndUploadsHalfASecondLater) {
    AddMission({.id = "Mission1"});
    ASSERT_TRUE(data.SetData_Map(roadtest::MapWithTutorials(1)));
    CreateProfile({"Mission1", "Mission4"}, 100);
    StartAndCountDown("Mission1");
    UploadSucceeds();
    kit.RunFor(12.0);
    // The start has already uploaded and sent tracking data, so both counters go back to 0 and the
    // checks below count the end alone.
    uploads = 0;
    trackingSends = 0;
    journal.calls.clear();

    game.EndMission();
    // The order matters for these first seven calls only: boards and deck are hidden before the
    // list phase shows the news. Later calls are checked for presence, not position.
    const Strings firstCalls(journal.calls.begin(), journal.calls.begin() + 7);
    EXPECT_EQ(firstCalls,
              (Strings{"Environment.SetVisiblityDioramasContainer true false", "ZoomMap.SetPickersActive",
                       "Board.SetVisibilityGameBoard false 0", "Deck.SetVisibilityDeck false",
                       "Panel.SetVisibilityLeftPanel false", "Deck.ClearDeck", "Shell.SetVisibilityNews true"}))
        << "the list phase follows the hiding of the boards";
    EXPECT_TRUE(journal.Has("Tournament.GetTournaments"));
    // One map tutorial only: none is started for the next part, map tutorial 1 counts as done.
    EXPECT_FALSE(journal.Has("Tutorial.InitSteps 0 ''"));
    EXPECT_TRUE(tutorial->tutorialMap1IsDone);

    // The two waits bracket the half second: at 0.45 s nothing has been uploaded, at 0.45 + 0.1 =
    // 0.55 s the mission is over.
    kit.RunFor(0.45);
    EXPECT_TRUE(game.IsInMission());
    EXPECT_EQ(uploads, 0);
    kit.RunFor(0.1);
    EXPECT_FALSE(game.IsInMission());
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(trackingSends, 1);
    EXPECT_TRUE(journal.Has("Tournament.EndMission"));
    const auto& record = registry.trackingManager->GetTrackingData();
    ASSERT_TRUE(record && record->missions);
    std::string time;
    for (const auto& entry : *record->missions) {
        if (entry && entry->id == "Mission1") time = entry->time.value_or("");
    }
    // The first missions start from a recorded play time of 1 min 32 s.
    EXPECT_EQ(time, "00:01:44");
}

// A tutorial that cannot be installed must not cost the player the end of the mission. The error
// is logged, and the delayed close and upload still follow.
TEST_F(MissionGameManagerTest, AFailingEndTutorialIsLoggedAndTheMissionStillEnds) {
    AddMission({.id = "Mission1"});
    // Two map tutorials are needed: with one, the end of Mission1 installs none, and the planted
    // failure would not be reached.
    ASSERT_TRUE(data.SetData_Map(roadtest::MapWithTutorials(2)));
    profile.UpdateSavedBusinessHour(100, OperationType::Replace);
    StartAndCountDown("Mission1");
    UploadSucceeds();
    tutorial->failInitSteps = true;
    uploads = 0;

    game.EndMission();
    EXPECT_TRUE(kit.Log().ContainsError("EndMission - the tutorial steps cannot be installed"));
    kit.RunFor(0.6);
    EXPECT_FALSE(game.IsInMission());
    EXPECT_EQ(uploads, 1);
    EXPECT_TRUE(journal.Has("Tournament.EndMission"));
}

// Both missions install map tutorial steps when they end, hence the count of 2. Flag 2 stays clear
// because installing the second tutorial does not mark it as done.
TEST_F(MissionGameManagerTest, TheSecondMapTutorialStartsAfterTheFirstMission) {
    AddMission({.id = "Mission1"});
    AddMission({.id = "Mission3"});
    ASSERT_TRUE(data.SetData_Map(roadtest::MapWithTutorials(3)));
    profile.UpdateSavedBusinessHour(100, OperationType::Replace);
    tutorial->Arm(&jyr::managers::TutorialManager::OnMissionOneOver, "OnMissionOneOver");
    for (const char* id : {"Mission1", "Mission3"}) {
        StartAndCountDown(id);
        UploadSucceeds();
        game.EndMission();
        // Runs past the half-second delay, so the mission is closed before the next one starts.
        kit.RunFor(0.6);
    }
    EXPECT_EQ(journal.Count("Tutorial.InitSteps 1 ''"), 2);
    EXPECT_TRUE(journal.Has("Tutorial.hook OnMissionOneOver"));
    EXPECT_TRUE(tutorial->tutorialMap1IsDone);
    EXPECT_TRUE(tutorial->tutorialMap3IsDone);
    EXPECT_FALSE(tutorial->tutorialMap2IsDone);
}

// A step bound earlier waits for the end of the first and third missions even
// when no map tutorial is installed then (their flags are already set).
TEST_F(MissionGameManagerTest, TheEndsOfTheFirstAndThirdMissionsFireTheirHooksWithoutAMapTutorial) {
    AddMission({.id = "Mission1"});
    AddMission({.id = "Mission3"});
    ASSERT_TRUE(data.SetData_Map(roadtest::MapWithTutorials(3)));
    profile.UpdateSavedBusinessHour(100, OperationType::Replace);
    tutorial->tutorialMap2IsDone = true;
    tutorial->tutorialMap3IsDone = true;
    // The hook is held as a pointer to member, so one loop body can arm either event and then
    // check that the same event was emptied after firing.
    for (auto [id, hook, name] : {std::tuple{"Mission1", &jyr::managers::TutorialManager::OnMissionOneOver, "OneOver"},
                                  std::tuple{"Mission3", &jyr::managers::TutorialManager::OnMissionThreeOver, "ThreeOver"}}) {
        SCOPED_TRACE(id);
        tutorial->Arm(hook, name);
        StartAndCountDown(id);
        UploadSucceeds();
        game.EndMission();
        kit.RunFor(0.6);
        EXPECT_TRUE(journal.Has(std::string("Tutorial.hook ") + name));
        EXPECT_TRUE((tutorial->*hook).IsEmpty());
    }
    EXPECT_FALSE(journal.Has("Tutorial.InitSteps 1 ''"));
}

// Budget and score stop at 0, satisfaction stays within 0 to 100. Spending 50 out of 30 gives 0,
// not -20, and 2147483000 + 1000 stops at the largest int, 2147483647, instead of wrapping round.
TEST_F(MissionGameManagerTest, TheRunningValuesAreBoundedByTheirSetters) {
    StartAndCountDown("Mission4");
    UploadSucceeds();
    struct Case {
        const char* name;
        void (*set)(jyr::managers::MissionGameManager&, int, OperationType);
        int start;
        int value;
        OperationType operation;
        int expected;
    };
    // The three lambdas capture nothing, so they convert to the plain function pointer that Case
    // stores. A capture would break both that conversion and the comparison that picks the getter
    // below.
    auto budget = [](jyr::managers::MissionGameManager& g, int v, OperationType o) {
        g.SetCurrentBudget(v, o, true, true);
    };
    auto score = [](jyr::managers::MissionGameManager& g, int v, OperationType o) { g.SetCurrentScore(v, o, true); };
    auto satisfaction = [](jyr::managers::MissionGameManager& g, int v, OperationType o) {
        g.SetCurrentSatisfaction(v, o, true);
    };
    // A value outside the known operations. It leaves the value itself alone, but the bounds still
    // apply, which is why a start of 120 comes out as 100.
    const auto outside = static_cast<OperationType>(7);
    const std::vector<Case> cases{
        {"budget spent beyond what is left", budget, 30, 50, OperationType::Substract, 0},
        {"budget added", budget, 30, 5, OperationType::Add, 35},
        {"score replaced below 0", score, 10, -4, OperationType::Replace, 0},
        {"score added near the largest value", score, 2147483000, 1000, OperationType::Add, 2147483647},
        {"satisfaction above the maximum", satisfaction, 10, 150, OperationType::Replace, 100},
        {"satisfaction below 0", satisfaction, 10, -5, OperationType::Replace, 0},
        {"an unknown operation keeps the value", satisfaction, 120, 3, outside, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writing the fields directly goes round the setters, so a case can begin from a value
        // they would not store, such as a satisfaction of 120.
        game.currentBudget = game.currentScore = game.currentSatisfaction = c.start;
        c.set(game, c.value, c.operation);
        const int stored = c.set == budget  ? game.GetCurrentBudget()
                           : c.set == score ? game.GetCurrentScore()
                                            : game.GetCurrentSatisfaction();
        EXPECT_EQ(stored, c.expected);
    }
    // The panel shows the stored budget animated and the stored score without animation.
    EXPECT_TRUE(journal.Has("Panel.SetBudget 0 true"));
    EXPECT_TRUE(journal.Has("Panel.SetScore 2147483647 false"));
}

// The defeat limit is included and the bonus threshold is not: 5 is lost and 6 is not, 80 earns no
// bonus and 81 does. With no mission, both questions answer false and log one error.
TEST_F(MissionGameManagerTest, LostAtTheDefeatLimitAndNoBonusAtTheThreshold) {
    EXPECT_FALSE(game.IsGameLost());
    EXPECT_FALSE(game.IsGameWinWithBonus());
    EXPECT_EQ(CountLogged(LogCategory::ERROR, "IsGameLost - mission is empty"), 1u);
    EXPECT_EQ(CountLogged(LogCategory::ERROR, "IsGameWinWithBonus - mission is empty"), 1u);

    StartAndCountDown("Mission4");
    UploadSucceeds();
    struct Case {
        int satisfaction;
        bool lost;
        bool bonus;
    };
    for (const Case& c : std::vector<Case>{
             {4, true, false}, {5, true, false}, {6, false, false}, {80, false, false}, {81, false, true}}) {
        SCOPED_TRACE(c.satisfaction);
        game.currentSatisfaction = c.satisfaction;
        EXPECT_EQ(game.IsGameLost(), c.lost);
        EXPECT_EQ(game.IsGameWinWithBonus(), c.bonus);
    }
}

// Effects applied outside card play obey the same bounds as the setters. 40 x 3 = 120 satisfaction
// stops at 100, and a budget of 40 with -50 added stops at 0. The score has no such ceiling: 120 +
// 10 gives 130.
TEST_F(MissionGameManagerTest, EffectsOutsideCardPlayChangeTheRunningMission) {
    LoadCatalogue({.operators = {missiontest::OperatorXml("Add10", 10, "Add", "Turn", "Score"),
                                 missiontest::OperatorXml("Mult3", 3, "Mult", "Turn", "Satisfaction"),
                                 missiontest::OperatorXml("Spend", -50, "Add", "Turn", "Budget")},
                   .hours = {missiontest::HoursXml("Hours2", 2), missiontest::HoursXml("Hours0", 0)}});
    StartAndCountDown("Mission4");
    UploadSucceeds();
    game.currentScore = 120;
    game.currentSatisfaction = 40;
    effects.ApplyEffect("Add10");
    effects.ApplyEffect("Mult3");
    effects.ApplyEffect("Spend");
    EXPECT_EQ(game.GetCurrentScore(), 130);
    EXPECT_EQ(game.GetCurrentSatisfaction(), 100);
    EXPECT_EQ(game.GetCurrentBudget(), 0);
    EXPECT_TRUE(journal.Has("Panel.SetScore 130 false"));
    EXPECT_TRUE(journal.Has("Panel.SetBudget 0 true"));

    // Hours are added to the profile, stamped when some came, and the counter shows them.
    const int hours = Hours();
    const int stamp = profile.GetSavedBusinessHour_TimeLastUpdateInSeconds();
    // A minute passes so that a new stamp can be told from the old one. Hours0 must leave it
    // alone, and Hours2 must move it by exactly 60 seconds.
    kit.Clock().Advance(60);
    screen.calls.clear();
    effects.ApplyEffect("Hours0");
    EXPECT_EQ(profile.GetSavedBusinessHour_TimeLastUpdateInSeconds(), stamp);
    effects.ApplyEffect("Hours2");
    EXPECT_EQ(Hours(), hours + 2);
    EXPECT_EQ(profile.GetSavedBusinessHour_TimeLastUpdateInSeconds(), stamp + 60);
    EXPECT_EQ(screen.calls.back(), "Remaining " + std::to_string(hours + 2));

    game.currentScore = 5;
    effects.ApplyEffect("Nope");
    EXPECT_EQ(game.GetCurrentScore(), 5);
    EXPECT_EQ(Hours(), hours + 2);
}

// The start budget is divided in whole numbers and the last turn takes the remainder: 1000 over 3
// turns gives 333, 333 and 334. What was left unspent is added, so 33 left before the second turn
// makes 366. With zero or negative turns the result is 0, even when 50 is left.
TEST(GamePhaseManagerBudget, EachTurnGetsItsShareAndTheUnspentBudget) {
    struct Case {
        int turn, turns, start, current, expected;
    };
    const std::vector<Case> cases{
        {0, 3, 1000, 0, 333},  {1, 3, 1000, 33, 366}, {2, 3, 1000, 0, 334},
        {0, 1, 1000, 0, 1000}, {0, 0, 1000, 50, 0},   {1, -2, 1000, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.turn) + " of " + std::to_string(c.turns));
        EXPECT_EQ(jyr::managers::GamePhaseManager::GetBudgetForTurn(c.turn, c.turns, c.start, c.current), c.expected);
    }
}

}  // namespace
