#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/managers/BaseManager.h"
#include "data/model/List.h"
#include "data/model/Mission.h"
#include "mission/RewardType.h"

namespace jyr::managers {

// The rewards paid at the end of a mission.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class RewardsPhaseManager : public BaseManager {
public:
    virtual void InitData() {}

    // filled in by the rewards phase
    // One kind per reward list of the mission.
    virtual std::vector<RewardType> GetAllRewardsType(const std::shared_ptr<model::Mission>& /*mission*/) { return {}; }
    // Pays out a mission; the lists are the results phase's own, shared.
    virtual void LaunchPhase(int /*nbRewardsObtain*/, const model::List<std::string>& /*selectedItemCardsPlayed*/,
                             bool /*missionVictory*/, int /*missionScore*/,
                             const model::List<std::string>& /*missionBonusCardsUsed*/,
                             const model::List<std::string>& /*combosPlayed*/,
                             const model::List<std::string>& /*qtesFailed*/,
                             const model::List<std::string>& /*qtesSuccess*/) {}
};

}  // namespace jyr::managers
