#pragma once

#include <vector>

#include "mission/seams/MissionProfile.h"

namespace jyr::managers {

class PlayerProfilBackupManager;

// The mission rules' view of the real player profile: every operation
// forwards to the PlayerProfilBackupManager of the same name, and saved bonus
// cards are handed out as plain {id, state} entries in the profile's order.
// The manager must outlive the adapter.
class PlayerProfilMissionProfile final : public MissionProfile {
public:
    explicit PlayerProfilMissionProfile(PlayerProfilBackupManager& manager) : manager(manager) {}

    PlayerProfilBackupManager& Manager() const { return manager; }

    std::vector<ProfileEntry> GetSavedBonusCards(int state, bool equalAndSuperior) override;
    int GetSavedBusinessHour() override;
    int GetSavedBusinessHour_TimeLastUpdateInSeconds() override;
    void UpdateSavedBusinessHour(int value, OperationType operationType) override;
    void UpdateSavedBusinessHourObtain(int value) override;
    void UpdateSavedBusinessHour_TimeLastUpdateInSeconds_Now() override;

private:
    PlayerProfilBackupManager& manager;
};

}  // namespace jyr::managers
