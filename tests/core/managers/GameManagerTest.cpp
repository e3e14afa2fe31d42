/*
 * Drives the start of the game through GameManager, from PrepareGame over the menu and
 * user-interface scenes to LaunchMenu, LaunchGame and QuitGame, then boots scenes that hold a Main
 * component. The shared fixture builds the main root, takes the registry from it and puts a
 * scripted coroutine in place of the connectivity check. Tests of call order swap managers and
 * views for recorders that append to one Journal, and compare that list as a whole. Scene loads
 * finish over several frames, so a test has to advance the kit before it reads a slot that a load
 * fills.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/log/ConsoleLog.h"
#include "core/log/JLog.h"
#include "core/managers/GameManager.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/Main.h"
#include "core/managers/SceneManager.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "engine/object/Lifetime.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Find.h"
#include "tests/kit/JournalFilter.h"
#include "tests/kit/MarevoFixture.h"
#include "tests/kit/RecordingStandIns.h"

namespace {

using jyr::managers::ESceneLoadMode;
using jyr::managers::ESceneType;
using jyr::managers::GlobalManager;
using jyr::managers::GlobalViewsManager;
using jyr::utils::PlayerPreferencesManager;
using testing_support::Journal;
using testing_support::Without;

// Writes each log line into the journal, so logs and calls share one order.
class JournalLog : public jyr::utils::ILog {
public:
    explicit JournalLog(Journal& journal) : journal(journal) {}
    bool HandleLogType(jyr::utils::LogCategory) override { return true; }
    // The prefix ends in a space and the message is kept as it is, so "SceneLoaded" becomes "log
    // SceneLoaded", while a message that itself begins with a space gives two in a row, as in the
    // first expected entry of the order test.
    void Write(jyr::utils::LogCategory, const std::string& str, int) override { journal.push_back("log " + str); }

private:
    // Held by reference: the journal has to outlive the time this output stays registered with
    // JLog.
    Journal& journal;
};

class GameManagerTest : public testing_support::MarevoFixture {
protected:
    // The main root must exist before the registry is read, because Instance() answers null
    // without it. The probe is installed last but still ahead of PrepareGame, which the tests call
    // themselves.
    void SetUp() override {
        UseShippedScenes();
        CreateMainRoot();
        registry = GlobalManager::Instance();
        ASSERT_NE(registry, nullptr);
        GameManager::SetConnectivityProbe([this](std::function<void(bool)> answer) { return Probe(answer); });
    }

    // The scripted probe: notes whether the cache folder still exists when it
    // starts, then answers one frame later.
    eng::Routine Probe(std::function<void(bool)> answer) {
        ++probes;
        // Sampled before the wait, so it tells whether the cache was removed ahead of the probe
        // and not merely by the end of the test.
        cacheExistedAtProbe = std::filesystem::exists(CacheFolder());
        co_await eng::WaitForNextFrame();
        // The callback was taken by value, so the coroutine owns a copy that survives the wait
        // above. The member online is read only now, after that frame.
        answer(online);
    }

    std::filesystem::path CacheFolder() const { return DataDir() / "Vandrel"; }
    PlayerPreferencesManager& Prefs() { return *PlayerPreferencesManager::Instance(); }
    jyr::managers::SceneManager& Scenes() { return *registry->sceneManager; }

    // Both slots are awaited because the menu scene comes first and the two others follow from it.
    // If the limit is reached, the assertion leaves only this helper; the calling test goes on to
    // its own checks and cleanup.
    void StartAndRunUntilTheUISceneIsBound() {
        registry->gameManager->PrepareGame();
        ASSERT_TRUE(kit.UpdateUntil(60, [&] {
            return Scenes().sceneNameBySceneType.count(ESceneType::UIScene) == 1 &&
                   Scenes().sceneNameBySceneType.count(ESceneType::Building) == 1;
        }));
    }

    GlobalManager* registry = nullptr;
    int probes = 0;
    bool cacheExistedAtProbe = false;
    // Answer the scripted probe gives; a test sets it before PrepareGame.
    bool online = true;
};

TEST_F(GameManagerTest, TheScreenRatioChoosesThePhoneLayouts) {
    struct Case {
        int width, height;
        std::string menu, ui;
    };
    // 2160 / 1080 is 2.0 and picks the plain phone layouts, 2340 / 1080 is about 2.17 and picks
    // the "_3" ones. The names follow the resolution at the time of the call, with no registry
    // method run in between.
    for (const Case& c : {Case{2160, 1080, "UIMenu_Mobile", "UIScene_Mobile"},
                          Case{2340, 1080, "UIMenu_Mobile_3", "UIScene_Mobile_3"}}) {
        eng::Screen::SetResolution(c.width, c.height);
        EXPECT_EQ(GameManager::MenuSceneName(), c.menu);
        EXPECT_EQ(GameManager::UISceneName(), c.ui);
    }

    // The resolution has to stand before PrepareGame, since the names bound to the slots are
    // expected to match this ratio.
    eng::Screen::SetResolution(2340, 1080);
    StartAndRunUntilTheUISceneIsBound();
    EXPECT_EQ(Scenes().GetNameOfSceneType(ESceneType::MenuScene), "UIMenu_Mobile_3");
    EXPECT_EQ(Scenes().GetNameOfSceneType(ESceneType::UIScene), "UIScene_Mobile_3");
    EXPECT_EQ(Scenes().GetNameOfSceneType(ESceneType::Building), "CityGeneration_Buildings");
}

TEST_F(GameManagerTest, TheApplicationVersionIsRecordedWhenAbsentOrDifferent) {
    eng::SystemInfo::SetApplicationVersion("2.1.0");
    registry->gameManager->PrepareGame();
    // Read once through the preferences manager and once from the engine's own store: a value kept
    // only inside the manager would pass the first check and fail the second.
    EXPECT_EQ(Prefs().GetPrefValue("APP_VERSION"), "2.1.0");
    EXPECT_EQ(eng::PlayerPrefs::GetString("APP_VERSION"), "2.1.0");
}

// One row of the connection table. An empty stored means the preference was not written
// beforehand, "0" that the last run ended online and "1" that it had lost the connection; online
// is what the probe answers if it is asked, and the last three fields are the expected outcome.
struct ConnectionCase {
    std::string name;
    std::optional<std::string> stored;
    bool online;
    int probes;
    bool cacheKept;
    std::string storedAfter;
};

// WithParamInterface adds only the parameter; the fixture already derives from the test base
// class, and TestWithParam would bring in a second one.
class GameManagerConnectionTest : public GameManagerTest, public ::testing::WithParamInterface<ConnectionCase> {};

TEST_P(GameManagerConnectionTest, TheLastRunsConnectionStateDecidesCacheAndProbe) {
    const ConnectionCase& c = GetParam();
    if (c.stored) Prefs().SavePrefs("wasConnectionLost", *c.stored);
    // The subfolder makes the cache non-empty, so removing it has to take the contents along.
    std::filesystem::create_directories(CacheFolder() / "Images");
    online = c.online;

    registry->gameManager->PrepareGame();
    // Three frames leave room for the probe's one-frame wait and for the answer to be stored.
    kit.Frames(3);

    EXPECT_EQ(probes, c.probes);
    // Without a probe the flag keeps its initial false. The LastRunOnline row expects a kept
    // cache, so an unconditional comparison would fail there although nothing went wrong.
    if (c.probes > 0) {
        EXPECT_EQ(cacheExistedAtProbe, c.cacheKept);
    }
    EXPECT_EQ(std::filesystem::exists(CacheFolder()), c.cacheKept);
    EXPECT_EQ(Prefs().GetPrefValue("wasConnectionLost"), c.storedAfter);
}

// In LastRunOnline the probe would answer offline, yet "0" stays stored because it is not asked.
// LastRunOffline is the row that loses its cache, and loses it before the probe starts; the online
// answer then turns "1" into "0". The row names become part of the test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    States, GameManagerConnectionTest,
    ::testing::Values(ConnectionCase{"FirstStartOnline", std::nullopt, true, 1, true, "0"},
                      ConnectionCase{"FirstStartOffline", std::nullopt, false, 1, true, "1"},
                      ConnectionCase{"LastRunOnline", "0", false, 0, true, "0"},
                      ConnectionCase{"LastRunOffline", "1", true, 1, false, "0"}),
    [](const ::testing::TestParamInfo<ConnectionCase>& info) { return info.param.name; });

TEST_F(GameManagerTest, TheMenuAndUserInterfaceScenesSetUpManagersAndViewsInOrder) {
    Journal journal;
    // The recorders go in before PrepareGame, so the calls made during both scene loads land in
    // the journal.
    testing_support::InstallRecordingManagers(*registry, journal);
    testing_support::InstallRecordingViews(*GlobalViewsManager::Instance(), journal);
    auto log = std::make_shared<JournalLog>(journal);
    jyr::utils::JLog::AddLog(log);

    StartAndRunUntilTheUISceneIsBound();
    kit.Frames(5);
    // The output points to a journal on this test's stack and must leave the global list before
    // the test returns. No fatal assertion of this function stands between adding and removing it.
    jyr::utils::JLog::RemoveLog(log);

    const Journal expected = {
        "log  [ SceneManager ] GetRootOfSceneType - sceneType MenuScene doesn't exist in dictionnary",
        // The menu scene is in.
        "MenuView.Bind", "BackendFailureView.Bind", "PauseView.Bind", "TipsView.Bind", "LoadingView.Bind",
        "Menu.InitData", "Loading.InitData", "Backend.InitData", "Menu.Launch_LoadSeverFile",
        // The user-interface scene is in (the background city is ignored).
        "log SceneLoaded", "MenuView.BindUI", "MissionSelectionView.Bind", "MissionSelectionPopupView.Bind",
        "MissionPopupView.Bind", "MissionLeftPanelView.Bind", "MissionLocationSelectionView.Bind",
        "MissionCardSelectionView.Bind", "MissionDeckView.Bind", "MissionGameBoardView.Bind",
        "MissionPickersOnMapView.Bind", "MissionBilanView.Bind", "MissionBilanExpandedView.Bind",
        "MissionRewardsView.Bind", "ZoomCardView.Bind", "ZoomMapView.Bind", "CommunElementsView.Bind",
        "QteView.Bind", "PopupView.Bind", "VideoPlayerView.Bind", "CollectionView.Bind", "AchievementView.Bind",
        "DailyRewardsView.Bind", "SettingsView.Bind", "NewsView.Bind", "TournamentSelectionPopupView.Bind",
        "TournamentPopupView.Bind", "FadeController.Bind", "LocalisationView.Bind", "ZoomCard.Init",
        // (the game data's InitData, between these two, is the real one and notes nothing)
        "Card.InitData", "Sound.InitData"};
    // How often the start, update and drawing calls occur depends on how many frames the loads
    // took, so these entries are dropped and only the setup sequence is compared.
    EXPECT_EQ(Without(journal, {".Start", ".Update", ".OnGUI"}), expected);

    // After the user-interface scene nothing reacts to scene loads any more,
    // not even to one named like the menu scene.
    EXPECT_FALSE(Scenes().OnSceneLoaded.Contains(registry->gameManager.get(), &GameManager::UIMenuSceneLoaded));
    // Emptied so that what follows can only come from the extra load.
    journal.clear();
    // The name is that of a menu scene but the slot is GameScene, so the slots already bound stay
    // untouched. The wait below lets the load finish before silence is taken as proof.
    Scenes().LoadScene("UIMenu_Mobile", ESceneType::GameScene, ESceneLoadMode::Additive);
    ASSERT_TRUE(kit.UpdateUntil(30, [&] { return Scenes().scenesInLoading == 0; }));
    EXPECT_TRUE(Without(journal, {".Start", ".Update", ".OnGUI"}).empty());
}

TEST_F(GameManagerTest, LaunchMenuAndLaunchGameSetUpTheirManagersInOrder) {
    Journal journal;
    testing_support::InstallRecordingManagers(*registry, journal);
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    testing_support::InstallRecordingViews(*views, journal);

    // Called directly, with no scene loaded: the recorders stand in for the managers, so the order
    // can be checked without frames.
    registry->gameManager->LaunchMenu();
    EXPECT_EQ(journal, (Journal{"Tips.InitData", "BackendFailure.IniData", "Menu.LaunchPhase_Login"}));

    journal.clear();
    // The pause is still disabled after LaunchMenu; the check after LaunchGame shows that this
    // step is what enables it.
    EXPECT_FALSE(views->pauseView->enabledPause);
    registry->gameManager->LaunchGame();
    EXPECT_EQ(journal, (Journal{"Mission.InitData", "Collection.InitData", "Achievement.InitData",
                                "RewardsPhase.InitData", "BusinessHour.InitData", "DailyRewards.InitData",
                                "ZoomMap.InitData", "Diorama.InitData", "Settings.InitData", "News.InitData",
                                "Tournament.InitData", "Environment.InitData", "QTEPhase.InitData",
                                "PauseView.InitLocalisation", "VideoPlayerView.InitLocalisation",
                                "Mission.TEMPORAIRE_LaunchInitDataAfterLoadingData",
                                "Mission.StartPhase_FirstTime_AfterPopup"}));
    EXPECT_TRUE(views->pauseView->enabledPause);
}

TEST_F(GameManagerTest, QuitGameUnloadsTheSlotsOfTheGame) {
    StartAndRunUntilTheUISceneIsBound();
    // The slots are checked without advancing a frame, so QuitGame has to drop both names at once.
    // The menu scene keeps its slot.
    registry->gameManager->QuitGame();
    EXPECT_TRUE(Scenes().sceneNameBySceneType.count(ESceneType::UIScene) == 0);
    EXPECT_TRUE(Scenes().sceneNameBySceneType.count(ESceneType::Building) == 0);
    EXPECT_EQ(Scenes().GetNameOfSceneType(ESceneType::MenuScene), GameManager::MenuSceneName());
}

TEST_F(GameManagerTest, AGameManagerGoneBeforeTheMenuSceneLoadsIsNotCalledBack) {
    registry->gameManager->PrepareGame();
    // Counted after PrepareGame has subscribed, so the expected drop of one holds whatever number
    // of other subscribers there is.
    const std::size_t subscribers = Scenes().OnSceneLoaded.Count();
    registry->gameManager.reset();
    EXPECT_EQ(Scenes().OnSceneLoaded.Count(), subscribers - 1);
    // The scene load outlives the manager and still completes. Had the subscription remained, the
    // load event would reach a destroyed object here.
    ASSERT_TRUE(kit.UpdateUntil(30, [&] { return Scenes().scenesInLoading == 0; }));
    EXPECT_EQ(Scenes().sceneNameBySceneType.count(ESceneType::UIScene), 0u);  // nobody went on to it
}

class MainTest : public testing_support::MarevoFixture {};

// No main root is created by hand here: it comes with the loaded scene, so Main's own start is
// what runs.
TEST_F(MainTest, TheConsoleOutputIsRegisteredBeforeStartingTheGame) {
    UseShippedScenes();
    // This probe ends at once and gives no answer; co_return is what makes the lambda a coroutine.
    GameManager::SetConnectivityProbe([](std::function<void(bool)>) -> eng::Routine { co_return; });
    const std::size_t outputsBefore = jyr::utils::JLog::logOutputs().size();
    auto boot = kit.Engine().Scenes().LoadSceneAsync("MainScene");
    ASSERT_TRUE(kit.UpdateUntil(10, [&] { return GlobalManager::backendGO() != nullptr; }));

    ASSERT_FALSE(kit.Console().Lines().empty());
    // The first console line is the start message itself. An output registered after that message
    // would have missed it.
    EXPECT_EQ(kit.Console().Lines().front().text, "<color=blue>INFO</color>: Starting Game");
    EXPECT_EQ(jyr::utils::JLog::logOutputs().size(), outputsBefore + 1);
    // "MainRoot" outlives the scene it came with, and the menu scene is on its way.
    eng::SceneObject* mainRoot = eng::FindObject("MainRoot");
    ASSERT_NE(mainRoot, nullptr);
    EXPECT_TRUE(mainRoot->IsPersistent());
    EXPECT_EQ(GlobalManager::Instance()->sceneManager->scenesInLoading, 1);

    kit.Engine().NotifyApplicationQuit();
    EXPECT_TRUE(kit.Console().Contains("<color=blue>INFO</color>: Quit Game"));
    // Destroying the object has to take its console output off the global list again, or later
    // tests would find one output too many.
    eng::DestroyImmediate(*mainRoot);
    EXPECT_EQ(jyr::utils::JLog::logOutputs().size(), outputsBefore);
}

// The scene text sets the three parts to false, so the true values below can only come from Main
// reacting to TUTOS_ACTIVE being false.
TEST_F(MainTest, WithoutTutorialsTheMapTutorialsCountAsDone) {
    kit.WriteAsset("scenes/Start.scene", R"(<?xml version="1.0"?>
<scene>
  <object name="MainRoot">
    <component type="Main">
      <field name="TUTOS_ACTIVE">false</field>
      <field name="TUTO_MAP_PART_1_IS_DONE">false</field>
      <field name="TUTO_MAP_PART_2_IS_DONE">false</field>
      <field name="TUTO_MAP_PART_3_IS_DONE">false</field>
    </component>
  </object>
</scene>
)");
    // The name "Start" resolves to the asset scenes/Start.scene written above, so the file has to
    // be written first.
    auto load = kit.Engine().Scenes().LoadSceneAsync("Start");
    ASSERT_TRUE(kit.UpdateUntil(10, [&] { return load->IsDone(); }));
    auto* main = eng::FindObjectOfType<jyr::managers::Main>();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->TUTO_MAP_PART_1_IS_DONE);
    EXPECT_TRUE(main->TUTO_MAP_PART_2_IS_DONE);
    EXPECT_TRUE(main->TUTO_MAP_PART_3_IS_DONE);
}

}  // namespace
