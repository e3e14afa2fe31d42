/*
 * Drives three separate pieces of UI: the information popup, the big popup and the instruction
 * bar. Bind finds their widgets and InitLocalisation supplies the text writer and the review text;
 * both should precede the Show methods. Each Show method writes the texts, triggers an animator
 * and may start a timer routine that later hides the popup or restores the bar. The visibility
 * methods are the one place where popup events are raised, whether a caller, a click or a timer
 * asked for the change.
 */
#include "core/views/PopupView.h"

#include "core/log/JLog.h"
#include "data/views/LocalisationView.h"
#include "core/utils/NumberText.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/views/LocalisedText.h"
#include "core/views/ViewText.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace jyr::views {

namespace {
const std::string INFO_POPUP = "Canvas/UI/Popups/Info_Popup";
const std::string INFO_COLOR = "Canvas/UI/Popups/Info_Popup/Popup/Color";
const std::string DECK_PICTO = "Canvas/UI/Popups/Info_Popup/Popup/Color/Deck_Picto";
const std::string APPETENCE_PICTO = "Canvas/UI/Popups/Info_Popup/Popup/Color/Appetance_Picto";
const std::string TURN_PICTO = "Canvas/UI/Popups/Info_Popup/Popup/Color/Turn_Picto";
const std::string TURN_TEXT = "Canvas/UI/Popups/Info_Popup/Popup/Color/Turn_Picto/Text";
const std::string INFO_TITLE = "Canvas/UI/Popups/Info_Popup/Popup/Title_Text";
const std::string DIAMOND = "Canvas/UI/Popups/Info_Popup/Popup/Diamond_Indicator";
const std::string DIAMOND_VALUE = "Canvas/UI/Popups/Info_Popup/Popup/Diamond_Indicator/Value";
const std::string INFO_TEXT = "Canvas/UI/Popups/Info_Popup/Popup/Text";
const std::string BIG_POPUP = "Canvas/UI/Popups/Info_Popup2";
const std::string BIG_TITLE = "Canvas/UI/Popups/Info_Popup2/Popup/Title_Text";
const std::string BIG_MAIN = "Canvas/UI/Popups/Info_Popup2/Popup/Main_Text";
const std::string BIG_CONSIGNE = "Canvas/UI/Popups/Info_Popup2/Popup/Consigne_Text";
const std::string CONSIGNE = "Canvas/UI/Consigne";
const std::string CONSIGNE_TEXT = "Canvas/UI/Consigne/Background/Text";
const std::string PICTO_PREFIX = "Picto_x";

// The name without every occurrence of the prefix.
std::string WithoutPrefix(std::string name) {
    // Searching again from the start also catches a prefix formed when the pieces around an erased
    // one join. Each pass shortens the name, so the loop ends; "Picto_x10" becomes "10".
    for (std::size_t at = name.find(PICTO_PREFIX); at != std::string::npos; at = name.find(PICTO_PREFIX)) {
        name.erase(at, PICTO_PREFIX.size());
    }
    return name;
}
// Lets callers pass an animator that may be missing, such as the result of a component lookup.
void SetTrigger(eng::Animator* animator, const std::string& trigger) {
    if (animator != nullptr) animator->SetTrigger(trigger);
}
}  // namespace

