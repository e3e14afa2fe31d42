/*
 * Drives the game from start-up to play. PrepareGame records the version, deals with a connection
 * lost in the last run and loads the menu scene; its arrival sets up the menu managers and
 * requests the UI scene, whose arrival sets up the managers the views work with and ends the
 * subscription. LaunchMenu and LaunchGame are separate entry points for the login and for the
 * first mission phase. Managers are reached through accessors that answer null without the
 * registry, so it has to exist throughout.
 */
#include "core/managers/GameManager.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "backend/MarevoServices.h"
#include "core/log/JLog.h"
#include "core/managers/AllManagers.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/StartupConsts.h"
#include "data/model/LocMarevoConsts.h"
#include "data/views/LocalisationView.h"
#include "core/utils/MobilePlatform.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "core/utils/PrefConst.h"
#include "core/views/PauseView.h"
#include "engine/platform/HostPage.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "menus/VideoPlayerView.h"

using jyr::managers::ESceneLoadMode;
using jyr::managers::ESceneType;
using jyr::managers::GlobalManager;
using jyr::managers::GlobalViewsManager;
using jyr::managers::StartupConsts;
using jyr::utils::JLog;
using jyr::utils::PlayerPreferencesManager;
using jyr::utils::PrefConst;

namespace {
// Empty by default, in which case StartConnectivityProbe falls back on the backend services.
GameManager::ConnectivityProbe& Probe() {
    static GameManager::ConnectivityProbe probe;
    return probe;
}
}  // namespace

void GameManager::SetConnectivityProbe(ConnectivityProbe probe) { Probe() = std::move(probe); }

// The probe is shared by the whole process and would otherwise stay in force for the next
// GameManager.
void GameManager::Reset() {
    Probe() = nullptr;
    aunthenticationErrorType = 0;
}

// The sizes are held as double so the quotient keeps its fraction: 2400 by 1080 gives about 2.22,
// where integer division would give 2. A screen exactly at the ratio does not count as wide.
bool GameManager::IsWideScreen() {
    const double width = eng::Screen::Width();
    const double height = eng::Screen::Height();
    return width / height > StartupConsts::WIDE_SCREEN_RATIO;
}

// Anything that is not a smartphone gets the standard scene whatever its shape; the ratio matters
// only on phones. UIMenuSceneLoaded compares against these same names, so a new variant has to be
// added there too, or start-up stops after the load.
std::string GameManager::MenuSceneName() {
    if (!jyr::utils::MobilePlatform::isSmartphone()) return StartupConsts::UI_MENU;
    return IsWideScreen() ? StartupConsts::UI_MENU_MOBILE_3 : StartupConsts::UI_MENU_MOBILE;
}

std::string GameManager::UISceneName() {
    if (!jyr::utils::MobilePlatform::isSmartphone()) return StartupConsts::UI_SCENE;
    return IsWideScreen() ? StartupConsts::UI_SCENE_MOBILE_3 : StartupConsts::UI_SCENE_MOBILE;
}

void GameManager::PrepareGame() {
    PlayerPreferencesManager* prefs = PlayerPreferencesManager::Instance();

    // Without the preference component the version is simply not recorded.
    if (prefs != nullptr) {
        const std::string& version = eng::SystemInfo::ApplicationVersion();
        const std::optional<std::string> stored = prefs->GetPrefValue(PrefConst::APP_VERSION);
        // Written only when missing or different, so an unchanged version costs no save.
        if (!stored || *stored != version) prefs->SavePrefs(PrefConst::APP_VERSION, version);
    }

    // A run that ended offline leaves "1": its download cache may be stale.
    const std::optional<std::string> connectionLost =
        prefs ? prefs->GetPrefValue(PrefConst::WAS_CONNECTION_LOST) : std::nullopt;
    // Three cases: no stored value starts the probe but leaves the cache alone, "1" deletes the
    // cache and starts the probe, and another value such as "0" does neither.
    if (!connectionLost || *connectionLost == "1") {
        if (connectionLost) {
            const std::filesystem::path dataPath = eng::Paths::PersistentDataPath();
            // NOTE: never resolve the cache folder against an empty data path,
            // which would name a folder at the file system's root.
            if (!dataPath.empty()) {
                // Joined as text on purpose: the path operator / would discard the data path if
                // the folder name began with a slash.
                const std::filesystem::path cache = dataPath.string() + StartupConsts::DOWNLOAD_CACHE_FOLDER;
                // With an error code the file calls report failure instead of throwing, so a cache
                // that cannot be deleted does not stop the start.
                std::error_code error;
                if (std::filesystem::exists(cache, error)) std::filesystem::remove_all(cache, error);
            }
        }
        StartConnectivityProbe();
    }

    jyr::managers::SceneManager* scenes = sceneManager();
    // Subscribed before the load is requested, so the scene's arrival cannot be missed.
    scenes->OnSceneLoaded.Add(this, &GameManager::UIMenuSceneLoaded);
    scenes->LoadScene(MenuSceneName(), ESceneType::MenuScene, ESceneLoadMode::Additive);
}

