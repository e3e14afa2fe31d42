#pragma once

#include <memory>

#include "backend/wire/records/Profile.h"
#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The signed-in player's account record.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class PlayerManager : public BaseManager {
public:
    // The account record of the last successful sign-in; none before.
    std::shared_ptr<Assets::Scripts::Backend::Profile> player;
};

}  // namespace jyr::managers
