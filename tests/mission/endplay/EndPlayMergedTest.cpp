/*
 * Plays a two-turn mission through to its results with the real review and results managers
 * registered, so the hand-overs between the phases run on real code. Each turn runs on the test
 * clock until the review has shown its cards. The test then ends the review itself, after the last
 * turn only once the feedback popup has finished appearing.
 */
#include <gtest/gtest.h>

#include "mission/BilanPhaseManager.h"
#include "mission/PickersOnMapPhaseManager.h"
#include "tests/mission/endplay/EndPlayKit.h"

namespace endplaytest {
namespace {

class EndPlayMergedTest : public EndPlayTest {
protected:
    EndPlayMergedTest() {
        auto realReview = std::make_unique<jyr::managers::PickersOnMapPhaseManager>();
        realReviewPtr = realReview.get();
        registry.pickersOnMapPhaseManager = std::move(realReview);
        // The registry now holds the real review, so the fixture's pointer to the one it replaced
        // is cleared rather than left usable.
        review = nullptr;
        auto realResults = std::make_unique<jyr::managers::BilanPhaseManager>();
        realResultsPtr = realResults.get();
        registry.bilanPhaseManager = std::move(realResults);
        results = nullptr;
    }
    jyr::managers::PickersOnMapPhaseManager* realReviewPtr = nullptr;
    jyr::managers::BilanPhaseManager* realResultsPtr = nullptr;
};

TEST_F(EndPlayMergedTest, TwoTurnsThroughTheRealReviewToTheRealResults) {
    realReviewPtr->InitData();
    StartEndMission({.turns = 2});
    EndTurn({.laid = {"Item_A", "Bonus_Turn"}, .score = 150, .good = {"Item_A"}});
    // 1 s, 0.5 s, the review's 2.0 s and one card's 0.4 s.
    kit.RunFor(4.5);
    realReviewPtr->EndPhase();
    screens->OnPopupIsHided.Invoke();
    EXPECT_EQ(end->turnNumber, 1);
    EndTurn({.laid = {"Item_C"}, .score = 60, .good = {"Item_C"}});
    // No bonus card this time: 1 s, 2.0 s and 0.4 s make 3.4 s, well within 4.5 s.
    kit.RunFor(4.5);
    ASSERT_TRUE(journal.Has("Panel.ListenToClientPopupEnd"));
    EXPECT_EQ(endScreens->clientPopupText, "The family had a nice weekend.");
    endScreens->EndClientPopupAppearance();
    realReviewPtr->EndPhase();
    EXPECT_TRUE(end->allDetailledTurns.empty()) << "the results took the turns over";
    EXPECT_TRUE(realResultsPtr->victory);
    EXPECT_EQ(realResultsPtr->maxTurnCount, 2);
    // Rows at 2 and 4 s, the extra row at 6 s: 150 + 60 + 10.
    kit.RunFor(7.0);
    EXPECT_EQ(realResultsPtr->currentScore, 220);
    EXPECT_EQ(realResultsPtr->GetNumberRewards(220), 2);
}

}  // namespace
}  // namespace endplaytest
