/*
 * Checks on the booted game that the real views answer the calls made through TurnScreens: the
 * client popup reports its end, the zoomed card asks the question it was given, and a card follows
 * its trigger. Each test boots the game, fetches TurnScreens from the mission links, calls it and
 * then reads the view or animator behind it. Animations move on as the test clock runs, so the
 * checks on them depend on how far it has been run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "mission/records/DetailledCard.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/TurnScreens.h"
#include "mission_views/MissionLeftPanelView.h"
#include "mission_views/ZoomCardView.h"
#include "tests/kit/MarevoFixture.h"

namespace {

using jyr::managers::GetMissionLinks;
using jyr::managers::GlobalViewsManager;
using jyr::managers::TurnScreens;

class EndPlayViewLinksTest : public testing_support::MarevoFixture {};

// On the shipped game: the client popup reports the end of its appearance once, after it has been shown
// long enough to be read, and never before.
TEST_F(EndPlayViewLinksTest, TheClientPopupReportsTheEndOfItsAppearanceOnce) {
    ASSERT_NE(BootShippedGame(), nullptr);
    TurnScreens* screens = GetMissionLinks().turnScreens;
    ASSERT_NE(screens, nullptr);
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    ASSERT_NE(views, nullptr);
    jyr::views::MissionLeftPanelView* panel = views->missionLeftPanelView.Get();
    ASSERT_NE(panel, nullptr);

    int ends = 0;
    // The address of ends serves as an explicit key, since a lambda has no identity by which it
    // could be removed later.
    screens->OnClientPopupAnimationEnd.Add(eng::HandlerKey::Explicit(&ends), *panel, [&ends] { ++ends; });
    screens->SetContentClientPopup({"The family had a nice weekend.", "FEEDBACK"});
    screens->SetVisibilityClientPopup(true);
    screens->ListenToClientPopupEnd();
    kit.RunFor(0.5);
    EXPECT_EQ(ends, 0) << "still appearing";
    // By 1.5 s after listening began the report has come; a further second shows that the popup,
    // still visible, does not report again.
    kit.RunFor(1.0);
    EXPECT_EQ(ends, 1);
    kit.RunFor(1.0);
    EXPECT_EQ(ends, 1) << "the shown popup reports nothing more";
    screens->SetVisibilityClientPopup(false);
    kit.RunFor(0.5);
    // The handler refers to a local variable, so it must be gone before the test returns.
    screens->OnClientPopupAnimationEnd.Remove(eng::HandlerKey::Explicit(&ends));

    screens->SetEnableDebugForTrad(true);
    EXPECT_TRUE(panel->enableDebugForTrad);
    screens->SetEnableDebugForTrad(false);
    EXPECT_FALSE(panel->enableDebugForTrad);
}

// A client popup without its end state would never let the play end: the face reports its end at once.
TEST_F(EndPlayViewLinksTest, AClientPopupWithoutItsEndStateLetsThePlayGoOnAtOnce) {
    ASSERT_NE(BootShippedGame(), nullptr);
    TurnScreens* screens = GetMissionLinks().turnScreens;
    jyr::views::MissionLeftPanelView* panel = GlobalViewsManager::Instance()->missionLeftPanelView.Get();
    ASSERT_TRUE(screens != nullptr && panel != nullptr);
    eng::SceneObject& plain = eng::CreateObject("PlainPopup");
    plain.SetActive(false);
    // The object is inactive while the animator is added, so the controller path is set before
    // activation starts the animator up. The two frames after activation give it time to do so.
    auto& animator = plain.AddComponent<eng::Animator>();
    animator.controllerPath = "Animations/Popup";
    plain.SetActive(true);
    kit.Frames(2);
    panel->travellerProfilPopupAnimator = eng::Ref<eng::Animator>(&animator);
    int ends = 0;
    screens->OnClientPopupAnimationEnd.Add(eng::HandlerKey::Explicit(&ends), *panel, [&ends] { ++ends; });
    screens->ListenToClientPopupEnd();
    // No time passes between the call and this check: the report comes from within
    // ListenToClientPopupEnd itself.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(kit.Log().ContainsError("FeedbackEndStateMachine is missing on the client popup"));
    screens->OnClientPopupAnimationEnd.Remove(eng::HandlerKey::Explicit(&ends));
}

// The zoomed card's question is the one the rules gave, until they take it away.
TEST_F(EndPlayViewLinksTest, TheZoomedCardAsksTheQuestionTheRulesGave) {
    ASSERT_NE(BootShippedGame(), nullptr);
    TurnScreens* screens = GetMissionLinks().turnScreens;
    ASSERT_NE(screens, nullptr);
    jyr::views::ZoomCardView* zoom = GlobalViewsManager::Instance()->zoomCardView.Get();
    ASSERT_NE(zoom, nullptr);
    auto record = std::make_shared<jyr::managers::DetailledCard>(nullptr, true, true, false, true, false);
    // The function holds its own share of the record and answers null for any other card.
    screens->SetCurrentCardFeedback([record](const std::string& id) { return id == "Item_A" ? record : nullptr; });
    ASSERT_TRUE(zoom->GetCurrentCardFeedback.IsSet());
    EXPECT_EQ(zoom->GetCurrentCardFeedback.Ask("Item_A"), record);
    EXPECT_EQ(zoom->GetCurrentCardFeedback.Ask("Item_B"), nullptr);
    screens->SetCurrentCardFeedback(nullptr);
    // IsSet tells a question taken away from one that merely answered null, as for Item_B above.
    EXPECT_FALSE(zoom->GetCurrentCardFeedback.IsSet());
}

// A card of the hand's template shrinks away on the board's "Destroy" trigger.
TEST_F(EndPlayViewLinksTest, ABonusCardOnTheBoardShrinksAwayOnItsDestroyTrigger) {
    ASSERT_NE(BootShippedGame(), nullptr);
    TurnScreens* screens = GetMissionLinks().turnScreens;
    ASSERT_NE(screens, nullptr);
    eng::SceneObject& card = eng::CreateObject("Bonus_Turn");
    card.SetActive(false);
    auto& animator = card.AddComponent<eng::Animator>();
    animator.controllerPath = "Animations/Card";
    card.SetActive(true);
    kit.Frames(2);
    ASSERT_TRUE(animator.IsInitialized());
    screens->SetCardTrigger(&card, "Destroy");
    kit.RunFor(0.5);
    // The state is read by name half a second after the trigger, so renaming either the trigger or
    // the state in the card's controller would fail here.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).ShortName(), "Destroy");
}

}  // namespace
