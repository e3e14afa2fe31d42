#include "core/managers/BaseManager.h"

#include "core/managers/GlobalManager.h"

namespace jyr::managers {

GlobalManager* BaseManager::globalManager() const { return GlobalManager::Instance(); }

MenuManager* BaseManager::menuManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->menuManager.get() : nullptr;
}

DataManager* BaseManager::dataManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->dataManager.get() : nullptr;
}

LocalisationManager* BaseManager::localisationManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->localisationManager.get() : nullptr;
}

PlayerProfilBackupManager* BaseManager::playerProfilBackupManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->playerProfilBackupManager.get() : nullptr;
}

BackendManager* BaseManager::backendManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->backendManager.get() : nullptr;
}

BackendFailureManager* BaseManager::backendFailureManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->backendFailureManager.get() : nullptr;
}

::GameManager* BaseManager::gameManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->gameManager.get() : nullptr;
}

TrackingManager* BaseManager::trackingManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->trackingManager.get() : nullptr;
}

BusinessHourManager* BaseManager::businessHourManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->businessHourManager.get() : nullptr;
}

DailyRewardsManager* BaseManager::dailyRewardsManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->dailyRewardsManager.get() : nullptr;
}

SceneManager* BaseManager::sceneManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->sceneManager.get() : nullptr;
}

MissionManager* BaseManager::missionManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->missionManager.get() : nullptr;
}

MissionGameManager* BaseManager::missionGameManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->missionGameManager.get() : nullptr;
}

LocationPhaseManager* BaseManager::locationPhaseManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->locationPhaseManager.get() : nullptr;
}

QTEPhaseManager* BaseManager::qtePhaseManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->qtePhaseManager.get() : nullptr;
}

DeckPhaseManager* BaseManager::deckPhaseManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->deckPhaseManager.get() : nullptr;
}

GamePhaseManager* BaseManager::gamePhaseManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->gamePhaseManager.get() : nullptr;
}

PickersOnMapPhaseManager* BaseManager::pickersOnMapPhaseManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->pickersOnMapPhaseManager.get() : nullptr;
}

BilanPhaseManager* BaseManager::bilanPhaseManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->bilanPhaseManager.get() : nullptr;
}

RewardsPhaseManager* BaseManager::rewardsPhaseManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->rewardsPhaseManager.get() : nullptr;
}

CardManager* BaseManager::cardManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->cardManager.get() : nullptr;
}

ComboManager* BaseManager::comboManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->comboManager.get() : nullptr;
}

EffectManager* BaseManager::effectManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->effectManager.get() : nullptr;
}

AchievementManager* BaseManager::achievementManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->achievementManager.get() : nullptr;
}

PlayerManager* BaseManager::playerManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->playerManager.get() : nullptr;
}

EnvironmentManager* BaseManager::environmentManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->environmentManager.get() : nullptr;
}

ZoomCardManager* BaseManager::zoomCardManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->zoomCardManager.get() : nullptr;
}

DragAndDropCardManager* BaseManager::dragAndDropCardManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->dragAndDropCardManager.get() : nullptr;
}

TutorialManager* BaseManager::tutorialManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->tutorialManager.get() : nullptr;
}

DioramaManager* BaseManager::dioramaManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->dioramaManager.get() : nullptr;
}

CollectionManager* BaseManager::collectionManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->collectionManager.get() : nullptr;
}

SoundManager* BaseManager::soundManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->soundManager.get() : nullptr;
}

ZoomMapManager* BaseManager::zoomMapManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->zoomMapManager.get() : nullptr;
}

SettingsManager* BaseManager::settingsManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->settingsManager.get() : nullptr;
}

NewsManager* BaseManager::newsManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->newsManager.get() : nullptr;
}

TournamentManager* BaseManager::tournamentManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->tournamentManager.get() : nullptr;
}

LoadingManager* BaseManager::loadingManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->loadingManager.get() : nullptr;
}

TipsManager* BaseManager::tipsManager() const {
    GlobalManager* registry = GlobalManager::Instance();
    return registry ? registry->tipsManager.get() : nullptr;
}

}  // namespace jyr::managers
