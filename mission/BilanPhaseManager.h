#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The results of a mission.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class BilanPhaseManager : public BaseManager {
public:
    // filled in by the results: the location background behind the mission screens
    virtual void SetVisibilityBackground(bool /*visibility*/) {}
};

}  // namespace jyr::managers
