/*
 * Boots the shipped game and checks that each listed event of its hand, board and left panel views
 * is passed on to the event of the same name on the shared TurnScreens. A handler goes on each
 * face event, the view events are then fired in table order, and the names heard are compared with
 * the names fired. The test makes no links itself, so they must exist once BootShippedGame
 * returns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "engine/object/SceneObject.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/TurnScreens.h"
#include "mission_views/MissionDeckView.h"
#include "mission_views/MissionGameBoardView.h"
#include "mission_views/MissionLeftPanelView.h"
#include "tests/kit/MarevoFixture.h"

namespace {

using jyr::managers::GetMissionLinks;
using jyr::managers::GlobalViewsManager;
using jyr::managers::TurnScreens;

class EvaluationViewLinksTest : public testing_support::MarevoFixture {};

// The events that pace the evaluation reach the turn's face from the shipped game's views.
TEST_F(EvaluationViewLinksTest, TheViewsEventsThatPaceTheEvaluationReachTheFace) {
    ASSERT_NE(BootShippedGame(), nullptr);
    TurnScreens* screens = GetMissionLinks().turnScreens;
    ASSERT_NE(screens, nullptr);
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    ASSERT_NE(views, nullptr);
    jyr::views::MissionDeckView* hand = views->missionDeckView.Get();
    jyr::views::MissionGameBoardView* boards = views->missionGameBoardView.Get();
    jyr::views::MissionLeftPanelView* panel = views->missionLeftPanelView.Get();
    // The table below dereferences all three views, so a null one has to end the test here.
    ASSERT_TRUE(hand && boards && panel);

    struct Link {
        std::string name;
        // References, so the handlers and calls act on the live events rather than on copies.
        eng::Event<>& view;
        eng::Event<>& face;
    };
    const Link links[] = {
        {"hand OnAnimationOnGameBoardEnded", hand->OnAnimationOnGameBoardEnded, screens->OnAnimationOnGameBoardEnded},
        {"hand OnAnimationMatchingFeedbacksEnded", hand->OnAnimationMatchingFeedbacksEnded,
         screens->OnAnimationMatchingFeedbacksEnded},
        {"hand OnAnimationBonusLinkEnded", hand->OnAnimationBonusLinkEnded, screens->OnAnimationBonusLinkEnded},
        {"boards OnAddScoreDuringCombo", boards->OnAddScoreDuringCombo, screens->OnAddScoreDuringCombo},
        {"boards OnAnimationComboEnded", boards->OnAnimationComboEnded, screens->OnAnimationComboEnded},
        {"panel OnEndLerpSatisfactionGauge", panel->OnEndLerpSatisfactionGauge, screens->OnEndLerpSatisfactionGauge},
        {"panel OnEndLerpSatisfactionHatching", panel->OnEndLerpSatisfactionHatching,
         screens->OnEndLerpSatisfactionHatching},
        {"panel OnEndAnimationScoreTurn", panel->OnEndAnimationScoreTurn, screens->OnEndAnimationScoreTurn},
        {"panel OnStartAnimation", panel->OnStartAnimation, screens->OnStartAnimation},
        {"panel OnFirstDestroyAnimation", panel->OnFirstDestroyAnimation, screens->OnFirstDestroyAnimation},
        {"panel OnEndAnimation", panel->OnEndAnimation, screens->OnEndAnimation},
    };
    std::vector<std::string> seen;
    for (const Link& link : links) {
        // The address of the table row is the key, which gives each handler a key of its own and
        // lets the last loop remove exactly that one. The captured reference stays good after the
        // loop because it refers to the array element.
        link.face.Add(eng::HandlerKey::Explicit(&link), *panel, [&seen, &link] { seen.push_back(link.name); });
    }
    // Comparing whole lists in order also catches a link that fires twice or lands on another
    // row's face event.
    std::vector<std::string> expected;
    for (const Link& link : links) {
        link.view.Invoke();
        expected.push_back(link.name);
    }
    EXPECT_EQ(seen, expected) << "each view event reaches its own face event once";
    // The face events outlive this test body, while the handlers hold references to its locals
    // seen and links.
    for (const Link& link : links) link.face.Remove(eng::HandlerKey::Explicit(&link));
}

}  // namespace
