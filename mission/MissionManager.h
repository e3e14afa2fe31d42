#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The mission list and the road from one mission to the next.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MissionManager : public BaseManager {
public:
    virtual void InitData() {}
    virtual void TEMPORAIRE_LaunchInitDataAfterLoadingData() {}
    virtual void StartPhase_FirstTime_AfterPopup() {}
};

}  // namespace jyr::managers
