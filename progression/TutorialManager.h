#pragma once

#include <any>
#include <functional>
<<<<<<< HEAD
#include <vector>

#include "core/managers/BaseManager.h"
#include "engine/runtime/Event.h"
=======
#include <memory>
#include <string>
#include <vector>

#include "core/managers/BaseManager.h"
#include "data/model/List.h"
#include "data/model/Tutorial.h"
>>>>>>> mission-rules

namespace jyr::managers {

// The tutorial steps and their hooks.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class TutorialManager : public BaseManager {
public:
    // filled in by the tutorial
<<<<<<< HEAD
    // A hook: empty until a tutorial step binds NextTutorialStep to it; the
    // caller fires it with its continuation and an empty argument list.
    using OnNextTutorialStep = eng::Event<std::function<void()>, std::vector<std::any>>;
    using OnTutorialStateChanged = eng::Event<bool>;

    OnNextTutorialStep OnZoomedIn;
    OnNextTutorialStep OnMapPan;
    OnTutorialStateChanged OnTutorialMap1HasChanged;

    virtual void NextTutorialStep(std::function<void()> /*NextFunc*/, std::vector<std::any> /*args*/) {}
=======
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
>>>>>>> mission-rules
};

}  // namespace jyr::managers
