#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The game-facing client of the game service.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class BackendManager : public BaseManager {
public:
    virtual void InitData() {}
};

}  // namespace jyr::managers
