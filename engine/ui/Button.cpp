/*
 * Turns a left click of the pointer, or a direct call to Click, into onClick; the active and
 * interactable checks sit in Click, so both ways obey them.
 */
#include "engine/ui/Button.h"

#include "engine/object/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    Click();
}

void Button::Register() {
    ComponentRegistry::Register<Button>("Button")
        .Field("interactable", &Button::interactableFlag)
        .Field("targetGraphic", &Button::targetGraphic);
}

}  // namespace eng
