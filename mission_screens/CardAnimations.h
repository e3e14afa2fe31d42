#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/runtime/Event.h"

namespace jyr::views {

// The animations of cards on the results and rewards screens.
// The view registry gathers these in its scene snapshots; the component's
// behaviour comes with its own subsystem.
class CardAnimations : public eng::Component {
public:
    // filled in by the card animations
    eng::Event<> OnCardDraw;
    eng::Event<> OnBeginCardInDeckAnimation;
    eng::Event<const std::string&> OnEndCardInDeckAnimation;
    eng::Event<> OnEndAnimation;
};

}  // namespace jyr::views
