#pragma once

#include "engine/object/Component.h"

namespace jyr::views {

// Flies particles along a path on the results and rewards screens.
// The view registry gathers these in its scene snapshots; the component's
// behaviour comes with its own subsystem.
class ParticlePathAnimation : public eng::Component {};

}  // namespace jyr::views
