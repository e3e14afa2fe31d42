#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The location and accommodation phase of a mission.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class LocationPhaseManager : public BaseManager {
public:
    // filled in by the location phase
    virtual void InitData() {}
    virtual void SetSelectionLocations() {}
};

}  // namespace jyr::managers
