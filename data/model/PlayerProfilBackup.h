#pragma once

#include <memory>
#include <string>

#include "data/model/List.h"
#include "data/model/SavedData.h"
#include "data/model/SavedMission.h"
#include "data/model/SavedTournamentData.h"

namespace jyr::model {

// The player's whole progress in memory. It has no file of its own: it is
// built from the service's game record and persisted only by converting it
// back into one. Only PlayerProfilBackupManager touches its fields.
class PlayerProfilBackup {
public:
    // Factor between a volume (0..1) and its integer percent in the game record.
    int SETTINGS_MODIFICATOR = 100;

    int businessHour = 0;
    // Whole seconds since 1970-01-01 on the local wall clock.
    int businessHour_TimeLastUpdateInSeconds = 0;

    List<std::shared_ptr<SavedData>> itemCards = NewList<std::shared_ptr<SavedData>>();
    List<std::shared_ptr<SavedData>> bonusCards = NewList<std::shared_ptr<SavedData>>();
    List<std::shared_ptr<SavedData>> combos = NewList<std::shared_ptr<SavedData>>();
    // Reward buildings, keyed by the id of the item card that wins them.
    List<std::shared_ptr<SavedData>> visualElements = NewList<std::shared_ptr<SavedData>>();
    List<std::shared_ptr<SavedData>> videos = NewList<std::shared_ptr<SavedData>>();
    List<std::shared_ptr<SavedData>> qtes = NewList<std::shared_ptr<SavedData>>();
    List<std::shared_ptr<SavedData>> achievements = NewList<std::shared_ptr<SavedData>>();
    List<std::shared_ptr<SavedMission>> missions = NewList<std::shared_ptr<SavedMission>>();

    int dailyReward_DayNumber = 0;
    int dailyReward__TimeLastUpdateInSeconds = 0;

    bool tutorialMap1IsDone = false;
    bool tutorialMap2IsDone = false;
    bool tutorialMap3IsDone = false;
    bool tutorialCollectionIsDone = false;
    bool tutorialAchievementIsDone = false;

    float settings_musicVolume = 0.5F;
    float settings_fxVolume = 0.5F;

    // In the order they were first shown.
    List<std::string> newsViewed = NewList<std::string>();
    List<std::shared_ptr<SavedStringData>> tournaments_missionOnHold = NewList<std::shared_ptr<SavedStringData>>();
    List<std::shared_ptr<SavedBoolData>> tournaments_rewardsClaimed = NewList<std::shared_ptr<SavedBoolData>>();
};

}  // namespace jyr::model
