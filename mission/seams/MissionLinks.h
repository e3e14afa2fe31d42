#pragma once

#include <functional>

#include "core/managers/BaseManager.h"

namespace jyr::managers {

class MissionProfile;
class PlayerProfilBackupManager;
class RunningMission;
class BusinessHourScreen;

// Where the mission rules find the neighbours that are not part of the build
// yet (the running mission and the selection screen, seen through narrow
// faces, and the uploads of the backend), and where a test links its
// stand-ins for them. Every field may stay empty, and a rule that needs a
// missing neighbour logs and answers its neutral value. ResetMissionLinks
// gives every test a clean start. The managers that exist come from the
// registry, stand-ins included.
struct MissionLinks {
    RunningMission* missionGame = nullptr;
    BusinessHourScreen* missionSelectionView = nullptr;
    // Converts the profile into the game record and uploads it.
    std::function<void()> uploadGameRecord;
    // Sends the tracking record whole.
    std::function<void()> sendTrackingData;
};

MissionLinks& GetMissionLinks();
// Clears every field and drops the adapter over the registry's profile.
void ResetMissionLinks();

// The rules' face of the registry's player profile manager (an adapter kept
// for as long as that manager is the registry's); null without a registry.
MissionProfile* RegistryMissionProfile(PlayerProfilBackupManager* manager);

// Base of the rule managers: the accessors bear the names of the registry's.
// The player profile is the registry's, seen through the rules' face; the
// running mission is the one linked above.
class MissionLinkedManager : public BaseManager {
protected:
    MissionProfile* playerProfilBackupManager() const {
        return RegistryMissionProfile(BaseManager::playerProfilBackupManager());
    }
    RunningMission* missionGameManager() const { return GetMissionLinks().missionGame; }
};

}  // namespace jyr::managers
