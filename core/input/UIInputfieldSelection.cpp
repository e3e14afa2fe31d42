/*
 * Moves the selection focus to the text's end after the field gains focus or is clicked again
 * after a deselect. Select and ActivateInputField only set a flag, which LateUpdate consumes.
 */
#include "core/input/UIInputfieldSelection.h"

#include "engine/ui/Utf16.h"

namespace jyr::utils {

void UIInputfieldSelection::Select() {
    eng::InputField::Select();
    Focused = true;
    Deactivated = false;
}

void UIInputfieldSelection::ActivateInputField() {
    Focused = true;
    eng::InputField::ActivateInputField();
}

void UIInputfieldSelection::OnDeselect(eng::BaseEventData& eventData) {
    Deactivated = true;
    DeactivateInputField();
    eng::InputField::OnDeselect(eventData);
}

void UIInputfieldSelection::OnPointerClick(eng::PointerEventData& eventData) {
    if (Deactivated) {
        MoveSelectionEndToTextEnd();
        Deactivated = false;
    }
    eng::InputField::OnPointerClick(eventData);
}

void UIInputfieldSelection::LateUpdate() {
    eng::InputField::LateUpdate();
    if (!Focused) return;
    // Runs after the base update, and once per focus because the flag is cleared next.
    MoveSelectionEndToTextEnd();
    Focused = false;
}

void UIInputfieldSelection::MoveSelectionEndToTextEnd() {
    // Positions count UTF-16 units, so an emoji outside the basic plane adds 2.
    SetSelectionFocusPosition(static_cast<int>(eng::ToUtf16(GetText()).size()));
}

}  // namespace jyr::utils
