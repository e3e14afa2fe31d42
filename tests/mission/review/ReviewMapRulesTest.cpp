#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "mission/MissionGameManager.h"
#include "progression/TutorialManager.h"
#include "tests/mission/review/ReviewKit.h"

namespace reviewtest {
namespace {

using jyr::managers::Sounds;

// The tutorial step bound to a hook follows at once.
struct RecordingTutorial final : jyr::managers::TutorialManager {
    explicit RecordingTutorial(Journal& journal) : journal(journal) {}
    void NextTutorialStep(std::function<void()> next, std::vector<std::any>) override {
        journal.Note("Tutorial.NextTutorialStep");
        next();
    }
    Journal& journal;
};

class ReviewMapRulesTest : public ReviewTest {
protected:
    // The pointer entering and leaving a pin, as the map raises it.
    void Hover(const std::string& id) {
        map->OnEnterOnLocation.Invoke(id);
        map->OnExitOnLocation.Invoke();
        map->OnExitOnLocationWithID.Invoke(id);
    }
};

const Strings kHoverHills{"Env.Rollover Location_Hills", "Map.ShowPopup Location_Hills Pine hills",
                          "Env.Rollout Location_Hills"};

// The set-up binds the map once however often a mission starts: the pointer
// highlights and names a pin, the overlay and the close button close the
// panel, Next ends the review, and the map's sounds go to the sound manager.
TEST_F(ReviewMapRulesTest, TheSetUpBindsTheMapOnceForEveryMission) {
    review.InitData();
    EXPECT_EQ(journal.Taken(), (Strings{"Map.InitView", "Map.InitLocalisation"}));

    Hover("Location_Hills");
    EXPECT_EQ(journal.Taken(), kHoverHills);
    for (eng::Event<>* close : {&map->OnClickOverlay, &map->OnClickClosePage}) {
        close->Invoke();
        EXPECT_EQ(journal.Taken(),
                  (Strings{"Map.SetVisibilityCardsContainerAnimator false", "Map.CleanToggleInteractionOnPickers"}));
    }
    int next = 0;
    eng::SceneObject& owner = eng::CreateObject("NextTurn");
    review.OnClickNext.Add(eng::HandlerKey::Explicit(&next), owner, [&next] { ++next; });
    map->OnClickNextButton.Invoke();
    EXPECT_EQ(next, 1);
    EXPECT_EQ(journal.Count("Sound.PlayFX clic false"), 1);
    journal.Taken();
    ASSERT_TRUE(map->PlayFX);
    map->PlayFX(Sounds::clic, false);
    EXPECT_EQ(journal.Taken(), (Strings{"Sound.PlayFX clic false"}));

    // Pins reviewed in a mission are not clickable in the next one until its first review.
    Review({"Item_Beach1"}, {});
    review.InitData();
    map->OnClickLocation.Invoke("Area_Beach");
    EXPECT_TRUE(journal.Starting("Map.ShowCards").empty());
}

// The map switch of a turn shows the map with Next hidden, the panel closed,
// the pins in their accommodation look and every pin holding cards; hiding it
// puts the areas out. The pointer events are bound afresh each time.
TEST_F(ReviewMapRulesTest, TheMapSwitchShowsThePinsHoldingCardsAndHidesTheAreas) {
    // Before any review the pins open nothing.
    review.SetVisibilityMap(true);
    map->OnClickLocation.Invoke("Area_Beach");
    EXPECT_TRUE(journal.Starting("Map.ShowCards").empty());
    review.SetVisibilityMap(false);

    Review({"Item_Beach1", "Item_Hills"}, {});
    review.SetVisibilityMap(true);
    EXPECT_EQ(journal.Taken(),
              (Strings{"Map.SetVisibilityEndTurnPhase true", "Map.SetVisibilityMapSelection true",
                       "Map.SetVisibilityLocationPinsContainer true", "Map.SetActiveOverlayImage true",
                       "Map.SetActiveNextButton false", "Map.SetVisibilityCardsContainerAnimator false",
                       "Map.CleanToggleInteractionOnPickers", "Map.CleanLocationPickers",
                       "Map.ShowAllLocationPinsInAccomodationMode",
                       "Env.SetVisibilityAreas true Location_Harbour | Area_Harbour Area_Beach",
                       "Map.SetVisibilityLocationPin_Instantly Area_Beach true",
                       "Map.SetVisibilityLocationPin_Instantly Area_Hills true"}));
    Hover("Location_Hills");
    EXPECT_EQ(journal.Taken(), kHoverHills);
    map->OnClickLocation.Invoke("Area_Hills");
    EXPECT_EQ(journal.Starting("Map.ShowCards"), (Strings{"Map.ShowCards Pine hills | Item_Hills=false"}));
    journal.Taken();

    review.SetVisibilityMap(false);
    EXPECT_EQ(journal.Taken(), (Strings{"Map.SetVisibilityEndTurnPhase false", "Map.SetVisibilityMapSelection false",
                                        "Map.SetVisibilityLocationPinsContainer false",
                                        "Map.SetActiveOverlayImage false", "Env.HideAllLocationArea"}));
    Hover("Location_Hills");
    EXPECT_EQ(journal.Taken(), kHoverHills);
}

// Next closes the map, puts the last opened location's area back, clicks and
// hands over to the next turn or the end of play.
TEST_F(ReviewMapRulesTest, NextClosesTheMapAndHandsOver) {
    int next = 0;
    eng::SceneObject& owner = eng::CreateObject("NextTurn");
    review.OnClickNext.Add(eng::HandlerKey::Explicit(&next), owner, [&next] { ++next; });
    Review({"Item_Beach1"}, {Record("Item_Beach1", true)});
    map->OnClickLocation.Invoke("Area_Beach");
    journal.Taken();

    map->OnClickNextButton.Invoke();
    EXPECT_EQ(
        journal.Taken(),
        (Strings{"Map.SetVisibilityEndTurnPhase false", "Map.SetVisibilityMapSelection false",
                 "Map.SetVisibilityLocationPinsContainer false", "Map.SetActiveOverlayImage false",
                 "Env.HideAllLocationArea", "Map.SetVisibilityEndTurnPhase false",
                 "Map.SetVisibilityMapSelection false", "Map.SetVisibilityLocationPinsContainer false",
                 "Map.SetActiveOverlayImage false", "Map.SetVisibilityCardsContainerAnimator false",
                 "Map.ShowAllLocationPinsInAccomodationMode", "Env.Rollout Area_Beach", "Sound.PlayFX clic false"}));
    EXPECT_EQ(next, 1);
}

// The traveller's areas are highlighted from the entry of its appetence in
// the selected location; without one the areas are left as they are.
TEST_F(ReviewMapRulesTest, TheSelectedAreasFollowTheTravellersAppetence) {
    struct Case {
        std::string appetence;
        bool withLocation;
        Strings expected;
    };
    const Case cases[] = {
        {"Appetence_High", true, {"Env.SetVisibilityAreas true Location_Harbour | Area_Hills"}},
        {"Appetence_Low", true, {"Env.SetVisibilityAreas true Location_Harbour | Area_Harbour Area_Beach"}},
        {"Appetence_Medium", true, {}},
        {"Appetence_Low", false, {}},
    };
    jyr::managers::ProfilTraveller& traveller = registry.missionGameManager->currentProfil;
    const std::shared_ptr<jyr::model::Location> harbour = traveller.selectedLocation;
    for (const Case& one : cases) {
        traveller.appetenceToTravelId = one.appetence;
        traveller.selectedLocation = one.withLocation ? harbour : nullptr;
        review.InitData();
        journal.Taken();
        review.ForceSelectedAreas();
        EXPECT_EQ(journal.Starting("Env."), one.expected) << one.appetence << " " << one.withLocation;
        journal.Taken();
    }
}

// Opening a pin's cards fires the tutorial's hook once.
TEST_F(ReviewMapRulesTest, OpeningAPinsCardsFiresTheTutorialHookOnce) {
    auto tutorial = std::make_unique<RecordingTutorial>(journal);
    tutorial->OnDetailedCardPlayedShown.Add(tutorial.get(), &jyr::managers::TutorialManager::NextTutorialStep);
    registry.tutorialManager = std::move(tutorial);
    Review({"Item_Beach1"}, {});
    map->OnClickLocation.Invoke("Area_Beach");
    map->OnClickLocation.Invoke("Area_Beach");
    EXPECT_EQ(journal.Count("Tutorial.NextTutorialStep"), 1);
    EXPECT_EQ(journal.Starting("Map.ShowCards").size(), 2u);
}

}  // namespace
}  // namespace reviewtest