void PopupView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    popupAnimator = hierarchy.GetComponent<eng::Animator>(INFO_POPUP, true);
    pictoColorImage = hierarchy.GetComponent<eng::Image>(INFO_COLOR, true);
    pictoDeckGO = hierarchy.GetSceneObject(DECK_PICTO, true);
    pictoAppetenceGO = hierarchy.GetSceneObject(APPETENCE_PICTO, true);
    pictoTurnGO = hierarchy.GetSceneObject(TURN_PICTO, true);
    titleText = hierarchy.GetComponent<eng::Text>(INFO_TITLE, true);
    turnText = hierarchy.GetComponent<eng::Text>(TURN_TEXT, true);
    diamondIndicatorGO = hierarchy.GetSceneObject(DIAMOND, true);
    nbDiamondText = hierarchy.GetComponent<eng::Text>(DIAMOND_VALUE, true);
    contentText = hierarchy.GetComponent<eng::Text>(INFO_TEXT, true);
    popupBigAnimator = hierarchy.GetComponent<eng::Animator>(BIG_POPUP, true);
    popupBigTitleText = hierarchy.GetComponent<eng::Text>(BIG_TITLE, true);
    popupBigMainText = hierarchy.GetComponent<eng::Text>(BIG_MAIN, true);
    popupBigConsigneText = hierarchy.GetComponent<eng::Text>(BIG_CONSIGNE, true);
    consigneAnimator = hierarchy.GetComponent<eng::Animator>(CONSIGNE, true);
    consigneText = hierarchy.GetComponent<eng::Text>(CONSIGNE_TEXT, true);

    // Emptied first, so a second Bind does not report the pictograms of the first as duplicates or
    // keep references to them.
    turnGOBynumberMaxTurn.clear();
    if (eng::SceneObject* turnPicto = pictoTurnGO.Get()) {
        // Files each turn pictogram under the number in its name: a child called "Picto_x10"
        // becomes the entry for games of 10 turns. Children without the prefix, or whose remaining
        // name does not parse as a number, are skipped without a log.
        for (eng::SceneObject* child : turnPicto->GetChildren()) {
            if (child->Name().find(PICTO_PREFIX) == std::string::npos) continue;
            const std::optional<std::int32_t> number = utils::ParseInt32(WithoutPrefix(child->Name()));
            if (!number) continue;
            // The first child with a given number wins; a later one is logged and left out of the
            // map, so SetVisualNumberOfTurns does not switch it.
            if (turnGOBynumberMaxTurn.count(*number) != 0) {
                utils::JLog::Error(*this, "Bind - " + child->Name() + " already exist");
                continue;
            }
            turnGOBynumberMaxTurn[*number] = child;
        }
    }
}

// The review text is only stored here and appears when SetConsigneText is called with true. A null
// view is allowed: SetLocalisedText then writes the plain content.
void PopupView::InitLocalisation(LocalisationView* view, const LocString& reviewArea) {
    localisationView = view;
    loc_reviewArea = reviewArea;
}

void PopupView::Write(eng::Text* text, const LocString& loc) { SetLocalisedText(localisationView.Get(), text, loc); }

// Passing true shows the stored review text, false the given phase instruction. It writes the bar
// without touching consigneContent, so a restore timer that ends later puts back the last
// instruction kept by ShowConsigne instead.
void PopupView::SetConsigneText(bool visibility, const LocString& currentPhaseConsigne) {
    Write(consigneText.Get(), visibility ? loc_reviewArea : currentPhaseConsigne);
}

void PopupView::ShowPopup(const LocString& title, const LocString& content, float closeAfterTime, bool isWithDiamond,
                          TypePicto typePicto, int turn, int maxTurn) {
    // Checked before anything changes: on failure no popup is shown, no timer starts and no event
    // is raised, so a caller must not count on a hidden event.
    if (!titleText || !contentText || !pictoColorImage) {
        utils::JLog::Error(*this, "Field(s) empty !!! titleText : " + WidgetText(titleText.Get()) +
                                      " contentText : " + WidgetText(contentText.Get()) +
                                      " pictoColorImage : " + WidgetText(pictoColorImage.Get()) +
                                      " pictoImage : " + WidgetText(pictoImage.Get()));
        return;
    }
    Write(titleText.Get(), title);
    // The content goes either into the diamond indicator or into the plain text, and the other one
    // is hidden. Both branches set both objects, because the popup is reused and may still be in
    // the other mode.
    if (isWithDiamond) {
        contentText->Object().SetActive(false);
        if (diamondIndicatorGO) diamondIndicatorGO->SetActive(true);
        Write(nbDiamondText.Get(), content);
    } else {
        contentText->Object().SetActive(true);
        if (diamondIndicatorGO) diamondIndicatorGO->SetActive(false);
        Write(contentText.Get(), content);
    }
    SetPicto(typePicto, turn, maxTurn);
    SetVisibilityPopup(true);

    // The button that closes the popup on a click is added at the first showing and remembered, so
    // later showings do not stack further buttons on the object. A click leaves the timer running.
    if (!popupButton && popupAnimator) {
        eng::Button& button = popupAnimator->Object().AddComponent<eng::Button>();
        button.onClick.Add(eng::HandlerKey::Explicit(this), *this, [this] { SetVisibilityPopup(false); });
        popupButton = &button;
    }

    float time = closeAfterTime;
    // A diamond popup lasts 3 s whatever closeAfterTime says. Otherwise -1 asks for a reading time
    // of 0.1 s per character, so a length of 45 gives 4.5 s. Other values are used as given;
    // unlike in ShowBigPopup, 0 does not keep the popup open.
    if (isWithDiamond) {
        time = 3.0f;
    } else if (closeAfterTime == -1.0f) {
        time = static_cast<float>(TextLength(content.content)) * 0.1f;
    }
    // Never cancelled: an earlier timer still hides a popup shown since.
    StartCoroutine(ClosePopupAfter(time));
}

