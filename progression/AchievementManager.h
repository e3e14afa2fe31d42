#pragma once

#include <vector>

#include "core/managers/BaseManager.h"
#include "data/model/Enums.h"
#include "engine/runtime/Routine.h"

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
    // The progress check of the achievements of those kinds; the caller starts it on the registry.
    virtual eng::Routine CheckForAchievement(std::vector<model::AchievementType> /*types*/) { co_return; }
};

}  // namespace jyr::managers
