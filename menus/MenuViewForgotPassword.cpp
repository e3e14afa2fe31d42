/*
 * Runs the forgotten-password popup of MenuView, which has one page asking for an email address
 * and another asking for a token and a new password. Both pages share one set of four input
 * fields: opening a page labels and shows the ones it uses, hides the others and empties all four.
 * Each page then gives the navigator and the send button the same handler, so keyboard and button
 * start the same checks. A feedback text can take the place of the form, and closing the popup
 * hands the navigator back to the login fields.
 */
#include "core/utils/MobilePlatform.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/views/LocalisedText.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menus/MenuView.h"
#include "menus/MenuViewPaths.h"

namespace jyr::views {

namespace P = MenuViewPaths;

void MenuView::SetVisibilityForgotPassword(bool visible) {
    if (eng::Animator* animator = forgotPasswordAnimator.Get()) {
        animator->SetTrigger(visible ? P::SHOW_TRIGGER : P::HIDE_TRIGGER);
    }
}

// The form and the feedback text are exclusive: true shows the form and hides the text, false does
// the reverse. The feedback is held as a Text component, so it is the object owning it that is
// switched.
void MenuView::ForgotPasswordChangeMode(bool sendMode) {
    if (eng::SceneObject* content = forgotPasswordContent.Get()) content->SetActive(sendMode);
    if (eng::Text* feedback = forgotPasswordFeedback.Get()) feedback->Object().SetActive(!sendMode);
}

void MenuView::SetPopupForgotPassword_Feedback_Loc(const LocString& feedback) {
    // Leaves form mode first; otherwise the new text could be written to an object that is still
    // inactive.
    ForgotPasswordChangeMode(false);
    SetLocalisedText(localisationView.Get(), forgotPasswordFeedback.Get(), feedback);
}

void MenuView::ClickOnCloseForgotPassword() {
    SetVisibilityForgotPassword(false);
    // Without this the keyboard would go on validating the popup's fields after it has closed.
    SetNavigator(NavigatorState::Login);
}

void MenuView::SetForgotPasswordErrorAlpha(float alpha) {
    // Elsewhere errors appear in a popup under each field, so this shared one needs no change.
    if (!utils::MobilePlatform::isSmartphone()) return;
    if (eng::SceneObject* popup = forgotPasswordErrorPopup.Get()) {
        utils::SceneObjectUtils::getOrCreateCanvasGroup(*popup).alpha = alpha;
    }
}

void MenuView::SetFieldTexts(eFieldName field, const LocString& label, const LocString& placeholder) {
    // Must come before the allFields access below, which dereferences the entry. A missing or
    // empty field is logged and skipped.
    if (!IsFieldExistAndNotEmptyInDico(field, false)) return;
    eng::SceneObject* root = &allFields[field]->Object();
    SetTextUnder(root, P::LABEL, label);
    SetTextUnder(root, P::PLACEHOLDER, placeholder);
}

void MenuView::SetFieldVisible(eFieldName field, bool visible) {
    if (!IsFieldExistAndNotEmptyInDico(field, false)) return;
    allFields[field]->Object().SetActive(visible);
}

void MenuView::ReplaceSendListener(void (MenuView::*handler)()) {
    eng::Button* send = forgotPasswordSendButton.Get();
    if (send == nullptr) return;
    // Handlers add up on the button. Without the clear, a send on the reset page would also run
    // the handler of the email page.
    send->onClick.Clear();
    send->onClick.Add(this, handler);
}

void MenuView::OpenPopupForgotPassword(const LocString& instruction, const LocString& /*usernameLabel*/,
                                       const LocString& /*usernamePlaceholder*/, const LocString& emailLabel,
                                       const LocString& emailPlaceholder, const LocString& sendLabel) {
    SetForgotPasswordErrorAlpha(0.0f);
    SetLocalisedText(localisationView.Get(), forgotPasswordMainText.Get(), instruction);
    SetFieldTexts(eFieldName::emailForgotPassword, emailLabel, emailPlaceholder);
    if (eng::Button* send = forgotPasswordSendButton.Get()) SetTextUnder(&send->Object(), P::TEXT, sendLabel);
    SetFieldVisible(eFieldName::usernameForgotPassword, false);
    SetFieldVisible(eFieldName::newForgotPassword, false);
    SetFieldVisible(eFieldName::confirmForgotPassword, false);
    SetFieldVisible(eFieldName::emailForgotPassword, true);
    // ClickOnSendOnForgotPassword disables the button once it sends, so each opening has to enable
    // it again.
    if (eng::Button* send = forgotPasswordSendButton.Get()) send->SetInteractable(true);
    ForgotPasswordChangeMode(true);
    SetVisibilityForgotPassword(true);
    for (eFieldName field : {eFieldName::usernameForgotPassword, eFieldName::emailForgotPassword,
                             eFieldName::newForgotPassword, eFieldName::confirmForgotPassword}) {
        // The hidden fields are emptied too, so a token or password typed on the other page does
        // not come back.
        SetContentField(field, "");
    }
    SetNavigator(NavigatorState::ForgotPassword);
    ReplaceSendListener(&MenuView::ClickOnSendOnForgotPassword);
}

// The username field carries the token on this page. The popup's mode and its animator are left as
// they are, so the form must already be showing.
void MenuView::OpenPopupForgotPasswordInReset(const LocString& instruction, const LocString& tokenLabel,
                                              const LocString& tokenPlaceholder, const LocString& passwordLabel,
                                              const LocString& passwordPlaceholder, const LocString& confirmationLabel,
                                              const LocString& confirmationPlaceholder, const LocString& sendLabel) {
    SetForgotPasswordErrorAlpha(0.0f);
    SetFieldVisible(eFieldName::usernameForgotPassword, true);
    SetFieldVisible(eFieldName::newForgotPassword, true);
    SetFieldVisible(eFieldName::confirmForgotPassword, true);
    SetFieldVisible(eFieldName::emailForgotPassword, false);
    SetLocalisedText(localisationView.Get(), forgotPasswordMainText.Get(), instruction);
    SetFieldTexts(eFieldName::usernameForgotPassword, tokenLabel, tokenPlaceholder);
    SetFieldTexts(eFieldName::newForgotPassword, passwordLabel, passwordPlaceholder);
    SetFieldTexts(eFieldName::confirmForgotPassword, confirmationLabel, confirmationPlaceholder);
    if (eng::Button* send = forgotPasswordSendButton.Get()) {
        SetTextUnder(&send->Object(), P::TEXT, sendLabel);
        send->SetInteractable(true);
    }
    for (eFieldName field : {eFieldName::usernameForgotPassword, eFieldName::emailForgotPassword,
                             eFieldName::newForgotPassword, eFieldName::confirmForgotPassword}) {
        SetContentField(field, "");
    }
    // This state and the listener set below must lead to the same handler,
    // ClickOnSendOnResetPassword.
    SetNavigator(NavigatorState::ForgotPasswordPage2);
    ReplaceSendListener(&MenuView::ClickOnSendOnResetPassword);
}

}  // namespace jyr::views
