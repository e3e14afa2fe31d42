#pragma once

#include <string>

#include "engine/runtime/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace jyr::utils {

// Whether a device class exempts a two-step control from its first tap.
bool TwoStepsExempted(bool isTwoStepsForPhone, bool isTwoStepsForTablet);

// A toggle that an off state needs two taps to switch on: the first arms it
// (and announces it through OnEnterName), the second switches. Hovering does
// not change its look.
class TwoStepsToggle : public eng::Toggle, public eng::IPointerEnterHandler, public eng::IPointerExitHandler {
public:
    bool isSelected = false;
    bool isTwoSteps = true;
    bool isTwoStepsForPhone = true;
    bool isTwoStepsForTablet = true;
    eng::Event<const std::string&> OnEnterName;
    eng::Event<const std::string&> OnExitName;

    void OnPointerEnter(eng::PointerEventData& /*eventData*/) override {}
    void OnPointerExit(eng::PointerEventData& /*eventData*/) override {}
    void OnDeselect(eng::BaseEventData& eventData) override;
    void OnPointerClick(eng::PointerEventData& eventData) override;
    void SetTwoSteps(bool value) {
        isTwoSteps = value;
        isSelected = false;
    }
};

// A button that clicks on the second tap; the first only arms it.
class TwoStepsButton : public eng::Button {
public:
    bool isSelected = false;
    bool isTwoSteps = true;
    bool isTwoStepsForTablet = true;
    bool isTwoStepsForPhone = true;

    void OnDeselect(eng::BaseEventData& eventData) override;
    void OnPointerClick(eng::PointerEventData& eventData) override;
    void SetTwoSteps(bool value) {
        isTwoSteps = value;
        isSelected = false;
    }
};

}  // namespace jyr::utils
