#include "core/managers/GlobalManager.h"

#include "backend/MarevoServices.h"
#include "core/managers/AllManagers.h"
#include "core/managers/StartupConsts.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneSystem.h"

namespace jyr::managers {

namespace {
eng::Ref<GlobalManager>& InstanceRef() {
    static eng::Ref<GlobalManager> instance;
    return instance;
}
eng::Ref<eng::SceneObject>& BackendRef() {
    static eng::Ref<eng::SceneObject> backend;
    return backend;
}
}  // namespace

GlobalManager::GlobalManager() = default;
GlobalManager::~GlobalManager() = default;

GlobalManager* GlobalManager::Instance() {
    if (GlobalManager* existing = InstanceRef().Get()) return existing;

    eng::Runtime* runtime = eng::Runtime::Current();
    if (runtime == nullptr) return nullptr;
    eng::SceneObject* mainRoot = runtime->Scenes().FindObject(StartupConsts::MAIN_ROOT);
    // Without the root nothing is created, so a later read can still build
    // the whole registry once the main scene is there.
    if (mainRoot == nullptr) return nullptr;

    eng::SceneObject& backend = mainRoot->CreateChild(StartupConsts::BACKEND_OBJECT);
    BackendRef() = &backend;

    // The registry is reachable from here on: a manager's Initialize may
    // already use the accessors.
    GlobalManager& registry = mainRoot->AddComponent<GlobalManager>();
    InstanceRef() = &registry;

    registry.InitManagers();
    registry.Initialize();
    registry.InitBackend();
    return &registry;
}

eng::SceneObject* GlobalManager::backendGO() { return BackendRef().Get(); }

void GlobalManager::Reset() {
    InstanceRef().Reset();
    BackendRef().Reset();
}

void GlobalManager::InitManagers() {
    menuManager = std::make_unique<MenuManager>();
    dataManager = std::make_unique<DataManager>();
    localisationManager = std::make_unique<LocalisationManager>();
    playerProfilBackupManager = std::make_unique<PlayerProfilBackupManager>();
    backendManager = std::make_unique<BackendManager>();
    backendFailureManager = std::make_unique<BackendFailureManager>();
    gameManager = std::make_unique<::GameManager>();
    trackingManager = std::make_unique<TrackingManager>();
    businessHourManager = std::make_unique<BusinessHourManager>();
    dailyRewardsManager = std::make_unique<DailyRewardsManager>();
    sceneManager = std::make_unique<SceneManager>();
    missionManager = std::make_unique<MissionManager>();
    missionGameManager = std::make_unique<MissionGameManager>();
    locationPhaseManager = std::make_unique<LocationPhaseManager>();
    qtePhaseManager = std::make_unique<QTEPhaseManager>();
    deckPhaseManager = std::make_unique<DeckPhaseManager>();
    gamePhaseManager = std::make_unique<GamePhaseManager>();
    pickersOnMapPhaseManager = std::make_unique<PickersOnMapPhaseManager>();
    bilanPhaseManager = std::make_unique<BilanPhaseManager>();
    rewardsPhaseManager = std::make_unique<RewardsPhaseManager>();
    cardManager = std::make_unique<CardManager>();
    comboManager = std::make_unique<ComboManager>();
    effectManager = std::make_unique<EffectManager>();
    achievementManager = std::make_unique<AchievementManager>();
    playerManager = std::make_unique<PlayerManager>();
    environmentManager = std::make_unique<EnvironmentManager>();
    zoomCardManager = std::make_unique<ZoomCardManager>();
    dragAndDropCardManager = std::make_unique<DragAndDropCardManager>();
    tutorialManager = std::make_unique<TutorialManager>();
    dioramaManager = std::make_unique<DioramaManager>();
    collectionManager = std::make_unique<CollectionManager>();
    soundManager = std::make_unique<SoundManager>();
    zoomMapManager = std::make_unique<ZoomMapManager>();
    settingsManager = std::make_unique<SettingsManager>();
    newsManager = std::make_unique<NewsManager>();
    tournamentManager = std::make_unique<TournamentManager>();
    loadingManager = std::make_unique<LoadingManager>();
    tipsManager = std::make_unique<TipsManager>();
}

void GlobalManager::Initialize() {
    dataManager->Initialize();
    sceneManager->Initialize();
    missionManager->Initialize();
    cardManager->Initialize();
    playerManager->Initialize();
    qtePhaseManager->Initialize();
    effectManager->Initialize();
    collectionManager->Initialize();
}

void GlobalManager::InitBackend() {
    if (eng::SceneObject* backend = backendGO()) {
        marevoServices = &backend->AddComponent<Assets::Scripts::Backend::MarevoServices>();
    }
}

void GlobalManager::Start() {
    dataManager->Start();
    missionManager->Start();
    environmentManager->Start();
    qtePhaseManager->Start();
}

void GlobalManager::Update() {
    missionManager->Update();
    environmentManager->Update();
    dioramaManager->Update();
    zoomMapManager->Update();
    soundManager->Update();
    achievementManager->Update();

    const float frameTime = eng::Runtime::Get().time.deltaTime;
    deltaTime += (frameTime - deltaTime) * 0.1f;
}

void GlobalManager::OnGUI() { dioramaManager->OnGUI(); }

}  // namespace jyr::managers
