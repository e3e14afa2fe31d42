/*
 * Takes a diorama from the tap on the map to the scene on screen and back, as a chain of
 * callbacks. OpenDiorama keeps the id in currentLocation and asks for a connection check; its
 * success starts a fade, the end of the fade calls LoadScene, and OnSceneLoaded hands over to
 * SetUpLoadedDiorama. When is3DSceneLoaded is set, LoadScene parks the id in sceneToLoad and
 * passes through the empty scene first. A failed load ends in ExitDiorama, which shows the map
 * again. InitData has to run earlier, since it fills the pool, the pause view and the loading bar
 * used here.
 */
#include "world/DioramaManager.h"

#include "backend/BackendManager.h"
#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/Main.h"
#include "core/managers/SoundManager.h"
#include "core/managers/StartupConsts.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/views/FadeController.h"
#include "core/views/PauseView.h"
#include "data/model/Card.h"
#include "data/views/LocalisationView.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "mission/CardManager.h"
#include "mission_screens/MissionSelectionView.h"
#include "progression/TutorialManager.h"
#include "world/CameraSettings.h"
#include "world/CityGenerationPool.h"
#include "world/EnvironmentManager.h"
#include "world/MouseOrbitImproved.h"

namespace jyr::managers {

using utils::JLog;
using utils::SceneObjectUtils;

namespace {

// Gives null when the views manager or the view is absent, so callers test the result before using
// it.
views::MissionSelectionView* MissionSelection() {
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    return views ? views->missionSelectionView.Get() : nullptr;
}

}  // namespace

bool DioramaManager::IsAcceptedSceneName(const std::string& sceneName) {
    if (sceneName.empty()) return false;
    // Explicit ASCII ranges keep the answer independent of the locale and of the sign of char.
    // "Dock_12-b" passes, "a/b" stops at '/', "a.b" at '.', and an accented UTF-8 letter at its
    // first byte.
    for (const char c : sceneName) {
        const bool plain =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

void DioramaManager::InitData() {
    if (GlobalViewsManager* views = GlobalViewsManager::Instance()) {
        pauseView = views->pauseView.Get();
        localisationView = views->localisationView.Get();
    }
    SceneManager* scenes = sceneManager();
    // The launch runs after every sign-in: the run keeps a single pool, the
    // one already on the building scene when there is one.
    if (eng::SceneObject* buildings = scenes ? scenes->GetRootOfSceneType(ESceneType::Building) : nullptr) {
        // Looks for a pool before adding one, so running InitData again leaves a single pool on
        // the building root.
        world::CityGenerationPool* pool = buildings->GetComponent<world::CityGenerationPool>();
        cityGenerationPool = pool != nullptr ? pool : &buildings->AddComponent<world::CityGenerationPool>();
    }
    if (eng::SceneObject* menu = scenes ? scenes->GetRootOfSceneType(ESceneType::MenuScene) : nullptr) {
        LoadingBarContainer =
            SceneObjectUtils::GetSceneObjectInChildrenRecursivly(menu, StartupConsts::LOADING_BAR, true);
        gaugeSlider = SceneObjectUtils::GetComponentInChildren<eng::Slider>(
            LoadingBarContainer.Get(), StartupConsts::LOADING_GAUGE, false, true, false, 0, 0);
        // The text is looked up below the slider's own object, so the slider must be found first;
        // without it the lookup gets a null parent.
        eng::SceneObject* gauge = gaugeSlider ? &gaugeSlider->Object() : nullptr;
        loadingText = SceneObjectUtils::GetComponentInChildren<eng::Text>(gauge, "Value", false, true, false, 0, 0);
    }
}

void DioramaManager::ChangeCenterOnload(const std::string& idBuilding, const std::string& dioramaID) {
    if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::clic, false);
    std::shared_ptr<model::Card> found = cardManager() ? cardManager()->GetCard(idBuilding) : nullptr;
    // The cast gives null both for an unknown id and for a card of another type, so one test
    // covers the two cases.
    auto card = std::dynamic_pointer_cast<model::ItemCard>(found);
    if (!card) {
        JLog::Error(*this, "ChangeCenterOnload - No building card " + idBuilding);
        return;
    }
    // Read by ApplyTourOnOpening once the scene is loaded, then cleared at the end of
    // SetUpLoadedDiorama.
    loadedFromMap = true;
    // The marker pass compares this id with the points of the scene to choose the one the camera
    // starts on.
    idPoVCentered = card->pointOfViewId;
    if (GlobalManager* registry = globalManager()) {
        if (Main* main = registry->GetComponent<Main>()) main->camera3DPoVInit = idPoVCentered;
    }
    OpenDiorama(dioramaID);
    // Hover-exit looks up this id in povToBuilding to find the building named in the resting
    // tooltip.
    currentPointOfViewID = idPoVCentered;
}

void DioramaManager::OpenDiorama(const std::string& locationID) {
    // Checked before any state changes, so a refused id leaves currentLocation and a pending
    // opening as they were. Map pins and navigation markers both come through here.
    if (!IsAcceptedSceneName(locationID)) {
        JLog::Error(*this, "OpenDiorama - Refused diorama id : " + locationID);
        return;
    }
    BackendManager* backend = backendManager();
    if (backend == nullptr) return;
    // The id travels through this member because the check's success event carries no argument; a
    // second call before the answer replaces the destination.
    currentLocation = locationID;
    // A second tap while the check is pending must not open it twice.
    backend->OnCheckConnectionSuccess.Remove(this, &DioramaManager::OpenDiorama_AfterCheckConnection);
    backend->OnCheckConnectionSuccess.Add(this, &DioramaManager::OpenDiorama_AfterCheckConnection);
    backend->CheckConnection();
}

void DioramaManager::OpenDiorama_AfterCheckConnection() {
    if (BackendManager* backend = backendManager()) {
        // Taken off at once, or the next successful connection check, asked for by anyone, would
        // open the diorama again.
        backend->OnCheckConnectionSuccess.Remove(this, &DioramaManager::OpenDiorama_AfterCheckConnection);
    }
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    fadeController = views ? views->fadeController.Get() : nullptr;
    if (EnvironmentManager* environment = environmentManager()) {
        environment->SetVisiblityDioramasContainer(false, true);
        // The environment manager gets its own record of the diorama being opened.
        environment->currentLocation = currentLocation;
    }
    if (views::FadeController* fade = fadeController.Get()) {
        fade->OnFadeEnded.Remove(this, &DioramaManager::StartLoading);
        // Bound before the fade starts, so that its end cannot be missed, and after a Remove, so
        // that two openings in a row still give one load.
        fade->OnFadeEnded.Add(this, &DioramaManager::StartLoading);
        fade->StartFadeIn(false);
    } else {
        JLog::Error(*this, "OpenDiorama_AfterCheckConnection - No fade controller");
    }
    if (LoadingManager* loading = loadingManager()) loading->ShowLoading();
    // Stays off while the diorama is open; ExitDiorama puts the pool's positions back and turns it
    // on again.
    if (world::CityGenerationPool* pool = cityGenerationPool.Get()) pool->canBuildCity = false;
}

void DioramaManager::StartLoading() {
    if (views::FadeController* fade = fadeController.Get()) {
        // A later fade must not start another load when it ends.
        fade->OnFadeEnded.Remove(this, &DioramaManager::StartLoading);
    }
    // The flat map is hidden here rather than at the tap, because the fade has ended by now and
    // covers the change.
    if (EnvironmentManager* environment = environmentManager()) environment->SetMap2DGO(false);
    LoadScene(currentLocation, ESceneType::Diorama, ESceneLoadMode::Additive);
    if (SceneManager* scenes = sceneManager()) {
        scenes->OnSceneFailedToLoad.Remove(this, &DioramaManager::LoadingFailed);
        scenes->OnSceneFailedToLoad.Add(this, &DioramaManager::LoadingFailed);
    }
}

void DioramaManager::LoadScene(const std::string& sceneName, ESceneType /*sceneType*/, ESceneLoadMode /*mode*/) {
    SceneManager* scenes = sceneManager();
    if (scenes == nullptr) return;
    // Counts the load of sceneName itself, on both paths below. In a replacement
    // UnloadCurrentDiorama adds one more for the empty scene: from 0, the count goes to 1 here and
    // to 2 there.
    ++scenes->scenesInLoading;
    JLog::Warning("DioramaManager - LoadScene - Scenes in loading ++ : " + std::to_string(scenes->scenesInLoading));
    // OnSceneLoaded is not bound on this path. It ignores the scene name, so the empty scene's
    // arrival would run the set-up on a diorama that is not there yet; LoadNextScene binds it
    // later.
    if (is3DSceneLoaded) {
        sceneToLoad = sceneName;
        UnloadCurrentDiorama(false);
        return;
    }
    JLog::Info("LOADING SCENE ON MOBILE : " + sceneName);
    StartRoutine(LoadDiorama(sceneName));
    JLog::Info("ADDING LISTENER TO ONSCENE LOADED");
    // Remove then Add leaves one registration, so the set-up runs once per load.
    scenes->OnSceneLoaded.Remove(this, &DioramaManager::OnSceneLoaded);
    scenes->OnSceneLoaded.Add(this, &DioramaManager::OnSceneLoaded);
}

// The name is taken by value because the coroutine goes on after its caller has returned, when a
// reference could be left dangling.
eng::Routine DioramaManager::LoadDiorama(std::string sceneName) {
    SceneManager* scenes = sceneManager();
    if (scenes == nullptr) co_return;
    co_await scenes->LoadAsync(sceneName, ESceneType::Diorama, ESceneLoadMode::Additive);
    // The result of the load is read from the scene manager's record: it succeeded if the Diorama
    // slot now holds the name asked for.
    auto recorded = scenes->sceneNameBySceneType.find(ESceneType::Diorama);
    if (recorded != scenes->sceneNameBySceneType.end() && recorded->second == sceneName) co_return;
    // The scene manager said why on the console; the load is over, so it no
    // longer counts, and the opening is told it failed.
    --scenes->scenesInLoading;
    scenes->SceneFailedToLoad();
}

void DioramaManager::UnloadCurrentDiorama(bool backToMap) {
    SceneManager* scenes = sceneManager();
    if (scenes == nullptr) return;
    // A replacement by navigation skips ExitDiorama: the camera that goes
    // with the scene must not stay on the pause overlay.
    if (world::MouseOrbitImproved* orbit = currentOrbitScript.Get(); orbit && pauseView) {
        pauseView->OnPause.Remove(orbit, &world::MouseOrbitImproved::OnPause);
    }
    scenes->UnloadScene(ESceneType::Diorama);
    // Cleared now, so a LoadScene call from here on takes the direct path instead of unloading a
    // second time.
    is3DSceneLoaded = false;
    // One count for the empty scene, on top of the one LoadScene may have added for the next
    // diorama.
    ++scenes->scenesInLoading;
    StartRoutine(scenes->LoadAsync(EMPTY_SCENE, ESceneType::EmptyScene, ESceneLoadMode::Additive));
    // Both handlers wait for the empty scene to arrive. CloseEmptyScene then just removes it and
    // hides the bar; OnEmptySceneLoaded also arms the load of sceneToLoad.
    if (backToMap) {
        scenes->OnSceneLoaded.Remove(this, &DioramaManager::CloseEmptyScene);
        scenes->OnSceneLoaded.Add(this, &DioramaManager::CloseEmptyScene);
    } else {
        scenes->OnSceneLoaded.Remove(this, &DioramaManager::OnEmptySceneLoaded);
        scenes->OnSceneLoaded.Add(this, &DioramaManager::OnEmptySceneLoaded);
    }
}

void DioramaManager::OnEmptySceneLoaded(const std::string& /*sceneName*/) {
    if (SceneManager* scenes = sceneManager()) scenes->OnSceneLoaded.Remove(this, &DioramaManager::OnEmptySceneLoaded);
    // This is the engine's own event, raised for scenes of any kind. LoadNextScene does not look
    // at the name, so the first unload to end after this point starts the next load.
    eng::Event<const std::string&>& unloaded = eng::Runtime::Get().Scenes().sceneUnloaded;
    unloaded.Remove(this, &DioramaManager::LoadNextScene);
    unloaded.Add(this, &DioramaManager::LoadNextScene);
    if (eng::Text* text = loadingText.Get()) text->text = LOADING_TEXT_REPLACING;
    // Started after LoadNextScene is bound, so the unload it asks for finds the handler in place.
    StartRoutine(WaitAndCloseEmptyScene());
}

void DioramaManager::CloseEmptyScene(const std::string& /*sceneName*/) {
    if (SceneManager* scenes = sceneManager()) scenes->OnSceneLoaded.Remove(this, &DioramaManager::CloseEmptyScene);
    StartRoutine(WaitAndCloseEmptyScene());
    SetLoadingBarVisible(false);
}

eng::Routine DioramaManager::WaitAndCloseEmptyScene() {
    // Resources are shared and go with their last user, and an unloaded
    // scene's objects are freed with it: the hold only gives the old
    // diorama's unload time to end before the empty scene goes.
    co_await eng::WaitForSeconds(EMPTY_SCENE_HOLD_SECONDS);
    co_await eng::WaitForEndOfFrame();
    // The manager is looked up after the waits, so no pointer is held across the two seconds.
    if (SceneManager* scenes = sceneManager()) scenes->UnloadScene(ESceneType::EmptyScene);
}

void DioramaManager::LoadNextScene(const std::string& /*sceneName*/) {
    // Without this the handler would run again at the next unload, such as that of the empty scene
    // in OnSceneLoaded, and load sceneToLoad twice.
    eng::Runtime::Get().Scenes().sceneUnloaded.Remove(this, &DioramaManager::LoadNextScene);
    SceneManager* scenes = sceneManager();
    if (scenes == nullptr) return;
    // The count added by LoadScene stands for this load.
    StartRoutine(LoadDiorama(sceneToLoad));
    scenes->OnSceneLoaded.Remove(this, &DioramaManager::OnSceneLoaded);
    scenes->OnSceneLoaded.Add(this, &DioramaManager::OnSceneLoaded);
}

void DioramaManager::OnSceneLoaded(const std::string& /*sceneName*/) {
    SceneManager* scenes = sceneManager();
    if (scenes != nullptr) {
        scenes->OnSceneLoaded.Remove(this, &DioramaManager::OnSceneLoaded);
        // Success and failure handlers go together: whichever outcome comes first ends the watch
        // for the other.
        scenes->OnSceneFailedToLoad.Remove(this, &DioramaManager::LoadingFailed);
        scenes->UnloadScene(ESceneType::EmptyScene);
    }
    if (views::FadeController* fade = fadeController.Get()) fade->StartFadeOut(true);
    if (LoadingManager* loading = loadingManager()) loading->HideLoading();
    SetLoadingBarVisible(false);
    // Set before the set-up, so an opening asked for from then on is treated as a replacement.
    is3DSceneLoaded = true;
    if (views::MissionSelectionView* selection = MissionSelection()) selection->SetVisibilitySelectionMission(false);
    SetUpLoadedDiorama();
}

void DioramaManager::LoadingFailed() {
    if (SceneManager* scenes = sceneManager()) {
        // Left bound, this handler would run the diorama set-up when some later scene finished
        // loading.
        scenes->OnSceneLoaded.Remove(this, &DioramaManager::OnSceneLoaded);
        scenes->OnSceneFailedToLoad.Remove(this, &DioramaManager::LoadingFailed);
    }
    // Hidden outright, without the fade-out used on success, before ExitDiorama brings the map
    // back.
    if (views::FadeController* fade = fadeController.Get()) fade->Hide();
    if (LoadingManager* loading = loadingManager()) loading->HideLoading();
    ExitDiorama();
}

void DioramaManager::ExitDiorama() {
    // An opening still waiting for its check or its fade would otherwise
    // open a diorama over whatever comes next (the login screen after a
    // log-out).
    if (BackendManager* backend = backendManager()) {
        backend->OnCheckConnectionSuccess.Remove(this, &DioramaManager::OpenDiorama_AfterCheckConnection);
    }
    // The bound handler is the sign that an opening is waiting for its fade. The fade and the
    // loading screen are touched in that case alone, so a fade started for another purpose goes
    // on.
    if (views::FadeController* fade = fadeController.Get();
        fade != nullptr && fade->OnFadeEnded.Contains(this, &DioramaManager::StartLoading)) {
        fade->OnFadeEnded.Remove(this, &DioramaManager::StartLoading);
        fade->Hide();
        if (LoadingManager* loading = loadingManager()) loading->HideLoading();
    }

    // Undoes the binding made in ConnectOrbitCamera, so that pausing on the map no longer reaches
    // the diorama's camera.
    if (world::MouseOrbitImproved* orbit = currentOrbitScript.Get(); orbit && pauseView) {
        pauseView->OnPause.Remove(orbit, &world::MouseOrbitImproved::OnPause);
    }
    if (EnvironmentManager* environment = environmentManager()) {
        environment->SetMap2DGO(true);
        environment->SetVisiblityDioramasContainer(true, true);
    }
    if (views::MissionSelectionView* selection = MissionSelection()) selection->SetVisibilitySelectionMission(true);
    // The next LoadScene will therefore load directly, without the empty scene.
    is3DSceneLoaded = false;
    if (world::CityGenerationPool* pool = cityGenerationPool.Get()) {
        // The positions are put back before building is allowed again, so the city does not start
        // from moved pieces.
        pool->ResetAllPositions();
        pool->canBuildCity = true;
    }
    TutorialManager* tutorial = tutorialManager();
    if (tutorial != nullptr && !tutorial->OnDioramaExit.IsEmpty()) {
        tutorial->OnDioramaExit.Invoke(
            [this] {
                // Looked up when the continuation runs instead of being captured, in case the
                // manager is gone by then.
                if (TutorialManager* bound = tutorialManager()) {
                    bound->OnDioramaExit.Remove(bound, &TutorialManager::NextTutorialStep);
                }
            },
            {});
    }
}

void DioramaManager::SetLoadingBarVisible(bool visible) {
    if (eng::SceneObject* bar = LoadingBarContainer.Get()) bar->SetActive(visible);
}

void DioramaManager::StartRoutine(eng::Routine routine) {
    // The coroutines run on the registry, not on this object; with no registry the routine is
    // dropped and an error logged.
    if (GlobalManager* registry = globalManager()) {
        (void)registry->StartCoroutine(std::move(routine));
    } else {
        JLog::Error(*this, "No registry to run the diorama's loading on");
    }
}

}  // namespace jyr::managers
