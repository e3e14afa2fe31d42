#pragma once

#include <cstdint>
#include <string>

#include "core/log/JLog.h"
#include "core/managers/BaseManager.h"
#include "mission/MissionDevices.h"
#include "progression/ServiceDate.h"

namespace jyr::managers {

// Tournaments with divisions and leaderboards.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class TournamentManager : public BaseManager {
public:
    virtual void InitData() {}

    // filled in by the tournaments
    virtual bool IsInTournamentMode() const { return false; }
    virtual int GetCurrentTournament_MissionCost() { return 0; }
    virtual std::string GetCurrentTournament_ID() { return ""; }
    virtual void GetTournaments() {}
    virtual void OpenPopupSelection() {}
    virtual void EndMission() {}
    // filled in by the tournaments: the service id of the current tournament mission
    virtual std::string GetCurrentMission_IDInBackend() { return ""; }
    // filled in by the tournament rules: whether a service date has come, on
    // the local clock; an empty or unreadable date has not.
    virtual bool IsDatePassedUtcNow(const std::string& date) {
        if (date.empty()) {
            utils::JLog::Error("Date is empty or null");
            return false;
        }
        const utils::ServiceDateReading reading = utils::ReadServiceDate(date);
        if (!reading.date) {
            utils::JLog::Error("Error parsing date " + reading.error);
            return false;
        }
        // Whole seconds to go, truncated toward zero: less than one second ahead has passed.
        const eng::LocalDateTime now = LocalNow();
        const std::int64_t ahead =
            (reading.date->SecondsSince1970() - now.SecondsSince1970()) * 1000 - now.millisecond;
        return ahead < 1000;
    }
};

}  // namespace jyr::managers
