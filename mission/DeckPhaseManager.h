#pragma once

#include <memory>

#include "core/managers/BaseManager.h"
#include "data/model/Card.h"
#include "data/model/List.h"

namespace jyr::managers {

// The deck phase of a mission.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class DeckPhaseManager : public BaseManager {
public:
    // filled in by the deck phase
    virtual void LaunchPhase() {}
    // filled in by the deck phase: the deck lists themselves, shared with the turns
    virtual model::List<std::shared_ptr<model::ItemCard>> GetDeckItemCards() { return nullptr; }
    virtual model::List<std::shared_ptr<model::BonusCard>> GetDeckBonusCards() { return nullptr; }
};

}  // namespace jyr::managers
