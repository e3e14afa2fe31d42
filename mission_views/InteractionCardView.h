#pragma once

#include "engine/object/Component.h"

namespace jyr::views {

// The base of the card input components: the card's events and the player's
// permissions on it.
class InteractionCardView : public eng::Component {
public:
    // filled in by the card and slot input
    bool canDrag = true;
    bool canHover = true;
    bool canZoom = true;
};

}  // namespace jyr::views
