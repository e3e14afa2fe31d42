// After the tracking record: the eight common files behind the gauge, the
// choice of play or discovery mode and the mission files.
#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "core/managers/SceneManager.h"
#include "core/utils/PrefConst.h"
#include "core/utils/SceneObjectUtils.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/TrackingManager.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/menus/flow/FlowFixture.h"

namespace menuflow {
namespace {

using M = jyr::model::LocMarevoConsts::Loc_Menu_Message;
using jyr::utils::PrefConst;

// Boots the game, signs in and stops at the choice screen, then drives the downloads behind the
// loading gauge and the two mode buttons. Common files lead to the choice screen, or back to login
// when one fails; a chosen mode loads the missions and ends in ClosePhase, or in the choice screen
// with an error. The screens are read from the recording view's journal, which keeps growing, so
// tests compare counts with a baseline. SetUp leaves ShowChoiceScreen at 1, which is why a second
// common load waits for 2. Faults are made by editing the service's content before the load that
// should meet them.
class GameDataTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        registry = jyr::managers::GlobalManager::Instance();
        CreateAccount(backendtest::EMAIL, backendtest::PASSWORD);
        ReachLoginScreen();
        ASSERT_TRUE(SignIn(backendtest::EMAIL, backendtest::PASSWORD));
        kit.RunFor(3.1);
        ASSERT_TRUE(PumpUntil([&] { return view->Count("ShowChoiceScreen") == 1; }));
    }

    // Looks the slider up in the menu scene on each call and gives null as soon as one step finds
    // nothing, so a caller that dereferences the result relies on the gauge being there.
    eng::Slider* Gauge() {
        eng::SceneObject* root = registry->sceneManager->GetRootOfSceneType(jyr::managers::ESceneType::MenuScene);
        eng::SceneObject* bar =
            jyr::utils::SceneObjectUtils::GetSceneObjectInChildrenRecursivly(root, "LoadingBar", false);
        eng::SceneObject* gauge = bar ? bar->FindChild("Gauge") : nullptr;
        return gauge ? gauge->GetComponent<eng::Slider>() : nullptr;
    }
    // Reads the label from the Value child of the slider's own object. A missing object yields a
    // marker text, so a comparison with "8/8" fails with a readable message and does not crash.
    std::string GaugeText() {
        eng::Slider* slider = Gauge();
        eng::SceneObject* value = slider ? slider->Object().FindChild("Value") : nullptr;
        eng::Text* text = value ? value->GetComponent<eng::Text>() : nullptr;
        return text ? text->text : "<no text>";
    }
    // A mission without a saved entry reads as -99, which fails both the equality checks and the
    // "at least 1" checks of the callers.
    int MissionState(const std::string& id) {
        auto mission = registry->playerProfilBackupManager->GetSavedMission(id);
        return mission ? mission->state : -99;
    }
    // Chooses a mode and waits for the launch or the choice screen again.
    bool Choose(MenuView::OnClickEvent& button) {
        // Both counts are taken before the click, because a launch can happen inside Invoke itself
        // when no mission is left to load. A true result only says that one of the two ends was
        // reached; callers look at ClosePhase or choiceErrors to learn which.
        const int closes = view->Count("ClosePhase"), choices = view->Count("ShowChoiceScreen");
        button.Invoke();
        return PumpUntil(
            [&] { return view->Count("ClosePhase") > closes || view->Count("ShowChoiceScreen") > choices; });
    }

    jyr::managers::GlobalManager* registry = nullptr;
};

