// The registry's quiz screen bound to the shipped scene: the
// countdown on simulated time, the answers tapped through the event system,
// the solution's marks and fade, the score feedback and the answer slots
// reused from one quiz to the next.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/kit/AnimTestKit.h"
#include "tests/mission_views/quiz/QuizFixture.h"

namespace {

using jyr::views::QTEViewState;
using quiztest::QuizFixture;

// Drives the quiz view through its public calls on simulated frames and reads the outcome back
// from the view's fields, the scene objects and what the fixture's handlers record. A quiz is
// opened with InitData or Show, given time to appear, then answered or left to run, and moved on
// with ShowResult or LaunchScoreFeedback. The handlers only record, so the test itself has to make
// the call that the rules would make in the game. Tests that open several quizzes reuse the same
// view, so they close it and run half a second before opening the next one.
class QteViewTest : public QuizFixture {
protected:
    std::string TimerText() { return quiz->timerValueText->text; }
    float Alpha(int slot) { return quiz->choiceText[static_cast<std::size_t>(slot)]->color.a; }
    // Looks at the whole parent chain, so a mark that is switched on inside a hidden slot reads as
    // not shown, and so does a null reference.
    bool Shown(const eng::Ref<eng::Image>& mark) { return mark && mark->Object().IsActiveInHierarchy(); }
    bool ValidateInteractable() { return quiz->validateButton->IsInteractable(); }
    // Gives the name of the state that layer 0 is in, such as Go or Hidden, not the trigger that
    // led there. The path must lead to an object with an Animator.
    std::string Trigger(const std::string& path) {
        return Object(path).GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo(0).ShortName();
    }
};

TEST_F(QteViewTest, TheCountdownStartsWhenTheQuizHasAppearedAndEndsEveryFrameOnceTheTimeIsUp) {
    quiz->InitData("Mission1", {"Question", "QTE_1"}, 10.0f, Ids(3), Texts(3), 150);
    quiz->SetTimerPlay(true);
    // Letting the timer play does not start it: the state stays at none until the appearance has
    // run, and the countdown belongs to the choice state.
    EXPECT_EQ(quiz->state, QTEViewState::none);
    ASSERT_TRUE(kit.UpdateUntil(60, [this] { return quiz->state == QTEViewState::choice; }));
    kit.Tick();
    // The first tick takes the ten seconds just below 10, and the text shows whole seconds rounded
    // down, hence 9.
    EXPECT_EQ(TimerText(), "9");
    kit.RunFor(9.5);
    // Roughly half a second is left here, which already reads as 0, so the text reaching 0 is not
    // the sign that the time is up.
    EXPECT_EQ(TimerText(), "0");
    EXPECT_EQ(timerEnds, 0);
    kit.RunFor(0.5);
    // How many frames fall after the end is not fixed, so only a minimum is asked here and the
    // exact check below counts from this point.
    ASSERT_GE(timerEnds, 1);
    // Raised on every frame while the quiz waits for its solution.
    const int before = timerEnds;
    kit.Frames(3);
    EXPECT_EQ(timerEnds, before + 3);
    // Leaving the choice state is what stops the repeated event, so the count must stay where it
    // was.
    quiz->ShowResult("", {"A"});
    kit.Frames(3);
    EXPECT_EQ(timerEnds, before + 3);
    EXPECT_EQ(quiz->state, QTEViewState::solution);
    EXPECT_FALSE(Object("Canvas/UI/QTE/Popup/Timer_Indicator/Value").IsActiveSelf());
}

TEST_F(QteViewTest, AHeldCountdownKeepsItsFullTimeForWhenItResumes) {
    quiz->InitData("Mission1", {"Question", "QTE_1"}, 10.0f, Ids(3), Texts(3), 150);
    quiz->SetTimerPlay(false);
    // Three times the length of the quiz: a countdown that ran while held would have ended long
    // before this.
    kit.RunFor(30.0);
    EXPECT_EQ(timerEnds, 0);
    quiz->SetTimerPlay(true);
    // Counted from the full 10 seconds, 9.8 leave 0.2, shown as 0, and the 0.3 that follow pass
    // the end.
    kit.RunFor(9.8);
    EXPECT_EQ(timerEnds, 0);
    EXPECT_EQ(TimerText(), "0");
    kit.RunFor(0.3);
    EXPECT_GE(timerEnds, 1);
}

TEST_F(QteViewTest, TappedAnswersDriveValidateAndTheClickSound) {
    Show(4);
    EXPECT_FALSE(ValidateInteractable());
    EXPECT_EQ(quiz->getChoice(), "");

    // Ids are handed out as A, B, C and so on by index, so slot 1 answers B and slot 3 answers D.
    ASSERT_TRUE(ui.Tap(Slot(1)));
    EXPECT_EQ(quiz->getChoice(), "B");
    EXPECT_TRUE(ValidateInteractable());
    EXPECT_EQ(sounds.size(), 1u);
    // Switching to another answer sounds once.
    ASSERT_TRUE(ui.Tap(Slot(3)));
    EXPECT_EQ(quiz->getChoice(), "D");
    EXPECT_EQ(sounds.size(), 2u);
    // Taking the only answer back leaves nothing to validate, with a click.
    ASSERT_TRUE(ui.Tap(Slot(3)));
    EXPECT_EQ(quiz->getChoice(), "");
    EXPECT_FALSE(ValidateInteractable());
    // Three taps give three sounds: B chosen, D chosen, D taken back. The switch also turns B off,
    // and that must not add a fourth. A looping sound would read "5 loop".
    EXPECT_EQ(sounds, (std::vector<std::string>{"5", "5", "5"}));

    // An answer has to be chosen again first, since Validate does not take a press without one.
    ASSERT_TRUE(ui.Tap(Slot(0)));
    ASSERT_TRUE(ui.Tap("UIScene/Canvas/UI/QTE/Popup/Validate_Button"));
    // Validate raises the same OnNext event that the Next button raises.
    EXPECT_EQ(nexts, 1);
}

TEST_F(QteViewTest, TheSolutionMarksTheGoodAnswersAndAWrongChoiceAndFadesTheRest) {
    struct Case {
        const char* name;
        std::string choice;
        std::vector<bool> good, bad;
    };
    const std::vector<Case> cases = {
        {"time out, nothing chosen", "", {false, true, false, false}, {false, false, false, false}},
        {"a wrong choice", "C", {false, true, false, false}, {false, false, true, false}},
        {"the right choice", "B", {false, true, false, false}, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter belongs to the fixture and outlives a case, so each case starts it again
        // from zero.
        answerEnds = 0;
        Show(4);
        quiz->ShowResult(c.choice, {"B"});
        EXPECT_FALSE(ValidateInteractable());
        EXPECT_FALSE(quiz->toggles[0]->IsInteractable());
        // Halfway through the fade is halfway down, and nothing has ended yet.
        kit.RunFor(0.26);
        EXPECT_EQ(answerEnds, 0);
        // A step is 0.08, a tenth of the way from 1 to 0.2, so five steps give about 0.6; the
        // bounds leave room for a step or two on either side.
        EXPECT_LT(Alpha(0), 0.8f);
        EXPECT_GT(Alpha(0), 0.4f);
        kit.RunFor(0.3);
        // 0.56 seconds have now passed in all, enough for the fade to finish, and its end is
        // raised once however many slots faded.
        EXPECT_EQ(answerEnds, 1);
        for (int slot = 0; slot < 4; ++slot) {
            // A wrong choice is marked but still fades like the other wrong answers; only the good
            // answer keeps its full alpha.
            const auto i = static_cast<std::size_t>(slot);
            EXPECT_EQ(Shown(quiz->goodGO[i]), c.good[i]) << slot;
            EXPECT_EQ(Shown(quiz->badGO[i]), c.bad[i]) << slot;
            EXPECT_FALSE(quiz->icon[i]->IsActiveSelf()) << slot;
            // Ten steps from 1 towards 0.2 stop one step short, at 0.28.
            EXPECT_NEAR(Alpha(slot), c.good[i] ? 1.0f : 0.28f, 1e-4f) << slot;
        }
        EXPECT_FALSE(quiz->validateButton->Object().IsActiveSelf());
        quiz->Close();
        kit.RunFor(0.5);
    }
}

TEST_F(QteViewTest, TheScoreFeedbackShowsTheGainAndEndsWithItsAnimation) {
    struct Case {
        std::string value, shown;
    };
    // Only a gain carries the plus sign; zero is shown bare.
    for (const Case& c : {Case{"0", "0"}, Case{"150", "+150"}}) {
        SCOPED_TRACE(c.value);
        scoreEnds = 0;
        Show(2);
        quiz->LaunchScoreFeedback(c.value);
        EXPECT_EQ(quiz->scoreText->text, c.shown);
        // The state is read a few frames after the call, while the feedback is still playing, so
        // its end must not have been raised yet.
        kit.Frames(2);
        EXPECT_EQ(Trigger("Canvas/UI/QTE/Popup/ScoreFeedback"), "Go");
        EXPECT_EQ(scoreEnds, 0);
        kit.RunFor(1.5);
        EXPECT_EQ(scoreEnds, 1);
        quiz->Close();
        kit.RunFor(0.5);
    }
}

TEST_F(QteViewTest, TheNextButtonIsShownForTheLastStepAndTheQuizCloses) {
    Show(3);
    EXPECT_FALSE(Object("Canvas/UI/QTE/Popup/Next_Button").IsActiveSelf());
    quiz->ShowResult("A", {"A"});
    kit.RunFor(0.6);
    quiz->SetInteractibilityNextButton(true);
    kit.Tick();
    ASSERT_TRUE(ui.Tap("UIScene/Canvas/UI/QTE/Popup/Next_Button"));
    EXPECT_EQ(nexts, 1);
    // Not the call used above, though the names are close; the check here is on the interactable
    // flag alone.
    quiz->SetInteractableeNextButton(false);
    EXPECT_FALSE(quiz->nextButton->IsInteractable());
    quiz->Close();
    // The state falls back to none within Close itself, while the animator needs the following
    // half second to reach Hidden.
    EXPECT_EQ(quiz->state, QTEViewState::none);
    kit.RunFor(0.5);
    EXPECT_EQ(Trigger("Canvas/UI/QTE"), "Hidden");
}

TEST_F(QteViewTest, SlotsBeyondTheQuizsAnswersAreRetiredAndNeverAnswer) {
    Show(6);
    // Slot 5 is left on when the quiz closes, so the next quiz would start with an answer chosen
    // if its slots were not cleared.
    quiz->toggles[5]->SetIsOn(true);
    EXPECT_EQ(quiz->getChoice(), "F");
    quiz->Close();
    kit.RunFor(0.5);

    Show(4);
    EXPECT_EQ(quiz->choiceCount, 4);
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(quiz->qteChoiceTemplateGO[static_cast<std::size_t>(slot)]->IsActiveSelf(), slot < 4) << slot;
    }
    EXPECT_FALSE(quiz->toggles[5]->IsOn());
    // The map must hold only the toggles in use: an entry left from the larger quiz would let a
    // retired slot still answer F.
    EXPECT_FALSE(quiz->toggleToChoiceId.contains(quiz->toggles[4].Get()));
    EXPECT_FALSE(quiz->toggleToChoiceId.contains(quiz->toggles[5].Get()));
    EXPECT_EQ(quiz->getChoice(), "");
    // The slots are the same objects, made once.
    EXPECT_EQ(Object("Canvas/UI/QTE/Popup/Content").ChildCount(), 6u);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(QteViewTest, AQuizThatDoesNotFitTheSixSlotsShowsWhatFitsAndSaysSo) {
    struct Case {
        const char* name;
        // The number shown is the smallest of the ids, the texts and the six slots: 7 and 7 give
        // 6, 4 and 3 give 3.
        int ids, texts, shown;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"seven answers", 7, 7, 6, "the quiz QTE_7 has 7 answers; only the first 6 are shown"},
        {"fewer texts than ids", 4, 3, 3, "the quiz QTE_7 has 4 answer ids but 3 answer texts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the single error expected below can only come from this
        // quiz.
        kit.Log().Clear();
        quiz->InitData("Mission1", {"Question", "QTE_7"}, 10.0f, Ids(c.ids), Texts(c.texts), 150);
        kit.RunFor(0.5);
        EXPECT_EQ(quiz->choiceCount, c.shown);
        std::size_t active = 0;
        for (eng::SceneObject* child : Object("Canvas/UI/QTE/Popup/Content").GetChildren()) {
            if (child->IsActiveSelf()) ++active;
        }
        EXPECT_EQ(active, static_cast<std::size_t>(c.shown));
        EXPECT_EQ(quiz->choiceText[static_cast<std::size_t>(c.shown - 1)]->text, "Answer " + std::to_string(c.shown));
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find(c.logged), std::string::npos) << Errors()[0];
        quiz->Close();
        kit.RunFor(0.5);
    }
}

// Scene data without the end-state behaviours: the quiz still goes on.
TEST_F(QteViewTest, MissingEndStatesStartTheCountdownAndEndTheScoreAtOnce) {
    // The controller accepts the Show, Hide and GO triggers but has one plain state, so no
    // animation can report its end.
    const auto plain = animtest::ParseController(
        "<controller><parameter name=\"Show\" type=\"trigger\"/><parameter name=\"Hide\" type=\"trigger\"/>"
        "<parameter name=\"GO\" type=\"trigger\"/><layer name=\"Base Layer\" default=\"Idle\">"
        "<state name=\"Idle\" length=\"0.25\"/></layer></controller>");
    quiz->qteAnimator->SetController(plain);
    quiz->scoreAnimator->SetController(plain);
    kit.Tick();

    quiz->InitData("Mission1", {"Question", "QTE_1"}, 10.0f, Ids(2), Texts(2), 150);
    // No frame runs between InitData and this check: without an end state to wait for, the view
    // goes to choice at once.
    EXPECT_EQ(quiz->state, QTEViewState::choice);
    quiz->SetTimerPlay(true);
    kit.RunFor(10.1);
    EXPECT_GE(timerEnds, 1);
    quiz->LaunchScoreFeedback("150");
    // Raised inside the call, so whatever waits for the score's end is not left hanging.
    EXPECT_EQ(scoreEnds, 1);
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("FeedbackEndStateMachine is missing on animator QTE"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("FeedbackEndStateMachine is missing on animator ScoreFeedback"), std::string::npos)
        << errors[1];

    // No score animator at all: nothing is shown and the error says so.
    kit.Log().Clear();
    quiz->scoreAnimator = nullptr;
    quiz->LaunchScoreFeedback("20");
    // Still 1 from the call before: without an animator the end is not raised.
    EXPECT_EQ(scoreEnds, 1);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("There are no animator on animator of qte "), std::string::npos);
}

}  // namespace
