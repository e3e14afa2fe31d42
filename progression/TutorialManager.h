#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The tutorial steps and their hooks.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class TutorialManager : public BaseManager {
public:
};

}  // namespace jyr::managers
