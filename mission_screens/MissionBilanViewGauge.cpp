// The results screen's score gauge: the lerp toward the final score, the
// score beeps, the reward steps it passes and the stop by a tap.
#include <algorithm>

#include "core/log/JLog.h"
#include "core/utils/UIConsts.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "mission_screens/MissionBilanView.h"

namespace jyr::views {

using managers::Sounds;
using utils::UIConsts;

void MissionBilanView::StartGauge(int newTargetValue, bool newIsSuccess) {
    targetValue = newTargetValue;
    isSuccess = newIsSuccess;
    gaugeStarted = true;
    deltaSpeed = deltaSpeedMin;
    // Without a positive maximum the gauge has no scale to run along: it
    // shows the score at once and ends, so the screen still unlocks.
    if (maxValue <= 0) {
        if (eng::Slider* slider = gaugeSlider.Get()) slider->SetValue(targetValue > 0 ? 1.0f : 0.0f);
        if (eng::Text* text = scoreText.Get()) text->text = std::to_string(targetValue);
        EndGauge();
        return;
    }
    lerpActive = true;
}

void MissionBilanView::Update() {
    if (!lerpActive) return;
    float speed = deltaSpeed;
    if (deltaLerp < 1.0f) {
        if (deltaSpeed <= deltaSpeedMax) deltaSpeed *= 1.05f;
        speed = deltaSpeed;
    } else {
        // Past the gauge's maximum the count speeds up with the square of the progress.
        speed = deltaSpeed * deltaLerp * deltaLerp;
    }
    deltaLerp += speed * eng::Runtime::Get().time.deltaTime;
    MakeLerpForGaugeScore(0, targetValue, maxValue, deltaLerp);
}

void MissionBilanView::MakeLerpForGaugeScore(int minValue, int target, int max, float progress) {
    // Computed wide and lowered to the target before narrowing, so a long
    // overshoot of the maximum cannot overflow the score.
    const double lerp = static_cast<double>(minValue) + (static_cast<double>(max) - minValue) * progress;
    const int value = lerp >= static_cast<double>(target) ? target : static_cast<int>(lerp);
    const float fraction = max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 1.0f;
    PlayLerpSFX(fraction);
    if (eng::Slider* slider = gaugeSlider.Get()) slider->SetValue(fraction);
    if (eng::Text* text = scoreText.Get()) text->text = std::to_string(value);
    ActivateReward(value);
    if (value == target && lerpActive) EndGauge();
}

void MissionBilanView::EndGauge() {
    lerpActive = false;
    if (!OnEndAnimation.IsEmpty()) OnEndAnimation.Invoke();
}

void MissionBilanView::PlayLerpSFX(float scorePercentage) {
    if (fxFramecounter < fxFrameskip) {
        ++fxFramecounter;
        return;
    }
    if (AdjustPitch) AdjustPitch(Sounds::scoreBip, std::min(scorePercentage + 1.0f, 2.0f));
    fxFramecounter = 0;
    if (PlayFX) PlayFX(Sounds::scoreBip, false);
}

bool MissionBilanView::ActivateReward(int value) {
    if (!isSuccess || !stepRewards || stepRewards->empty() || value < stepRewards->front()) return false;
    const int step = stepRewards->front();
    SetActivateOnRewardGaugeAnimator(step, true);
    auto& steps = *stepRewards;
    if (auto at = std::find(steps.begin(), steps.end(), step); at != steps.end()) steps.erase(at);
    return true;
}

void MissionBilanView::SetActivateOnRewardGaugeAnimator(int rewardNumber, bool activate) {
    const std::string name = std::to_string(rewardNumber);
    for (const auto& marker : rewardsAnimator) {
        eng::Animator* animator = marker.Get();
        if (animator != nullptr && animator->Object().Name() == name) {
            SetActivateOnRewardGaugeAnimator(animator, activate);
            return;
        }
    }
    utils::JLog::Error(*this, "SetActivateOnRewardGaugeAnimator - animator with number " + name + " not found");
}

void MissionBilanView::SetActivateOnRewardGaugeAnimator(eng::Animator* rewardAnimator, bool activate) {
    if (rewardAnimator == nullptr) {
        utils::JLog::Error(*this, "SetActivateOnRewardGaugeAnimator - animator is empty");
        return;
    }
    if (activate) {
        if (PlayFX) PlayFX(Sounds::rewardGain, false);
        rewardAnimator->SetTrigger(UIConsts::TRIGGER_ANIMATOR_ON);
    } else {
        rewardAnimator->SetTrigger(UIConsts::TRIGGER_ANIMATOR_OFF);
    }
}

void MissionBilanView::StopGaugeAnimation() {
    if (OnStopGaugeAnimation) OnStopGaugeAnimation();
    // Before this screen's gauge starts a tap only completes the rows.
    if (!gaugeStarted || maxValue <= 0) return;
    deltaLerp = static_cast<float>(targetValue) / static_cast<float>(maxValue);
    while (ActivateReward(targetValue)) {}
}

}  // namespace jyr::views
