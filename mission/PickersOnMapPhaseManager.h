#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The review of the played cards on the map after each turn.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class PickersOnMapPhaseManager : public BaseManager {
public:
    // filled in by the review of the played cards
    virtual void InitData() {}
    virtual void SetVisibilityMap(bool /*visibility*/) {}
};

}  // namespace jyr::managers
