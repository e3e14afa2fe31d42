#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The player's collection with its filters.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class CollectionManager : public BaseManager {
public:
    virtual void InitData() {}

    // filled in by the collection
    virtual void SetCollectionButtonActive(bool /*active*/) {}
};

}  // namespace jyr::managers
