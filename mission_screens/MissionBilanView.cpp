/*
 * Prepares and dresses a mission's results screen: it finds the widgets, resets the score gauge,
 * lines up reward markers along it and switches the looks, sounds, particles and background. Bind
 * comes first, as the other methods work on the references it stores. InitPopup then clears the
 * previous result, keeps the thresholds and maximum, and hands over to PlaceRewardMarkers, whose
 * coroutines pick the markers' looks at the end of the frame. Sounds go through delegates and
 * clicks leave as events, so a caller supplies the handlers for both.
 */
#include "mission_screens/MissionBilanView.h"

#include <algorithm>
#include <cstdint>

#include "core/input/InteractionTouch.h"
#include "core/log/JLog.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/UIConsts.h"
#include "core/views/LocalisedText.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "mission_screens/MissionSelectionRebuild.h"
#include "mission_screens/Particle2DEmitter.h"

namespace jyr::views {

using managers::RewardType;
using utils::UIConsts;

namespace {

// The city map stands first under "Canvas/UI"; the location pictures go right
// over it, so they hide the map yet stay behind every mission screen.
constexpr std::size_t BACKGROUNDS_SIBLING_INDEX = 1;

}  // namespace

void MissionBilanView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    backgroundsAnimator = hierarchy.GetComponent<eng::Animator>(BACKGROUNDS, true);
    if (eng::Animator* backgrounds = backgroundsAnimator.Get()) {
        eng::SceneObject& object = backgrounds->Object();
        // Index 1 exists only when the parent has at least two children; with the backgrounds as
        // its sole child there is nothing to move past.
        if (object.Parent() != nullptr && object.Parent()->ChildCount() > BACKGROUNDS_SIBLING_INDEX) {
            object.SetSiblingIndex(BACKGROUNDS_SIBLING_INDEX);
        }
    }
    if (eng::SceneObject* overlay = hierarchy.GetSceneObject(OVERLAY, true)) {
        auto* touch = overlay->GetComponent<utils::InteractionTouch>();
        if (touch == nullptr) touch = &overlay->AddComponent<utils::InteractionTouch>();
        touch->OnTouch.Remove(this, &MissionBilanView::StopGaugeAnimation);
        touch->OnTouch.Add(this, &MissionBilanView::StopGaugeAnimation);
    }
    bilanAnimator = hierarchy.GetComponent<eng::Animator>(VICTORY, true);
    headerText = hierarchy.GetComponent<eng::Text>(HEADER_TEXT, true);
    turnContentToggleGroup = hierarchy.GetComponent<eng::ToggleGroup>(CONTENT, true);
    if (eng::ToggleGroup* group = turnContentToggleGroup.Get()) group->allowSwitchOff = true;
    gaugeSlider = hierarchy.GetComponent<eng::Slider>(GAUGE, true);
    gaugeIndicatorGO = hierarchy.GetSceneObject(GAUGE_INDICATOR, true);
    rewardsAnimator.clear();
    if (eng::SceneObject* indicator = gaugeIndicatorGO.Get()) {
        for (eng::SceneObject* child : indicator->GetChildren()) {
            if (child->Name().find("Reward") == std::string::npos) continue;
            auto* animator = child->GetComponent<eng::Animator>();
            // A child without an animator is left out, which makes the list shorter than the
            // scene's markers. PlaceRewardMarkers then refuses thresholds counted for the full
            // set.
            if (animator == nullptr) {
                utils::JLog::Error(*this, "Bind - reward " + child->Name() + " doesn't have a component animator");
                continue;
            }
            rewardsAnimator.emplace_back(animator);
        }
        // The order decides which threshold goes to which marker, the first name taking the first
        // step. Names compare as text, so "Reward10" comes before "Reward2". PlaceRewardMarkers
        // later renames the markers after their thresholds, so the sort has to come before that.
        std::stable_sort(rewardsAnimator.begin(), rewardsAnimator.end(),
                         [](const auto& a, const auto& b) { return a->Object().Name() < b->Object().Name(); });
    }
    scoreText = hierarchy.GetComponent<eng::Text>(SCORE_TEXT, true);
    nextButton = hierarchy.GetComponent<eng::Button>(NEXT_BUTTON, true);
    if (eng::Button* button = nextButton.Get()) {
        button->onClick.Remove(this, &MissionBilanView::ClickOnMapButton);
        button->onClick.Add(this, &MissionBilanView::ClickOnMapButton);
    }
    particle2DEmitter = hierarchy.GetComponent<Particle2DEmitter>(PARTICLES_STARS, true);
}