TEST_F(GameDataTest, TheGaugeCountsTheEightCommonFilesAndEachDownloadMarksTheConnection) {
    EXPECT_EQ(GaugeText(), "8/8");
    ASSERT_NE(Gauge(), nullptr);
    EXPECT_FLOAT_EQ(Gauge()->GetValue(), 1.0f);
    EXPECT_EQ(Pref(PrefConst::WAS_CONNECTION_LOST), "0");
    EXPECT_NE(registry->dataManager->GetCards(), nullptr);
    EXPECT_FALSE(registry->dataManager->GetAllMissionIDs().empty());

    // The gauge is read straight after this call, before anything is pumped, so the reset to 0/8
    // must happen in the call itself and not with the first answer.
    menu->Init_LoadCommunAssets();
    EXPECT_EQ(GaugeText(), "0/8");
    EXPECT_FLOAT_EQ(Gauge()->GetValue(), 0.0f);
    ASSERT_TRUE(PumpUntil([&] { return view->Count("ShowChoiceScreen") == 2; }));
    EXPECT_EQ(GaugeText(), "8/8");
}

// The cases share one running game and build on each other: the second puts Map.xml back before it
// spoils Misc.xml, so one file at a time is at fault. Reordering them would change what each one
// proves.
TEST_F(GameDataTest, ACommonFileThatFailsLeadsBackToTheLoginScreen) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* connectionLost;
    };
    const std::vector<Case> cases = {
        {"missing", [&] { RemoveContent("Game/Map.xml"); }, "1"},
        {"unreadable",
         [&] {
             RestoreContent("Game/Map.xml");
             WriteContent("Game/Misc.xml", "<Miscellaneous");
         },
         // The data layer marks a file it cannot read, so a corrupt cached copy is fetched again.
         "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Cleared in each round, since the flag set by the previous failure would otherwise
        // satisfy the check below.
        view->_failedToLoadAssets = false;
        // The login screen was already shown on the way in, so the wait needs a rise over this
        // count and not a fixed number.
        const int logins = view->Count("ShowLoginScreen");
        menu->Init_LoadCommunAssets();
        ASSERT_TRUE(PumpUntil([&] { return view->Count("ShowLoginScreen") > logins; }));
        EXPECT_TRUE(view->_failedToLoadAssets) << "so the login form shows, not \"continue as\"";
        ASSERT_FALSE(view->loginErrors.empty());
        EXPECT_EQ(view->loginErrors.back(), Text(M::ERROR_DOWNLOAD_COMMUN));
        EXPECT_EQ(Pref(PrefConst::WAS_CONNECTION_LOST), c.connectionLost);
        // Still the one showing from SetUp: a failed common file must not let the flow go on to
        // the choice.
        EXPECT_EQ(view->Count("ShowChoiceScreen"), 1);
    }
}

TEST_F(GameDataTest, PlayWithoutAServiceRecordUploadsANewProfileAndAuthorisesTheFirstMission) {
    // Baselines for the service's log, which already holds the requests made while signing in.
    const int games = ServiceLines("POST setGameData"), trackings = ServiceLines("POST setData");
    ASSERT_TRUE(Choose(view->OnClickOnGame));
    EXPECT_EQ(view->Count("ClosePhase"), 1);
    EXPECT_TRUE(kit.Log().Contains("Le jeu se lance"));
    EXPECT_TRUE(view->ableAddingBusinessHour);
    EXPECT_TRUE(backend->IsGameInGameMode());
    Settle();
    // The new profile, then the first achievement check on the mission list.
    EXPECT_EQ(ServiceLines("POST setGameData"), games + 2);
    EXPECT_GE(ServiceLines("POST setData"), trackings + 1);
    EXPECT_EQ(MissionState("Mission1"), 1);
    EXPECT_EQ(MissionState("Mission2"), 0);
    EXPECT_NE(registry->dataManager->GetMission("Mission5"), nullptr) << "every mission downloaded";
    EXPECT_TRUE(view->choiceErrors.empty());

    // The developer chord's handler: ten business hours more, uploaded.
    Settle();
    auto* profil = registry->playerProfilBackupManager.get();
    // The hours and the upload count are read after the flow has settled, so an upload still under
    // way from the launch is not taken for the one the handler causes.
    const int hours = profil->GetSavedBusinessHour();
    const int debugUploads = ServiceLines("POST setGameData");
    view->OnAddBusinessHour.Invoke();
    // The local value changes within the event, with no pumping between. The upload needs a round
    // trip, so the next check waits for it.
    EXPECT_EQ(profil->GetSavedBusinessHour(), hours + 10);
    ASSERT_TRUE(PumpUntil([&] { return ServiceLines("POST setGameData") == debugUploads + 1; }));

    // Back on the choice screen, with the service's record now holding missions.
    menu->ShowChoiceScreen();
    // A second launch is compared with this count: the first one had to create and upload a
    // profile, while this one finds missions in the record and must leave the number unchanged.
    const int uploaded = ServiceLines("POST setGameData");
    ASSERT_TRUE(Choose(view->OnClickOnGame));
    Settle();
    EXPECT_EQ(ServiceLines("POST setGameData"), uploaded) << "a record with missions uploads nothing";
}

