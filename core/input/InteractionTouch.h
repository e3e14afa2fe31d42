#pragma once

#include "engine/object/Component.h"

namespace jyr::utils {

// The shared tap and press-and-hold detector of user-interface objects.
// The view registry gathers these in its scene snapshots; the component's
// behaviour comes with its own subsystem.
class InteractionTouch : public eng::Component {};

}  // namespace jyr::utils
