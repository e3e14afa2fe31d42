#include <gtest/gtest.h>

#include "backend/DownloadDataView.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/views/PopupView.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/TrackingManager.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "mission/BusinessHourManager.h"
#include "mission/MissionGameManager.h"
#include "mission/MissionManager.h"
#include "mission/seams/MissionLinks.h"
#include "mission_screens/MissionPopupView.h"
#include "mission_screens/MissionSelectionPopupView.h"
#include "mission_screens/MissionSelectionView.h"
#include "progression/TutorialManager.h"
#include "tests/backend/manager/BackendFixture.h"
#include "tests/kit/DataTestKit.h"
#include "world/ZoomMapManager.h"

namespace {

using jyr::managers::GlobalManager;
using jyr::managers::GlobalViewsManager;
using jyr::managers::OperationType;

// The shipped scenes booted against the local game service on loopback, a
// signed-in player and the sample content's catalogue and missions: the
// mission list's Start goes down the start road through the real views and
// the real upload.
class MissionStartUploadTest : public backendtest::BackendFixture {
protected:
    void SetUp() override {
        Boot();
        CreateAccount(backendtest::EMAIL, backendtest::PASSWORD);
        LogIn();
        registry = GlobalManager::Instance();
        views = GlobalViewsManager::Instance();
        LoadSampleContent();
        jyr::managers::PlayerProfilBackupManager& profile = *registry->playerProfilBackupManager;
        profile.CreateProfilPlayer(nullptr, false);
        ASSERT_TRUE(profile.IsPlayerProfilBackupExist());
        profile.AuthorizeMission("Mission4");
        profile.UpdateSavedBusinessHour(5, OperationType::Replace);
        registry->trackingManager->SetTrackingDataNewProfile();
        // What the game launch does for the mission list.
        registry->missionManager->InitData();
        registry->businessHourManager->InitData();
    }

    void LoadSampleContent() {
        const auto root = datatest::SourceDir() / "content";
        jyr::managers::DataManager& data = *registry->dataManager;
        ASSERT_TRUE(data.SetData_Cards(datatest::ReadFileBytes(root / "Game" / "Cards.xml")));
        ASSERT_TRUE(data.SetData_Misc(datatest::ReadFileBytes(root / "Game" / "Misc.xml")));
        ASSERT_TRUE(data.SetData_Map(datatest::ReadFileBytes(root / "Game" / "Map.xml")));
        ASSERT_TRUE(data.SetData_Missions(datatest::ReadFileBytes(root / "Game" / "Missions.xml")));
        ASSERT_TRUE(data.AddMission("Mission4", datatest::ReadFileBytes(root / "Missions" / "Mission4.xml"),
                                    datatest::ReadFileBytes(root / "Missions" / "English" / "Mission4_English.xml")));
    }

    GlobalManager* registry = nullptr;
    GlobalViewsManager* views = nullptr;
};

TEST_F(MissionStartUploadTest, StartChargesTheHoursUploadsThemAndBuildsTheMissionOnTheServiceAnswer) {
    jyr::managers::MissionGameManager& game = *registry->missionGameManager;
    const jyr::managers::MissionLinks& links = jyr::managers::GetMissionLinks();
    ASSERT_NE(links.missionSelectionView, nullptr) << "the selection screen is linked when the views are bound";
    ASSERT_NE(links.missionPopupView, nullptr);
    const int uploadsBefore = ServiceLines("POST setGameData");

    // The missions button, the mission's row, then Start in the detail popup, as the views raise them.
    views->missionSelectionView->OnClickOnMissionPetal.Invoke();
    EXPECT_FALSE(registry->zoomMapManager->canPan) << "the list is open";
    views->missionSelectionPopupView->OnClickOnMission.Invoke("Mission4");
    views->missionPopupView->OnClickOnMission.Invoke("Mission4");
    EXPECT_TRUE(game.IsInMission());
    EXPECT_EQ(registry->playerProfilBackupManager->GetSavedBusinessHour(), 2);
    EXPECT_EQ(ServiceLines("POST setGameData"), uploadsBefore) << "stored only once the counter has shown the cost";

    // The counter's change animation ends: the record goes to the service.
    // Mission4 has an opening quiz; this draw plays none.
    kit.Random().PushReal(0.3);
    views->missionSelectionView->OnAnimationOnBusinessHourEnded.Invoke();
    ASSERT_TRUE(PumpUntil([&] { return game.GetCurrentBudget() == 40; }));
    Settle();
    EXPECT_EQ(ServiceLines("POST setGameData"), uploadsBefore + 1);
    EXPECT_NE(StoredRecord(backendtest::EMAIL, "game")
                  .find(R"("business_hour":{"id":"business_hour","type":"business_hour","value":"2"})"),
              std::string::npos)
        << StoredRecord(backendtest::EMAIL, "game");
    EXPECT_EQ(game.GetCurrentScore(), 0);
    EXPECT_EQ(game.GetCurrentProfil().travellerProfilId, "Profil_Business");
    EXPECT_TRUE(kit.Random().IsExhausted());

    // The first hiding of the shared popup raises the mission's tutorial hook, once.
    int raised = 0;
    // Bound under the key of the step's own NextTutorialStep, which the continuation unbinds.
    jyr::managers::TutorialManager* tutorial = registry->tutorialManager.get();
    const eng::Connection step = tutorial->OnMissionStart.Add(
        eng::HandlerKey::Of(tutorial, &jyr::managers::TutorialManager::NextTutorialStep),
        [&](std::function<void()> next, std::vector<std::any>) {
            ++raised;
            next();
        });
    views->popupView->OnPopupIsHided.Invoke();
    views->popupView->OnPopupIsHided.Invoke();
    EXPECT_EQ(raised, 1);
}

TEST_F(MissionStartUploadTest, TheOfflineNoticeStopsAnimatingDuringTheStartAndMovesAside) {
    DownloadDataView* download = DownloadDataView::Instance();
    ASSERT_TRUE(download && download->offlineView);
    eng::SceneObject& notice = *download->offlineView;
    eng::Animator& animator = notice.AddComponent<eng::Animator>();
    eng::RectTransform* rect = notice.GetComponent<eng::RectTransform>();
    if (rect == nullptr) rect = &notice.AddComponent<eng::RectTransform>();
    notice.SetActive(true);

    registry->missionManager->ShowPopupMission("Mission4");
    views->missionPopupView->OnClickOnMission.Invoke("Mission4");
    EXPECT_FALSE(animator.IsEnabled());
    EXPECT_TRUE(notice.IsActiveSelf());
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(-87.0f, -21.0f));

    // The detail popup of the next mission list animates it again.
    registry->missionManager->ShowPopupMission("Mission4");
    EXPECT_TRUE(animator.IsEnabled());
}

}  // namespace
