/*
 * Checks the menu forms and raises their events once the input passes. A click or a keyboard
 * validation reaches a ClickOn handler, which clears old errors, runs the field checks, and then
 * invokes an event or turns the register page. The checks read text through GetContentField, leave
 * most rules to FormValidation and report a failure on the field themselves, so calling one can
 * change the screen as well as return a bool. Fields live in the allFields map, whose entries are
 * tested before they are used. SetNavigator chooses the fields and the handler that the keyboard
 * works with on each screen.
 */
#include "core/log/JLog.h"
#include "core/utils/MobilePlatform.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/views/LocalisedText.h"
#include "data/LocalClock.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menus/FormValidation.h"
#include "menus/InputfieldNavigator.h"
#include "menus/MenuView.h"
#include "menus/MenuViewPaths.h"

namespace jyr::views {

namespace P = MenuViewPaths;

// ---- field errors ---------------------------------------------------------------------

bool MenuView::IsFieldExistAndNotEmptyInDico(eFieldName field, bool needsStateMachine) {
    // Looks the key up with find, so that testing for a field does not add an entry for it.
    const auto entry = allFields.find(field);
    if (entry == allFields.end()) {
        utils::JLog::Error(*this, "Dico doesn't contain field " + FieldNameToString(field));
        return false;
    }
    if (!entry->second) {
        utils::JLog::Error(*this, "Object " + FieldNameToString(field) + " is empty in dico");
        return false;
    }
    // Callers that go on to use FieldAnimator pass true, since that method returns null for a
    // field without an Animator.
    if (needsStateMachine && entry->second->Object().GetComponent<eng::Animator>() == nullptr) {
        utils::JLog::Error(*this, "Object " + FieldNameToString(field) + " doesn't have a component Animator");
        return false;
    }
    return true;
}

// Precondition: IsFieldExistAndNotEmptyInDico(field, true) has returned true. Nothing is tested
// again here.
eng::Animator* MenuView::FieldAnimator(eFieldName field) {
    return allFields[field]->Object().GetComponent<eng::Animator>();
}

void MenuView::ShowErrorOnField_Loc(eFieldName field, const LocString& message) {
    if (!IsFieldExistAndNotEmptyInDico(field, true)) return;
    if (utils::MobilePlatform::isSmartphone()) {
        // A phone has one message area per screen: the last failing check's message stays.
        switch (field) {
            // The field decides which screen's message area is used: login, forgotten password, or
            // registration for the fields not named here.
            case eFieldName::emailLogin:
            case eFieldName::passwordLogin: ShowErrorInLogin_Loc(message); break;
            case eFieldName::usernameForgotPassword:
            case eFieldName::emailForgotPassword:
            case eFieldName::newForgotPassword:
            case eFieldName::confirmForgotPassword:
                if (eng::SceneObject* popup = forgotPasswordErrorPopup.Get()) {
                    utils::SceneObjectUtils::getOrCreateCanvasGroup(*popup).alpha = 1.0f;
                    SetTextUnder(popup, P::TEXT, message);
                }
                break;
            // No message is written for this field on a phone, but its error state is still set
            // after the switch.
            case eFieldName::mobilenumber: break;
            default: ShowErrorInRegister_Loc(message); break;
        }
    } else {
        eng::SceneObject* popup = utils::SceneObjectUtils::GetSceneObjectInChildrenRecursivly(
            &allFields[field]->Object(), P::FIELD_ERROR_POPUP, true);
        SetTextUnder(popup, P::TEXT, message);
    }
    // Reached on phones and other devices alike, so the field is marked whichever way the message
    // was shown.
    FieldAnimator(field)->SetBool(P::ERROR_PARAMETER, true);
}

void MenuView::HideErrorOnField(eFieldName field) {
    if (!IsFieldExistAndNotEmptyInDico(field, true)) return;
    eng::Animator* animator = FieldAnimator(field);
    // An animator that is inactive or disabled is skipped, and its error flag keeps its last
    // value.
    if (animator->IsActiveAndEnabled()) animator->SetBool(P::ERROR_PARAMETER, false);
}

void MenuView::HideAllErrorOnField() {
    HideErrorInRegister();
    // Relies on the eFieldName values running from 0 to FIELD_COUNT - 1 without gaps.
    for (int i = 0; i < FIELD_COUNT; ++i) HideErrorOnField(static_cast<eFieldName>(i));
}

// ---- checks ------------------------------------------------------------------------------

bool MenuView::IsNotNullOrEmptyOrWhiteSpaceField(eFieldName field) {
    if (!FormValidation::IsNullOrWhiteSpace(GetContentField(field))) return true;
    ShowErrorOnField_Loc(field, error_EmptyField);
    return false;
}

bool MenuView::IsContainOnlyLatinCharacter(eFieldName field) {
    if (FormValidation::IsOnlyLatinCharacters(GetContentField(field))) return true;
    ShowErrorOnField_Loc(field, error_ContainNotOnlyLatin);
    return false;
}

// Works in two stages with a message for each: text that does not parse gets the format error, and
// a date that parses but fails IsAdult against the local clock gets the age error.
bool MenuView::IsValidBirthDate(eFieldName field) {
    model::DateTime birth;
    if (!FormValidation::ParseBirthDate(GetContentField(field), birth)) {
        // Passing false shows the message and gives back false in one step.
        return ShowMessageWhenFalse_Loc(field, false, error_BirthDateFormat);
    }
    return ShowMessageWhenFalse_Loc(field, FormValidation::IsAdult(birth, utils::SystemLocalNow()), error_BirthDate18);
}

bool MenuView::IsNotContainUpperCaracter_Loc(eFieldName field, const LocString& message) {
    if (!FormValidation::ContainsUpperCase(GetContentField(field))) return true;
    ShowErrorOnField_Loc(field, message);
    return false;
}

bool MenuView::IsValidEmail(const std::string& text) { return FormValidation::IsValidEmail(text); }

// Hands value back unchanged, so it can end a chain of && checks. A message with empty content
// shows nothing, yet the result is still false.
bool MenuView::ShowMessageWhenFalse_Loc(eFieldName field, bool value, const LocString& message) {
    if (!value && !message.content.empty()) ShowErrorOnField_Loc(field, message);
    return value;
}

// The && stops at the first failure, so an empty field gets the empty-field message and is not
// tested for Latin letters.
bool MenuView::IsRequiredLatinField(eFieldName field) {
    return IsNotNullOrEmptyOrWhiteSpaceField(field) && IsContainOnlyLatinCharacter(field);
}

// Pages count from 0. The errors of every field are cleared first, then the fields of the given
// page are checked, and the result is true when all of those pass.
bool MenuView::IsValidFieldsInRegister(int page) {
    HideAllErrorOnField();
    // Every field is checked even after a failure, so each failing one shows its state.
    bool valid = true;
    switch (page) {
        case 0:
            // &= evaluates its right side even when valid is already false, which && would not do.
            // With firstName empty and userName not Latin, both fields are marked and the result
            // is false.
            valid &= IsRequiredLatinField(eFieldName::firstName);
            valid &= IsRequiredLatinField(eFieldName::lastName);
            valid &= IsRequiredLatinField(eFieldName::userName);
            valid &=
                IsNotNullOrEmptyOrWhiteSpaceField(eFieldName::birthDate) && IsValidBirthDate(eFieldName::birthDate);
            return valid;
        case 1:
            valid &= IsRequiredLatinField(eFieldName::country);
            valid &= IsRequiredLatinField(eFieldName::city);
            valid &= IsRequiredLatinField(eFieldName::agenceID);
            valid &= IsRequiredLatinField(eFieldName::agenceName);
            return valid;
        case 2: {
            // The three tests run in order and stop at the first failure, so an address with a
            // capital letter gets that message and not the general format one.
            const bool emailValid =
                IsNotNullOrEmptyOrWhiteSpaceField(eFieldName::email) &&
                IsNotContainUpperCaracter_Loc(eFieldName::email, error_EmailNotUpper) &&
                ShowMessageWhenFalse_Loc(eFieldName::email, IsValidEmail(GetContentField(eFieldName::email)),
                                         error_FullEmail);
            bool emailConfirmed = false;
            if (!emailValid) {
                // The confirmation is emptied when the address itself fails, so it has to be typed
                // again for the corrected address.
                SetContentField(eFieldName::email2, "");
            } else {
                emailConfirmed =
                    IsNotNullOrEmptyOrWhiteSpaceField(eFieldName::email2) &&
                    ShowMessageWhenFalse_Loc(eFieldName::email2,
                                             GetContentField(eFieldName::email) == GetContentField(eFieldName::email2),
                                             error_EmailNotMatch);
            }
            // The password pair is checked even when the email pair has failed, so both can show
            // errors in one pass.
            bool passwordConfirmed = false;
            if (!IsNotNullOrEmptyOrWhiteSpaceField(eFieldName::password)) {
                SetContentField(eFieldName::password2, "");
            } else {
                passwordConfirmed = IsNotNullOrEmptyOrWhiteSpaceField(eFieldName::password2) &&
                                    ShowMessageWhenFalse_Loc(
                                        eFieldName::password2,
                                        GetContentField(eFieldName::password) == GetContentField(eFieldName::password2),
                                        error_PasswordNotMatch);
            }
            // Each flag can become true only if the first field of its pair passed too, so two
            // flags cover four fields. A bad address with matching passwords gives false && true,
            // and the page is refused.
            return emailConfirmed && passwordConfirmed;
        }
        default: utils::JLog::Error(*this, "Index is not between 0 and 2 : " + std::to_string(page)); return true;
    }
}

// ---- form handlers ---------------------------------------------------------------------------

void MenuView::ClickOnConnection() {
    HideAllErrorOnField();
    // Both results are stored before they are combined. A single && over the two calls would leave
    // an empty password unmarked when the email is empty as well.
    const bool email = IsNotNullOrEmptyOrWhiteSpaceField(eFieldName::emailLogin);
    const bool password = IsNotNullOrEmptyOrWhiteSpaceField(eFieldName::passwordLogin);
    if (email && password) OnClickOnConnection.Invoke();
}

// The request goes out only for an address that passes its check, as the reset does.
void MenuView::ClickOnSendOnForgotPassword() {
    HideAllErrorOnField();
    const bool valid =
        IsNotNullOrEmptyOrWhiteSpaceField(eFieldName::emailForgotPassword) &&
        ShowMessageWhenFalse_Loc(eFieldName::emailForgotPassword,
                                 IsValidEmail(GetContentField(eFieldName::emailForgotPassword)), error_FullEmail);
    if (!valid) return;
    // Disabled before the event is raised, so a second click cannot send again. The order also
    // matters if a listener reopens the popup: disabling afterwards would undo the enabling done
    // there.
    if (eng::Button* send = forgotPasswordSendButton.Get()) send->SetInteractable(false);
    OnClickOnSendForgotPassword.Invoke();
}

void MenuView::ClickOnSendOnResetPassword() {
    HideAllErrorOnField();
    // Stays false unless the new password has content and the confirmation equals it.
    bool confirmed = false;
    if (FormValidation::IsNullOrWhiteSpace(GetContentField(eFieldName::newForgotPassword))) {
        SetContentField(eFieldName::confirmForgotPassword, "");
    } else {
        confirmed = IsNotNullOrEmptyOrWhiteSpaceField(eFieldName::confirmForgotPassword) &&
                    ShowMessageWhenFalse_Loc(eFieldName::confirmForgotPassword,
                                             GetContentField(eFieldName::newForgotPassword) ==
                                                 GetContentField(eFieldName::confirmForgotPassword),
                                             error_PasswordNotMatch);
    }
    // The username field holds the reset token here. It is checked last and regardless of the
    // password result, so on a phone its message replaces one about the confirmation.
    const bool token = IsNotNullOrEmptyOrWhiteSpaceField(eFieldName::usernameForgotPassword);
    if (!(confirmed && token)) return;
    if (eng::Button* send = forgotPasswordSendButton.Get()) send->SetInteractable(false);
    OnClickOnSendResetPassword.Invoke();
}

void MenuView::ClickOnNext() {
    if (IsValidFieldsInRegister(GetCurrentRegisterPageNumber())) ChangeRegisterPage(true);
}

// With no register page on screen no field was checked: the registration is
// refused rather than sent unchecked.
void MenuView::ClickOnRegister() {
    const int page = GetCurrentRegisterPageNumber();
    // IsValidFieldsInRegister returns true for an index outside 0 to 2, so -1 has to be stopped
    // before that call.
    if (page == -1) {
        utils::JLog::Error(*this, "Index is not between 0 and 2 : " + std::to_string(page));
        return;
    }
    if (IsValidFieldsInRegister(page)) OnClickOnRegister.Invoke();
}

// ---- navigation --------------------------------------------------------------------------------

void MenuView::AddToNavigator(eFieldName field) {
    InputfieldNavigator* keys = navigator.Get();
    // A screen without a navigator, or a field that is not bound, leaves the keyboard list as it
    // is.
    if (keys == nullptr || !IsFieldExistAndNotEmptyInDico(field, false)) return;
    keys->AddField(allFields[field].Get());
}

void MenuView::SetNavigator(NavigatorState state) {
    InputfieldNavigator* keys = navigator.Get();
    if (keys == nullptr) return;
    // Clearing comes before the switch, so the Clear state needs no work of its own and the other
    // states start from a cleared navigator.
    keys->ClearAll();
    auto add = [this](std::initializer_list<eFieldName> fields) {
        for (eFieldName field : fields) AddToNavigator(field);
    };
    switch (state) {
        case NavigatorState::Clear: break;
        case NavigatorState::Login:
            add({eFieldName::emailLogin, eFieldName::passwordLogin});
            keys->OnValidate.Add(this, &MenuView::ClickOnConnection);
            break;
        case NavigatorState::ForgotPassword:
            add({eFieldName::emailForgotPassword});
            keys->OnValidate.Add(this, &MenuView::ClickOnSendOnForgotPassword);
            break;
        case NavigatorState::ForgotPasswordPage2:
            add({eFieldName::usernameForgotPassword, eFieldName::newForgotPassword, eFieldName::confirmForgotPassword});
            keys->OnValidate.Add(this, &MenuView::ClickOnSendOnResetPassword);
            break;
        case NavigatorState::Register:
            add({eFieldName::firstName, eFieldName::lastName, eFieldName::userName, eFieldName::birthDate,
                 eFieldName::mobilenumber});
            // The handler runs later, when the user validates, so it fetches the navigator again
            // and does not keep the keys pointer of this call.
            keys->OnValidate.Add(eng::HandlerKey::Explicit(this), *this, [this] {
                ClickOnNext();
                if (InputfieldNavigator* next = navigator.Get()) next->SelectField(P::FIELD_OBJECT_CITY);
            });
            break;
        case NavigatorState::RegisterPage2:
            // City leads this list, matching the field that the first page's handler selects after
            // ClickOnNext.
            add({eFieldName::city, eFieldName::country, eFieldName::agenceID, eFieldName::agenceName});
            keys->OnValidate.Add(eng::HandlerKey::Explicit(this), *this, [this] {
                ClickOnNext();
                if (InputfieldNavigator* next = navigator.Get()) next->SelectField(P::FIELD_OBJECT_EMAIL);
            });
            break;
        case NavigatorState::RegisterPage3:
            // Email leads here for the same reason: the second page's handler selects it. This
            // last page has no next one, so validating registers.
            add({eFieldName::email, eFieldName::email2, eFieldName::password, eFieldName::password2});
            keys->OnValidate.Add(this, &MenuView::ClickOnRegister);
            break;
    }
}

}  // namespace jyr::views
