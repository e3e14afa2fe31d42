#pragma once

#include "engine/object/Component.h"

namespace jyr::views {

// The animations of cards on the results and rewards screens.
// The view registry gathers these in its scene snapshots; the component's
// behaviour comes with its own subsystem.
class CardAnimations : public eng::Component {};

}  // namespace jyr::views
