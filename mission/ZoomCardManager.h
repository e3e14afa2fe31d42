#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The zoomed card popup.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class ZoomCardManager : public BaseManager {
public:
    virtual void Init() {}
};

}  // namespace jyr::managers
