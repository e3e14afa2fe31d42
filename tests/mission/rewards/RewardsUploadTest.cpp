/*
 * Follows one won mission from the reward draw to the record the service stores, with the random
 * draws scripted so that the cards are known beforehand. The fixture signs a player in, gives them
 * a fresh profile and makes Mission4 the current mission. The test then launches the rewards,
 * turns the cards, presses Validate and waits for the upload. All managers are reached through one
 * shared registry, so each step works on the state the step before it left there.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/managers/GlobalViewsManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/TrackingManager.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "menus/MenuView.h"
#include "mission/MissionGameManager.h"
#include "mission/RewardsPhaseManager.h"
#include "mission_screens/MissionRewardsView.h"
#include "tests/backend/manager/BackendFixture.h"
#include "tests/kit/DataTestKit.h"
#include "tests/kit/SampleContent.h"

namespace {

using jyr::managers::GlobalManager;
using jyr::managers::SavedDataType;
using jyr::views::MissionRewardsView;

// The shipped scenes booted against the local game service on loopback, a
// signed-in player and the sample content: a won mission's rewards go through
// the real screen, the real profile and the real upload.
class RewardsUploadTest : public backendtest::BackendFixture {
protected:
    void SetUp() override {
        Boot();
        CreateAccount(backendtest::EMAIL, backendtest::PASSWORD);
        LogIn();
        registry = GlobalManager::Instance();
        jyr::managers::DataManager& data = *registry->dataManager;
        datatest::LoadSampleGameData(data);
        datatest::LoadSampleMissions(data, {"Mission4", "Mission5"});
        jyr::managers::PlayerProfilBackupManager& profile = *registry->playerProfilBackupManager;
        profile.CreateProfilPlayer(nullptr, false);
        ASSERT_TRUE(profile.IsPlayerProfilBackupExist());
        registry->trackingManager->SetTrackingDataNewProfile();
        jyr::managers::GlobalViewsManager::Instance()->menuView->ClosePhase();
        // LaunchPhase is not told which mission was won, so the mission has to be current before
        // the rewards phase is set up and launched.
        registry->missionGameManager->currentMission = data.GetMission("Mission4");
        ASSERT_TRUE(registry->missionGameManager->currentMission);
        registry->rewardsPhaseManager->InitData();
    }

    GlobalManager* registry = nullptr;
};

TEST_F(RewardsUploadTest, AWonMissionsRewardsReachTheServicesGameRecord) {
    jyr::managers::PlayerProfilBackupManager& profile = *registry->playerProfilBackupManager;
    MissionRewardsView* view = jyr::managers::GlobalViewsManager::Instance()->missionRewardsView.Get();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->containerGO);
    eng::SceneObject& container = *view->containerGO;
    const int hoursBefore = profile.GetSavedBusinessHour();
    // Counted before the launch, so that posts made while signing in or setting up are not taken
    // for the upload of the rewards.
    const int uploadsBefore = ServiceLines("POST setGameData");

    // Two stars: three business hours from the first list, the second card of the second list.
    kit.Random().PushReal(10.0);
    kit.Random().PushReal(70.0);
    registry->rewardsPhaseManager->LaunchPhase(2, {}, true, 150, {}, {}, {}, {});
    kit.Frames(2);
    ASSERT_EQ(container.GetChildren().size(), 2u);
    // The launch itself pays the hours and the card into the profile; turning the cards below only
    // unlocks Validate.
    EXPECT_EQ(profile.GetSavedBusinessHour(), hoursBefore + 3);
    EXPECT_EQ(profile.GetCollectionItemSavedState("BonusCard_Discount", SavedDataType::Bonus), 1);

    for (eng::SceneObject* card : container.GetChildren()) {
        card->FindChild<eng::Button>("ReturnCard_Button")->onClick.Invoke();
    }
    eng::Button* validate = view->validateButton.Get();
    ASSERT_NE(validate, nullptr);
    ASSERT_TRUE(validate->GetInteractable());
    validate->onClick.Invoke();

    // The upload finishes some time after the click returns, so the record is read only once a
    // further post has been logged and the service has settled.
    ASSERT_TRUE(PumpUntil([&] { return ServiceLines("POST setGameData") > uploadsBefore; }));
    Settle();
    const std::string record = StoredRecord(backendtest::EMAIL, "game");
    // The drawn card and the new business hours, as the profile holds them.
    EXPECT_NE(record.find(R"({"id":"BonusCard_Discount","type":"bonus_card","value":"1"})"), std::string::npos)
        << record;
    // With 5 hours before, this looks for "type":"business_hour","value":"8". The closing quote
    // matters: without it, a stored 80 would match as well.
    const std::string hours = R"("type":"business_hour","value":")" + std::to_string(hoursBefore + 3) + "\"";
    EXPECT_NE(record.find(hours), std::string::npos) << record;
    EXPECT_FALSE(registry->missionGameManager->IsInMission());
}

}  // namespace
