#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// Dragging cards from the hand onto the game boards.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class DragAndDropCardManager : public BaseManager {
public:
};

}  // namespace jyr::managers
