#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The usage statistics record.
// PENDING: a placeholder kept in core/managers/pending so the registry builds
// while the game data layer is written elsewhere; it is replaced by that
// layer's class when the branches meet.
class TrackingManager : public BaseManager {
public:
};

}  // namespace jyr::managers
