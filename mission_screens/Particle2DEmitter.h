#pragma once

#include "engine/object/Component.h"

namespace jyr::views {

// Emits 2D particles on the user-interface canvas.
// The view registry gathers these in its scene snapshots; the component's
// behaviour comes with its own subsystem.
class Particle2DEmitter : public eng::Component {};

}  // namespace jyr::views
