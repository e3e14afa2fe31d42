#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The running mission.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MissionGameManager : public BaseManager {
public:
    // filled in by the mission rules
    virtual bool IsInMission() const { return false; }
};

}  // namespace jyr::managers
