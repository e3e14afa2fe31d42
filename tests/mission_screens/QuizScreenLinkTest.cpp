// The quiz phase reaches the registry's own quiz view and mission panel of
// the shipped scene through the view registry's link: the view's events drive
// the quiz to its end and its sounds reach the sound manager.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/managers/ComponentTypes.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/MissionViewLinks.h"
#include "core/managers/SoundManager.h"
#include "data/model/Miscellaneous.h"
#include "engine/Engine.h"
#include "engine/scene/SceneSystem.h"
#include "mission/QTEPhaseManager.h"
#include "mission/seams/MissionScreens.h"
#include "mission/seams/QuizScreen.h"
#include "mission_views/MissionLeftPanelView.h"
#include "mission_views/QteView.h"
#include "tests/kit/MissionTestKit.h"

namespace {

// Keeps each request as text, the sound's number with " loop" added when looped, so expected
// values depend on the numbering of Sounds.
struct RecordingSound final : jyr::managers::SoundManager {
    void PlayFX(jyr::managers::Sounds id, bool loop) override {
        played.push_back(std::to_string(static_cast<int>(id)) + (loop ? " loop" : ""));
    }
    std::vector<std::string> played;
};

class QuizScreenLinkTest : public missiontest::MissionRulesTest {
protected:
    // The scene is loaded before the views are fetched and linked. A failed load is fatal here, so
    // the test body does not run on absent views.
    void SetUp() override {
        MissionRulesTest::SetUp();
        ASSERT_NE(LoadShippedUiScene(), nullptr);
        LoadSteps({"01:00:00"});
        views = jyr::managers::GlobalViewsManager::Instance();
        jyr::managers::LinkMissionViews(*views);
        auto soundStandIn = std::make_unique<RecordingSound>();
        // The plain pointer is taken before the move, which empties soundStandIn. From then on the
        // registry owns the recorder, and sound is valid only while it stays there.
        sound = soundStandIn.get();
        registry.soundManager = std::move(soundStandIn);
    }

    // The views manager is reached through a static Instance(), so it is reset for the next test,
    // after the base fixture has finished with it.
    void TearDown() override {
        MissionRulesTest::TearDown();
        jyr::managers::GlobalViewsManager::Reset();
    }

    jyr::managers::GlobalViewsManager* views = nullptr;
    RecordingSound* sound = nullptr;
};

TEST_F(QuizScreenLinkTest, TheQuizRunsOnTheRegistrysViewsToItsEnd) {
    jyr::views::QteView* view = views->qteView.Get();
    jyr::views::MissionLeftPanelView* panel = views->missionLeftPanelView.Get();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(jyr::managers::GetMissionLinks().qteView, nullptr);

    const auto quiz = std::make_shared<jyr::model::QteText>();
    quiz->id = "Q1";
    quiz->timer = 10;
    // The quiz list is replaced before InitData, so Q1 is the only quiz to choose from.
    data.GetMisc()->qtes = std::make_shared<std::vector<std::shared_ptr<jyr::model::Qte>>>(
        std::vector<std::shared_ptr<jyr::model::Qte>>{quiz});

    jyr::managers::QTEPhaseManager& qte = *registry.qtePhaseManager;
    qte.InitData();
    view->PlayFX.Invoke(jyr::managers::Sounds::clic, false);
    // Exactly one entry: the sound arrived once, and without looping.
    EXPECT_EQ(sound->played, (std::vector<std::string>{"5"}));

    int ends = 0;
    const eng::Connection endWatch = qte.OnEndQTE.Add(eng::HandlerKey::Explicit(this), [&ends] { ++ends; });
    // Queued before the launch to settle the random choice; with one quiz id, 0 is the only index
    // that fits.
    kit.Random().PushIndex(0);
    qte.LaunchQTE(std::make_shared<jyr::model::Mission>(),
                  std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Q1"}), true);
    // Compares pointers, so the phase works on this very object and its answer fields can be read
    // from quiz at the end.
    ASSERT_EQ(qte.GetStartQteChoosen(), quiz);
    // Time up with nothing chosen: the stub view answers no choice.
    view->OnEndTimer.Invoke();
    view->OnEndAnimationAnswer.Invoke();
    view->OnEndAnimation.Invoke();
    panel->OnEndAnimationScore.Invoke();
    // The timer, both view animations and the panel's score animation are over, yet the quiz waits
    // for OnNext before it reports its end.
    EXPECT_EQ(ends, 0);
    view->OnNext.Invoke();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(quiz->goodAnswer);
    EXPECT_EQ(quiz->playerAnswer, "");
}

}  // namespace
