/*
 * Splits a mission's start budget evenly over its turns, working in 64 bits and saturating the
 * result to int.
 */
#include "mission/GamePhaseManager.h"

#include <cstdint>

#include "mission/Int32Math.h"

namespace jyr::managers {

int GamePhaseManager::GetBudgetForTurn(int turnNumber, int maxTurnNumber, int startBudget, int currentBudget) {
    if (maxTurnNumber <= 0) return 0;
    const std::int64_t share = startBudget / maxTurnNumber;
    if (turnNumber == 0) return SaturateToInt32(share);
    if (turnNumber + 1 == maxTurnNumber && maxTurnNumber > 1) {
        // 100 over 3 turns gives 33, then 33 and 34, each plus currentBudget.
        return SaturateToInt32(std::int64_t{startBudget} - maxTurnNumber * share + share + currentBudget);
    }
    return SaturateToInt32(share + currentBudget);
}

}  // namespace jyr::managers
