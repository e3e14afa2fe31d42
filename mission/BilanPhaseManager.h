#pragma once

#include <vector>

#include "core/managers/BaseManager.h"
#include "data/views/LocString.h"
#include "mission/records/DetailledTurn.h"
#include "mission/records/ExtraPoint.h"

namespace jyr::managers {

// The results of a mission.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class BilanPhaseManager : public BaseManager {
public:
    // filled in by the results phase
    virtual void SetVisibilityBackground(bool /*visibility*/) {}
    // filled in by the results phase
    virtual void InitData() {}
    // Opens the results screen; the rows are taken from the front of the caller's list.
    virtual void LaunchBilan(std::vector<DetailledTurn>& /*detailledTurns*/, const ExtraPoint& /*extraPoint*/,
                             bool /*victory*/, const views::LocString& /*loc_profile*/) {}
    // The number of reward thresholds the score reaches, 0 to 3.
    virtual int GetNumberRewards(int /*score*/) { return 0; }
};

}  // namespace jyr::managers
