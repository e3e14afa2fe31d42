#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// Achievements and certificates.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class AchievementManager : public BaseManager {
public:
    virtual void InitData() {}

    // filled in by the achievements
    virtual void SetAchievementButtonActive(bool /*active*/) {}
    virtual void CheckCompletedAchievement() {}
};

}  // namespace jyr::managers
