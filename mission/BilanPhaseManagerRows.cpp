/*
 * Adds the result rows one at a time and sums the score, then starts the gauge or unlocks the
 * phase. AddElement paces the work and AddTurnToPopup does one step of it, while
 * SkipAddTurnAnimation runs the remaining steps at once.
 */
#include <cstdint>

#include "engine/runtime/Waits.h"
#include "mission/BilanPhaseManager.h"
#include "mission/Int32Math.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/ResultsScreens.h"

namespace jyr::managers {

eng::Routine BilanPhaseManager::WaitACertainTime(float timeToWait) {
    co_await eng::WaitForSeconds(timeToWait);
    OnWaitTime.Invoke();
}

eng::Routine BilanPhaseManager::AddElement() {
    // The call that returns true adds nothing, so two turns take four waits: two rows, the extra
    // points and the closing check.
    do {
        co_await eng::WaitForSeconds(ROW_INTERVAL);
    } while (!AddTurnToPopup());

    ResultsScreens* results = screens();
    // The gauge raises OnEndAnimation when it reaches the score; without a
    // screen to run it, nothing would, so the phase unlocks at once.
    if (currentScore < 1 || results == nullptr) {
        UnlockPhase();
        co_return;
    }
    results->OnEndAnimation.Remove(this, &BilanPhaseManager::UnlockPhase);
    results->OnEndAnimation.Add(this, &BilanPhaseManager::UnlockPhase);
    results->StartGauge(currentScore, victory);
}

// Returns true only when nothing is left to add. Turns of 30 and 20 with 15 extra points bring
// currentScore to 65.
bool BilanPhaseManager::AddTurnToPopup() {
    ResultsScreens* results = screens();
    if (!detailledTurns.empty()) {
        DetailledTurn turn = detailledTurns.front();
        detailledTurns.erase(detailledTurns.begin());
        if (detailledTurns.empty()) maxTurnNumber = turn.turnNumber;
        views::LocString label = loc_turn;
        label.content += " " + std::to_string(turn.turnNumber);
        if (results != nullptr) {
            const bool hasQte = turn.qte && !turn.qte->empty();
            results->AddTurnToPopup(label, turn.turnNumber, turn.score, hasQte, turn.nbSelectedCards,
                                    turn.nbUnselectedCards, turn.combos ? static_cast<int>(turn.combos->size()) : 0,
                                    turn.satisfactionAddedToScore, victory);
            results->AddVisualTurn();
            if (turn.qte) results->AddVisualQte();
        }
        // The sum is made in 64 bits and then wrapped, as overflow of a signed int would be
        // undefined.
        currentScore = WrapToInt32(std::int64_t{currentScore} + turn.score);
        detailledTurnExpandedView.push_back(std::move(turn));
        return false;
    }
    if (isExtraPointShown) return true;
    if (results != nullptr) {
        results->AddExtraPointsToPopup(loc_extraPoint, extraPoint.score, extraPoint.pointsForTurns,
                                       extraPoint.pointsForVideos, extraPoint.pointsForSatisfaction,
                                       extraPoint.pointForBudget, extraPoint.pointForAccomodation, maxTurnNumber,
                                       victory);
    }
    currentScore = WrapToInt32(std::int64_t{currentScore} + extraPoint.score);
    extraPoint.score = -1;
    isExtraPointShown = true;
    return false;
}

// AddElement is not stopped: at its next step it finds no rows left and goes on to the gauge.
void BilanPhaseManager::SkipAddTurnAnimation() {
    while (!AddTurnToPopup()) {}
}

}  // namespace jyr::managers
