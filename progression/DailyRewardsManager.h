#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The daily rewards over five days.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class DailyRewardsManager : public BaseManager {
public:
    virtual void InitData() {}

    // filled in by the daily rewards
    virtual void UpdateDailyRewards() {}
    // The day number, 1 to 5, of the day offered last.
    virtual int GetCurrentDayNumber() { return 1; }
};

}  // namespace jyr::managers
