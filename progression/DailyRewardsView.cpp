/*
 * Shows the reward popup and turns a click on either of its buttons into the same event,
 * OnClickOnClaim. Bind comes first, since it finds the animators, texts and buttons used
 * afterwards; InitLocalisation then stores the localisation view and the claimed label that
 * ShowPopup needs. ShowPopup checks its input, starts the popup animation, fills the day slots and
 * leaves a coroutine per slot to set its state at the end of the frame. References that Bind could
 * not fill are null and their steps are skipped.
 */
#include "progression/DailyRewardsView.h"

#include "core/log/JLog.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/views/LocalisedText.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace jyr::views {

using managers::RewardType;
using utils::JLog;
using utils::SceneObjectUtils;

namespace {

// A direct child's text of the object, or null.
eng::Text* ChildText(eng::SceneObject& object, const std::string& name) {
    return SceneObjectUtils::GetComponentInChildren<eng::Text>(&object, name, false, false, false, 0, 0);
}

}  // namespace

// May run again on a new hierarchy: the references are replaced, the list of days is rebuilt and
// each button keeps one registration.
void DailyRewardsView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    popupAnimator = hierarchy.GetComponent<eng::Animator>(POPUP_ANIMATOR, true);
    // Without the clear, a second Bind would append five more entries and leave the old animators
    // at indexes 0 to 4, the ones ShowPopup reads.
    daysAnimator.clear();
    // Object names count from 1 and the vector from 0: Day1 is stored at index 0 and Day5 at index
    // 4.
    for (int day = 1; day <= NUMBER_OF_DAY; ++day) {
        daysAnimator.emplace_back(hierarchy.GetComponent<eng::Animator>(DAY_PREFIX + std::to_string(day), true));
    }
    closeButton = hierarchy.GetComponent<eng::Button>(CLOSE_BUTTON, true);
    claimButton = hierarchy.GetComponent<eng::Button>(CLAIM_BUTTON, true);
    // Removing before adding keeps a repeated Bind from registering the handler twice, which would
    // raise two claims for one click.
    if (eng::Button* button = closeButton.Get()) {
        button->onClick.Remove(this, &DailyRewardsView::ClickOnClose);
        button->onClick.Add(this, &DailyRewardsView::ClickOnClose);
    }
    if (eng::Button* button = claimButton.Get()) {
        button->onClick.Remove(this, &DailyRewardsView::ClickOnClaim);
        button->onClick.Add(this, &DailyRewardsView::ClickOnClaim);
    }
    // The title and subtitle are direct children of the panel: the day slots
    // and the buttons have texts named "Text" of their own further down.
    eng::SceneObject* popup = hierarchy.GetSceneObject(POPUP, true);
    titleText = popup
                    ? SceneObjectUtils::GetComponentInChildren<eng::Text>(popup, "Title_Text", true, true, false, 0, 0)
                    : nullptr;
    subtitleText =
        popup ? SceneObjectUtils::GetComponentInChildren<eng::Text>(popup, "Text", true, true, false, 0, 0) : nullptr;
}

// Writes the texts that do not depend on the day. Needs Bind to have run, because the title,
// subtitle and claim button are taken from its references.
void DailyRewardsView::InitLocalisation(LocalisationView* view, const LocString& title, const LocString& subtitle,
                                        const LocString& claim, const LocString& claimed) {
    localisationView = view;
    SetLocalisedText(localisationView, titleText.Get(), title);
    SetLocalisedText(localisationView, subtitleText.Get(), subtitle);
    if (eng::Button* button = claimButton.Get())
        SetLocalisedText(localisationView, ChildText(button->Object(), "Text"), claim);
    // Only stored here; ShowPopup writes it into the slots.
    loc_claimed = claimed;
}

