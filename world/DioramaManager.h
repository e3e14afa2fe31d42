#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The 3D dioramas of city places and their reward buildings.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class DioramaManager : public BaseManager {
public:
    virtual void InitData() {}
    virtual void OnGUI() {}
    void Update() override {}

    // filled in by the dioramas
    virtual void ExitDiorama() {}
    virtual void UnloadCurrentDiorama(bool /*backToMap*/) {}
};

}  // namespace jyr::managers
