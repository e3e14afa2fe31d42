#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// Sound effects and music in their mixer groups.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class SoundManager : public BaseManager {
public:
    virtual void InitData() {}
    void Update() override {}
};

}  // namespace jyr::managers
