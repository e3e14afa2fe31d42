#pragma once

#include <memory>

#include "core/managers/BaseManager.h"
#include "data/model/List.h"
#include "data/model/Mission.h"
#include "data/model/Qte.h"
#include "engine/runtime/Event.h"

namespace jyr::managers {

// The quiz phase of a mission.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class QTEPhaseManager : public BaseManager {
public:
    virtual void InitData() {}

    // filled in by the quiz phase
    // Raised when the quiz view closes.
    eng::Event<> OnEndQTE;
    // A quiz is played only when a uniform draw in [0, 1] is strictly greater.
    float chanceQte = 0.5f;
    std::shared_ptr<model::Qte> currentQTE;
    std::shared_ptr<model::Qte> startQteChoosen;
    std::shared_ptr<model::Qte> endQteChoosen;
    virtual bool NeedQTE(const std::shared_ptr<model::Mission>& mission, const model::List<std::string>& qteIds) {
        return mission && qteIds && !qteIds->empty();
    }
    virtual void LaunchQTE(const std::shared_ptr<model::Mission>& /*mission*/,
                           const model::List<std::string>& /*qteIds*/, bool /*isStartQte*/) {}
};

}  // namespace jyr::managers
