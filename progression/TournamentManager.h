#pragma once

#include <string>

#include "core/managers/BaseManager.h"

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
};

}  // namespace jyr::managers
