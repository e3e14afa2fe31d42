#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The parsed game data files and localisation containers.
// PENDING: a placeholder kept in core/managers/pending so the registry builds
// while the game data layer is written elsewhere; it is replaced by that
// layer's class when the branches meet.
class DataManager : public BaseManager {
public:
    virtual void InitData() {}
};

}  // namespace jyr::managers
