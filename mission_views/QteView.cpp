/*
 * Runs a timed multiple-choice question. Bind finds the widgets and empties the answer slots, then
 * InitData fills the slots and starts the entry animation; when that ends, the state becomes
 * choice and Update counts the time down. The view only reports what happens, through events such
 * as OnNext and OnEndTimer, and it is ShowResult, called with the choice and the right answers,
 * that moves the state to solution and plays the result. Slots are reused from one question to the
 * next, and choiceCount limits which of them are read.
 */
#include "mission_views/QteView.h"

#include <algorithm>
#include <cmath>

#include "core/log/JLog.h"
#include "core/ui/AnimatorStateMachine.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/UIConsts.h"
#include "core/views/LocalisedText.h"
#include "core/views/ViewText.h"
#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "mission_screens/MissionSelectionPictures.h"

namespace jyr::views {

namespace {

constexpr eng::Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};

// Both forms of Show accept null, so callers can pass a widget that was not found without testing
// it first.
void Show(eng::SceneObject* object, bool visible) {
    if (object != nullptr) object->SetActive(visible);
}

template <class T>
void Show(T* widget, bool visible) {
    if (widget != nullptr) widget->Object().SetActive(visible);
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// Engine time in seconds; only differences between two readings are used, for the countdown.
float QteView::Now() { return static_cast<float>(eng::Runtime::Get().time.time); }

void QteView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    Show(hierarchy.GetSceneObject(POPUP, true), true);
    qteAnimator = hierarchy.GetComponent<eng::Animator>(QTE, true);
    questionText = hierarchy.GetComponent<eng::Text>(QUESTION_TEXT, true);
    headerProfilImage = hierarchy.GetComponent<eng::Image>(PROFIL_IMAGE, true);
    scoreAnimator = hierarchy.GetComponent<eng::Animator>(SCORE_FEEDBACK, true);
    scoreText = hierarchy.GetComponent<eng::Text>(SCORE_TEXT, true);
    timerValueText = hierarchy.GetComponent<eng::Text>(TIMER_TEXT, true);
    timerAnimator = hierarchy.GetComponent<eng::Animator>(TIMER_RING, true);
    contentGO = hierarchy.GetSceneObject(CONTENT, true);
    contentToggleGroup = hierarchy.GetComponent<eng::ToggleGroup>(CONTENT, true);
    validateButton = hierarchy.GetComponent<eng::Button>(VALIDATE_BUTTON, true);
    nextButton = hierarchy.GetComponent<eng::Button>(NEXT_BUTTON, true);

    // The answers are made from the template, one per slot, on first use.
    if (eng::SceneObject* content = contentGO.Get()) {
        for (eng::SceneObject* child : content->GetChildren()) {
            // Hidden as well as destroyed, so an old answer is not seen even if its removal takes
            // effect later.
            child->SetActive(false);
            eng::Destroy(*child);
        }
    }
    toggles = {};
    qteChoiceTemplateGO = {};
    choiceText = {};
    goodGO = {};
    badGO = {};
    icon = {};
    ids = {};
    // The map is keyed by toggle address, so it must be emptied together with the toggles or a
    // stale key could match a new one.
    toggleToChoiceId.clear();
    choiceCount = 0;

    for (eng::Button* button : {validateButton.Get(), nextButton.Get()}) {
        if (button == nullptr) continue;
        const eng::HandlerKey key = eng::HandlerKey::Explicit(this);
        button->onClick.Remove(key);
        // Both buttons raise the same OnNext event, so the listener has to know from the course of
        // the quiz which step is meant. The key lets a second binding replace the handler.
        button->onClick.Add(key, *this, [this] { OnNext.Invoke(); });
        button->SetInteractable(false);
    }
    state = QTEViewState::none;
}

// Makes the answer object for one slot and keeps references to its parts. On failure the slot
// stays empty; InitData copes with that through its null tests and tries again at the next
// question.
void QteView::CreateSlot(int index) {
    const auto i = static_cast<std::size_t>(index);
    // Without its container (already reported at binding) an answer would land at the scene's top.
    if (!contentGO) return;
    eng::SceneObject* made = eng::Instantiate(utils::UIConsts::QTE_CHOICE_TEMPLATE, contentGO.Get());
    if (made == nullptr) {
        utils::JLog::Error(
            *this, "InitData - the answer template " + utils::UIConsts::QTE_CHOICE_TEMPLATE + " could not be made");
        return;
    }
    // Named by slot, so each answer has its own path.
    made->SetName(made->Name() + std::to_string(index + 1));
    qteChoiceTemplateGO[i] = made;
    eng::Toggle* toggle = made->GetComponentInChildren<eng::Toggle>(true);
    toggles[i] = toggle;
    if (toggle != nullptr) {
        // The toggle is set before the listener is added and without notice, so building a slot
        // does not count as an answer. The listener is added just once, because the slot is kept
        // for later questions.
        toggle->SetIsOnWithoutNotify(false);
        toggle->SetGroup(contentToggleGroup.Get());
        toggle->onValueChanged.Add(eng::HandlerKey::Explicit(this), *this,
                                   [this](bool isOn) { OnAnswerChanged(isOn); });
    }
    goodGO[i] = made->FindChild<eng::Image>("Good");
    badGO[i] = made->FindChild<eng::Image>("Bad");
    icon[i] = made->FindChild("Icon");
}

// A slot the current quiz does not use must not answer for it: its toggle is
// switched off and forgotten and the answer object is hidden.
void QteView::RetireSlot(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (eng::Toggle* toggle = toggles[i].Get()) {
        // Switched off without notice, since OnAnswerChanged would otherwise play a click sound
        // and recompute the validate button while the next question is being set up.
        toggle->SetIsOnWithoutNotify(false);
        toggleToChoiceId.erase(toggle);
    }
    Show(qteChoiceTemplateGO[i].Get(), false);
}

// Sets up one question. The number of answers shown is the smallest of the ids, the texts and
// SLOT_COUNT: with 4 ids and 3 texts, and room for 3, count drops to 3 and the fourth id is never
// offered. Slots from count upwards are retired, so answers of a longer earlier question cannot be
// picked.
void QteView::InitData(const std::string& missionID, const LocString& question, float time,
                       const std::vector<std::string>& listChoicesIds, const std::vector<LocString>& answers,
                       int score) {
    std::size_t count = listChoicesIds.size();
    if (answers.size() < count) {
        utils::JLog::Error(*this, "InitData - the quiz " + question.id + " has " + std::to_string(count) +
                                      " answer ids but " + std::to_string(answers.size()) +
                                      " answer texts; only the first " + std::to_string(answers.size()) + " are shown");
        count = answers.size();
    }
    if (count > SLOT_COUNT) {
        utils::JLog::Error(*this, "InitData - the quiz " + question.id + " has " + std::to_string(count) +
                                      " answers; only the first " + std::to_string(SLOT_COUNT) + " are shown");
        count = SLOT_COUNT;
    }

    for (std::size_t i = 0; i < count; ++i) {
        const int slot = static_cast<int>(i);
        if (!qteChoiceTemplateGO[i]) CreateSlot(slot);
        Show(qteChoiceTemplateGO[i].Get(), true);
        if (eng::Toggle* toggle = toggles[i].Get()) {
            toggle->SetIsOnWithoutNotify(false);
            toggle->SetInteractable(true);
            toggleToChoiceId[toggle] = listChoicesIds[i];
        }
        if (!choiceText[i] && qteChoiceTemplateGO[i]) {
            choiceText[i] = qteChoiceTemplateGO[i]->GetComponentInChildren<eng::Text>(true);
        }
        if (eng::Text* text = choiceText[i].Get()) {
            SetLocalisedText(localisationView, text, answers[i]);
            // The previous result may have left this text faded, so full black is restored.
            text->color = BLACK;
        }
        ids[i] = listChoicesIds[i];
        Show(goodGO[i].Get(), false);
        Show(badGO[i].Get(), false);
        Show(icon[i].Get(), true);
    }
    for (std::size_t i = count; i < SLOT_COUNT; ++i) RetireSlot(static_cast<int>(i));
    choiceCount = static_cast<int>(count);

    SetLocalisedText(localisationView, questionText.Get(), question);
    const std::string picture = utils::UIConsts::GUI_CARD_PROFIL_MISSION_IMAGES + "/" + missionID;
    // Without a picture for this mission the image keeps the sprite it had.
    if (eng::Image* image = headerProfilImage.Get(); image != nullptr && MissionPictureExists(picture)) {
        image->sprite = picture;
    }

    eng::Animator* animator = qteAnimator.Get();
    auto* appearance = animator != nullptr ? animator->GetBehaviour<utils::FeedbackEndStateMachine>() : nullptr;
    if (appearance != nullptr) {
        // This runs for each question on the same animator, so the old listener goes first;
        // otherwise the end of the animation would be handled more than once. It is wired before
        // Show is triggered, so the end cannot be missed.
        appearance->ResetEventOnAnimationEnd();
        appearance->OnAnimationEnd.Add(this, &QteView::AnimationOnQteAppearanceEnded);
    } else {
        utils::JLog::Error(*this, "FeedbackEndStateMachine is missing on animator " + WidgetText(animator));
        // With nothing to report the end of the animation, the countdown is started at once;
        // otherwise the state would never become choice.
        AnimationOnQteAppearanceEnded();
    }

    if (animator != nullptr) animator->SetTrigger("Show");
    // The ring is made visible before it gets its Start trigger further down, as ShowResult hid it
    // after the last question.
    SetVisibilityTimer(true);
    timerTime = time;
    Show(validateButton.Get(), true);
    Show(nextButton.Get(), false);
    if (eng::Button* validate = validateButton.Get()) validate->SetInteractable(false);
    if (eng::Animator* ring = timerAnimator.Get()) ring->SetTrigger("Start");
    if (eng::Text* text = scoreText.Get()) text->text = std::to_string(score);
}

// The clock starts only here, so the length of the entry animation is not taken from the player's
// time.
void QteView::AnimationOnQteAppearanceEnded() {
    state = QTEViewState::choice;
    timerStart = Now();
}

void QteView::SetVisibilityTimer(bool visible) {
    Show(timerValueText.Get(), visible);
    Show(timerAnimator.Get(), visible);
}

// Returns the id of the first used slot whose toggle is on, in slot order, or an empty string when
// none is. Callers take the empty string to mean that nothing is chosen.
std::string QteView::getChoice() {
    for (int i = 0; i < choiceCount; ++i) {
        eng::Toggle* toggle = toggles[static_cast<std::size_t>(i)].Get();
        if (toggle == nullptr || !toggle->IsOn()) continue;
        const auto found = toggleToChoiceId.find(toggle);
        if (found != toggleToChoiceId.end()) return found->second;
    }
    return {};
}

void QteView::OnAnswerChanged(bool isOn) {
    const bool anyOn = !getChoice().empty();
    if (eng::Button* validate = validateButton.Get()) validate->SetInteractable(anyOn);
    // Moving from one answer to another changes two toggles but should click once. The one turned
    // on plays the sound, and the one turned off stays silent if another is already on; turning
    // off the only answer plays it as well.
    if (isOn || !anyOn) PlayFX.Invoke(managers::Sounds::clic, false);
}

void QteView::ShowResult(const std::string& choice, const std::vector<std::string>& answers) {
    // Stop is sent while the ring is still visible, because the next line hides it.
    if (eng::Animator* ring = timerAnimator.Get()) ring->SetTrigger("Stop");
    SetVisibilityTimer(false);
    // Leaving the choice state stops Update, so the timer cannot run out during the result.
    state = QTEViewState::solution;
    for (int i = 0; i < choiceCount; ++i) {
        if (eng::Toggle* toggle = toggles[static_cast<std::size_t>(i)].Get()) toggle->SetInteractable(false);
    }
    if (eng::Button* validate = validateButton.Get()) validate->SetInteractable(false);
    StartCoroutine(ResultAnimation(choice, answers));
}

// The parameters are taken by value because the routine is suspended between steps, when the
// caller's strings may already be gone.
eng::Routine QteView::ResultAnimation(std::string choice, std::vector<std::string> answers) {
    const bool choiceIsGood = Contains(answers, choice);
    for (std::size_t i = 0; i < static_cast<std::size_t>(choiceCount); ++i) {
        Show(icon[i].Get(), false);
        // With choice b and the right answer a, slot a shows Good, slot b shows Bad and the others
        // show neither. An empty choice, as when time ran out, marks nothing as Bad.
        Show(badGO[i].Get(), !choice.empty() && ids[i] == choice && !choiceIsGood);
        Show(goodGO[i].Get(), Contains(answers, ids[i]));
    }
    for (int k = 0; k < RESULT_FADE_STEPS; ++k) {
        co_await eng::WaitForSeconds(RESULT_ANIMATION_TIME / RESULT_FADE_STEPS);
        // Wrong answers fade in equal steps from full opacity towards RESULT_FADE_ALPHA. If that
        // were 0.5 with 10 steps, k = 0 would give 1.0, k = 5 would give 0.75 and the last step, k
        // = 9, would give 0.55.
        const float alpha = 1.0f + (RESULT_FADE_ALPHA - 1.0f) * static_cast<float>(k) / RESULT_FADE_STEPS;
        for (std::size_t i = 0; i < static_cast<std::size_t>(choiceCount); ++i) {
            if (Contains(answers, ids[i])) continue;
            if (eng::Text* text = choiceText[i].Get()) text->color = eng::Color{0.0f, 0.0f, 0.0f, alpha};
        }
    }
    Show(validateButton.Get(), false);
    // Raised only after the last fade step, so whoever listens can go on without cutting the
    // result short.
    OnEndAnimationAnswer.Invoke();
}

void QteView::LaunchScoreFeedback(const std::string& value) {
    eng::Animator* animator = scoreAnimator.Get();
    if (animator == nullptr) {
        utils::JLog::Error(*this, "There are no animator on animator of qte ");
        return;
    }
    if (auto* end = animator->GetBehaviour<utils::FeedbackEndStateMachine>()) {
        end->ResetEventOnAnimationEnd();
        end->OnAnimationEnd.Add(this, &QteView::AnimationScoreEnded);
    } else {
        utils::JLog::Error(*this, "FeedbackEndStateMachine is missing on animator " + WidgetText(animator));
        // No animation end will be reported without the behaviour, so the event is raised right
        // away and a waiting listener can go on.
        OnEndAnimation.Invoke();
    }
    // A score of 5 is shown as +5, while 0 keeps no sign.
    if (eng::Text* text = scoreText.Get()) text->text = value == "0" ? value : "+" + value;
    animator->SetTrigger("GO");
}

// Shows or hides the button together with its interactable state; SetInteractableeNextButton below
// changes the latter alone.
void QteView::SetInteractibilityNextButton(bool value) {
    eng::Button* next = nextButton.Get();
    if (next == nullptr) return;
    next->Object().SetActive(value);
    next->SetInteractable(value);
}

void QteView::SetInteractableeNextButton(bool value) {
    if (eng::Button* next = nextButton.Get()) next->SetInteractable(value);
}

void QteView::Close() {
    if (eng::Animator* animator = qteAnimator.Get()) animator->SetTrigger("Hide");
    // Takes effect at once, so the countdown is over even while the Hide animation still plays.
    state = QTEViewState::none;
}

void QteView::Update() {
    if (state != QTEViewState::choice) return;
    const float elapsed = Now() - timerStart;
    if (elapsed >= timerTime) {
        // The state is not changed here, so the event comes again on each update until ShowResult
        // or Close leaves the choice state.
        OnEndTimer.Invoke();
        return;
    }
    if (timerPlay) {
        if (eng::Text* text = timerValueText.Get()) {
            // Rounded down to whole seconds: with 20 seconds given and 0.3 gone, 19.7 is shown as
            // 19, and 0 stands during the last second. The test above keeps the value from going
            // negative.
            text->text = std::to_string(static_cast<int>(std::floor(timerTime - elapsed)));
        }
    } else {
        // While timerPlay is false the start moves along with the clock, so nothing elapses, and
        // the count begins again from the full timerTime once it is true.
        timerStart = Now();
    }
}

}  // namespace jyr::views
