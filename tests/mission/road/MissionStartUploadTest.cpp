#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/DownloadDataView.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/views/PopupView.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/TrackingManager.h"
#include "data/model/SavedMission.h"
#include "menus/MenuView.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
#include "tests/kit/SampleContent.h"
#include "tests/kit/UiDriver.h"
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
        // What the game launch does for the mission list: the menu's screens close first.
        views->menuView->ClosePhase();
        registry->missionManager->InitData();
        registry->businessHourManager->InitData();
    }

    void LoadSampleContent() {
        datatest::LoadSampleGameData(*registry->dataManager);
        datatest::LoadSampleMissions(*registry->dataManager,
                                     {"Mission1", "Mission2", "Mission3", "Mission4", "Mission5"});
    }

    // A missing object fails the test (the driver says which) and ends it.
    eng::SceneObject& Object(const std::string& path) {
        eng::SceneObject* object = ui.Find(path);
        if (object == nullptr) throw std::runtime_error("no object at " + path);
        return *object;
    }
    eng::SceneObject& Row(const std::string& missionId) { return Object(LIST + "/Popup/Mask/Content/" + missionId); }
    std::string Text(const std::string& path) { return Object(path).GetComponent<eng::Text>()->text; }

    static inline const std::string SELECTION = "UIScene/Canvas/UI/Profil_Selection";
    static inline const std::string LIST = "UIScene/Canvas/UI/Missions";
    static inline const std::string POPUP = "UIScene/Canvas/UI/Profil_Selection/Profil_Popup";

    GlobalManager* registry = nullptr;
    GlobalViewsManager* views = nullptr;
    kit::UiDriver ui{kit};
};