// dayToClaim is a zero-based index, while the animator and the object names count from 1. Both
// checks come before the first change, so refused input is logged and leaves the popup as it was.
void DailyRewardsView::ShowPopup(int dayToClaim, const std::vector<DailyRewardContent>& contents) {
    // The last accepted index is 4; 5 is already refused.
    if (dayToClaim >= NUMBER_OF_DAY) {
        JLog::Error(*this, "There is only " + std::to_string(NUMBER_OF_DAY) +
                               " days to claim. You try to show the number " + std::to_string(dayToClaim));
        return;
    }
    // The loop below reads contents[0] to contents[4] without a further check, so the size has to
    // match exactly.
    if (contents.size() != static_cast<std::size_t>(NUMBER_OF_DAY)) {
        JLog::Error(*this, "Number of rewards (" + std::to_string(contents.size()) +
                               ") must be the same that the number of days (" + std::to_string(NUMBER_OF_DAY) + ")");
        return;
    }
    if (eng::Animator* animator = popupAnimator.Get()) {
        // The number is set before the trigger so that it is in place when the animator acts on
        // Show. Index 0 gives 1 and index 4 gives 5.
        animator->SetInteger("DayNumber", dayToClaim + 1);
        animator->SetTrigger("Show");
    }
    for (int day = 0; day < NUMBER_OF_DAY; ++day) {
        const std::size_t index = static_cast<std::size_t>(day);
        // The list is empty until Bind has run, hence the size check. A null animator may be
        // passed on: both SetStateDayVisual and SetStateDay test for it.
        eng::Animator* dayAnimator = index < daysAnimator.size() ? daysAnimator[index].Get() : nullptr;
        const DailyRewardContent& content = contents[index];
        SetStateDayVisual(dayAnimator, content.header, content.type, content.info);
        // The state is worked out now and only its trigger waits. The animator travels as a Ref,
        // since it is used after this call has returned.
        StartCoroutine(
            SetStateDay(eng::Ref<eng::Animator>(dayAnimator), GetStateDailyRewardByCondition(day, dayToClaim)));
        if (dayAnimator != nullptr)
            SetLocalisedText(localisationView, ChildText(dayAnimator->Object(), "Claimed_text"), loc_claimed);
    }
}

// Plays only the popup's animation; the day number and the slots stay as the last ShowPopup left
// them.
void DailyRewardsView::SetVisibilyPopup(bool visible) {
    if (eng::Animator* animator = popupAnimator.Get()) animator->SetTrigger(visible ? "Show" : "Hide");
}

// Fills one slot. The texts are written before the pictures are looked for, so a slot without a
// "Picto" child still gets its header and info.
void DailyRewardsView::SetStateDayVisual(eng::Animator* dayAnimator, const LocString& header, RewardType type,
                                         const LocString& info) {
    if (dayAnimator == nullptr) return;
    eng::SceneObject& day = dayAnimator->Object();
    SetLocalisedText(localisationView, ChildText(day, "Title"), header);
    SetLocalisedText(localisationView, ChildText(day, "Text"), info);
    eng::SceneObject* pictures = day.FindChild("Picto");
    if (pictures == nullptr) return;
    const std::string shown = "Picto" + std::to_string(PictureNumber(type));
    // Children that do not match are switched off too, which hides the picture left by an earlier
    // call. For BusinessHour "Picto2" stays on and its siblings go off.
    for (eng::SceneObject* picture : pictures->GetChildren()) picture->SetActive(picture->Name() == shown);
}

// Compares two zero-based indexes. With dayToClaim 2, days 0 and 1 are Claimed, day 2 is
// ToBeClaimed, and days 3 and 4 are Disabled.
StateDailyReward DailyRewardsView::GetStateDailyRewardByCondition(int dayIndex, int dayToClaim) {
    if (dayIndex < dayToClaim) return StateDailyReward::Claimed;
    if (dayIndex == dayToClaim) return StateDailyReward::ToBeClaimed;
    return StateDailyReward::Disabled;
}

eng::Routine DailyRewardsView::SetStateDay(eng::Ref<eng::Animator> dayAnimator, StateDailyReward state) {
    co_await eng::WaitForEndOfFrame();
    // Read again after the wait, because the reference may be null by then.
    if (eng::Animator* animator = dayAnimator.Get()) animator->SetTrigger(StateTrigger(state));
}

std::string DailyRewardsView::StateTrigger(StateDailyReward state) {
    switch (state) {
        case StateDailyReward::Claimed: return "Claimed";
        case StateDailyReward::ToBeClaimed: return "ToBeClaimed";
        case StateDailyReward::Disabled: return "Disabled";
    }
    // Reached only by a value outside the enumeration, which is shown as a day not reached yet.
    return "Disabled";
}

// Kinds of reward without a picture of their own share number 3.
int DailyRewardsView::PictureNumber(RewardType type) {
    switch (type) {
        case RewardType::BonusCard: return 1;
        case RewardType::BusinessHour: return 2;
        default: return 3;
    }
}

}  // namespace jyr::views
