/*
 * Tests of DownloadDataView as it stands after the fixture's boot, mostly read off the active
 * state of the scene objects it holds. The view is a single shared instance, so the tests act on
 * the one the start-up made instead of building their own. Probes, logins and fetches finish over
 * several ticks, so a test starts one, pumps until its callback or login state changes, and then
 * checks the view, the offline tables or the service's request lines.
 */
#include <string>

#include "backend/DownloadDataView.h"
#include "backend/offline/StoreTables.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "core/utils/PrefConst.h"
#include "engine/object/SceneObject.h"
#include "tests/backend/manager/BackendFixture.h"

namespace backendtest {
namespace {

using jyr::utils::PlayerPreferencesManager;
using jyr::utils::PrefConst;

class DownloadDataViewTest : public BackendFixture {
protected:
    // The instance is taken after Boot. A failed assert here also keeps GoogleTest from running
    // the test body, so the tests use view without another null check.
    void SetUp() override {
        Boot();
        view = DownloadDataView::Instance();
        ASSERT_NE(view, nullptr);
    }
    DownloadDataView* view = nullptr;
};

TEST_F(DownloadDataViewTest, TheMenuScenesViewHoldsItsObjectsAndTheOnlineProbeHidesTheOfflineNotice) {
    ASSERT_TRUE(view->downloadData && view->offlineView && view->postData && view->travelAgent);
    EXPECT_EQ(view->offlineView->Name(), "OfflineMode");
    EXPECT_EQ(view->downloadData->Name(), "DownloadData");
    EXPECT_EQ(view->travelAgent->Name(), "InvalidAgent");
    EXPECT_FALSE(view->offlineView->IsActiveSelf()) << "the start-up's probe found the service";

    // Offline the next probe shows it.
    StopService();
    // online starts as true, so the expectation below passes only if the callback really wrote
    // false.
    bool answered = false, online = true;
    facade->StartCoroutine(facade->checkInternetConnection([&](bool connected) {
        answered = true;
        online = connected;
    }));
    ASSERT_TRUE(PumpUntil([&] { return answered; }));
    EXPECT_FALSE(online);
    EXPECT_TRUE(view->offlineView->IsActiveSelf());
}

TEST_F(DownloadDataViewTest, TheOfflineNoticeFollowsEachCall) {
    const struct {
        bool display;
        bool shown;
    } steps[] = {{true, true}, {false, false}, {false, false}};
    // The second false repeats the state already reached: hiding a hidden notice leaves it hidden
    // and does not toggle it.
    for (const auto& step : steps) {
        view->displayOfflineInfo(step.display);
        EXPECT_EQ(view->offlineView->IsActiveSelf(), step.shown) << step.display;
    }
    view->displayInvalidTravelAgent();
    EXPECT_TRUE(view->travelAgent->IsActiveSelf());
    view->hideInvalidTravelAgent();
    EXPECT_FALSE(view->travelAgent->IsActiveSelf());
    view->showPostDataPopup(true);
    EXPECT_TRUE(view->postData->IsActiveSelf());
    view->showPostDataPopup(false);
    EXPECT_FALSE(view->postData->IsActiveSelf());
}

TEST_F(DownloadDataViewTest, ASecondViewDestroysItsOwnObjectAndTheFirstStaysTheInstance) {
    eng::SceneObject& second = eng::CreateObject("SecondDownloadDataView");
    // The Ref turns false once its object is gone; the plain reference must not be used after the
    // tick below.
    eng::Ref<eng::SceneObject> secondRef(&second);
    second.AddComponent<DownloadDataView>();
    kit.Tick();
    EXPECT_EQ(DownloadDataView::Instance(), view);
    EXPECT_FALSE(secondRef) << "the second object is gone";
}

TEST_F(DownloadDataViewTest, ClosingTheDataPopupWritesTheMarkAndLogsInWithTheRememberedLogin) {
    CreateAccount(EMAIL, PASSWORD);
    LogIn();
    PlayerPreferencesManager* prefs = PlayerPreferencesManager::Instance();
    // The uid is read before QuitGame, so the last-login check further down does not depend on
    // what quitting does to the preferences.
    const std::optional<std::string> uid = prefs->GetPrefValue(PrefConst::VANDREL_UID);
    ASSERT_TRUE(uid);
    prefs->SavePrefs(PrefConst::USERNAME, EMAIL);
    prefs->SavePrefs(PrefConst::PASSWORD, PASSWORD);
    backend->QuitGame();

    view->showDataPopup(true, "2026-12-01 10:20:30");
    EXPECT_TRUE(view->downloadData->IsActiveSelf());
    EXPECT_EQ(DownloadDataView::lastLoginInfo, std::optional<std::string>("2026-12-01 10:20:30"));
    // The earlier LogIn may have left such lines too, so the count is taken before the popup
    // closes and only the difference is judged.
    const int logins = ServiceLines("GET authenticate");
    view->showDataPopup(false);
    EXPECT_FALSE(view->downloadData->IsActiveSelf());
    // Nothing is pumped between closing and this check, so the mark must be written within
    // showDataPopup(false) itself; the login that it starts may finish later.
    EXPECT_EQ(OfflineLastLogin(*uid), "2026-12-01 10:20:30");
    ASSERT_TRUE(PumpUntil([&] { return backend->IsLogged(); }));
    EXPECT_EQ(ServiceLines("GET authenticate") - logins, 1);
    EXPECT_EQ(backend->GetEmail(), EMAIL);
    EXPECT_EQ(CapturedText().find(PASSWORD), std::string::npos) << "the password stays in the credential store";
}

TEST_F(DownloadDataViewTest, SendingTheDataClosesTheThirdAncestorOnlyWhenThereIsOne) {
    eng::SceneObject& popup = eng::CreateObject("Popup");
    eng::SceneObject& panel = popup.CreateChild("Panel");
    eng::SceneObject& buttons = panel.CreateChild("Buttons");
    eng::SceneObject& send = buttons.CreateChild("Send");
    eng::SceneObject& label = send.CreateChild("Label");

    view->sendDataToServer(&label);  // ancestors: Buttons, Panel, Popup... three above Label is Panel
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_TRUE(popup.IsActiveSelf());
    // Shown again so that the next call has something it could wrongly close. From Buttons the
    // ancestors are Panel and Popup, so there is no third one and both stay active.
    panel.SetActive(true);

    view->sendDataToServer(&buttons);  // only two ancestors above Buttons
    EXPECT_TRUE(panel.IsActiveSelf());
    EXPECT_TRUE(popup.IsActiveSelf());
    // A null sender has to be accepted as well; the test asks no more than that the call returns
    // and the frames after it run.
    view->sendDataToServer(nullptr);
    Settle();
}

TEST_F(DownloadDataViewTest, FetchingReadsTheCurrentUsersRowAfterItsWait) {
    CreateAccount(EMAIL, PASSWORD);
    LogIn();
    backend->SetGameData(GameRecord(12));
    Settle();
    std::optional<std::string> fetched;
    // The second argument names no user, yet the row is found: the lookup goes by the current
    // user. The 12 given to GameRecord above is what the fetched text is searched for.
    view->StartCoroutine(view->fetchData(std::string(Assets::Scripts::Backend::StoreTables::SET_GAME_DATA), "ignored",
                                         [&](const std::string& text) { fetched = text; }));
    kit.Tick();
    EXPECT_FALSE(fetched) << "not before its wait";
    ASSERT_TRUE(PumpUntil([&] { return fetched.has_value(); }));
    EXPECT_NE(fetched->find("\"version\":12"), std::string::npos) << *fetched;
}

}  // namespace
}  // namespace backendtest
