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

// Where the mission rules find their neighbours until the registry of
// managers is part of the build. Start-up (or a test) fills it; every field
// may stay empty, and a rule that needs a missing neighbour logs and answers
// its neutral value. ResetMissionLinks gives every test a clean start.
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
// Clears every field and drops the profile adapter LinkPlayerProfil made.
void ResetMissionLinks();

// Start-up's way of giving the rules the real player profile: `profile` is
// set to an adapter over the manager, kept here until the next call or
// ResetMissionLinks. Null unlinks the profile. The manager must outlive the link.
void LinkPlayerProfil(PlayerProfilBackupManager* manager);

// Base of the rule managers: the accessors bear the names of the registry's,
// so moving onto the registry only changes where they read from.
class MissionLinkedManager : public BaseManager {
protected:
    DataManager* dataManager() const { return GetMissionLinks().data; }
    CardManager* cardManager() const { return GetMissionLinks().card; }
    EffectManager* effectManager() const { return GetMissionLinks().effect; }
    BusinessHourManager* businessHourManager() const { return GetMissionLinks().businessHour; }
    MissionProfile* playerProfilBackupManager() const { return GetMissionLinks().profile; }
    RunningMission* missionGameManager() const { return GetMissionLinks().missionGame; }
};

}  // namespace jyr::managers
