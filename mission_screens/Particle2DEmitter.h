#pragma once

#include "engine/object/Component.h"

namespace jyr::views {

// Emits 2D particles on the user-interface canvas.
// The view registry gathers these in its scene snapshots; the component's
// behaviour comes with its own subsystem.
class Particle2DEmitter : public eng::Component {
public:
    // Starts emitting for that many seconds (0: until stopped); stops after a delay.
    virtual void StartEmitting(float /*duration*/) {}
    virtual void StopEmitting(float /*delay*/) {}
};

}  // namespace jyr::views
