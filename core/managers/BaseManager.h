#pragma once

#include "engine/object/Tracked.h"

// Every manager reaches the others through these accessors, so a manager's
// header needs only the forward declarations below.
class GameManager;

namespace jyr::managers {

class GlobalManager;
class MenuManager;
class DataManager;
class LocalisationManager;
class PlayerProfilBackupManager;
class BackendManager;
class BackendFailureManager;
class TrackingManager;
class BusinessHourManager;
class DailyRewardsManager;
class SceneManager;
class MissionManager;
class MissionGameManager;
class LocationPhaseManager;
class QTEPhaseManager;
class DeckPhaseManager;
class GamePhaseManager;
class PickersOnMapPhaseManager;
class BilanPhaseManager;
class RewardsPhaseManager;
class CardManager;
class ComboManager;
class EffectManager;
class AchievementManager;
class PlayerManager;
class EnvironmentManager;
class ZoomCardManager;
class DragAndDropCardManager;
class TutorialManager;
class DioramaManager;
class CollectionManager;
class SoundManager;
class ZoomMapManager;
class SettingsManager;
class NewsManager;
class TournamentManager;
class LoadingManager;
class TipsManager;

// Base of every manager: the three life-cycle hooks the registry calls, and
// one accessor per manager that answers the registry's field of that name
// (null while the registry does not exist). Managers hold no references to
// each other of their own. A manager is tracked, so what it subscribes to
// other objects (member handlers, eng::WhileAlive callbacks) goes with it.
class BaseManager : public eng::Tracked {
public:
    virtual ~BaseManager() = default;

    // Once, when the registry is created (only for the managers it names).
    virtual void Initialize() {}
    // Once, on the registry's first frame.
    virtual void Start() {}
    // Every frame, from the frame after the registry's creation on, before
    // any start-up step has set the manager up.
    virtual void Update() {}

    GlobalManager* globalManager() const;
    MenuManager* menuManager() const;
    DataManager* dataManager() const;
    LocalisationManager* localisationManager() const;
    PlayerProfilBackupManager* playerProfilBackupManager() const;
    BackendManager* backendManager() const;
    BackendFailureManager* backendFailureManager() const;
    ::GameManager* gameManager() const;
    TrackingManager* trackingManager() const;
    BusinessHourManager* businessHourManager() const;
    DailyRewardsManager* dailyRewardsManager() const;
    SceneManager* sceneManager() const;
    MissionManager* missionManager() const;
    MissionGameManager* missionGameManager() const;
    LocationPhaseManager* locationPhaseManager() const;
    QTEPhaseManager* qtePhaseManager() const;
    DeckPhaseManager* deckPhaseManager() const;
    GamePhaseManager* gamePhaseManager() const;
    PickersOnMapPhaseManager* pickersOnMapPhaseManager() const;
    BilanPhaseManager* bilanPhaseManager() const;
    RewardsPhaseManager* rewardsPhaseManager() const;
    CardManager* cardManager() const;
    ComboManager* comboManager() const;
    EffectManager* effectManager() const;
    AchievementManager* achievementManager() const;
    PlayerManager* playerManager() const;
    EnvironmentManager* environmentManager() const;
    ZoomCardManager* zoomCardManager() const;
    DragAndDropCardManager* dragAndDropCardManager() const;
    TutorialManager* tutorialManager() const;
    DioramaManager* dioramaManager() const;
    CollectionManager* collectionManager() const;
    SoundManager* soundManager() const;
    ZoomMapManager* zoomMapManager() const;
    SettingsManager* settingsManager() const;
    NewsManager* newsManager() const;
    TournamentManager* tournamentManager() const;
    LoadingManager* loadingManager() const;
    TipsManager* tipsManager() const;
};

}  // namespace jyr::managers
