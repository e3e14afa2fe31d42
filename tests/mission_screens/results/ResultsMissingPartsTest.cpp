// The results screen bound to a tree that lacks its parts: each operation
// reports what it misses with its own text and skips it, and nothing of a
// row is left behind.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "tests/mission_screens/results/ResultsScreenFixture.h"

namespace results_screen_test {
namespace {

using ResultsMissingPartsTest = ResultsScreenFixture;

TEST_F(ResultsMissingPartsTest, EveryMissingPartIsReportedAndSkipped) {
    eng::SceneObject& bare = eng::CreateObject("Bare");
    // Each call nests one level deeper, so the tree is a single path down to a marker that has no
    // animator. The popup therefore has a footer and a gauge indicator, but no header, content,
    // slider or score text.
    bare.CreateChild("Canvas")
        .CreateChild("UI")
        .CreateChild("Victory")
        .CreateChild("Popup")
        .CreateChild("Footer")
        .CreateChild("GaugeIndicator")
        .CreateChild("RewardWithoutLook");
    MissionBilanView& lone = eng::CreateObject("LoneView").AddComponent<MissionBilanView>();
    jyr::utils::SceneObjectHierarchy hierarchy(bare, 100, '/');
    lone.Bind(hierarchy);
    // Counted after both roots exist, so the comparison at the end shows whether a row was created
    // at the top of the scene and left there.
    const std::size_t roots = kit.Engine().Scenes().GetActiveScene()->GetRootObjects().size();
    // Bind reports problems of its own, such as a marker without an animator. Clearing after it
    // leaves the operations' texts alone in the log.
    kit.Log().Clear();

    lone.InitPopup({"VICTORY", "VICTORY"}, THREE_KINDS, {100, 200, 300}, 600);
    lone.AddTurnToPopup({"TURN 1", "TURN"}, 1, 40, true, 1, 1, 0, 5, true);
    lone.AddExtraPointsToPopup({"EXTRA POINTS", "EXTRA_POINT"}, 10, 10, 0, 0, 0, 0, 1, true);
    lone.SetActivateOnRewardGaugeAnimator(999, true);
    lone.SetActivateOnRewardGaugeAnimator(nullptr, false);
    // The whole list is compared, order included, so an extra or repeated report fails as well.
    // The count mismatch comes from three steps set against no animators, since Bind left the only
    // marker out.
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "InitPopup - headerText is empty",
                            "InitPopup - turnCOntentToggleGroup is empty",
                            "InitPopup - gaugeSlider is empty",
                            "InitPopup - scoreText is empty",
                            "The number of stepReward is different of the number of rewardsAnimator",
                            "AddTurnToPopup - turnContentToggleGroup is empty",
                            "AddTurn - turnContentToggleGroup is empty",
                            "SetActivateOnRewardGaugeAnimator - animator with number 999 not found",
                            "SetActivateOnRewardGaugeAnimator - animator is empty",
                        }));
    EXPECT_FALSE(lone.ShowLocationBackground("Location_OldTown"));
    // Without a slider the gauge must not stay running: a lerpActive left true would hold up
    // whoever waits for the gauge to end, as RunGauge does.
    lone.StartGauge(50, true);
    kit.RunFor(2.0);
    EXPECT_FALSE(lone.lerpActive);
    EXPECT_EQ(kit.Engine().Scenes().GetActiveScene()->GetRootObjects().size(), roots);
}

TEST_F(ResultsMissingPartsTest, AMarkerWithoutAnAnimatorIsLeftOutWithAnError) {
    eng::SceneObject& bare = eng::CreateObject("Bare");
    bare.CreateChild("Canvas")
        .CreateChild("UI")
        .CreateChild("Victory")
        .CreateChild("Popup")
        .CreateChild("Footer")
        .CreateChild("GaugeIndicator")
        .CreateChild("RewardWithoutLook");
    MissionBilanView& lone = eng::CreateObject("LoneView").AddComponent<MissionBilanView>();
    // Cleared before Bind here, since the error under test is raised by Bind itself.
    kit.Log().Clear();
    jyr::utils::SceneObjectHierarchy hierarchy(bare, 100, '/');
    lone.Bind(hierarchy);
    const std::vector<std::string> errors = Errors();
    EXPECT_NE(
        std::find(errors.begin(), errors.end(), "Bind - reward RewardWithoutLook doesn't have a component animator"),
        errors.end());
    EXPECT_TRUE(lone.rewardsAnimator.empty());
}

}  // namespace
}  // namespace results_screen_test
