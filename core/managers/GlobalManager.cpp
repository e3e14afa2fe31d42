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
    managerCreated = nullptr;
    InstanceRef().Reset();
    BackendRef().Reset();
}

namespace {
// Each manager is stored into its field right after its construction.
template <class T>
void Create(std::unique_ptr<T>& field) {
    field = std::make_unique<T>();
    if (GlobalManager::managerCreated) GlobalManager::managerCreated(*field);
}
}  // namespace

void GlobalManager::InitManagers() {
#define MAREVO_CREATE_MANAGER(scope, Type, field) Create(field);
    MAREVO_MANAGERS(MAREVO_CREATE_MANAGER)
#undef MAREVO_CREATE_MANAGER
}

void GlobalManager::Initialize() {
    // A log-out drops the player's profile together with the game texts.
    dataManager->SetProfilBackupReset([this] {
        if (playerProfilBackupManager) playerProfilBackupManager->ResetProfilBackup();
    });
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
