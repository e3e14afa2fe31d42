#pragma once

#include "core/managers/BaseManager.h"
#include "engine/runtime/Routine.h"

namespace jyr::managers {

// The menu flow: links file, menu texts, login and the data downloads.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MenuManager : public BaseManager {
public:
    virtual void InitData() {}
    virtual void Launch_LoadSeverFile() {}
    virtual void LaunchPhase_Login() {}

    // filled in by menu-flow
    // The country field's list: after a short wait, closed when hideDD is set
    // and opened otherwise, then the focus back on the field.
    virtual eng::Routine SkipAFrame(bool /*hideDD*/) { co_return; }
};

}  // namespace jyr::managers
