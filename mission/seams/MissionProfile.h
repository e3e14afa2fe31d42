#pragma once

#include <string>
#include <vector>

#include "data/managers/SavedDataType.h"

namespace jyr::managers {

// One saved entry of the player's profile, as the rules read it.
struct ProfileEntry {
    std::string id;
    int state = -1;
};

// The operations of the player's profile that the card, effect and
// business-hour rules call, kept narrow so the rules are tested with a
// recording stand-in. Each method keeps the name and meaning of the
// PlayerProfilBackupManager operation it forwards to; until the registry
// hands that manager out, start-up links an implementation here.
class MissionProfile {
public:
    virtual ~MissionProfile() = default;

    // The saved bonus cards whose state equals `state`, or is at least `state`
    // when `equalAndSuperior` is set, in the profile's order.
    virtual std::vector<ProfileEntry> GetSavedBonusCards(int state, bool equalAndSuperior) = 0;

    virtual int GetSavedBusinessHour() = 0;
    virtual int GetSavedBusinessHour_TimeLastUpdateInSeconds() = 0;
    virtual void UpdateSavedBusinessHour(int value, OperationType operationType) = 0;
    virtual void UpdateSavedBusinessHourObtain(int value) = 0;
    virtual void UpdateSavedBusinessHour_TimeLastUpdateInSeconds_Now() = 0;
};

}  // namespace jyr::managers
