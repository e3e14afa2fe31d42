/*
 * Checks how the quiz phase draws a quiz, scores the answer and hands control back. A test queues
 * a random index, launches a quiz, and then raises the screen events by hand: validate, end of the
 * answer animation, end of the feedback, end of the panel's score animation, and the press that
 * closes. The results are read from the journal, the recorded mission calls, the saved quiz state
 * and the tracking counts. The index has to be queued before the launch, because the draw takes
 * place inside it.
 */
#include "mission/QTEPhaseManager.h"

#include <gtest/gtest.h>

#include "data/managers/TrackingManager.h"
#include "mission/seams/QuizScreen.h"
#include "progression/AchievementManager.h"
#include "tests/kit/DataTestKit.h"
#include "tests/mission/MissionRoadKit.h"

namespace {

using jyr::managers::OperationType;
using jyr::model::AchievementType;
using missiontest::Strings;
using roadtest::Flag;
using roadtest::Journal;

// Puts commas between the ids without a leading one: A1 and A2 become "A1,A2", and an empty list
// becomes an empty string.
std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
    return text;
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Notes the calls of the phase and raises no event on its own, so time and animations stand still
// until a test moves them on.
struct RecordingQuiz final : jyr::managers::QuizScreen {
    explicit RecordingQuiz(Journal& journal) : journal(journal) {}
    void InitData(const std::string& missionId, const jyr::views::LocString&, float seconds,
                  const std::vector<std::string>& answerIds, const std::vector<jyr::views::LocString>& answers,
                  int score) override {
        // The seconds are cut to a whole number, since std::to_string on a float would add six
        // decimals. Q1 reads "Quiz.InitData Mission4 10 A1,A2 2 150": mission, time, answer ids,
        // number of answer texts, score to gain.
        journal.Note("Quiz.InitData " + missionId + " " + std::to_string(static_cast<int>(seconds)) + " " +
                     Joined(answerIds) + " " + std::to_string(answers.size()) + " " + std::to_string(score));
    }
    void SetTimerPlay(bool play) override { journal.Note("Quiz.SetTimerPlay " + Flag(play)); }
    // Gives whatever the test put into choice; an empty string means that no answer is selected.
    std::string getChoice() override { return choice; }
    void ShowResult(const std::string& shown, const std::vector<std::string>& good) override {
        // The quotes keep an empty choice visible as ''.
        journal.Note("Quiz.ShowResult '" + shown + "' " + Joined(good));
    }
    void LaunchScoreFeedback(const std::string& value) override { journal.Note("Quiz.LaunchScoreFeedback " + value); }
    // Not the same call as SetInteractableeNextButton below, despite the similar name. The tests
    // expect this one with true after scoring and the other with false on closing, so the two must
    // keep separate entries.
    void SetInteractibilityNextButton(bool value) override {
        journal.Note("Quiz.SetInteractibilityNextButton " + Flag(value));
    }
    void SetInteractableeNextButton(bool value) override {
        journal.Note("Quiz.SetInteractableeNextButton " + Flag(value));
    }
    void Close() override { journal.Note("Quiz.Close"); }
    std::string choice;
    Journal& journal;
};

struct RecordingAchievements final : jyr::managers::AchievementManager {
    explicit RecordingAchievements(Journal& journal) : journal(journal) {}
    eng::Routine CheckForAchievement(std::vector<AchievementType> types) override {
        // Notes the number of types and whether the single one is Qtes, so the wanted check reads
        // "Achievement.Check 1 true".
        journal.Note("Achievement.Check " + std::to_string(types.size()) + " " +
                     Flag(types.size() == 1 && types[0] == AchievementType::Qtes));
        // Makes the function a coroutine; without it there would be no eng::Routine to return.
        co_return;
    }
    Journal& journal;
};

// The quiz phase on the registry's real data, effects, profile and tracking,
// with the quiz screen, the panel, the tutorial, the tournaments and the
// achievements recorded.
class QTEPhaseManagerTest : public missiontest::MissionRegistryTest {
protected:
    // The phase under test and the profile stay the registry's own. The recorders are installed
    // already here, so they are in place when SetUp creates the profile and initialises the phase.
    QTEPhaseManagerTest() : qte(*registry.qtePhaseManager), profile(*registry.playerProfilBackupManager) {
        auto tournamentStandIn = std::make_unique<roadtest::RecordingTournament>(journal);
        tournament = tournamentStandIn.get();
        registry.tournamentManager = std::move(tournamentStandIn);
        auto tutorialStandIn = std::make_unique<roadtest::RecordingTutorial>(journal);
        tutorial = tutorialStandIn.get();
        registry.tutorialManager = std::move(tutorialStandIn);
        registry.achievementManager = std::make_unique<RecordingAchievements>(journal);
    }

