#pragma once

#include "core/managers/BaseManager.h"

namespace jyr::managers {

// The zoom map with its pins.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class ZoomMapManager : public BaseManager {
public:
    virtual void InitData() {}
    void Update() override {}

    // filled in by the zoom map
    bool canPan = true;
    bool canZoom = true;

    // filled in by the map pins
    virtual void SetPickersActive() {}
    virtual void StopParticleEmitting() {}
};

}  // namespace jyr::managers
