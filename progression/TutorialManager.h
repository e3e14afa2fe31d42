#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/managers/BaseManager.h"
#include "data/model/List.h"
#include "data/model/Tutorial.h"

namespace jyr::managers {

// The tutorial steps and their hooks.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class TutorialManager : public BaseManager {
public:
    // filled in by the tutorial
    virtual void InitData() {}
    // A hook: set by a waiting tutorial step; game code invokes it with a
    // continuation and an empty argument array.
    using Continuation = std::function<void(const std::vector<std::any>&)>;
    using OnNextTutorialStep = std::function<void(const Continuation&, const std::vector<std::any>&)>;
    OnNextTutorialStep OnMissionStart;
    OnNextTutorialStep OnMissionOneOver;
    OnNextTutorialStep OnMissionThreeOver;
    OnNextTutorialStep OnWelcomePopupClosed;
    OnNextTutorialStep OnMissionListShown;
    OnNextTutorialStep OnMissionPopupShown;
    bool tutorialMap1IsDone = false;
    bool tutorialMap2IsDone = false;
    bool tutorialMap3IsDone = false;
    virtual void InitSteps(const model::List<std::shared_ptr<model::TutorialStep>>& /*steps*/,
                           const std::string& /*missionId*/) {}
};

}  // namespace jyr::managers
