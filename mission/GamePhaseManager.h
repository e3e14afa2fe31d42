#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The turns of a mission.
// Only the turn budget exists so far; the turns themselves come with their own phase.
class GamePhaseManager : public BaseManager {
public:
    // The budget of a turn: each turn gets an equal share of the start budget
    // plus what the player left unspent; the first turn gets the share alone
    // and the last one also the remainder of the division. A mission without
    // turns has no budget to share out: 0.
    static int GetBudgetForTurn(int turnNumber, int maxTurnNumber, int startBudget, int currentBudget);

    // filled in by the turn set-up
    virtual void InitData() {}
    virtual void PlaceCards_ShowPopup() {}
};

}  // namespace jyr::managers
