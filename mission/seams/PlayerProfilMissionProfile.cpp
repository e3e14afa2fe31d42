/*
 * Carries the mission rules' profile calls to the saved-data manager and caches nothing, so a read
 * asks the manager again.
 */
#include "mission/seams/PlayerProfilMissionProfile.h"

#include "data/managers/PlayerProfilBackupManager.h"

namespace jyr::managers {

std::vector<ProfileEntry> PlayerProfilMissionProfile::GetSavedBonusCards(int state, bool equalAndSuperior) {
    std::vector<ProfileEntry> entries;
    const PlayerProfilBackupManager::SavedList saved = manager.GetSavedBonusCards(state, equalAndSuperior);
    // A null list becomes an empty result, so callers can't tell the two apart.
    if (!saved) return entries;
    entries.reserve(saved->size());
    for (const auto& data : *saved) {
        // Null elements are skipped: three saved elements with one null give two entries, still in
        // order.
        if (data) entries.push_back({data->id, data->state});
    }
    return entries;
}

int PlayerProfilMissionProfile::GetSavedBusinessHour() { return manager.GetSavedBusinessHour(); }

int PlayerProfilMissionProfile::GetSavedBusinessHour_TimeLastUpdateInSeconds() {
    return manager.GetSavedBusinessHour_TimeLastUpdateInSeconds();
}

void PlayerProfilMissionProfile::UpdateSavedBusinessHour(int value, OperationType operationType) {
    // No range check happens here; value and operation reach the manager unchanged.
    manager.UpdateSavedBusinessHour(value, operationType);
}

void PlayerProfilMissionProfile::UpdateSavedBusinessHourObtain(int value) {
    manager.UpdateSavedBusinessHourObtain(value);
}

void PlayerProfilMissionProfile::UpdateSavedBusinessHour_TimeLastUpdateInSeconds_Now() {
    manager.UpdateSavedBusinessHour_TimeLastUpdateInSeconds_Now();
}

}  // namespace jyr::managers