// The player's road through the real screens: the missions button opens the
// list with the sample missions in their states, a mission's button opens its
// popup, Start charges the hours; the counter's own animation ends, the record
// goes to the service and the mission is built on its answer.
TEST_F(MissionStartUploadTest, FromTheMissionsButtonToTheBuiltMissionThroughTheRealScreens) {
    jyr::managers::MissionGameManager& game = *registry->missionGameManager;
    const int uploadsBefore = ServiceLines("POST setGameData");
    registry->missionManager->StartPhase();
    kit.RunFor(1.0);
    EXPECT_EQ(Text(SELECTION + "/Turn_Indicator/Value"), "5");

    ASSERT_TRUE(ui.Tap(SELECTION + "/Buttons_Container/Missions_Button"));
    EXPECT_FALSE(registry->zoomMapManager->canPan) << "the list is open";
    kit.RunFor(1.0);
    eng::SceneObject& rows = Object(LIST + "/Popup/Mask/Content");
    std::vector<std::string> shown;
    for (eng::SceneObject* row : rows.GetChildren()) shown.push_back(row->Name());
    EXPECT_EQ(shown, (std::vector<std::string>{"Mission4"})) << "the training missions take no row";
    EXPECT_TRUE(Row("Mission4").GetComponent<eng::Button>()->IsInteractable());
    EXPECT_EQ(Text(LIST + "/Popup/Mask/Content/Mission4/Text"), "Go");

    ASSERT_TRUE(ui.Tap(LIST + "/Popup/Mask/Content/Mission4"));
    kit.RunFor(1.0);
    EXPECT_EQ(Text(POPUP + "/Popup/Title_Text"), "A business weekend");
    EXPECT_EQ(Text(POPUP + "/Popup/Indicator_Turn/Value"), "2");
    EXPECT_EQ(Text(POPUP + "/Popup/Diamond_Indicator/Value"), "40");
    EXPECT_EQ(Text(POPUP + "/Popup/Next_Button/Value"), "3");
    EXPECT_EQ(Object(POPUP + "/Popup/Videos/VideoBtn_Mask/VideoBtnContainer").ChildCount(), 2u);
    EXPECT_TRUE(views->missionPopupView->nextButton->IsInteractable());

    kit.Random().PushReal(0.3);  // Mission4 has an opening quiz; this draw plays none.
    ASSERT_TRUE(ui.Tap(POPUP + "/Popup/Next_Button"));
    EXPECT_TRUE(game.IsInMission());
    EXPECT_EQ(registry->playerProfilBackupManager->GetSavedBusinessHour(), 2);
    EXPECT_EQ(Text(SELECTION + "/Turn_Indicator/Value"), "2");

    // The counter's change animation ends by itself: the record goes to the service.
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

// The list opened from the missions button shows Mission4, the one row of the
// sample missions, in the state its saved record gives, one opening after the
// other in one list phase. Newly authorised, it first shows locked and is
// unlocked once the list has appeared; 0.3 s after each appearance the row of
// the fourth mission is unlocked, as the training missions share it. Close
// hands the missions button back.
TEST_F(MissionStartUploadTest, TheMissionsButtonOpensTheListWithTheSavedStateOfEachMission) {
    struct Case {
        int state, nbWin, score, nbReward;
        std::string look, text;  // no text: the template's
        bool pressable;
    };
    const Case cases[] = {
        {1, 0, 0, 0, "Locked", "", false},  // new: not launched yet
        {1, 0, 0, 0, "Not_Finished", "Go", true},
        {1, 2, 320, 1, "Finished_NotPerfect", "320", true},
        {1, 1, 600, 3, "Finished_Perfect", "600", true},
        {0, 1, 0, 0, "Locked", "", false},
    };
    registry->missionManager->StartPhase();
    kit.RunFor(1.0);
    const std::string badge = SELECTION + "/Buttons_Container/Missions_Button/Pastille";
    EXPECT_TRUE(Object(badge).IsActiveSelf());
    EXPECT_EQ(Text(badge + "/Value"), "1");
    std::shared_ptr<jyr::model::SavedMission> saved =
        registry->playerProfilBackupManager->GetSavedMission("Mission4");
    ASSERT_TRUE(saved);
    for (const Case& c : cases) {
        saved->state = c.state;
        saved->nbWin = c.nbWin;
        saved->score = c.score;
        saved->nbReward = c.nbReward;
        ASSERT_TRUE(ui.Tap(SELECTION + "/Buttons_Container/Missions_Button"));
        kit.Frames(2);
        eng::SceneObject& row = Row("Mission4");
        EXPECT_EQ(row.GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo(0).ShortName(), c.look) << c.look;
        if (!c.text.empty()) {
            EXPECT_EQ(Text(LIST + "/Popup/Mask/Content/Mission4/Text"), c.text) << c.look;
        }
        EXPECT_EQ(row.GetComponent<eng::Button>()->IsInteractable(), c.pressable) << c.look;

        kit.RunFor(1.5);
        EXPECT_TRUE(row.GetComponent<eng::Button>()->IsInteractable()) << c.look;
        EXPECT_EQ(row.GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo(0).ShortName(), c.look)
            << "unlocking leaves the look";
        EXPECT_FALSE(Object(badge).IsActiveSelf()) << "no new mission left";
        ASSERT_TRUE(ui.Tap(LIST + "/Popup/Close_Button"));
        kit.RunFor(1.0);
        EXPECT_TRUE(registry->zoomMapManager->canPan) << "the list is closed";
    }
}

// Short of hours the popup's Start is covered: a press there replays the
// counter and starts nothing; Close reopens the list on its page.
TEST_F(MissionStartUploadTest, ShortOfHoursStartReplaysTheCounterAndCloseReopensTheList) {
    registry->playerProfilBackupManager->UpdateSavedBusinessHour(2, OperationType::Replace);
    const int uploadsBefore = ServiceLines("POST setGameData");
    registry->missionManager->StartPhase();
    kit.RunFor(1.0);
    ASSERT_TRUE(ui.Tap(SELECTION + "/Buttons_Container/Missions_Button"));
    kit.RunFor(1.5);
    ASSERT_TRUE(ui.Tap(LIST + "/Popup/Mask/Content/Mission4"));
    kit.RunFor(1.0);
    EXPECT_FALSE(views->missionPopupView->nextButton->IsInteractable());

    eng::Animator& counter = *views->missionSelectionView->businessHourAnimator;
    ASSERT_NE(counter.GetCurrentAnimatorStateInfo(0).ShortName(), "ValueChanged");
    ASSERT_TRUE(ui.Tap(POPUP + "/Popup/Next_Button"));
    kit.Tick();
    EXPECT_EQ(counter.GetCurrentAnimatorStateInfo(0).ShortName(), "ValueChanged");
    EXPECT_EQ(Text(SELECTION + "/Turn_Indicator/Value"), "2");
    kit.RunFor(1.0);
    EXPECT_FALSE(registry->missionGameManager->IsInMission());
    EXPECT_EQ(registry->playerProfilBackupManager->GetSavedBusinessHour(), 2);
    EXPECT_EQ(ServiceLines("POST setGameData"), uploadsBefore);

    ASSERT_TRUE(ui.Tap(POPUP + "/Popup/Close_Button"));
    kit.RunFor(1.0);
    EXPECT_EQ(views->missionSelectionPopupView->popupAnimator->GetCurrentAnimatorStateInfo(0).ShortName(), "Shown");
    EXPECT_EQ(Row("Mission4").Name(), "Mission4");
    EXPECT_FALSE(registry->zoomMapManager->canPan) << "the list is open again";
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

// The map's own controls stay under the mission screens: the whole of the
// list's row and of the popup's buttons takes the pointer, and while a
// popup is open its overlay, not the zoom buttons, takes a press on them.
TEST_F(MissionStartUploadTest, TheZoomControlsLieUnderTheMissionListAndItsPopup) {
    auto hitBelongsTo = [](glm::vec2 point, const eng::SceneObject& target) {
        for (const eng::SceneObject* at = eng::Raycaster::Raycast(point).object.Get(); at; at = at->Parent()) {
            if (at == &target) return true;
        }
        return false;
    };
    // The centre and points 4 px inside each corner.
    auto uncovered = [&](const std::string& path) {
        eng::SceneObject& target = Object(path);
        const eng::Rect rect = eng::RectTransform::Of(target).GetWorldRect();
        const glm::vec2 inset(4.0f);
        for (const glm::vec2 point : {rect.Center(), rect.min + inset, rect.max - inset,
                                      glm::vec2(rect.min.x + 4.0f, rect.max.y - 4.0f),
                                      glm::vec2(rect.max.x - 4.0f, rect.min.y + 4.0f)}) {
            if (!hitBelongsTo(point, target)) {
                const eng::SceneObject* hit = eng::Raycaster::Raycast(point).object.Get();
                ADD_FAILURE() << path << " is covered at (" << point.x << ", " << point.y << ") by "
                              << (hit ? hit->GetFullPath() : std::string("nothing"));
            }
        }
    };
    // As the game's launch does, the map is set up before the list phase.
    registry->zoomMapManager->InitData();
    registry->missionManager->StartPhase();
    kit.RunFor(1.0);
    const std::string plus = "UIScene/Canvas/UI/Zoom/Button+";
    ASSERT_TRUE(Object(plus).IsActiveInHierarchy()) << "the list phase shows the zoom controls";
    uncovered(plus);

    ASSERT_TRUE(ui.Tap(SELECTION + "/Buttons_Container/Missions_Button"));
    kit.RunFor(1.5);
    uncovered(LIST + "/Popup/Mask/Content/Mission4");
    EXPECT_TRUE(hitBelongsTo(eng::RectTransform::Of(Object(LIST + "/Popup/Close_Button")).GetWorldRect().Center(),
                             Object(LIST + "/Popup/Close_Button")));
    EXPECT_TRUE(hitBelongsTo(eng::RectTransform::Of(Object(plus)).GetWorldRect().Center(), Object(LIST + "/Overlay")));

    ASSERT_TRUE(ui.Tap(LIST + "/Popup/Mask/Content/Mission4"));
    kit.RunFor(1.0);
    uncovered(POPUP + "/Popup/Next_Button");
    uncovered(POPUP + "/Popup/Close_Button");
    EXPECT_TRUE(hitBelongsTo(eng::RectTransform::Of(Object(plus)).GetWorldRect().Center(), Object(POPUP + "/Overlay")));
}

}  // namespace
