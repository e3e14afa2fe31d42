/*
 * Drives the widgets of the between-missions screen. Bind has to run first, since the setters work
 * on the references it fills and test them before use. The countdown is stored as a deadline on
 * the local wall clock; a per-frame tick compares it with the present until it passes, then raises
 * the ended event. Badge counts take a slower path: a routine waits, finds the badge under its
 * button and rewrites the number.
 */
#include "mission_screens/MissionSelectionView.h"

#include <charconv>

#include "core/log/JLog.h"
#include "core/ui/AnimatorStateMachine.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/views/LocalisedText.h"
#include "core/views/ViewText.h"
#include "data/LocalClock.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace jyr::views {

namespace {

// Ten seconds and 250 ms give 10250. The deadline and each tick read this same clock, so their
// difference is a duration.
std::int64_t NowMilliseconds() {
    const eng::LocalDateTime now = utils::LocalWallClock(nullptr).Now();
    return now.SecondsSince1970() * 1000 + now.millisecond;
}

std::string TwoDigits(std::int64_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

// The whole text as a decimal integer, or false.
bool ReadInteger(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that does not fit, so "12a" yields 12 but leaves last
    // short of end and is refused, as is an empty text.
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end;
}

}  // namespace

void MissionSelectionView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    missionSelectionAnimator = hierarchy.GetComponent<eng::Animator>(SCREEN, true);
    businessHourAnimator = hierarchy.GetComponent<eng::Animator>(BUSINESS_HOUR_INDICATOR, true);
    businessHourRemainingToPlayerText = hierarchy.GetComponent<eng::Text>(BUSINESS_HOUR_VALUE, true);
    businessHourTimerGO = hierarchy.GetSceneObject(TIMER, true);
    businessHourTimerText = hierarchy.GetComponent<eng::Text>(TIMER_TEXT, true);
    missionsButton = hierarchy.GetComponent<eng::Button>(MISSIONS_BUTTON, true);
    tournamentButton = hierarchy.GetComponent<eng::Button>(TOURNAMENT_BUTTON, true);
    if (eng::Button* button = missionsButton.Get()) {
        // Removing the handler first keeps one click from raising the event twice when Bind runs
        // again on the same button.
        button->onClick.Remove(this, &MissionSelectionView::ClickOnMissionPetal);
        button->onClick.Add(this, &MissionSelectionView::ClickOnMissionPetal);
    }
    if (eng::Button* button = tournamentButton.Get()) {
        button->onClick.Remove(this, &MissionSelectionView::ClickOnTournamentPetal);
        button->onClick.Add(this, &MissionSelectionView::ClickOnTournamentPetal);
    }
}

void MissionSelectionView::InitLocalisation(LocalisationView* view, const LocString& hour, const LocString& minute) {
    localisationView = view;
    loc_timerHour = hour;
    loc_timerMinute = minute;
}

void MissionSelectionView::SetVisibilitySelectionMission(bool visible) {
    if (eng::Animator* animator = missionSelectionAnimator.Get()) animator->SetTrigger(visible ? "Show" : "Hide");
}

void MissionSelectionView::SetVisibilityBusinessHour(bool visible) {
    if (eng::Animator* animator = businessHourAnimator.Get()) animator->Object().SetActive(visible);
}

void MissionSelectionView::SetEmptyBusinessHourRemaining(bool isEmpty) {
    eng::Animator* animator = businessHourAnimator.Get();
    if (animator == nullptr) {
        utils::JLog::Error(*this, "SetBusinessHourRemaining - businessHourAnimator is empty");
        return;
    }
    animator->SetBool("Empty", isEmpty);
}

void MissionSelectionView::SetBusinessHourRemaining(int businessHour) {
    if (eng::Text* text = businessHourRemainingToPlayerText.Get()) text->text = std::to_string(businessHour);
    eng::Animator* animator = businessHourAnimator.Get();
    if (animator == nullptr) {
        utils::JLog::Error(*this, "SetBusinessHourRemaining - businessHourAnimator is empty");
        return;
    }
    // The event is reset before the handler is added so that repeated calls do not stack handlers,
    // and both precede the trigger that starts the animation.
    if (auto* end = animator->GetBehaviour<utils::FeedbackEndStateMachine>()) {
        end->ResetEventOnAnimationEnd();
        end->OnAnimationEnd.Add(this, &MissionSelectionView::RaiseBusinessHourAnimationEnded);
    } else {
        utils::JLog::Error(*this, "FeedbackEndStateMachine is missing on animator " + WidgetText(animator));
        // With no behaviour to report the end, the event is raised at once so that its listeners
        // are not left waiting.
        RaiseBusinessHourAnimationEnded();
    }
    animator->SetTrigger("ValueChanged");
}

