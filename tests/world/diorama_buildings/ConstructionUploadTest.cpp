/*
 * Follows a construction through to the requests it sends and the records the service stores. The
 * fixture signs a player in, loads the sample data and builds a diorama of two buildings;
 * BuildTheHike then runs the card pass, the tap and the animation in that order. Each test notes
 * the request counts just before and compares them after: an ordinary construction uploads once,
 * one in the guided tour not at all.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/TrackingManager.h"
#include "engine/ui/Image.h"
#include "progression/TutorialManager.h"
#include "tests/backend/manager/BackendFixture.h"
#include "tests/kit/SampleContent.h"
#include "tests/world/diorama_buildings/BuildingsKit.h"
#include "world/DioramaManager.h"
#include "world/TurnOnAxis.h"

namespace buildingstest {
namespace {

using jyr::managers::GlobalManager;
using jyr::managers::SavedDataType;

const std::string HILLS = "D_03_Hills";
const std::string HIKE = "ItemCard_Hill_Hike";
const std::string MONASTERY = "ItemCard_Monastery";

// The shipped game booted against the local game service on loopback with a
// signed-in player: a construction's save reaches the service's own store.
class ConstructionUploadTest : public backendtest::BackendFixture {
protected:
    void SetUp() override {
        Boot();
        CreateAccount(backendtest::EMAIL, backendtest::PASSWORD);
        LogIn();
        registry = GlobalManager::Instance();
        datatest::LoadSampleGameData(*registry->dataManager);
        profile = registry->playerProfilBackupManager.get();
        profile->CreateProfilPlayer(nullptr, false);
        registry->trackingManager->SetTrackingDataNewProfile();
        Settle();
        dioramas = registry->dioramaManager.get();
        // The templates have to be in the assets folder before the card pass places its cards.
        WriteCardTemplates(kit);
        SetRecordBuildings(HILLS, {HIKE, MONASTERY});
        built = BuildDiorama(*registry->sceneManager, *dioramas, HILLS, {HIKE, MONASTERY}, {"Pov_Hill_Hike"});
    }

    // The card pass run, the card of the hike tapped and its construction run to its end.
    void BuildTheHike() {
        dioramas->ActiveAvailableBuild();
        // The cards arrive over several frames, so the tap must wait until the pass has ended. A
        // failed assertion in this helper leaves only the helper; the calling test carries on with
        // its own checks.
        ASSERT_TRUE(PumpUntil([&] { return !dioramas->canInstantiate; }));
        ASSERT_NE(built.Back(HIKE), nullptr) << "a card to tap";
        dioramas->OnClick(built.Back(HIKE));
        ASSERT_TRUE(dioramas->_isMakingBuildingConstructionAnimation);
        ASSERT_TRUE(PumpUntil([&] { return !dioramas->_isMakingBuildingConstructionAnimation; }));
        // Gives the requests started by the construction time to arrive before a test counts them.
        Settle();
    }

    GlobalManager* registry = nullptr;
    jyr::managers::PlayerProfilBackupManager* profile = nullptr;
    jyr::managers::DioramaManager* dioramas = nullptr;
    BuiltDiorama built;
};

TEST_F(ConstructionUploadTest, ABuiltBuildingIsSavedAndUploadedOnceWithTheCountOfBuiltOnes) {
    // The hike is won but not built and the monastery is already built, so building the hike
    // brings the stored count from 1 to 2.
    profile->UpdateSavedVisualElementUnlocked(HIKE);
    profile->UpdateSavedVisualElementUnlocked(MONASTERY);
    profile->UpdateSavedVisualElementPopped(MONASTERY);
    // Only the difference is checked, so the requests of the log-in and the set-up do not matter.
    const int games = ServiceLines("POST setGameData");
    const int trackings = ServiceLines("POST setData");

    BuildTheHike();
    EXPECT_EQ(profile->GetCollectionItemSavedState(HIKE, SavedDataType::VisualElements), 1);
    // One more and no second one: the save at the start of the construction must not be repeated
    // at its end.
    EXPECT_EQ(ServiceLines("POST setGameData"), games + 1);
    EXPECT_EQ(ServiceLines("POST setData"), trackings + 1);
    const std::string game = StoredRecord(backendtest::EMAIL, "game");
    // The search is on raw text, so the order of the fields counts, and the state is stored as the
    // string "1".
    EXPECT_NE(game.find(R"({"id":"ItemCard_Hill_Hike","type":"element","value":"1"})"), std::string::npos)
        << game;
    const std::string tracking = StoredRecord(backendtest::EMAIL, "tracking");
    EXPECT_NE(tracking.find(R"("attractions_built":2)"), std::string::npos) << tracking;
}

TEST_F(ConstructionUploadTest, InTheGuidedTourABuiltBuildingIsBuiltAgainAndNothingIsUploaded) {
    profile->UpdateSavedVisualElementUnlocked(HIKE);
    // The building is already built, so outside the tour it would have no card to tap.
    profile->UpdateSavedVisualElementPopped(HIKE);
    jyr::managers::TutorialManager& tutorial = *registry->tutorialManager;
    // The handler captures this counter by reference, so it must not stay bound beyond the test.
    int hookRaised = 0;
    // The tour's step, bound as the tutorial binds it for the construction.
    auto step = tutorial.OnBuildingAppeared.Add(eng::HandlerKey::Explicit(this),
                                                [&](std::function<void()> next, std::vector<std::any>) {
                                                    ++hookRaised;
                                                    // The step continues at once, so nothing in the tour
                                                    // is left waiting while the helper runs on.
                                                    next();
                                                });
    dioramas->isTutoActive = true;
    // Starts false so that finding it true afterwards proves the end of the construction released
    // the points of view.
    dioramas->canClickPointsOfView = false;
    const int games = ServiceLines("POST setGameData");
    const int trackings = ServiceLines("POST setData");

    BuildTheHike();
    EXPECT_EQ(hookRaised, 1);
    EXPECT_TRUE(dioramas->canClickPointsOfView);
    // The tour points at the building's own marker next: tappable, not drawn.
    const eng::Image* marker = built.root->FindChild<eng::Image>("PointOfView/Pov_Hill_Hike/Marker");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->color.a, 0.0f);
    EXPECT_EQ(profile->GetCollectionItemSavedState(HIKE, SavedDataType::VisualElements), 1);
    // The state was 1 before and is 1 after, and the repeated construction sends neither the game
    // record nor the tracking record.
    EXPECT_EQ(ServiceLines("POST setGameData"), games);
    EXPECT_EQ(ServiceLines("POST setData"), trackings);
}

}  // namespace
}  // namespace buildingstest
