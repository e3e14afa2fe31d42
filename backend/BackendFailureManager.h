#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The failure popup of game-service calls, with retry and log-out.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class BackendFailureManager : public BaseManager {
public:
    virtual void IniData() {}
};

}  // namespace jyr::managers
