/*
 * Builds the setting in which the diorama tests run, and gives them helpers to drive and observe
 * it. The constructor fills the registry with sample data, loads the three standing scenes, binds
 * the views to them and only then initialises the managers. Two logs are kept: the journal holds
 * the environment's screen switches, and sceneEvents holds the engine's loads and unloads. The
 * helpers answer the connectivity check by hand and advance simulated frames until a condition
 * holds.
 */
#include "tests/world/dioramas/DioramaFixture.h"

#include "backend/BackendManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/Main.h"
#include "core/views/FadeController.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "mission/CardManager.h"
#include "tests/kit/SampleContent.h"
#include "world/ZoomMapManager.h"

namespace dioramas {

using jyr::managers::ESceneType;

// Writes the call down with both flags as words and then runs the real switch, so the map's
// visibility changes as it would without the recorder.
void RecordingEnvironment::SetVisiblityDioramasContainer(bool visibility, bool openCloseDiorama) {
    journal.push_back(std::string("Environment.SetVisiblityDioramasContainer ") + (visibility ? "true" : "false") +
                      " " + (openCloseDiorama ? "true" : "false"));
    EnvironmentManager::SetVisiblityDioramasContainer(visibility, openCloseDiorama);
}

DioramaTest::DioramaTest() {
    eng::SceneObject& mainRoot = CreateMainRoot();
    // Main holds the point of view a diorama opens on; disabled, it starts no game.
    mainRoot.AddComponent<jyr::managers::Main>().SetEnabled(false);
    registry = jyr::managers::GlobalManager::Instance();
    views = jyr::managers::GlobalViewsManager::Instance();
    scenes = registry->sceneManager.get();

    // The registry owns the recorder and the fixture keeps a plain pointer to it. The recorder
    // writes into the fixture's journal by reference, so it must not be called once the fixture is
    // gone.
    auto recording = std::make_unique<RecordingEnvironment>(journal);
    environment = recording.get();
    registry->environmentManager = std::move(recording);

    datatest::LoadSampleGameData(*registry->dataManager);
    registry->cardManager->InitData();
    registry->playerProfilBackupManager->CreateProfilPlayer(nullptr, false);

    menu = &LoadScene("UIMenu_Mobile");
    ui = &LoadScene("UIScene_Mobile");
    buildings = &LoadScene("CityGeneration_Buildings");
    // The slots are filled by hand with root and name, before the views are bound and the managers
    // initialised.
    scenes->sceneRootBySceneType[ESceneType::MenuScene] = menu;
    scenes->sceneNameBySceneType[ESceneType::MenuScene] = "UIMenu_Mobile";
    scenes->sceneRootBySceneType[ESceneType::UIScene] = ui;
    scenes->sceneNameBySceneType[ESceneType::UIScene] = "UIScene_Mobile";
    scenes->sceneRootBySceneType[ESceneType::Building] = buildings;
    scenes->sceneNameBySceneType[ESceneType::Building] = "CityGeneration_Buildings";
    views->BindMenuView();
    views->BindViews();
    registry->loadingManager->InitData();
    registry->zoomMapManager->InitData();
    environment->InitData();

    dioramas = registry->dioramaManager.get();
    dioramas->InitData();

    // Subscribed after the three standing scenes have loaded, so sceneEvents starts empty and
    // tests can compare it exactly.
    eng::SceneSystem& engineScenes = kit.Engine().Scenes();
    engineScenes.sceneLoaded
        .Add(eng::HandlerKey::Explicit(this),
             [this](eng::Scene& scene, eng::LoadSceneMode) { sceneEvents.push_back("loaded " + scene.Name()); })
        .Release();
    engineScenes.sceneUnloaded
        .Add(eng::HandlerKey::Explicit(this),
             [this](const std::string& name) { sceneEvents.push_back("unloaded " + name); })
        .Release();
    WriteDiorama("D_90_Square");
    WriteDiorama("D_91_Park");
    kit.Frames(1);
    // Drops whatever the set-up and the first frame recorded, so a test's journal holds only its
    // own switches.
    journal.clear();
}

void DioramaTest::TearDown() {
    ShellFixture::TearDown();
    jyr::managers::GlobalManager::Reset();
}

void DioramaTest::WriteDiorama(const std::string& name) {
    WriteSceneWithPaths(name, name, {"Interactive", "Navigation", "PointOfView/Pov_Square"});
}

// Raises the event directly; whatever waits for the answer runs before this returns.
void DioramaTest::AnswerConnectionCheck() { registry->backendManager->OnCheckConnectionSuccess.Invoke(); }

void DioramaTest::OpenAndShow(const std::string& id) {
    dioramas->OpenDiorama(id);
    AnswerConnectionCheck();
    // Both conditions are needed: the scene must be in and no load may still be counted. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return dioramas->is3DSceneLoaded && scenes->scenesInLoading == 0; }));
}

bool DioramaTest::RunUntil(const std::function<bool()>& done, double seconds) {
    // The time limit is simulated: it becomes a number of default-length steps, with any fraction
    // cut off.
    const int steps = static_cast<int>(seconds / kit::Runtime::DEFAULT_DT);
    return kit.UpdateUntil(steps, done);
}

bool DioramaTest::Loaded(const std::string& name) { return kit.Engine().Scenes().GetSceneByName(name) != nullptr; }

// A missing map object counts as hidden, so a false result does not prove that a map exists.
bool DioramaTest::MapShown() const { return environment->map2DGO && environment->map2DGO->IsActiveSelf(); }

bool DioramaTest::FadeShown() const {
    jyr::views::FadeController* fade = views->fadeController.Get();
    return fade && fade->_root && fade->_root->IsActiveSelf();
}

Journal DioramaTest::Taken() {
    // Swapping with an empty list returns the entries and clears the journal in one go, so each
    // call gives only the switches since the last one.
    Journal taken;
    taken.swap(journal);
    return taken;
}

}  // namespace dioramas