// Choose is not used here, as this road ends on the login screen and neither of the counts it
// watches would rise.
TEST_F(GameDataTest, OfflineWithNoStoredRecordPlayReturnsToTheLoginScreenAndOverwritesNothing) {
    StopService();
    const int logins = view->Count("ShowLoginScreen");
    view->OnClickOnGame.Invoke();
    ASSERT_TRUE(PumpUntil([&] { return view->Count("ShowLoginScreen") > logins; }));
    EXPECT_TRUE(view->loginErrors.empty());
    EXPECT_EQ(backend->TryOneTimeGame(), nullptr) << "no new profile uploaded over the service's progress";
    EXPECT_EQ(view->Count("ClosePhase"), 0);
    // Both continuations of the game data request must be unsubscribed after the failure; one left
    // behind would run again at the next answer.
    EXPECT_EQ(backend->OnGetGameDataSuccess.Count() + backend->OnGetGameDataFailure.Count(), 0u);
}

TEST_F(GameDataTest, DiscoveryAuthorisesEveryMissionCountsTheAttemptAndSkipsUploads) {
    // The attempt count is copied as a number, so the later comparison with attempts + 1 does not
    // depend on the tracking object staying the same.
    const int attempts = registry->trackingManager->GetTrackingData()->discovery_mode_attempts;
    const int trackings = ServiceLines("POST setData");
    ASSERT_TRUE(Choose(view->OnClickOnDiscovery));
    EXPECT_TRUE(kit.Console().Contains("Click discovery"));
    EXPECT_FALSE(backend->IsGameInGameMode());
    // The check is "at least 1" because discovery has to open each of these missions, while in the
    // play test Mission2 remains at 0 after a first launch.
    for (const char* id : {"Mission1", "Mission2", "Mission3", "Mission4"}) {
        EXPECT_GE(MissionState(id), 1) << id;
    }
    EXPECT_EQ(registry->trackingManager->GetTrackingData()->discovery_mode_attempts, attempts + 1);
    Settle();
    EXPECT_GE(ServiceLines("POST setData"), trackings + 1);
    // Discovery switched the backend out of game mode; this sets it back at the end, as the other
    // tests that choose discovery do.
    backend->SetGameInGameMode();
}

