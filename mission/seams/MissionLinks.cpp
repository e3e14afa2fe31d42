/*
 * Holds the one set of links through which the mission rules reach their screens and uploads. The
 * set is built on first use with the uploads bound to the registry's managers and the screen
 * pointers null until something links them.
 */
#include "mission/seams/MissionLinks.h"

#include "backend/BackendManager.h"
#include "core/managers/GlobalManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/TrackingManager.h"
#include "mission/MissionGameManager.h"

namespace jyr::managers {

namespace {

// The game's own uploads: the profile as a game record, and the tracking
// record, both through the backend manager of the registry.
MissionLinks GameLinks() {
    MissionLinks links;
    links.uploadGameRecord = [] {
        // The registry is looked up on each call rather than captured, so the links can be built
        // before it exists; an upload made without it does nothing.
        GlobalManager* registry = GlobalManager::Instance();
        if (registry == nullptr || !registry->backendManager || !registry->playerProfilBackupManager) return;
        std::shared_ptr<BackendManager::Game> game = registry->playerProfilBackupManager->GetGameFromProfilPlayer();
        if (game) registry->backendManager->SetGameData(game);
    };
    links.sendTrackingData = [] {
        GlobalManager* registry = GlobalManager::Instance();
        if (registry != nullptr && registry->trackingManager) registry->trackingManager->SendTrackingData();
    };
    links.uploadTournamentScore = [](const std::string& tournamentId, const std::string& missionId, int score) {
        GlobalManager* registry = GlobalManager::Instance();
        if (registry != nullptr && registry->backendManager) {
            registry->backendManager->SetScore(tournamentId, missionId, score);
        }
    };
    return links;
}

}  // namespace

MissionLinks& GetMissionLinks() {
    static MissionLinks links = GameLinks();
    return links;
}

// Assigns into the same object, so references already obtained stay valid: the pointers go back to
// null and the uploads to the game's own.
void ResetMissionLinks() { GetMissionLinks() = GameLinks(); }

RunningMission* MissionLinkedManager::missionGameManager() const {
    // A linked mission wins over the registry's; null is returned when neither exists.
    if (RunningMission* linked = GetMissionLinks().missionGame) return linked;
    GlobalManager* registry = globalManager();
    return registry != nullptr ? registry->missionGameManager.get() : nullptr;
}

}  // namespace jyr::managers
