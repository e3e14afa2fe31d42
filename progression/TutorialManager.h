#pragma once

#include <any>
#include <functional>
#include <vector>

#include "core/managers/BaseManager.h"
#include "engine/runtime/Event.h"

namespace jyr::managers {

// The tutorial steps and their hooks.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class TutorialManager : public BaseManager {
public:
    // filled in by the tutorial
    // A hook: empty until a tutorial step binds NextTutorialStep to it; the
    // caller fires it with its continuation and an empty argument list.
    using OnNextTutorialStep = eng::Event<std::function<void()>, std::vector<std::any>>;
    using OnTutorialStateChanged = eng::Event<bool>;

    OnNextTutorialStep OnZoomedIn;
    OnNextTutorialStep OnMapPan;
    OnTutorialStateChanged OnTutorialMap1HasChanged;

    virtual void NextTutorialStep(std::function<void()> /*NextFunc*/, std::vector<std::any> /*args*/) {}
};

}  // namespace jyr::managers
