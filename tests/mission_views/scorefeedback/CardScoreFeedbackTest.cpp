// The shipped board cards pop the score they earn in the evaluation, and
// the animation's end hands the turn on: without it the evaluation would
// wait for ever on the first card.
#include <gtest/gtest.h>

#include "core/managers/GlobalViewsManager.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/SceneObjectUtils.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "mission_views/MissionLeftPanelView.h"
#include "tests/kit/MissionTestKit.h"

namespace {

using jyr::views::MissionLeftPanelView;

// Checks on two shipped card prefabs that a launched score shows its text and later raises the end
// event exactly once. SetUp loads the shipped scene and binds the left panel, which the test takes
// from the shared views manager; the test then launches one score per card and counts ends before
// and after the animation has had time to finish.
class CardScoreFeedbackTest : public missiontest::MissionRulesTest {
protected:
    void SetUp() override {
        MissionRulesTest::SetUp();
        eng::Screen::SetResolution(1920, 1080);
        eng::CreateObject("EventSystem").AddComponent<eng::EventSystem>();
        root = LoadShippedUiScene();
        ASSERT_NE(root, nullptr);
        panel = jyr::managers::GlobalViewsManager::Instance()->missionLeftPanelView.Get();
        ASSERT_NE(panel, nullptr);
        // The lookup is needed only while the panel binds, so it can stay a local.
        jyr::utils::SceneObjectHierarchy hierarchy(*root, 100, '/');
        panel->Bind(hierarchy);
    }
    void TearDown() override {
        MissionRulesTest::TearDown();
        // The manager is reached through a static instance, so it is reset to keep this scene's
        // views from reaching the next test.
        jyr::managers::GlobalViewsManager::Reset();
    }
    eng::SceneObject* root = nullptr;
    MissionLeftPanelView* panel = nullptr;
};

TEST_F(CardScoreFeedbackTest, EachShippedBoardCardShowsItsScoreAndEndsTheAnimation) {
    int ends = 0;
    panel->OnEndAnimationScoreTurn.Add(eng::HandlerKey::Explicit(this, 1), [&ends] { ++ends; }).Release();
    struct Case {
        const char* shipped;
        const char* shown;
    };
    // The second text has a space after the plus sign; the panel must show each text exactly as it
    // was passed.
    for (const Case& c : {Case{"Gui_Assets/Prefabs/Card_Drag_MOBILE", "+50"},
                          Case{"Gui_Assets/Prefabs/BonusCard_Drag_MOBILE", "+ 50"}}) {
        SCOPED_TRACE(c.shipped);
        kit.Log().Clear();
        // The counter runs on across both cards, so each is compared with its own starting value:
        // 0 to 1, then 1 to 2.
        const int before = ends;
        eng::SceneObject* card = eng::Instantiate(c.shipped);
        ASSERT_NE(card, nullptr);
        card->SetParent(root->RequireChild("Canvas/UI"));
        kit.Tick();

        panel->LaunchScoreTurnFeedback(card, c.shown);
        eng::SceneObject* feedback =
            jyr::utils::SceneObjectUtils::GetSceneObjectInChildrenRecursivly(card, "ScoreFeedback", false);
        ASSERT_NE(feedback, nullptr);
        EXPECT_EQ(feedback->RequireChild("Value")->GetComponent<eng::Text>()->text, c.shown);
        kit.Frames(2);
        // Two frames in, the end must not have come yet; after a further 1.5 seconds it must have
        // come once.
        EXPECT_EQ(ends, before) << "the score shows before the turn goes on";
        kit.RunFor(1.5);
        EXPECT_EQ(ends, before + 1);
        EXPECT_TRUE(kit.Log().Texts(jyr::utils::LogCategory::ERROR).empty());
    }
}

}  // namespace
