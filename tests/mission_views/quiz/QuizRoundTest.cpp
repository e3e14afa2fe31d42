// The quiz rules and the real quiz screen and mission panel together on the
// shipped scene, linked as the running game links them: one quiz answered
// right by taps, one left to run out of time, each to its next press.
#include <gtest/gtest.h>

#include "core/managers/MissionViewLinks.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "data/managers/TrackingManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mission/QTEPhaseManager.h"
#include "mission_views/MissionLeftPanelView.h"
#include "tests/kit/DataTestKit.h"
#include "tests/mission_views/quiz/QuizFixture.h"

namespace {

using jyr::views::QTEViewState;

// Plays whole quiz rounds with the real quiz rules, quiz view and mission panel linked together,
// so that taps and passing time alone move a round on. SetUp binds and links the views, then loads
// the quiz and its operator before the rules are initialised from them. From Launch, a validated
// answer or an expired timer leads to the solution, then to the score feedback and the panel's
// count, and only then is the Next button offered, whose press ends the quiz.
class QuizRoundTest : public quiztest::QuizFixture {
protected:
    void SetUp() override {
        QuizFixture::SetUp();
        panel = views->missionLeftPanelView.Get();
        ASSERT_NE(panel, nullptr);
        jyr::utils::SceneObjectHierarchy hierarchy(*root, 100, '/');
        panel->Bind(hierarchy);
        jyr::managers::LinkMissionViews(*views);
        // Tracking messages are accepted and dropped, as these tests do not look at them.
        registry.trackingManager->SetTrackingSender([](const std::string&) {});
        // The operator's id has to match the one in the quiz's listEffectIds below; its 150 is the
        // gain that the screen and the panel show later.
        LoadCatalogue({.operators = {missiontest::OperatorXml("Quiz_Gain", 150, "Add", "Turn", "Score")}});
        // A2 is right and gains 150.
        const std::string quizzes =
            "<Qtes><Qte id=\"Q1\" timer=\"10\"><listAnswersIds><string>A1</string><string>A2</string>"
            "<string>A3</string></listAnswersIds><listGoodAnswersIds><string>A2</string></listGoodAnswersIds>"
            "<listEffectIds><string>Quiz_Gain</string></listEffectIds></Qte></Qtes>";
        const std::string text = datatest::DataDocument(
            "Miscellaneous", "<energyRecoveringTimers><string>01:00:00</string></energyRecoveringTimers>" + quizzes);
        ASSERT_TRUE(data.SetData_Misc(std::vector<std::uint8_t>(text.begin(), text.end())));
        LoadMissions({});
        qte.InitData();
        qte.OnEndQTE.Add(eng::HandlerKey::Explicit(this, 9), [this] { ++quizEnds; }).Release();
        // The panel starts from a known 0, so the score read at the end comes from this quiz
        // alone.
        panel->SetScore(0, false);
    }

    void Launch() {
        // Queued before the launch, so that an index drawn during it is 0.
        kit.Random().PushIndex(0);
        qte.LaunchQTE(std::make_shared<jyr::model::Mission>(),
                      std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Q1"}), true);
        kit.RunFor(0.5);
    }
    std::string PanelScore() { return panel->scoreText->text; }
    // Both are needed for a press to count: the button can be visible and still refuse it.
    bool NextShown() { return quiz->nextButton->Object().IsActiveSelf() && quiz->nextButton->IsInteractable(); }

    // Bound while the fixture is being constructed, which works because the base class parts,
    // registry among them, are constructed first.
    jyr::managers::QTEPhaseManager& qte = *registry.qtePhaseManager;
    jyr::views::MissionLeftPanelView* panel = nullptr;
    int quizEnds = 0;
};

TEST_F(QuizRoundTest, ARightAnswerIsScoredOnTheScreenAndThePanelThenTheNextPressEndsTheQuiz) {
    // The opening quiz comes after the panel is shown.
    panel->ShowWithoutPopup();
    Launch();
    ASSERT_EQ(quiz->state, QTEViewState::choice);
    // Slot 1 holds the second answer, A2, which is the good one.
    ASSERT_TRUE(ui.Tap(Slot(1)));
    ASSERT_TRUE(ui.Tap("UIScene/Canvas/UI/QTE/Popup/Validate_Button"));
    EXPECT_EQ(quiz->state, QTEViewState::solution);
    kit.RunFor(0.6);
    EXPECT_TRUE(quiz->goodGO[1]->Object().IsActiveSelf());
    EXPECT_EQ(quiz->scoreText->text, "+150");
    // The solution is already drawn, but Next is held back until the score has been counted.
    EXPECT_FALSE(NextShown());
    // The score feedback, then the panel's count.
    kit.RunFor(2.0);
    EXPECT_EQ(PanelScore(), "150");
    EXPECT_TRUE(NextShown());
    // The finished count does not end the quiz by itself; the press does, and it also closes the
    // view.
    EXPECT_EQ(quizEnds, 0);
    ASSERT_TRUE(ui.Tap("UIScene/Canvas/UI/QTE/Popup/Next_Button"));
    EXPECT_EQ(quizEnds, 1);
    EXPECT_EQ(quiz->state, QTEViewState::none);
    const auto& played = qte.GetStartQteChoosen();
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(played->goodAnswer);
    EXPECT_EQ(played->playerAnswer, "A2");
}

TEST_F(QuizRoundTest, ATimedOutQuizShowsTheGoodAnswerScoresNothingAndWaitsForTheNextPress) {
    // The closing quiz comes after the panel has gone: its count still ends.
    panel->ShowWithoutPopup();
    kit.RunFor(0.5);
    panel->SetVisibilityLeftPanel(false);
    Launch();
    // Launch has already run half a second, so 10.7 seconds have passed in all, more than the
    // appearance and the 10 second timer take together.
    kit.RunFor(10.2);
    EXPECT_EQ(quiz->state, QTEViewState::solution);
    kit.RunFor(0.6);
    EXPECT_TRUE(quiz->goodGO[1]->Object().IsActiveSelf());
    // Slots 0 and 2 are the wrong answers. With nothing chosen neither gets a bad mark, yet both
    // fade to 0.28, one step of 0.08 short of 0.2.
    for (int slot : {0, 2}) {
        const auto i = static_cast<std::size_t>(slot);
        EXPECT_FALSE(quiz->badGO[i]->Object().IsActiveSelf()) << slot;
        EXPECT_NEAR(quiz->choiceText[i]->color.a, 0.28f, 1e-4f) << slot;
    }
    EXPECT_EQ(quiz->scoreText->text, "0");
    kit.RunFor(2.0);
    EXPECT_EQ(PanelScore(), "0");
    // Next depends on the panel's count coming to its end, even for a gain of 0 on a hidden panel.
    EXPECT_TRUE(NextShown());
    EXPECT_EQ(quizEnds, 0);
    ASSERT_TRUE(ui.Tap("UIScene/Canvas/UI/QTE/Popup/Next_Button"));
    EXPECT_EQ(quizEnds, 1);
    const auto& played = qte.GetStartQteChoosen();
    ASSERT_NE(played, nullptr);
    EXPECT_FALSE(played->goodAnswer);
    // A timeout is recorded as a wrong answer with an empty id.
    EXPECT_EQ(played->playerAnswer, "");
}

}  // namespace
