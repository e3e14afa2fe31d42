/*
 * Boots the shipped game and checks that the real results views are wired to the results phase.
 * Booting links the screens to the views, and InitData then binds the callbacks the views call.
 * The test goes on to link a second time and clicks a search button to show that the click still
 * arrives once.
 */
#include <gtest/gtest.h>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/MissionViewLinks.h"
#include "mission/BilanPhaseManager.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/ResultsScreens.h"
#include "mission_screens/MissionBilanExpandedView.h"
#include "mission_screens/MissionBilanView.h"
#include "tests/kit/MarevoFixture.h"

namespace {

using jyr::managers::GetMissionLinks;
using jyr::managers::GlobalViewsManager;

// The shipped game links the results screens over its views once they are bound.
class ResultsViewLinksTest : public testing_support::MarevoFixture {};

TEST_F(ResultsViewLinksTest, TheShippedGameLinksTheResultsScreensToTheRules) {
    jyr::managers::GlobalManager* registry = BootShippedGame();
    // These are fatal checks because the pointers are dereferenced further down.
    ASSERT_NE(registry, nullptr);
    ASSERT_NE(GetMissionLinks().resultsScreens, nullptr);
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    ASSERT_NE(views, nullptr);
    ASSERT_TRUE(views->missionBilanView);
    ASSERT_TRUE(views->missionBilanExpandedView);

    jyr::managers::BilanPhaseManager& results = *registry->bilanPhaseManager;
    results.InitData();
    // The screen's requests are bound to the rules.
    EXPECT_TRUE(views->missionBilanView->OnStopGaugeAnimation);
    EXPECT_TRUE(views->missionBilanView->PlayFX);
    EXPECT_TRUE(views->missionBilanView->PlayFXDelayed);
    EXPECT_TRUE(views->missionBilanView->FadeOut);
    EXPECT_TRUE(views->missionBilanView->AdjustPitch);
    EXPECT_TRUE(views->missionBilanExpandedView->PlayFX);

    // A row's search button opens that turn's page; linking again does not double it.
    jyr::managers::LinkResultsViews(*views);
    results.InitData();
    // No results were launched, so turn 4 has no page. The click still stores the turn and logs an
    // error, and that error serves as a counter for how often the handler ran.
    views->missionBilanView->OnClickOnSearch.Invoke(4);
    EXPECT_EQ(results.currentViewedTurn, 4);
    int errors = 0;
    for (const std::string& line : kit.Log().Texts(jyr::utils::LogCategory::ERROR)) {
        if (line.find("OpenDetailledView() - missionBilanExpandedView doesn't have turn ID") != std::string::npos) {
            ++errors;
        }
    }
    // Two errors would mean that the second linking had added a second handler.
    EXPECT_EQ(errors, 1);
}

}  // namespace
