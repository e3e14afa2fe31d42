#pragma once

// The one list of the registry's managers, in the order they are constructed.
// Everything that names every manager (the registry's fields and their
// creation, the forward declarations and accessors of BaseManager, the test
// stand-ins) is generated from it: adding a manager is one line here and its
// header in AllManagers.h.
//
// Each entry is X(scope, Type, field): `field` is the registry's field and the
// accessor's name; `scope` says where `Type` lives, `managers` for
// jyr::managers and `global` for the global namespace (GameManager).
#define MAREVO_MANAGERS(X)                                               \
    X(managers, MenuManager, menuManager)                                \
    X(managers, DataManager, dataManager)                                \
    X(managers, LocalisationManager, localisationManager)                \
    X(managers, PlayerProfilBackupManager, playerProfilBackupManager)    \
    X(managers, BackendManager, backendManager)                          \
    X(managers, BackendFailureManager, backendFailureManager)            \
    X(global, GameManager, gameManager)                                  \
    X(managers, TrackingManager, trackingManager)                        \
    X(managers, BusinessHourManager, businessHourManager)                \
    X(managers, DailyRewardsManager, dailyRewardsManager)                \
    X(managers, SceneManager, sceneManager)                              \
    X(managers, MissionManager, missionManager)                          \
    X(managers, MissionGameManager, missionGameManager)                  \
    X(managers, LocationPhaseManager, locationPhaseManager)              \
    X(managers, QTEPhaseManager, qtePhaseManager)                        \
    X(managers, DeckPhaseManager, deckPhaseManager)                      \
    X(managers, GamePhaseManager, gamePhaseManager)                      \
    X(managers, PickersOnMapPhaseManager, pickersOnMapPhaseManager)      \
    X(managers, BilanPhaseManager, bilanPhaseManager)                    \
    X(managers, RewardsPhaseManager, rewardsPhaseManager)                \
    X(managers, CardManager, cardManager)                                \
    X(managers, ComboManager, comboManager)                              \
    X(managers, EffectManager, effectManager)                            \
    X(managers, AchievementManager, achievementManager)                  \
    X(managers, PlayerManager, playerManager)                            \
    X(managers, EnvironmentManager, environmentManager)                  \
    X(managers, ZoomCardManager, zoomCardManager)                        \
    X(managers, DragAndDropCardManager, dragAndDropCardManager)          \
    X(managers, TutorialManager, tutorialManager)                        \
    X(managers, DioramaManager, dioramaManager)                          \
    X(managers, CollectionManager, collectionManager)                    \
    X(managers, SoundManager, soundManager)                              \
    X(managers, ZoomMapManager, zoomMapManager)                          \
    X(managers, SettingsManager, settingsManager)                        \
    X(managers, NewsManager, newsManager)                                \
    X(managers, TournamentManager, tournamentManager)                    \
    X(managers, LoadingManager, loadingManager)                          \
    X(managers, TipsManager, tipsManager)

// The fully qualified type of an entry, and its forward declaration at
// namespace scope.
#define MAREVO_MANAGER_TYPE(scope, Type) MAREVO_MANAGER_TYPE_##scope(Type)
#define MAREVO_MANAGER_TYPE_managers(Type) ::jyr::managers::Type
#define MAREVO_MANAGER_TYPE_global(Type) ::Type

#define MAREVO_DECLARE_MANAGER(scope, Type, field) MAREVO_DECLARE_MANAGER_##scope(Type)
#define MAREVO_DECLARE_MANAGER_managers(Type) \
    namespace jyr::managers {                 \
    class Type;                               \
    }
#define MAREVO_DECLARE_MANAGER_global(Type) class Type;