// Each case first restores the file the one before it damaged, so the message belongs to a single
// fault. The last damaged file, goodLoc, is restored after the loop, and only then can the full
// mission list load.
TEST_F(GameDataTest, AMissionThatFailsReturnsToTheChoiceScreenAndTheNextChoiceStartsAgain) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        M message;
        const char* connectionLost;
    };
    const std::string goodLoc = "Missions/English/Mission3_English.xml";
    const std::vector<Case> cases = {
        {"mission file missing", [&] { RemoveContent("Missions/Mission2.xml"); }, M::ERROR_DOWNLOAD_MISSIONS, "1"},
        {"localisation missing",
         [&] {
             RestoreContent("Missions/Mission2.xml");
             RemoveContent("Missions/English/Mission2_English.xml");
         },
         M::ERROR_DOWNLOAD_MISSIONS_LOCALISATIONS, "1"},
        {"localisation unreadable",
         [&] {
             RestoreContent("Missions/English/Mission2_English.xml");
             WriteContent(goodLoc, "<LocalizableContentContainer");
         },
         // Marked by the data layer, which could not read it.
         M::ERROR_DOWNLOAD_MISSIONS_OR_LOCALISATIONS, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Choose returns true for a launch too, so exactly one more error is what shows that the
        // flow came back to the choice screen for this case.
        const std::size_t errors = view->choiceErrors.size();
        ASSERT_TRUE(Choose(view->OnClickOnDiscovery));
        ASSERT_EQ(view->choiceErrors.size(), errors + 1);
        EXPECT_EQ(view->choiceErrors.back(), Text(c.message));
        EXPECT_EQ(Pref(PrefConst::WAS_CONNECTION_LOST), c.connectionLost);
        EXPECT_EQ(view->Count("ClosePhase"), 0);
        // missionIds holds the missions still to load, taken from the front. With Mission1 done
        // and a later one failing, the list is left partly used, which is the state the next
        // choice has to cope with.
        ASSERT_FALSE(menu->missionIds.empty());
        EXPECT_NE(menu->missionIds.front(), "Mission1") << "Mission1 went through";
    }
    // The next choice downloads from the first mission again.
    RestoreContent(goodLoc);
    const std::vector<std::string> all = registry->dataManager->GetAllMissionIDs();
    view->OnClickOnDiscovery.Invoke();
    // The queue regaining its full size shows that it was filled anew and not resumed at the
    // mission that failed. It is waited for before the launch, because loading empties it again.
    ASSERT_TRUE(PumpUntil([&] { return menu->missionIds.size() == all.size(); }));
    ASSERT_TRUE(PumpUntil([&] { return view->Count("ClosePhase") == 1; }));
    backend->SetGameInGameMode();
}

// The id contains a path that climbs out of the missions folder. The list itself is well formed,
// so the common load succeeds and shows the choice screen a second time; the refusal comes when
// the missions are requested, and it is reported like any failed mission download.
TEST_F(GameDataTest, AMissionIdThatWouldLeaveItsFolderIsAFailedDownload) {
    WriteContent("Game/Missions.xml",
                 "<?xml version=\"1.0\"?><Missions xmlns=\"urn:marevo:game-data\"><ordonnedMissions>"
                 "<string>../Game/Cards</string></ordonnedMissions><otherMissions /></Missions>");
    // The mission list was already read during SetUp, so the common files must be loaded again
    // before the changed one counts.
    menu->Init_LoadCommunAssets();
    ASSERT_TRUE(PumpUntil([&] { return view->Count("ShowChoiceScreen") == 2; }));
    ASSERT_TRUE(Choose(view->OnClickOnDiscovery));
    ASSERT_FALSE(view->choiceErrors.empty());
    EXPECT_EQ(view->choiceErrors.back(), Text(M::ERROR_DOWNLOAD_MISSIONS));
    EXPECT_TRUE(kit.Log().Contains("The mission id '../Game/Cards' cannot name a download path"));
    EXPECT_EQ(Pref(PrefConst::WAS_CONNECTION_LOST), "1");
    backend->SetGameInGameMode();
}

