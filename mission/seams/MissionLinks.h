#pragma once

#include <functional>

#include "core/managers/BaseManager.h"

namespace jyr::managers {

class DataManager;
class CardManager;
class EffectManager;
class BusinessHourManager;
class MissionProfile;
class PlayerProfilBackupManager;
class RunningMission;
class BusinessHourScreen;

// Where the mission rules find the neighbours that the registry does not hand
// out as they need them (the profile, the running mission and the screen, seen
// through narrow faces), and where a test links its stand-ins. Every field may
// stay empty, and a rule that needs a missing neighbour logs and answers its
// neutral value. ResetMissionLinks gives every test a clean start.
struct MissionLinks {
    DataManager* data = nullptr;
    CardManager* card = nullptr;
    EffectManager* effect = nullptr;
    BusinessHourManager* businessHour = nullptr;
    MissionProfile* profile = nullptr;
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
// A neighbour linked here wins; otherwise the data, card, effect and
// business-hour managers and the player profile come from the registry.
class MissionLinkedManager : public BaseManager {
protected:
    DataManager* dataManager() const {
        DataManager* linked = GetMissionLinks().data;
        return linked ? linked : BaseManager::dataManager();
    }
    CardManager* cardManager() const {
        CardManager* linked = GetMissionLinks().card;
        return linked ? linked : BaseManager::cardManager();
    }
    EffectManager* effectManager() const {
        EffectManager* linked = GetMissionLinks().effect;
        return linked ? linked : BaseManager::effectManager();
    }
    BusinessHourManager* businessHourManager() const {
        BusinessHourManager* linked = GetMissionLinks().businessHour;
        return linked ? linked : BaseManager::businessHourManager();
    }
    MissionProfile* playerProfilBackupManager() const {
        MissionProfile* linked = GetMissionLinks().profile;
        return linked ? linked : RegistryMissionProfile(BaseManager::playerProfilBackupManager());
    }
    RunningMission* missionGameManager() const { return GetMissionLinks().missionGame; }
};

}  // namespace jyr::managers
