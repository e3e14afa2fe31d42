#include <gtest/gtest.h>

#include "core/log/LogCategory.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "tests/mission/review/ReviewKit.h"

namespace reviewtest {
namespace {

using jyr::managers::CardPicker;
using jyr::utils::LogCategory;

using ReviewPlacementTest = ReviewTest;

// A review opens the map with Next shown but locked, then the cards fly to
// their pins one every 0.4 s after a first pause of 2 s; two cards of one
// location count 1 then 2, a wildcard card goes to the selected location's
// pin, a card without a record has no good stamp, and Next becomes usable
// 0.4 s after the last card.
TEST_F(ReviewPlacementTest, CardsReachTheirPinsOnScheduleAndNextUnlocksAfterTheLast) {
    Launch({"Item_Beach1", "Item_Anywhere", "Item_Beach2"},
           {Record("Item_Beach1", true), Record("Item_Anywhere", false), Record("Item_Beach2", false),
            Record("Item_Beach2", true)});
    EXPECT_EQ(journal.Taken(), (Strings{"Map.CleanLocationPickers", "Map.SetVisibilityCardsContainerAnimator false",
                                        "Map.CleanToggleInteractionOnPickers", "Map.SetVisibilityEndTurnPhase true",
                                        "Map.SetVisibilityMapSelection true",
                                        "Map.SetVisibilityLocationPinsContainer true", "Map.SetActiveOverlayImage true",
                                        "Map.SetActiveNextButton true", "Map.SetInteractableNextButton false",
                                        "Env.SetVisibilityAreas true Location_Harbour | Area_Harbour Area_Beach"}));
    // The caller's list is the one the review empties.
    EXPECT_EQ(cardGOs.size(), 3u);

    // The pins return to their normal look one fixed step later.
    kit.Tick(0.1f);
    EXPECT_EQ(journal.Taken(), (Strings{"Map.CleanLocationPickersNormal"}));

    Run(4.0);
    ASSERT_EQ(map->placements.size(), 3u);
    const Strings expected{"Map.AddCardToLocationPicker Area_Beach Item_Beach1 true 1",
                           "Map.AddCardToLocationPicker Location_Harbour Item_Anywhere false 1",
                           "Map.AddCardToLocationPicker Area_Beach Item_Beach2 false 2"};
    const double arrivals[] = {2.0, 2.4, 2.8};
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(map->placements[index].call, expected[index]);
        EXPECT_NEAR(map->placements[index].time - launchedAt, arrivals[index], 1e-3) << expected[index];
    }
    EXPECT_NEAR(map->nextEnabledAt - launchedAt, 3.2, 1e-3);
    EXPECT_TRUE(cardGOs.empty());
    EXPECT_EQ(review.locationPickerIDToCardID,
              (jyr::managers::PickersOnMapPhaseManager::PickersByLocation{
                  {"Area_Beach", {CardPicker{"Item_Beach1", true}, CardPicker{"Item_Beach2", false}}},
                  {"Location_Harbour", {CardPicker{"Item_Anywhere", false}}}}));
}

// On the last turn, or when the game is lost, the game-board phase waits for
// the placement: it is told instead, and Next stays locked until it allows it.
TEST_F(ReviewPlacementTest, AWaitingEndOfPlayIsToldInsteadOfUnlockingNext) {
    int ended = 0;
    eng::SceneObject& owner = eng::CreateObject("EndOfPlay");
    review.OnEndAnimationPicker.Add(eng::HandlerKey::Explicit(&ended), owner, [&ended] { ++ended; });
    Launch({"Item_Hills"}, {Record("Item_Hills", true)});
    Run(2.3);
    EXPECT_EQ(ended, 0);
    Run(0.2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(map->nextInteractable);
    EXPECT_EQ(journal.Count("Map.SetInteractableNextButton true"), 0);

    review.AuthorizeInteraction();
    EXPECT_TRUE(map->nextInteractable);
    map->OnClickLocation.Invoke("Area_Hills");
    EXPECT_EQ(journal.Starting("Map.ShowCards"), (Strings{"Map.ShowCards Pine hills | Item_Hills=true"}));
}

// A turn without any playable card: nothing is placed, the game over is
// reported and Next stays locked.
TEST_F(ReviewPlacementTest, AReviewWithoutCardsReportsTheGameOverAndPlacesNothing) {
    int noCards = 0;
    eng::SceneObject& owner = eng::CreateObject("EndOfPlay");
    review.OnNoCardsPlayed.Add(eng::HandlerKey::Explicit(&noCards), owner, [&noCards] { ++noCards; });
    Launch({}, {});
    EXPECT_EQ(noCards, 1);
    EXPECT_EQ(CountLogged(LogCategory::ERROR,
                          "There are no card to add for this turn. It's a game over by no card playable !!!"),
              1u);
    Run(3.0);
    EXPECT_TRUE(map->placements.empty());
    EXPECT_FALSE(map->nextInteractable);
}

// A missing card object and one that is no item card are reported and
// skipped: the next card arrives at once, in the same step.
TEST_F(ReviewPlacementTest, AMissingOrUnknownCardIsSkippedAndTheNextPlacedAtOnce) {
    Launch({"Item_Beach1", "Item_Gone", "Bonus_Unknown", "Item_Hills"}, {});
    eng::DestroyImmediate(*cardGOs[1]);
    Run(2.5);
    ASSERT_EQ(map->placements.size(), 2u);
    EXPECT_EQ(map->placements[1].call, "Map.AddCardToLocationPicker Area_Hills Item_Hills false 1");
    EXPECT_NEAR(map->placements[1].time - launchedAt, 2.4, 1e-3);
    EXPECT_EQ(CountLogged(LogCategory::ERROR, "CardGO is empty"), 1u);
    EXPECT_EQ(CountLogged(LogCategory::ERROR, "Bonus_Unknown not found in itemCard"), 1u);
    Run(0.5);
    EXPECT_NEAR(map->nextEnabledAt - launchedAt, 2.8, 1e-3);
}

// Pins keep their cards over the mission: the next review shows the earlier
// pins at once, before its own cards arrive, and counts on from them.
TEST_F(ReviewPlacementTest, TheNextReviewShowsEarlierPinsAtOnceAndCountsOn) {
    Review({"Item_Beach1", "Item_Hills"}, {Record("Item_Beach1", true)});
    Launch({"Item_Beach2"}, {Record("Item_Beach2", true)});
    EXPECT_EQ(journal.Starting("Map.SetVisibilityLocationPin_Instantly"),
              (Strings{"Map.SetVisibilityLocationPin_Instantly Area_Beach true",
                       "Map.SetVisibilityLocationPin_Instantly Area_Hills true"}));
    Run(2.1);
    EXPECT_EQ(map->placements.back().call, "Map.AddCardToLocationPicker Area_Beach Item_Beach2 true 2");
}

// Taps on a pin do nothing while the cards fly; once they are placed a tap
// opens the pin's cards with their stamps, and a pin without cards opens nothing.
TEST_F(ReviewPlacementTest, PinsOpenTheirCardsOnlyOnceThePlacementIsOver) {
    Launch({"Item_Beach1", "Item_Beach2"}, {Record("Item_Beach1", true), Record("Item_Beach2", false)});
    Run(2.1);
    map->OnClickLocation.Invoke("Area_Beach");
    Run(0.4);
    map->OnClickLocation.Invoke("Area_Beach");
    EXPECT_TRUE(journal.Starting("Map.ShowCards").empty());

    Run(0.4);
    ASSERT_TRUE(map->nextInteractable);
    map->OnClickLocation.Invoke("Area_Beach");
    EXPECT_EQ(journal.Starting("Map.ShowCards"), (Strings{"Map.ShowCards Beach | Item_Beach1=true Item_Beach2=false"}));
    EXPECT_EQ(review.currentlocationID, "Area_Beach");

    map->OnClickLocation.Invoke("Area_Market");
    EXPECT_EQ(journal.Starting("Map.ShowCards").size(), 1u);
    EXPECT_EQ(CountLogged(LogCategory::ERROR, "LocationID Area_Market doesn't exist in locationPickerIDToCardID"), 1u);
    EXPECT_EQ(review.currentlocationID, "Area_Beach");

    // The next review locks the pins again until its cards are placed.
    Launch({"Item_Hills"}, {});
    map->OnClickLocation.Invoke("Area_Beach");
    EXPECT_EQ(journal.Starting("Map.ShowCards").size(), 1u);
}

// The zoomed card's criteria: none before the mission's first review, then
// the first record of the card over every turn reviewed so far.
TEST_F(ReviewPlacementTest, ACardsFeedbackIsItsFirstRecordFromTheFirstReviewOn) {
    const auto first = Record("Item_Beach1", true);
    const auto again = Record("Item_Beach1", false);
    const auto hills = Record("Item_Hills", false);
    EXPECT_EQ(review.GetCardFeedback("Item_Beach1"), nullptr);
    Launch({"Item_Beach1"}, {first});
    EXPECT_EQ(review.GetCardFeedback("Item_Beach1"), first);
    EXPECT_EQ(review.GetCardFeedback("Item_Hills"), nullptr);
    Run(3.0);
    Launch({"Item_Beach1", "Item_Hills"}, {again, hills});
    EXPECT_EQ(review.GetCardFeedback("Item_Beach1"), first);
    EXPECT_EQ(review.GetCardFeedback("Item_Hills"), hills);

    // A new mission forgets them.
    review.InitData();
    EXPECT_EQ(review.GetCardFeedback("Item_Beach1"), nullptr);
    EXPECT_TRUE(review.locationPickerIDToCardID.empty());
}

}  // namespace
}  // namespace reviewtest