void MissionSelectionView::SetVisibilityBusinessHourTimer(bool visible) {
    if (eng::SceneObject* timer = businessHourTimerGO.Get()) timer->SetActive(visible);
}

void MissionSelectionView::StartBusinessHourTimer(float secondUntilEnd) {
    // Widened to double first: a float holds every whole number only up to 16777216, under five
    // hours of milliseconds. 1.5 s becomes 1500 ms; zero or less makes the next tick end the
    // countdown.
    dateUntilEnd = NowMilliseconds() + static_cast<std::int64_t>(static_cast<double>(secondUntilEnd) * 1000.0);
    makeUpdateTime = true;
}

void MissionSelectionView::ShowTimerText(const std::string& hours, const std::string& minutes,
                                         const std::string& seconds) {
    const LocString text{
        hours + " " + loc_timerHour.content + " " + minutes + " " + loc_timerMinute.content + " " + seconds,
        loc_timerHour.id + " " + loc_timerMinute.id};
    if (eng::Text* target = businessHourTimerText.Get()) SetLocalisedText(localisationView, target, text);
}

void MissionSelectionView::BusinessHourTimerEachTick() {
    if (!makeUpdateTime) return;
    const std::int64_t remaining = dateUntilEnd - NowMilliseconds();
    if (remaining > 0) {
        // The division drops the fraction: 3725900 ms is 3725 s and shows 01, 02 and 05. In the
        // last second the text reads zero while the countdown still runs.
        const std::int64_t seconds = remaining / 1000;
        ShowTimerText(TwoDigits(seconds / 3600 % 24), TwoDigits(seconds / 60 % 60), TwoDigits(seconds % 60));
        return;
    }
    ShowTimerText("00", "00", "00");
    // Cleared before the event so that a handler may start a new countdown; clearing it afterwards
    // would cancel that one.
    makeUpdateTime = false;
    TimerBH_Ended.Invoke();
}

void MissionSelectionView::SetValuePastilleMission(int value) {
    SetValuePastilleSceneObject(missionsButton ? &missionsButton->Object() : nullptr, value);
}

void MissionSelectionView::SetValuePastilleTournament(int value) {
    SetValuePastilleSceneObject(tournamentButton ? &tournamentButton->Object() : nullptr, value);
}

void MissionSelectionView::SetValuePastilleSceneObject(eng::SceneObject* buttonObject, int value) {
    StartCoroutine(SetValuePastille(eng::Ref<eng::SceneObject>(buttonObject), value));
}

void MissionSelectionView::SetInteractableTournamentButton(bool interactable) {
    if (eng::Button* button = tournamentButton.Get()) button->SetInteractable(interactable);
}

eng::Routine MissionSelectionView::SetValuePastille(eng::Ref<eng::SceneObject> buttonObject, int value) {
    co_await eng::WaitForSeconds(BADGE_DELAY);
    // The lookup follows the wait and goes through the Ref, so no raw pointer is held across the
    // pause.
    eng::Animator* badgeAnimator = utils::SceneObjectUtils::GetComponentInChildren<eng::Animator>(
        buttonObject.Get(), "Pastille", true, true, false, 0, 0);
    if (badgeAnimator == nullptr) co_return;
    eng::SceneObject& badge = badgeAnimator->Object();
    eng::Text* valueText =
        utils::SceneObjectUtils::GetComponentInChildren<eng::Text>(&badge, "Value", true, true, false, 0, 0);
    if (valueText == nullptr) co_return;
    std::string shown = valueText->text;
    // An earlier run that ended on zero has hidden the badge, so it is shown again before its
    // number and trigger are set.
    if (shown.empty() || shown == "0") {
        badge.SetActive(true);
        shown = "0";
    }
    int oldValue = 0;
    // Text that is no number stays as it is. From 2 to 5 the number changes and the animation
    // plays; from 5 to 2 only the number changes.
    if (ReadInteger(shown, oldValue)) {
        valueText->text = std::to_string(value);
        if (oldValue < value) badgeAnimator->SetTrigger("ValueChanged");
    }
    // Comes last because the block above may just have shown a badge whose new count is also zero.
    if (value == 0) badge.SetActive(false);
}

}  // namespace jyr::views
