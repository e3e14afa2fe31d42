#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// Switches between the city map, the zoom map and the dioramas.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class EnvironmentManager : public BaseManager {
public:
    virtual void InitData() {}
    void Update() override {}

    // filled in by the map pins
    virtual void SetVisiblityDioramasContainer(bool /*visibility*/, bool /*openCloseDiorama*/) {}
};

}  // namespace jyr::managers
