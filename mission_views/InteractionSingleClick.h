#pragma once

#include "engine/object/Component.h"

namespace jyr::views {

// A click component of the card and slot objects.
// The view registry gathers these in its scene snapshots; the component's
// behaviour comes with its own subsystem.
class InteractionSingleClick : public eng::Component {};

}  // namespace jyr::views