    void SetUp() override {
        MissionRegistryTest::SetUp();
        jyr::managers::MissionLinks& links = jyr::managers::GetMissionLinks();
        // The links take addresses of fixture members, so the quiz screen and the panel must
        // outlive every call the phase makes through them.
        links.qteView = &quiz;
        links.missionBoards = &panel;
        registry.trackingManager->SetTrackingSender([](const std::string&) {});
        // A single effect adds 150 to the score. Q1 alone refers to it, which is why Q2 and Q3
        // gain nothing.
        LoadCatalogue({.operators = {missiontest::OperatorXml("Quiz_Gain", 150, "Add", "Turn", "Score")}});
        // Q1: A2 is right and gains 150; Q2 and Q3: A1 is right and gains nothing.
        const std::string quizzes =
            "<Qtes>"
            "<Qte id=\"Q1\" timer=\"10\"><listAnswersIds><string>A1</string><string>A2</string></listAnswersIds>"
            "<listGoodAnswersIds><string>A2</string></listGoodAnswersIds>"
            "<listEffectIds><string>Quiz_Gain</string></listEffectIds></Qte>"
            "<Qte id=\"Q2\" timer=\"20\"><listAnswersIds><string>A1</string></listAnswersIds>"
            "<listGoodAnswersIds><string>A1</string></listGoodAnswersIds></Qte>"
            "<Qte id=\"Q3\" timer=\"30\"><listAnswersIds><string>A1</string></listAnswersIds>"
            "<listGoodAnswersIds><string>A1</string></listGoodAnswersIds></Qte>"
            "</Qtes>";
        ASSERT_TRUE(data.SetData_Misc(Bytes(datatest::DataDocument(
            "Miscellaneous", "<energyRecoveringTimers><string>01:00:00</string></energyRecoveringTimers>" + quizzes))));
        LoadMissions({});
        profile.SetDataManager(&data);
        profile.CreateProfilPlayer(nullptr, false);
        ASSERT_TRUE(profile.IsPlayerProfilBackupExist());
        registry.trackingManager->SetTrackingDataNewProfile();
        // The record carries nothing but this id, which the quiz screen receives and the journal
        // then shows.
        missionRecord->id = "Mission4";
        // Comes last, once the data, the screens and the profile are ready.
        qte.InitData();
    }

    // Builds a new list on every call, so a change made by the phase would not reach the case's
    // own ids.
    static jyr::model::List<std::string> Ids(const Strings& ids) { return std::make_shared<Strings>(ids); }

    // Reads the saved state as the cases below use it: 1 after a right answer, 0 after a wrong
    // one, and -1 while nothing has been recorded.
    int QuizState(const std::string& id) {
        return profile.GetStateOfSavedDataByID(profile.GetSavedDataByType(jyr::managers::SavedDataType::QTE), id);
    }

    // Launches a quiz of the list (index drawn among the candidates) and
    // plays it to its end with that answer on ("" for none, as at time-out).
    void Play(const Strings& ids, int drawnIndex, const std::string& choice, bool opening = true) {
        // Queued first, because LaunchQTE takes the index as it draws.
        kit.Random().PushIndex(drawnIndex);
        qte.LaunchQTE(missionRecord, Ids(ids), opening);
        // Set before the button is pressed, as the press is what makes the phase read the answer.
        quiz.choice = choice;
        quiz.OnNext.Invoke();
        quiz.OnEndAnimationAnswer.Invoke();
        quiz.OnEndAnimation.Invoke();
        // The score counter belongs to the panel, so this end event comes from there and not from
        // the quiz screen.
        panel.OnEndAnimationScore.Invoke();
        // The same button as before, but the second press closes the quiz instead of validating
        // the answer.
        quiz.OnNext.Invoke();
    }

