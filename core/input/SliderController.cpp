#include "core/input/SliderController.h"

#include "engine/runtime/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace jyr::utils {

void SliderController::Start() {
    // The buttons may live elsewhere and outlast this controller. These are
    // the scene's own bindings: code that resets a button's listeners keeps them.
    if (buttonPlus) {
        buttonPlus->onClick.AddSceneBound(eng::HandlerKey::Explicit(this, 1), *this, [this] { RaiseSliderBy(delta); });
    }
    if (buttonMinus) {
        buttonMinus->onClick.AddSceneBound(eng::HandlerKey::Explicit(this, 2), *this, [this] { RaiseSliderBy(-delta); });
    }
}

void SliderController::RaiseSliderBy(float value) {
    if (slider) slider->SetValue(slider->GetValue() + value);
}

}  // namespace jyr::utils
