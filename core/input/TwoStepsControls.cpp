/*
 * Makes a toggle or button act on the second click. The first click sets isSelected, the next one
 * goes on to the engine's own click handling, and a deselect in between disarms the control.
 */
#include "core/input/TwoStepsControls.h"

#include "core/utils/MobilePlatform.h"
#include "engine/object/SceneObject.h"

namespace jyr::utils {

bool TwoStepsExempted(bool isTwoStepsForPhone, bool isTwoStepsForTablet) {
    // On a phone with isTwoStepsForPhone false this is true, so one tap acts. A device that is
    // neither phone nor tablet is not exempt.
    return (MobilePlatform::isSmartphone() && !isTwoStepsForPhone) ||
           (MobilePlatform::isTablet() && !isTwoStepsForTablet);
}

void TwoStepsToggle::OnPointerClick(eng::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    const std::string name = Object().Name();
    // IsOn() comes first here so that switching off takes a single click.
    if (IsOn() || isSelected || !isTwoSteps || TwoStepsExempted(isTwoStepsForPhone, isTwoStepsForTablet)) {
        eng::Toggle::OnPointerClick(eventData);
        isSelected = false;
        // Read again after the base click, so the event follows the resulting state.
        if (IsOn()) {
            OnEnterName.Invoke(name);
        } else {
            OnExitName.Invoke(name);
        }
        return;
    }
    isSelected = true;
    OnEnterName.Invoke(name);
}

void TwoStepsToggle::OnDeselect(eng::BaseEventData& eventData) {
    eng::Toggle::OnDeselect(eventData);
    OnExitName.Invoke(Object().Name());
    isSelected = false;
}

void TwoStepsButton::OnPointerClick(eng::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    if (isSelected || !isTwoSteps || TwoStepsExempted(isTwoStepsForPhone, isTwoStepsForTablet)) {
        eng::Button::OnPointerClick(eventData);
        isSelected = false;
        return;
    }
    isSelected = true;
}

void TwoStepsButton::OnDeselect(eng::BaseEventData& eventData) {
    eng::Button::OnDeselect(eventData);
    isSelected = false;
}

}  // namespace jyr::utils