void PopupView::SetPicto(TypePicto typePicto, int turn, int maxTurn) {
    // All pictograms go off first, so the one from an earlier popup cannot stay beside the new
    // one, and a type without a case below shows none.
    for (const auto* picto : {&pictoDeckGO, &pictoAppetenceGO, &pictoTurnGO}) {
        if (*picto) (*picto)->SetActive(false);
    }
    switch (typePicto) {
        case TypePicto::Appetence:
            if (pictoAppetenceGO) pictoAppetenceGO->SetActive(true);
            break;
        case TypePicto::Deck:
            if (pictoDeckGO) pictoDeckGO->SetActive(true);
            break;
        case TypePicto::Turn:
            if (pictoTurnGO) pictoTurnGO->SetActive(true);
            if (turnText) {
                Write(turnText.Get(), LocString{std::to_string(turn) + "/" + std::to_string(maxTurn), ""});
            } else {
                utils::JLog::Warning(*this, "SetPicto - turnText is empty");
            }
            SetVisualNumberOfTurns(turn, maxTurn);
            break;
    }
}

// For turn 7 of 10, the child filed under 10 is shown and the animator of the turn pictogram gets
// the trigger "Turn7". The others are hidden before the lookup, so an unknown maximum leaves none
// visible and sends no trigger.
void PopupView::SetVisualNumberOfTurns(int turn, int maxTurn) {
    for (auto& [number, picto] : turnGOBynumberMaxTurn) {
        if (picto) picto->SetActive(false);
    }
    auto found = turnGOBynumberMaxTurn.find(maxTurn);
    if (found == turnGOBynumberMaxTurn.end()) {
        utils::JLog::Error(*this, "SetVisualNumberOfTurns - Number of turn max " + std::to_string(maxTurn) +
                                      " doesn't exist in turnGOBynumberMaxTurn");
        return;
    }
    if (found->second) found->second->SetActive(true);
    if (pictoTurnGO) SetTrigger(pictoTurnGO->GetComponent<eng::Animator>(), "Turn" + std::to_string(turn));
}

// The event follows the trigger at once, without waiting for the animation to finish. Without an
// animator neither event is raised.
void PopupView::SetVisibilityPopup(bool visibility) {
    if (!popupAnimator) {
        utils::JLog::Error(*this, "SetVisibilityPopup - popupAnimator is empty");
        return;
    }
    popupAnimator->SetTrigger(visibility ? "Show" : "Hide");
    if (visibility) {
        OnPopupIsShown.Invoke();
    } else {
        OnPopupIsHided.Invoke();
    }
}

eng::Routine PopupView::ClosePopupAfter(float seconds) {
    co_await eng::WaitForSeconds(seconds);
    SetVisibilityPopup(false);
}

