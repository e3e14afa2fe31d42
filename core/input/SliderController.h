#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Button;
class Slider;
}  // namespace eng

namespace jyr::utils {

// Plus and minus buttons that move a slider by a step.
class SliderController : public eng::Component {
public:
    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::Button> buttonPlus;
    eng::Ref<eng::Button> buttonMinus;
    float delta = 0.1f;

    void RaiseSliderBy(float value);

protected:
    void Start() override;
};

}  // namespace jyr::utils
