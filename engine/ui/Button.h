#pragma once

#include "engine/runtime/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

// A control that reports clicks.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    // What a click of the player does: onClick, when the button is active,
    // enabled and interactable.
    void Click();

    void OnPointerClick(PointerEventData& eventData) override;

    static void Register();
};

}  // namespace eng