void MissionBilanView::InitPopup(const LocString& title, const std::vector<RewardType>& rewardsType,
                                 const std::vector<int>& newStepRewards, int maxValueGauge) {
    if (eng::Text* text = headerText.Get()) {
        SetLocalisedText(localisationView, text, title);
    } else {
        utils::JLog::Error(*this, "InitPopup - headerText is empty");
    }
    if (eng::ToggleGroup* group = turnContentToggleGroup.Get()) {
        DestroyChildrenAtFrameEnd(&group->Object());
    } else {
        utils::JLog::Error(*this, "InitPopup - turnCOntentToggleGroup is empty");
    }
    deltaLerp = 0.0f;
    // A new screen starts with an idle gauge of its own: nothing of the
    // previous result may fire before this screen's StartGauge.
    targetValue = 0;
    isSuccess = false;
    lerpActive = false;
    gaugeStarted = false;
    if (eng::Slider* slider = gaugeSlider.Get()) {
        slider->SetValue(0.0f);
    } else {
        utils::JLog::Error(*this, "InitPopup - gaugeSlider is empty");
    }
    if (eng::Text* text = scoreText.Get()) {
        text->text = "0";
    } else {
        utils::JLog::Error(*this, "InitPopup - scoreText is empty");
    }
    // Both are stored before the call to PlaceRewardMarkers, which dereferences the optional
    // stepRewards without a test and scales by maxValue.
    stepRewards = newStepRewards;
    maxValue = maxValueGauge;
    PlaceRewardMarkers(rewardsType);
    if (eng::SceneObject* indicator = gaugeIndicatorGO.Get()) {
        // SetRewardType waits for the end of the frame, so the reward triggers arrive after this
        // off-and-on switch and not before it.
        indicator->SetActive(false);
        indicator->SetActive(true);
    }
}

void MissionBilanView::PlaceRewardMarkers(const std::vector<RewardType>& rewardsType) {
    const std::vector<int>& steps = *stepRewards;
    const auto hideAll = [this] {
        for (const auto& marker : rewardsAnimator) {
            if (eng::Animator* animator = marker.Get()) animator->Object().SetActive(false);
        }
    };
    // Having no thresholds is a normal case, so it is settled before the size checks, which would
    // otherwise log it as an error.
    if (steps.empty()) {
        hideAll();
        return;
    }
    // Markers, thresholds and types are matched by index, so all three lists need the same length.
    // Two steps for three markers are logged, and the markers stay as they were.
    if (steps.size() != rewardsAnimator.size()) {
        utils::JLog::Error(*this, "The number of stepReward is different of the number of rewardsAnimator");
        return;
    }
    if (steps.size() != rewardsType.size()) {
        utils::JLog::Error(*this, "The number of stepReward is different of the number of rewardsType");
        return;
    }
    // A gauge without a positive maximum has no scale to place markers on;
    // it shows none and fires none.
    if (maxValue <= 0) {
        hideAll();
        // steps refers to this same vector and is empty from here on too, so the method has to
        // return.
        stepRewards->clear();
        return;
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        eng::Animator* animator = rewardsAnimator[i].Get();
        if (animator == nullptr) continue;
        eng::SceneObject& marker = animator->Object();
        marker.SetActive(true);
        marker.SetName(std::to_string(steps[i]));
        // Widened, so a large threshold cannot overflow; the quotient truncates toward zero.
        const auto offset = static_cast<std::int64_t>(steps[i]) * cMaxGaugeX / maxValue;
        eng::RectTransform& transform = eng::RectTransform::Of(marker);
        glm::vec3 position = transform.GetLocalPosition();
        // Shifts the scaled threshold left by half the indicator's width. A step of 1100 with a
        // maximum of 2200 gives 1100 * 271 / 2200 = 135 after truncation, then 135 - 164.6 =
        // -29.6; a step equal to the maximum lands at 106.4.
        position.x = static_cast<float>(offset) - cWidthGaugeIndicator / 2.0f;
        transform.SetLocalPosition(position);
        StartCoroutine(SetRewardType(rewardsAnimator[i], rewardsType[i]));
    }
}