void PopupView::ShowBigPopup(const LocString& title, const LocString& main, const LocString& consigne,
                             float closeAfterTime) {
    if (!popupBigTitleText || !popupBigMainText || !popupBigConsigneText) {
        utils::JLog::Error(*this, "Field(s) empty !!! popupBigTitleText : " + WidgetText(popupBigTitleText.Get()) +
                                      " popupBigMainText : " + WidgetText(popupBigMainText.Get()) +
                                      " popupBigConsigneText : " + WidgetText(popupBigConsigneText.Get()));
        return;
    }
    Write(popupBigTitleText.Get(), title);
    Write(popupBigMainText.Get(), main);
    // The instruction line is optional: empty content hides its object, and a later popup with
    // content switches it on again.
    popupBigConsigneText->Object().SetActive(!consigne.content.empty());
    Write(popupBigConsigneText.Get(), consigne);
    SetVisibilityBigPopup(true);

    float time = closeAfterTime;
    // Only the instruction counts towards the reading time, at 0.3 s per character: a length of 20
    // gives 6 s, however long the main text is.
    if (closeAfterTime == -1.0f) time = static_cast<float>(TextLength(consigne.content)) * 0.3f;
    // No time means no automatic close: 0 keeps the popup open, and so does -1 with an empty
    // instruction. The return also comes before the close button is made, so a first popup shown
    // this way has to be closed through SetVisibilityBigPopup(false).
    if (time <= 0.0f) return;
    if (!popupBigButton && popupBigAnimator) {
        eng::Button& button = popupBigAnimator->Object().AddComponent<eng::Button>();
        button.onClick.Add(eng::HandlerKey::Explicit(this), *this, [this] { SetVisibilityBigPopup(false); });
        popupBigButton = &button;
    }
    StartCoroutine(CloseBigPopupAfter(time));
}

void PopupView::SetVisibilityBigPopup(bool visibility) {
    if (!popupBigAnimator) {
        utils::JLog::Error(*this, "PopupBigAnimator is empty");
        return;
    }
    popupBigAnimator->SetTrigger(visibility ? "Show" : "Hide");
    if (visibility) {
        OnBigPopupIsShown.Invoke();
    } else {
        OnBigPopupIsHided.Invoke();
    }
}

eng::Routine PopupView::CloseBigPopupAfter(float seconds) {
    co_await eng::WaitForSeconds(seconds);
    SetVisibilityBigPopup(false);
}

// A positive time makes the content a passing warning; zero or less makes it the standing
// instruction that warnings give way to when they end.
void PopupView::ShowConsigne(const LocString& content, float closeAfterTime) {
    if (!consigneText) {
        utils::JLog::Error(*this, "Field(s) empty !!! consigneContentText : " + WidgetText(consigneText.Get()));
        return;
    }
    // A missing animator is logged but does not stop the call, since the text can still be
    // written.
    if (consigneAnimator) {
        consigneAnimator->SetTrigger("Show");
    } else {
        utils::JLog::Error(*this, "SetVisibilityConsigne - consigneAnimator is empty");
    }
    if (closeAfterTime > 0.0f) {
        Write(consigneText.Get(), content);
        SetTrigger(consigneAnimator.Get(), "Warning");
        // Returns without storing the content, so the warning cannot replace the standing
        // instruction it is meant to give back.
        StartCoroutine(RestoreConsigneAfter(closeAfterTime));
        return;
    }
    SetTrigger(consigneAnimator.Get(), "Normal");
    consigneContent = content;
    // Tells "no instruction yet" apart from an empty one: an empty standing instruction is still
    // restored after a warning.
    hasConsigneContent = true;
    Write(consigneText.Get(), content);
}

eng::Routine PopupView::RestoreConsigneAfter(float seconds) {
    // The bar returns to its normal look 0.1 s before its text changes: for a 3 s warning,
    // "Normal" is sent at 2.9 s and the text is written at 3 s.
    co_await eng::WaitForSeconds(seconds - 0.1f);
    SetTrigger(consigneAnimator.Get(), "Normal");
    co_await eng::WaitForSeconds(0.1f);
    // Read when the timer ends, not when the warning began, so an instruction set in the meantime
    // is the one written. If none was ever set, the warning text stays.
    if (hasConsigneContent) Write(consigneText.Get(), consigneContent);
}

// Only sends the trigger: the standing instruction is kept and running restore timers go on.
void PopupView::HideConsigne() {
    if (consigneAnimator) consigneAnimator->SetTrigger("Hide");
}

}  // namespace jyr::views
