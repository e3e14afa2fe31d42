#pragma once

#include "engine/ui/InputField.h"

namespace jyr::utils {

// An input field that puts the caret at the end of its text when it gets the
// focus and when it is tapped again after losing it, instead of selecting
// the whole text.
class UIInputfieldSelection : public eng::InputField {
public:
    bool Focused = false;
    bool Deactivated = false;

    void Select() override;
    void ActivateInputField() override;
    void OnDeselect(eng::BaseEventData& eventData) override;
    void OnPointerClick(eng::PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    void MoveSelectionEndToTextEnd();
};

}  // namespace jyr::utils