// Takes the reference by value and resolves it after the wait, because the marker may be gone by
// then; a pointer taken before the wait could dangle.
eng::Routine MissionBilanView::SetRewardType(eng::Ref<eng::Animator> rewardAnimator, RewardType type) {
    co_await eng::WaitForEndOfFrame();
    eng::Animator* animator = rewardAnimator.Get();
    if (animator == nullptr) {
        utils::JLog::Error(*this, "rewardAnimator is null");
        co_return;
    }
    switch (type) {
        case RewardType::Gift: animator->SetTrigger(UIConsts::TRIGGER_ANIMATOR_LUCK); break;
        case RewardType::BusinessHour: animator->SetTrigger(UIConsts::TRIGGER_ANIMATOR_STAMINA); break;
        case RewardType::BonusCard: animator->SetTrigger(UIConsts::TRIGGER_ANIMATOR_BONUS); break;
        // This type sends no trigger, so the marker keeps the look it has.
        case RewardType::Building: break;
    }
}

void MissionBilanView::SetVisibilityBilanPopup(bool visibility) {
    if (eng::Animator* animator = bilanAnimator.Get()) {
        animator->SetTrigger(visibility ? UIConsts::TRIGGER_ANIMATOR_SHOW : UIConsts::TRIGGER_ANIMATOR_HIDE);
    }
}

void MissionBilanView::SetStateVictoryBilanPopup(bool victory) {
    eng::Animator* animator = bilanAnimator.Get();
    if (animator == nullptr) return;
    if (victory) {
        animator->SetTrigger(UIConsts::TRIGGER_ANIMATOR_WIN);
        if (PlayFX) PlayFX(managers::Sounds::missionEndWin, false);
        return;
    }
    animator->SetTrigger(UIConsts::TRIGGER_ANIMATOR_LOST);
    // The loss sounds go together: unless both delegates are set, the music is not faded and the
    // fail sound is not requested. The win sound starts without a delay, while the fail sound is
    // passed one of 1.7.
    if (FadeOut && PlayFXDelayed) {
        FadeOut(managers::Sounds::musicGameplay, false);
        PlayFXDelayed(managers::Sounds::missionEndFail, 1.7f, false);
    }
}

void MissionBilanView::SetInteractabilityNextButton(bool interactable) {
    if (eng::Button* button = nextButton.Get()) button->SetInteractable(interactable);
}

void MissionBilanView::SetActiveParticles(bool activated) {
    Particle2DEmitter* emitter = particle2DEmitter.Get();
    if (emitter == nullptr) return;
    if (activated) {
        emitter->StartEmitting(0.0f);
    } else {
        emitter->StopEmitting(0.0f);
    }
}

// Names are compared exactly. When none matches, all pictures end up off, yet the show trigger is
// still sent; the false result lets the caller try another name, such as TEMP_BACKGROUND.
bool MissionBilanView::ShowLocationBackground(const std::string& location) {
    eng::Animator* animator = backgroundsAnimator.Get();
    if (animator == nullptr) return false;
    bool found = false;
    for (eng::SceneObject* picture : animator->Object().GetChildren()) {
        const bool shown = picture->Name() == location;
        found = found || shown;
        picture->SetActive(shown);
    }
    animator->SetTrigger(UIConsts::TRIGGER_ANIMATOR_SHOW);
    return found;
}

// Leaves the pictures' active states alone, so the one last shown stays active while the
// backgrounds hide.
void MissionBilanView::HideAllLocationsBackground() {
    if (eng::Animator* animator = backgroundsAnimator.Get()) animator->SetTrigger(UIConsts::TRIGGER_ANIMATOR_HIDE);
}

// With no listener the click is dropped before the sound, so the button stays silent when it would
// do nothing.
void MissionBilanView::ClickOnMapButton() {
    if (OnClickOnMapButton.IsEmpty()) return;
    if (PlayFX) PlayFX(managers::Sounds::clic, false);
    OnClickOnMapButton.Invoke();
}

// Passes on the turn number so the listener knows which turn was picked; unlike the map button it
// plays no sound.
void MissionBilanView::ClickOnSearch(int turnID) {
    if (!OnClickOnSearch.IsEmpty()) OnClickOnSearch.Invoke(turnID);
}

}  // namespace jyr::views
