#pragma once

#include <functional>
#include <memory>

#include "core/managers/BaseManager.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Assets::Scripts::Backend {
class MarevoServices;
}

namespace jyr::managers {

// The registry of managers: a component on the persistent root object
// "MainRoot". The first read of Instance once "MainRoot" exists creates it,
// all 38 managers (in the order of the fields below, which is the order they
// are constructed in) and the game-service component on the child "Backend".
// It forwards the engine's per-frame calls to the managers that need them and
// is the object on which the system's routines run.
class GlobalManager : public eng::Component {
public:
    static constexpr const char* BUILD_DATE = "2017-10-02";

    GlobalManager();
    ~GlobalManager() override;

    // The registry, created on first use; null while "MainRoot" does not
    // exist, and then nothing is created.
    static GlobalManager* Instance();
    // The object "Backend" under "MainRoot".
    static eng::SceneObject* backendGO();

    // Told of each manager right after its construction, for tests and tools.
    static inline std::function<void(const BaseManager&)> managerCreated;

    // Forgets the registry (and the observer above), so the next read of Instance creates a new one.
    // The objects themselves belong to the world; tests drop them with it.
    static void Reset();

    std::unique_ptr<MenuManager> menuManager;
    std::unique_ptr<DataManager> dataManager;
    std::unique_ptr<LocalisationManager> localisationManager;
    std::unique_ptr<PlayerProfilBackupManager> playerProfilBackupManager;
    std::unique_ptr<BackendManager> backendManager;
    std::unique_ptr<BackendFailureManager> backendFailureManager;
    std::unique_ptr<::GameManager> gameManager;
    std::unique_ptr<TrackingManager> trackingManager;
    std::unique_ptr<BusinessHourManager> businessHourManager;
    std::unique_ptr<DailyRewardsManager> dailyRewardsManager;
    std::unique_ptr<SceneManager> sceneManager;
    std::unique_ptr<MissionManager> missionManager;
    std::unique_ptr<MissionGameManager> missionGameManager;
    std::unique_ptr<LocationPhaseManager> locationPhaseManager;
    std::unique_ptr<QTEPhaseManager> qtePhaseManager;
    std::unique_ptr<DeckPhaseManager> deckPhaseManager;
    std::unique_ptr<GamePhaseManager> gamePhaseManager;
    std::unique_ptr<PickersOnMapPhaseManager> pickersOnMapPhaseManager;
    std::unique_ptr<BilanPhaseManager> bilanPhaseManager;
    std::unique_ptr<RewardsPhaseManager> rewardsPhaseManager;
    std::unique_ptr<CardManager> cardManager;
    std::unique_ptr<ComboManager> comboManager;
    std::unique_ptr<EffectManager> effectManager;
    std::unique_ptr<AchievementManager> achievementManager;
    std::unique_ptr<PlayerManager> playerManager;
    std::unique_ptr<EnvironmentManager> environmentManager;
    std::unique_ptr<ZoomCardManager> zoomCardManager;
    std::unique_ptr<DragAndDropCardManager> dragAndDropCardManager;
    std::unique_ptr<TutorialManager> tutorialManager;
    std::unique_ptr<DioramaManager> dioramaManager;
    std::unique_ptr<CollectionManager> collectionManager;
    std::unique_ptr<SoundManager> soundManager;
    std::unique_ptr<ZoomMapManager> zoomMapManager;
    std::unique_ptr<SettingsManager> settingsManager;
    std::unique_ptr<NewsManager> newsManager;
    std::unique_ptr<TournamentManager> tournamentManager;
    std::unique_ptr<LoadingManager> loadingManager;
    std::unique_ptr<TipsManager> tipsManager;

    // The game-service component on "Backend".
    eng::Ref<Assets::Scripts::Backend::MarevoServices> marevoServices;

    // The smoothed frame time in seconds: each frame moves it a tenth of the
    // way towards the frame's scaled time.
    float deltaTime = 0.0f;

    void InitManagers();
    void Initialize();
    void InitBackend();

protected:
    void Start() override;
    void Update() override;
    void OnGUI() override;
};

}  // namespace jyr::managers
