#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The deck phase of a mission.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class DeckPhaseManager : public BaseManager {
public:
    // filled in by the deck phase
    virtual void LaunchPhase() {}
};

}  // namespace jyr::managers