void GameManager::StartConnectivityProbe() {
    GlobalManager* registry = globalManager();
    if (registry == nullptr) return;

    // The answer arrives later, so the preferences are looked up at that moment instead of being
    // captured; if they are gone, the answer is dropped. It is stored for a later start to read
    // and does not change the current one.
    auto storeAnswer = [](bool online) {
        if (PlayerPreferencesManager* prefs = PlayerPreferencesManager::Instance()) {
            prefs->SavePrefs(PrefConst::WAS_CONNECTION_LOST, online ? "0" : "1");
        }
    };
    // A probe that was set takes precedence over the backend services; with neither, nothing is
    // stored.
    if (Probe()) {
        (void)registry->StartCoroutine(Probe()(storeAnswer));
    } else if (Assets::Scripts::Backend::MarevoServices* services = registry->marevoServices.Get()) {
        (void)registry->StartCoroutine(services->checkInternetConnection(storeAnswer));
    }
}

// Hears of every scene loaded while subscribed. The building scene matches neither branch and is
// ignored.
void GameManager::UIMenuSceneLoaded(const std::string& sceneName) {
    if (sceneName == StartupConsts::UI_MENU || sceneName == StartupConsts::UI_MENU_MOBILE_3 ||
        sceneName == StartupConsts::UI_MENU_MOBILE) {
        // The menu view is bound and the three managers are set up before the server file is
        // requested and further scenes are loaded.
        if (GlobalViewsManager* views = GlobalViewsManager::Instance()) views->BindMenuView();
        menuManager()->InitData();
        loadingManager()->InitData();
        backendManager()->InitData();
        menuManager()->Launch_LoadSeverFile();
        sceneManager()->LoadScene(UISceneName(), ESceneType::UIScene, ESceneLoadMode::Additive);
        sceneManager()->LoadScene(StartupConsts::CITY_GENERATION_BUILDINGS, ESceneType::Building,
                                  ESceneLoadMode::Additive);
    } else if (sceneName == StartupConsts::UI_SCENE || sceneName == StartupConsts::UI_SCENE_MOBILE_3 ||
               sceneName == StartupConsts::UI_SCENE_MOBILE) {
        PrepareGame_AfterSceneLoaded();
        // Without this, loading the UI scene again would repeat the whole set-up.
        sceneManager()->OnSceneLoaded.Remove(this, &GameManager::UIMenuSceneLoaded);
    }
}

void GameManager::PrepareGame_AfterSceneLoaded() {
    JLog::Warning(StartupConsts::SCENE_LOADED);
    if (eng::HostPage::IsAvailable()) eng::HostPage::Call(StartupConsts::STOP_PRELOADER);
    // Bound ahead of the InitData calls below, so the views are in place when the managers are set
    // up.
    if (GlobalViewsManager* views = GlobalViewsManager::Instance()) views->BindViews();
    zoomCardManager()->Init();
    dataManager()->InitData();
    cardManager()->InitData();
    soundManager()->InitData();
}

void GameManager::LaunchMenu() {
    tipsManager()->InitData();
    // The method is spelled IniData on this manager, unlike InitData on the others.
    backendFailureManager()->IniData();
    menuManager()->LaunchPhase_Login();
}

void GameManager::LaunchGame() {
    missionManager()->InitData();
    collectionManager()->InitData();
    achievementManager()->InitData();
    rewardsPhaseManager()->InitData();
    businessHourManager()->InitData();
    dailyRewardsManager()->InitData();
    zoomMapManager()->InitData();
    dioramaManager()->InitData();
    settingsManager()->InitData();
    newsManager()->InitData();
    tournamentManager()->InitData();
    environmentManager()->InitData();
    qtePhaseManager()->InitData();

    // Runs before pausing is enabled, so the pause view has its title by the time it can appear.
    Localize();

    // From here on losing the application's focus pauses the game.
    if (GlobalViewsManager* views = GlobalViewsManager::Instance()) {
        if (jyr::views::PauseView* pause = views->pauseView.Get()) pause->enabledPause = true;
    }

    // These two come last because they start play, which needs the managers above to be set up.
    missionManager()->TEMPORAIRE_LaunchInitDataAfterLoadingData();
    missionManager()->StartPhase_FirstTime_AfterPopup();
}

// The title is fetched once, and each view is filled only if it is bound; a missing one is skipped
// without affecting the other.
void GameManager::Localize() {
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    if (views == nullptr) return;
    jyr::views::LocString title =
        localisationManager()->GetUIMenuLoc_Value(jyr::model::LocMarevoConsts::Loc_GamePaused::TITLE);
    if (jyr::views::PauseView* pause = views->pauseView.Get()) {
        pause->InitLocalisation(views->localisationView.Get(), title);
    }
    if (jyr::views::VideoPlayerView* video = views->videoPlayerView.Get()) {
        video->InitLocalisation(views->localisationView.Get());
    }
}

// Quitting here means unloading the scenes; this method does not end the process itself.
void GameManager::QuitGame() { sceneManager()->UnloadAllScenes(); }
