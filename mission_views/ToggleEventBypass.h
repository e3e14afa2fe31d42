#pragma once

#include "engine/object/Component.h"
#include "engine/ui/EventHandlers.h"

namespace jyr::views {

// On a card's "Card_Toggle" child, which the pointer hits instead of the
// card: clicks go on to the card's toolkit-driven component, enter and exit
// to its polling component, each only when the card carries it.
class ToggleEventBypass : public eng::Component,
                          public eng::IPointerClickHandler,
                          public eng::IPointerEnterHandler,
                          public eng::IPointerExitHandler {
public:
    void OnPointerClick(eng::PointerEventData& eventData) override;
    void OnPointerEnter(eng::PointerEventData& eventData) override;
    void OnPointerExit(eng::PointerEventData& eventData) override;
};

}  // namespace jyr::views