    jyr::managers::QTEPhaseManager& qte;
    jyr::managers::PlayerProfilBackupManager& profile;
    std::shared_ptr<jyr::model::Mission> missionRecord = std::make_shared<jyr::model::Mission>();
    Journal journal;
    RecordingQuiz quiz{journal};
    roadtest::RecordingBoards panel{journal};
    roadtest::RecordingTournament* tournament = nullptr;
    roadtest::RecordingTutorial* tutorial = nullptr;
    // Counts OnEndQTE, but only in the tests that subscribe to it; Play on its own does not change
    // it.
    int ends = 0;
};

// Each row gives the quizzes answered right, the opening quiz, the mission's ids and the queued
// index. The index points into the reduced list: with Q1 and Q2 answered right, Q3 alone is left
// and index 0 draws it. When the reduction would leave nothing, the quizzes stay available, as in
// the third and fifth rows.
TEST_F(QTEPhaseManagerTest, TheDrawPrefersQuizzesNotYetAnsweredRightAndNotTheOpeningOne) {
    struct Case {
        const char* name;
        Strings answeredRight;
        bool openingQ1;
        Strings ids;
        int drawnIndex;
        // Null stands for no quiz: the id drawn names none in the data.
        const char* drawn;
    };
    const std::vector<Case> cases{
        {"no quiz answered yet", {}, false, {"Q1", "Q2", "Q3"}, 1, "Q2"},
        {"right answers are left out", {"Q1", "Q2"}, false, {"Q1", "Q2", "Q3"}, 0, "Q3"},
        {"all answered right: the whole list", {"Q1", "Q2", "Q3"}, false, {"Q1", "Q2", "Q3"}, 2, "Q3"},
        {"the opening quiz is skipped", {}, true, {"Q1", "Q2"}, 0, "Q2"},
        {"the opening quiz is kept when alone", {}, true, {"Q1"}, 0, "Q1"},
        {"an unknown drawn id", {}, false, {"Nope", "Q1"}, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new profile for every row, so right answers from the row before do not narrow the
        // draw.
        profile.CreateProfilPlayer(nullptr, false);
        for (const std::string& id : c.answeredRight) profile.UpdateSavedQteUnlockWithSuccess(id);
        qte.InitData();
        // Sets the opening quiz directly instead of playing one; the first entry of the loaded
        // list is Q1.
        if (c.openingQ1) qte.startQteChoosen = data.GetMisc()->qtes->at(0);
        const auto ids = Ids(c.ids);
        kit.Random().PushIndex(c.drawnIndex);
        const std::shared_ptr<jyr::model::Qte> drawn = qte.GetQTE(missionRecord, ids);
        // A missing quiz is compared as an empty id, which matches the null in the table.
        EXPECT_EQ(drawn ? drawn->id : std::string(), c.drawn ? c.drawn : "");
        // The mission's list is not changed.
        EXPECT_EQ(*ids, c.ids);
        // The draw has used the one queued index, even where a single candidate was left.
        EXPECT_TRUE(kit.Random().IsExhausted());
    }
}

TEST_F(QTEPhaseManagerTest, ARightAnswerScoresRecordsAndEndsOnlyAfterTheNextPress) {
    const eng::Connection endWatch = qte.OnEndQTE.Add(eng::HandlerKey::Explicit(this), [this] { ++ends; });
    // A start above zero tells the gain from the total: the mission is given 150, while the panel
    // shows 40 + 150 = 190.
    mission.score = 40;
    kit.Random().PushIndex(0);
    qte.LaunchQTE(missionRecord, Ids({"Q1"}), true);
    // With no tutorial step waiting, the timer starts as soon as the quiz is on screen.
    EXPECT_EQ(journal.calls, (Strings{"Quiz.InitData Mission4 10 A1,A2 2 150", "Quiz.SetTimerPlay true"}));
    // The true passed to LaunchQTE files the quiz as the opening one; the slot for the closing
    // quiz stays empty.
    ASSERT_EQ(qte.GetStartQteChoosen(), qte.currentQTE);
    EXPECT_EQ(qte.GetEndQteChoosen(), nullptr);

    journal.calls.clear();
    quiz.choice = "A2";
    // The first press validates the answer.
    quiz.OnNext.Invoke();
    // The time running out after the answer changes nothing.
    quiz.OnEndTimer.Invoke();
    quiz.OnEndAnimationAnswer.Invoke();
    quiz.OnEndAnimation.Invoke();
    // The mission receives the gain with Add rather than the new total, and once only, although
    // the timer also ran out.
    EXPECT_EQ(mission.calls, (Strings{"SetCurrentScore 150 Add"}));
    // Saved already at this point, before the panel's score animation has ended.
    EXPECT_EQ(QuizState("Q1"), 1);
    panel.OnEndAnimationScore.Invoke();
    // The exact list also fixes the order: result, feedback, panel, button, achievement check.
    EXPECT_EQ(journal.calls,
              (Strings{"Quiz.ShowResult 'A2' A2", "Quiz.LaunchScoreFeedback 150", "Panel.SetScore 190 true",
                       "Quiz.SetInteractibilityNextButton true", "Achievement.Check 1 true"}));
    EXPECT_TRUE(qte.currentQTE->goodAnswer);
    EXPECT_EQ(qte.currentQTE->playerAnswer, "A2");
    const auto& counts = *registry.trackingManager->GetTrackingData();
    EXPECT_EQ(counts.played_qte, 1);
    EXPECT_EQ(counts.completed_qte, 1);
    EXPECT_EQ(counts.failed_qte, 0);
    // The quiz is scored and recorded but not over; the phase waits for the player's second press.
    EXPECT_EQ(ends, 0);

    journal.calls.clear();
    quiz.OnNext.Invoke();
    EXPECT_EQ(journal.calls, (Strings{"Quiz.SetInteractableeNextButton false", "Quiz.Close"}));
    EXPECT_EQ(ends, 1);
    // Every step has let go of the screen: further events do nothing.
    quiz.OnNext.Invoke();
    quiz.OnEndTimer.Invoke();
    quiz.OnEndAnimationAnswer.Invoke();
    quiz.OnEndAnimation.Invoke();
    panel.OnEndAnimationScore.Invoke();
    EXPECT_EQ(ends, 1);
    // The two entries are those of the closing press, so the late events added none.
    EXPECT_EQ(journal.calls.size(), 2U);
}

// Plays Q1 through to its end in four situations. Inside a tournament the score, the tracking
// counts and the achievement check work as usual, while the saved quiz state stays at -1.
TEST_F(QTEPhaseManagerTest, WrongAnswersScoreNothingAndTournamentsLeaveTheProfileAlone) {
    struct Case {
        const char* name;
        bool inTournament;
        std::string choice;
        // The expected saved state: 0 records a failure, -1 means the profile was not written.
        int stateAfter;
        int gained;
        bool right;
    };
    const std::vector<Case> cases{
        {"time up with nothing on", false, "", 0, 0, false},
        {"a wrong answer", false, "A1", 0, 0, false},
        {"a right answer in a tournament", true, "A2", -1, 150, true},
        {"a wrong answer in a tournament", true, "A1", -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The profile and the tracking counts start afresh for each row, so the checks below can
        // expect exactly one played quiz.
        profile.CreateProfilPlayer(nullptr, false);
        registry.trackingManager->SetTrackingDataNewProfile();
        tournament->inTournament = c.inTournament;
        mission.score = 40;
        mission.calls.clear();
        journal.calls.clear();
        Play({"Q1"}, 0, c.choice);
        EXPECT_TRUE(journal.Has("Quiz.ShowResult '" + c.choice + "' A2"));
        EXPECT_TRUE(journal.Has("Quiz.LaunchScoreFeedback " + std::string(c.right ? "150" : "0")));
        // The panel animates even when nothing is gained.
        EXPECT_TRUE(journal.Has("Panel.SetScore " + std::to_string(40 + c.gained) + " true"));
        // A gain of 0 is still sent, as "SetCurrentScore 0 Add".
        EXPECT_EQ(mission.calls, (Strings{"SetCurrentScore " + std::to_string(c.gained) + " Add"}));
        EXPECT_EQ(QuizState("Q1"), c.stateAfter);
        EXPECT_EQ(qte.currentQTE->goodAnswer, c.right);
        const auto& counts = *registry.trackingManager->GetTrackingData();
        EXPECT_EQ(counts.played_qte, 1);
        EXPECT_EQ(counts.completed_qte, c.right ? 1 : 0);
        EXPECT_EQ(counts.failed_qte, c.right ? 0 : 1);
        EXPECT_TRUE(journal.Has("Achievement.Check 1 true"));
    }
    // A failure never downgrades a quiz once answered right.
    tournament->inTournament = false;
    // The last row ran in a tournament and left no state, so the right answer is recorded here
    // first.
    profile.UpdateSavedQteUnlockWithSuccess("Q1");
    // Q1 can still be drawn although it was answered right: it is the only id, so the draw falls
    // back to the whole list.
    Play({"Q1"}, 0, "A1");
    EXPECT_EQ(QuizState("Q1"), 1);
}

TEST_F(QTEPhaseManagerTest, ATutorialStepHoldsTheTimerUntilItsContinuationRuns) {
    // Armed before the launch, because the phase raises the hook while it shows the quiz.
    tutorial->Arm(&jyr::managers::TutorialManager::OnQTEShown, "OnQTEShown");
    kit.Random().PushIndex(0);
    qte.LaunchQTE(missionRecord, Ids({"Q2"}), false);
    // The recording step follows at once: held, then run again.
    EXPECT_EQ(journal.calls, (Strings{"Quiz.InitData Mission4 20 A1 1 0", "Quiz.SetTimerPlay false",
                                      "Tutorial.hook OnQTEShown", "Quiz.SetTimerPlay true"}));
    // The hook has been released, so a later quiz does not run this step again.
    EXPECT_TRUE(tutorial->OnQTEShown.IsEmpty());
    // Launched with false, so the quiz is filed as the closing one and the opening slot stays
    // empty.
    EXPECT_EQ(qte.GetEndQteChoosen(), qte.currentQTE);
    EXPECT_EQ(qte.GetStartQteChoosen(), nullptr);
    // The validate button also closes the tutorial step.
    EXPECT_TRUE(quiz.OnNext.Contains(tutorial, &jyr::managers::TutorialManager::CloseTutoPopups));
}

// Whether the draw finds nothing or the screen is missing, start and end are still raised once
// each, so whoever waits for the end of the quiz is not left hanging.
TEST_F(QTEPhaseManagerTest, AQuizThatCannotBeShownEndsAtOnceAsNotPlayed) {
    struct Case {
        const char* name;
        Strings ids;
        bool withScreen;
        const char* error;
    };
    const std::vector<Case> cases{
        {"no id names a quiz", {"Nope", "Gone"}, true, "LaunchQTE - no quiz found for the ids [Nope, Gone]"},
        {"no quiz screen", {"Q1"}, false, "LaunchQTE - the quiz view is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qte.InitData();
        // A null link is how the phase sees that there is no quiz screen.
        jyr::managers::GetMissionLinks().qteView = c.withScreen ? &quiz : nullptr;
        int started = 0;
        ends = 0;
        const eng::Connection startWatch =
            qte.OnStartQTE.Add(eng::HandlerKey::Explicit(this), [&started] { ++started; });
        const eng::Connection endWatch = qte.OnEndQTE.Add(eng::HandlerKey::Explicit(this), [this] { ++ends; });
        // Cleared for each row, so the message found below comes from this launch.
        kit.Log().Clear();
        journal.calls.clear();
        // Index 0 draws "Nope" in the first row, which names no quiz, and Q1 in the second, where
        // the screen is what is missing.
        kit.Random().PushIndex(0);
        qte.LaunchQTE(missionRecord, Ids(c.ids), true);
        EXPECT_TRUE(kit.Log().ContainsError(c.error));
        EXPECT_EQ(started, 1);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(qte.currentQTE, nullptr);
        // The quiz was not shown, so it does not count as the opening one, although the launch
        // passed true.
        EXPECT_EQ(qte.GetStartQteChoosen(), nullptr);
        EXPECT_TRUE(journal.calls.empty());
    }
}

TEST_F(QTEPhaseManagerTest, TextsOfNoQuizAreEmptyAndLogged) {
    kit.Log().Clear();
    // A null quiz gives an empty list and an error in the log instead of a crash.
    EXPECT_TRUE(qte.GetQTEAnswers("Mission4", nullptr).empty());
    EXPECT_TRUE(kit.Log().ContainsError("GetAnswers - qte is empty"));
    (void)qte.GetQTEQuestion("Mission4", nullptr);
    EXPECT_TRUE(kit.Log().ContainsError("GetQuestionFromQTE - qte is empty"));
    // The gain comes from Q1's effect and can be asked for without launching the quiz.
    EXPECT_EQ(qte.GetQTEScoreGain(data.GetMisc()->qtes->at(0)), 150);
    // One text for each of Q1's two answer ids.
    EXPECT_EQ(qte.GetQTEAnswers("Mission4", data.GetMisc()->qtes->at(0)).size(), 2U);
}

}  // namespace
