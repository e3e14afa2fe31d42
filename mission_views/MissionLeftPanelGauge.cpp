// The satisfaction gauge of the mission panel and its hatched blocks.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/log/JLog.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/utils/UIConsts.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "mission_screens/ParticlePathAnimation.h"
#include "mission_views/MissionLeftPanelView.h"

namespace jyr::views {

namespace {

// Turns a satisfaction value into what the gauge shows: a fill, a number, a mood with its colour,
// and a block marking a pending gain or loss. Two animations share one pattern: a call ending in
// WithLerp stores target, direction and an active flag, then a step method advances by the frame
// time and raises an end event on arrival. The fill works in fractions from 0 to 1, the pending
// block in hundredths of the gauge. The two meet in the gauge step, which takes from the block
// what it adds to the fill.
eng::Color ToColor(utils::Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// Axis 0 is the width and axis 1 the height.
void SetRectSize(eng::RectTransform& rect, float width, float height) {
    rect.SetSizeWithCurrentAnchors(0, width);
    rect.SetSizeWithCurrentAnchors(1, height);
}

// Null for a childless object, which lets SetGaugeHatching size a block that has no hatch inside.
eng::RectTransform* FirstChildRect(eng::RectTransform& rect) {
    eng::SceneObject& object = rect.Object();
    if (object.ChildCount() == 0) return nullptr;
    return &eng::RectTransform::Of(*object.GetChildren().front());
}

// The engine's slider holds a value only: the fill is drawn up to it here.
void FillUpTo(eng::Slider& slider, eng::Image* fill) {
    // Without an image the slider still holds its value; only the drawing is skipped.
    if (fill == nullptr) return;
    // The right anchor is a fraction of the parent's width, so the fill follows the gauge when the
    // layout resizes it.
    eng::RectTransform::Of(fill->Object()).anchorMax.x = slider.GetNormalizedValue();
}

}  // namespace

// Maps a satisfaction value to its place between the bounds: with bounds -10 and 10, a value of 5
// gives 15 / 20 = 0.75. The result is not clamped, so a value outside the bounds falls below 0 or
// above 1; the lerp methods clamp it themselves.
float MissionLeftPanelView::GaugeFraction(int value) const {
    const int range = satisfactionMax - satisfactionMin;
    // Equal bounds were reported when the mission was set up; the gauge then
    // sits at its start rather than taking an infinite or undefined value.
    if (range == 0) return 0.0f;
    // The casts come before the division, as an integer division would drop the fraction.
    return static_cast<float>(value - satisfactionMin) / static_cast<float>(range);
}

void MissionLeftPanelView::SetApertureSatisfactionGauge(bool open) {
    if (eng::Animator* animator = satisfactionAnimator.Get()) animator->SetTrigger(open ? "Open" : "Close");
}

// Only stored: it scales the number written by SetAspectSatisfactionGauge, so the text changes at
// the next redraw. Fill and mood do not depend on it.
void MissionLeftPanelView::SetMultiplierSatisfaction(int multiplier) { multiplierSatisfaction = multiplier; }

void MissionLeftPanelView::SetSatisfactionGauge(int value) {
    eng::Slider* slider = satisfactionGaugeSlider.Get();
    if (slider == nullptr) {
        utils::JLog::Error(*this, "SetSatisfactionGauge - satisfactionGaugeSlider is empty");
        return;
    }
    // Must be set before the redraw below, which compares the number it shows with this target.
    targetValue_SatisfactionGauge_original = value;
    slider->SetValue(GaugeFraction(value));
    FillUpTo(*slider, satisfactionColorImage.Get());
    // A later lerp starts from this progress, so it has to match the place the slider now holds.
    deltaLerp_SatisfactionGauge = slider->GetValue();
    SetAspectSatisfactionGauge(slider->GetValue());
}

void MissionLeftPanelView::SetSatisfactionGaugeWithLerp(int targetValue) {
    targetValue_SatisfactionGauge_original = targetValue;
    // The fill can only travel between 0 and 1, while the unclamped integer target is kept above
    // for the number.
    targetValue_SatisfactionGauge = std::clamp(GaugeFraction(targetValue), 0.0f, 1.0f);
    eng::Slider* slider = satisfactionGaugeSlider.Get();
    const float current = slider != nullptr ? slider->GetValue() : 0.0f;
    // Nothing to animate: the end event is raised inside this call, so a listener has to be
    // registered before calling. The exact comparison can match because the last step of a lerp
    // puts the slider on the target itself.
    if (current == targetValue_SatisfactionGauge) {
        lerpActive_SatisfactionGauge = false;
        OnEndLerpSatisfactionGauge.Invoke();
        return;
    }
    isSuperior_SatisfactionGauge = targetValue_SatisfactionGauge > current;
    lerpActive_SatisfactionGauge = true;
}

// Advances the fill by one frame. With a speed of 0.5 and a frame time of 0.02, the progress moves
// by 0.01, upwards or downwards depending on the direction chosen at the start.
void MissionLeftPanelView::StepGaugeLerp() {
    const float step = deltaSpeed_SatisfactionGauge * eng::Runtime::Get().time.deltaTime;
    deltaLerp_SatisfactionGauge += isSuperior_SatisfactionGauge ? step : -step;
    eng::Slider* slider = satisfactionGaugeSlider.Get();
    if (slider == nullptr) {
        utils::JLog::Error(*this, "LerpSatisfactionGauge - satisfactionGaugeSlider is empty");
        return;
    }
    bool ended = false;
    // The target lies within 0 and 1, so leaving that range means it was reached or passed.
    if (deltaLerp_SatisfactionGauge > 1.0f || deltaLerp_SatisfactionGauge < 0.0f) {
        deltaLerp_SatisfactionGauge = std::clamp(deltaLerp_SatisfactionGauge, 0.0f, 1.0f);
        ended = true;
    }
    float value = deltaLerp_SatisfactionGauge;
    const float target = targetValue_SatisfactionGauge;
    // A frame can step over the target, so the test follows the direction and the value is put
    // exactly on the target.
    if ((isSuperior_SatisfactionGauge && value >= target) || (!isSuperior_SatisfactionGauge && value <= target)) {
        value = target;
        ended = true;
    }
    // The pending block shrinks by as much as the fill grows.
    SetGaugeHatching(GetGaugeHatchingValue() + (slider->GetValue() - value) * 100.0f);
    // The block above was resized from the slider's old value, so the slider may move only now.
    // Going from 0.40 to 0.42 takes a pending block of 20 down to 18.
    slider->SetValue(value);
    FillUpTo(*slider, satisfactionColorImage.Get());
    SetAspectSatisfactionGauge(value);
    // The redraw just before may have changed the fill's colour with the mood, so the blocks copy
    // it afterwards.
    if (eng::Image* fill = satisfactionColorImage.Get()) {
        SetColorMinusBlock(fill->color);
        SetColorPlusBlock(fill->color);
    }
    if (!ended) return;
    // Cleared before the event, so that a listener starting another lerp does not have its flag
    // wiped.
    lerpActive_SatisfactionGauge = false;
    OnEndLerpSatisfactionGauge.Invoke();
}

// Redraws the number, the smiley and the colours for a fraction of the gauge. With bounds 0 and
// 100 and a multiplier of 10, a fraction of 0.5 shows 500.
void MissionLeftPanelView::SetAspectSatisfactionGauge(float value) {
    const float range = static_cast<float>(satisfactionMax - satisfactionMin);
    const int shown = static_cast<int>(
        std::trunc((static_cast<float>(satisfactionMin) + range * value) * static_cast<float>(multiplierSatisfaction)));
    const int target = targetValue_SatisfactionGauge_original * multiplierSatisfaction;
    // The number never passes the target and lands on it despite float rounding.
    const bool past = isSuperior_SatisfactionGauge ? shown > target : shown < target;
    // With a rising target of 500, a computed 503 has passed it and 499 is one short, so both show
    // 500; 480 is shown as it is.
    const int number = past || std::abs(shown - target) == 1 ? target : shown;
    if (eng::Text* text = satisfactionGaugeValue.Get()) {
        text->text = std::to_string(number);
    } else {
        utils::JLog::Error(*this, "satisfactionGaugeValue is empty");
    }

    // All smileys are checked before one is touched, so a missing one leaves the mood and colours
    // as they were. The number has already been written by then.
    for (const auto& smiley : satisfactionGaugeSmiley) {
        if (!smiley) {
            utils::JLog::Error(*this,
                               "SetAspectSatisfactionGauge - satisfactionGaugeSmiley is empty or doesn't have 3 elements");
            return;
        }
    }
    for (const auto& smiley : satisfactionGaugeSmiley) smiley->Object().SetActive(false);
    // Index 0 is sad, 1 neutral and 2 happy. The limits are fractions like the value: with 0.3 and
    // 0.7, exactly 0.3 is still sad, 0.5 is neutral and exactly 0.7 is already happy.
    std::size_t mood = 2;
    utils::Color32 colour = utils::UIConsts::GAUGE_HAPPY_COLOR;
    if (value <= satisfactionLimitLose) {
        mood = 0;
        colour = utils::UIConsts::GAUGE_SAD_COLOR;
    } else if (value < satisfactionLimitWin) {
        mood = 1;
        colour = utils::UIConsts::GAUGE_NEUTRAL_COLOR;
    }
    satisfactionGaugeSmiley[mood]->Object().SetActive(true);
    if (eng::Image* fill = satisfactionColorImage.Get()) fill->color = ToColor(colour);
    if (ParticlePathAnimation* loss = satisfactionFeedbackBadPathAnimations.Get()) loss->ParticleColor = ToColor(colour);
}

// The sign picks the block: 15 makes the plus block 15 wide, -15 makes the minus block 15 wide,
// and 0 collapses both.
void MissionLeftPanelView::SetGaugeHatching(float value) {
    eng::RectTransform* minus = blockMinusRect.Get();
    eng::RectTransform* plus = blockPlusRect.Get();
    if (minus == nullptr || plus == nullptr) {
        utils::JLog::Error(*this, "SetGaugeHatching - blockMinusRectTransform or blockPlusRectTransform is(are) empty");
        return;
    }
    // Both widths are zeroed first, so a change of sign leaves no old block behind and at most one
    // has a width for GetGaugeHatchingValue to read.
    SetRectSize(*minus, 0.0f, satisfactionGaugeHeight);
    SetRectSize(*plus, 0.0f, satisfactionGaugeHeight);
    if (value > 0.0f) {
        SetRectSize(*plus, value, satisfactionGaugeHeight);
        if (eng::RectTransform* hatch = FirstChildRect(*plus)) SetRectSize(*hatch, value, satisfactionGaugeHeight);
    } else if (value < 0.0f) {
        SetRectSize(*minus, -value, satisfactionGaugeHeight);
    }
}

// Reads the pending value back from the block widths, as no field stores it. A minus block 15 wide
// gives -15; two collapsed blocks give 0.
float MissionLeftPanelView::GetGaugeHatchingValue() {
    eng::RectTransform* minus = blockMinusRect.Get();
    eng::RectTransform* plus = blockPlusRect.Get();
    if (minus == nullptr || plus == nullptr) {
        utils::JLog::Error(*this,
                           "GetGaugeHatchingValue - blockMinusRectTransform or blockPlusRectTransform is(are) empty");
        return 0.0f;
    }
    if (const float width = minus->GetSize().x; width != 0.0f) return -width;
    if (const float width = plus->GetSize().x; width != 0.0f) return width;
    return 0.0f;
}

void MissionLeftPanelView::InitGaugeHatching() {
    eng::Image* fill = satisfactionColorImage.Get();
    if (fill == nullptr) {
        utils::JLog::Error(*this, "SetGaugeHatchingWithLerp - satisfactionColorImage is emtpy");
        return;
    }
    SetColorMinusBlock(fill->color);
    SetColorPlusBlock(fill->color);
    SetGaugeHatching(0.0f);
    // Half way is the neutral start of the hatching lerp, since -100 + 200 * 0.5 is 0.
    deltaLerp_SatisfactionHatching = 0.5f;
    lerpActive_SatisfactionHatching = false;
}

void MissionLeftPanelView::SetColorMinusBlock(eng::Color color) {
    eng::Image* block = blockMinusImage.Get();
    if (block == nullptr) {
        utils::JLog::Error(*this, "SetColorMinusBlock - blockMinusImage is empty");
        return;
    }
    block->color = color;
}

void MissionLeftPanelView::SetColorPlusBlock(eng::Color color) {
    eng::Image* block = blockPlusImage.Get();
    if (block == nullptr) {
        utils::JLog::Error(*this, "SetColorPlusBlock - blockPlusImage is empty");
        return;
    }
    block->color = color;
    eng::SceneObject* hatch = utils::SceneObjectUtils::GetSceneObjectInChildrenRecursivly(&block->Object(), "Image", true);
    eng::Image* image = hatch != nullptr ? hatch->GetComponent<eng::Image>() : nullptr;
    if (image == nullptr) return;
    // Only the tint follows the block; the hatch keeps its own alpha.
    image->color = {color.r, color.g, color.b, image->color.a};
}

// Starts growing the block towards the gap between the fill and the target: a target at 0.60 with
// the slider at 0.45 gives about 15, and a target below the fill gives a negative value.
void MissionLeftPanelView::SetGaugeHatchingWithLerp(int targetValue, float deltaSpeed) {
    eng::Slider* slider = satisfactionGaugeSlider.Get();
    if (slider == nullptr) {
        utils::JLog::Error(*this, "SetGaugeHatchingWithLerp - satisfactionGauge is empty");
        return;
    }
    deltaSpeed_SatisfactionHatching = deltaSpeed;
    targetValue_SatisfactionHatching =
        (std::clamp(GaugeFraction(targetValue), 0.0f, 1.0f) - slider->GetValue()) * 100.0f;
    // The direction comes from the width shown now, not from the sign of the target, so a block
    // can also shrink towards its new value.
    isSuperior_SatisfactionHatching = targetValue_SatisfactionHatching > GetGaugeHatchingValue();
    lerpActive_SatisfactionHatching = true;
}

void MissionLeftPanelView::StepHatchingLerp() {
    const float step = deltaSpeed_SatisfactionHatching * eng::Runtime::Get().time.deltaTime;
    deltaLerp_SatisfactionHatching += isSuperior_SatisfactionHatching ? step : -step;
    bool ended = false;
    if (deltaLerp_SatisfactionHatching > 1.0f || deltaLerp_SatisfactionHatching < 0.0f) {
        deltaLerp_SatisfactionHatching = std::clamp(deltaLerp_SatisfactionHatching, 0.0f, 1.0f);
        ended = true;
    }
    // Progress 0 to 1 spans -100 to 100, a full gauge of loss to a full gauge of gain; 0.575 gives
    // 15. A speed of 0.5 therefore moves the block by 100 per unit of time.
    float value = -100.0f + 200.0f * deltaLerp_SatisfactionHatching;
    const float target = targetValue_SatisfactionHatching;
    if ((isSuperior_SatisfactionHatching && value >= target) || (!isSuperior_SatisfactionHatching && value <= target)) {
        value = target;
        ended = true;
    }
    SetGaugeHatching(value);
    if (!ended) return;
    // As in StepGaugeLerp, the flag drops before listeners run, so they can start the next lerp.
    lerpActive_SatisfactionHatching = false;
    OnEndLerpSatisfactionHatching.Invoke();
}

}  // namespace jyr::views