TEST_F(GameDataTest, TheMissionGaugeStaysWithinItsBoundsWithManyMissions) {
    std::string ids;
    // Builds M1 to M40, a list far longer than the eight common files, so a gauge with a fixed
    // maximum would be left behind by it.
    for (int i = 1; i <= 40; ++i) ids += "<string>M" + std::to_string(i) + "</string>";
    WriteContent("Game/Missions.xml",
                 "<?xml version=\"1.0\"?><Missions xmlns=\"urn:marevo:game-data\"><ordonnedMissions>" + ids +
                     "</ordonnedMissions><otherMissions /></Missions>");
    menu->Init_LoadCommunAssets();
    ASSERT_TRUE(PumpUntil([&] { return view->Count("ShowChoiceScreen") == 2; }));
    ASSERT_EQ(registry->dataManager->GetAllMissionIDs().size(), 40u);
    const std::size_t errors = view->choiceErrors.size();
    view->OnClickOnDiscovery.Invoke();
    // The wait ends at the full, untouched gauge or at an error, whichever comes first, so a quick
    // failure of a mission does not leave the test hanging on a text that has gone by.
    ASSERT_TRUE(PumpUntil([&] { return GaugeText() == "0/40" || view->choiceErrors.size() > errors; }));
    EXPECT_GE(Gauge()->GetValue(), 0.0f);
    EXPECT_LE(Gauge()->GetValue(), 1.0f);
    // Called as the fixed maximum would be, the slider still reads within 0..1.
    menu->LoadingGauge(32, 40);
    // The first argument is the maximum and the second what remains: 32 - 40 = -8 done of 32. The
    // text shows that raw number, while the slider, which would be at -0.25, must read 0.
    EXPECT_EQ(GaugeText(), "-8/32");
    EXPECT_FLOAT_EQ(Gauge()->GetValue(), 0.0f);
}

TEST_F(GameDataTest, EachChoiceRunsOneContinuationAndAnEmptyMissionListLaunchesAtOnce) {
    view->OnClickOnGame.Invoke();
    // The second click comes before the first check can be answered, as nothing is pumped in
    // between. One subscriber afterwards means that the new choice replaced the old continuation
    // and did not add to it.
    view->OnClickOnDiscovery.Invoke();
    EXPECT_EQ(backend->OnCheckConnectionSuccess.Count(), 1u) << "the abandoned check's continuation is gone";
    ASSERT_TRUE(PumpUntil([&] { return view->Count("ClosePhase") == 1; }));
    EXPECT_FALSE(backend->IsGameInGameMode()) << "the later choice ran";
    EXPECT_EQ(backend->OnCheckConnectionSuccess.Count(), 0u);
    // Leaves time for an answer to the abandoned check; if it still ran a continuation, ClosePhase
    // would rise to 2.
    Settle();
    EXPECT_EQ(view->Count("ClosePhase"), 1);

    // A check that ended by the failure popup's log-out leaves its
    // continuation behind; the next choice still runs one.
    menu->ShowChoiceScreen();
    // Kept so that the real address can be put back before the next choice, which has to reach the
    // service.
    const std::string testUrl = backend->GetTestURL();
    // Nothing listens on port 1: the service does not answer while the network is up.
    backend->SetTestURL("http://127.0.0.1:1/");
    view->OnClickOnGame.Invoke();
    ASSERT_TRUE(PumpUntil([&] { return PopupVisible(); }));
    failure->View()->ClickOnLogOut();
    EXPECT_EQ(backend->OnCheckConnectionSuccess.Count(), 1u);
    backend->SetTestURL(testUrl);
    const int closes = view->Count("ClosePhase");
    view->OnClickOnDiscovery.Invoke();
    // Still 1 and not 2: the leftover of the logged-out check was dropped before the new one
    // subscribed. With both present, one answer would launch twice.
    EXPECT_EQ(backend->OnCheckConnectionSuccess.Count(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return view->Count("ClosePhase") == closes + 1; }));
    Settle();
    EXPECT_EQ(view->Count("ClosePhase"), closes + 1);
    EXPECT_EQ(backend->OnCheckConnectionSuccess.Count(), 0u);

    menu->missionIds.clear();
    // Cleared because the earlier launches have set it, so the true value below must come from
    // this call.
    view->ableAddingBusinessHour = false;
    menu->LoadPersonalAssets_Missions();
    // The count is closes + 2, one for the discovery launch above and one for this call. Nothing
    // is pumped, so with no missions to load the launch must happen inside the call.
    EXPECT_EQ(view->Count("ClosePhase"), closes + 2);
    EXPECT_TRUE(view->ableAddingBusinessHour);
    backend->SetGameInGameMode();
}

}  // namespace
}  // namespace menuflow
