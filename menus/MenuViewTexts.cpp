/*
 * Puts localised texts on the labels, buttons and titles of the menu and its popups, and keeps the
 * validation messages for later. InitLocalisation and PopupLocalisation each store the
 * localisation view and write to the scene at once, while InitLocalisation_Messages only fills
 * members. Texts reach their targets by three ways: through a form field, through a named child
 * under a button or screen, or directly through a text reference. Parameters are matched by
 * position and nearly all share one type, so the compiler does not notice two swapped texts.
 */
#include "core/views/LocalisedText.h"
#include "data/views/LocalisationView.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/MenuView.h"
#include "menus/MenuViewPaths.h"

namespace jyr::views {

namespace P = MenuViewPaths;

namespace {
// An unset button becomes a null root, which TextUnder logs and answers with null instead of
// searching.
eng::SceneObject* ObjectOf(const eng::Ref<eng::Button>& button) { return button ? &button->Object() : nullptr; }
}  // namespace

// The parameter order does not follow the order of the calls below: labels and default texts come
// in separate groups, so a new field needs its two arguments placed with care at every caller.
void MenuView::InitLocalisation(
    LocalisationView* localisation, const LocString& loginEmail, const LocString& loginPassword,
    const LocString& loginEmailDefault, const LocString& loginPasswordDefault, const LocString& loginSignIn,
    const LocString& loginForgotPassword, const LocString& loginCreateAccount, const LocString& forgotTitle,
    const LocString& registerTitle, const LocString& firstName, const LocString& lastName, const LocString& userName,
    const LocString& birthDate, const LocString& mobileNumber, const LocString& firstNameDefault,
    const LocString& lastNameDefault, const LocString& userNameDefault, const LocString& birthDateDefault,
    const LocString& mobileNumberDefault, const LocString& city, const LocString& country, const LocString& agenceID,
    const LocString& agenceName, const LocString& cityDefault, const LocString& countryDefault,
    const LocString& agenceIDDefault, const LocString& agenceNameDefault, const LocString& email,
    const LocString& email2, const LocString& password, const LocString& password2, const LocString& emailDefault,
    const LocString& email2Default, const LocString& passwordDefault, const LocString& password2Default,
    const LocString& registerSignIn, const LocString& confirmMailTitleText, const LocString& confirmMailResend,
    const LocString& confirmMailDone, const LocString& choiceGame, const LocString& choiceDiscovery,
    const LocString& choiceOr) {
    // Must come first: SetTextUnder takes the view from this member, not from the parameter, and
    // would otherwise work with the previous one.
    localisationView = localisation;
    // Each field gets a pair, its label and then its default text.
    SetFieldTexts(eFieldName::emailLogin, loginEmail, loginEmailDefault);
    SetFieldTexts(eFieldName::passwordLogin, loginPassword, loginPasswordDefault);
    SetTextUnder(ObjectOf(signInButton), P::TEXT, loginSignIn);
    SetTextUnder(ObjectOf(forgotPasswordButton), P::TEXT, loginForgotPassword);
    SetTextUnder(ObjectOf(createAccountButton), P::TEXT, loginCreateAccount);
    // This title has a reference of its own, so no search by child name is needed.
    SetLocalisedText(localisation, forgotPasswordTitle.Get(), forgotTitle);
    // The register title is looked up by name below its screen, so renaming that child in the
    // scene would leave the title without its text.
    SetTextUnder(registerScreen.Get(), P::TITLE, registerTitle);

    SetFieldTexts(eFieldName::firstName, firstName, firstNameDefault);
    SetFieldTexts(eFieldName::lastName, lastName, lastNameDefault);
    SetFieldTexts(eFieldName::userName, userName, userNameDefault);
    SetFieldTexts(eFieldName::birthDate, birthDate, birthDateDefault);
    SetFieldTexts(eFieldName::mobilenumber, mobileNumber, mobileNumberDefault);
    SetFieldTexts(eFieldName::city, city, cityDefault);
    SetFieldTexts(eFieldName::country, country, countryDefault);
    SetFieldTexts(eFieldName::agenceID, agenceID, agenceIDDefault);
    SetFieldTexts(eFieldName::agenceName, agenceName, agenceNameDefault);
    SetFieldTexts(eFieldName::email, email, emailDefault);
    SetFieldTexts(eFieldName::email2, email2, email2Default);
    SetFieldTexts(eFieldName::password, password, passwordDefault);
    SetFieldTexts(eFieldName::password2, password2, password2Default);
    // The register button belongs to the last page and may be hidden at this moment; its text is
    // set regardless of the page shown.
    SetTextUnder(ObjectOf(registerButton), P::TEXT, registerSignIn);

    SetLocalisedText(localisation, confirmMailTitle.Get(), confirmMailTitleText);
    SetTextUnder(ObjectOf(resendButton), P::TEXT, confirmMailResend);
    SetTextUnder(ObjectOf(doneButton), P::TEXT, confirmMailDone);
    SetTextUnder(ObjectOf(playButton), P::TEXT, choiceGame);
    SetTextUnder(ObjectOf(discoveryButton), P::TEXT, choiceDiscovery);
    // The word between the two choices has no reference of its own and is found by name under the
    // choice screen.
    SetTextUnder(choiceScreen.Get(), P::OR_TEXT, choiceOr);
}

// Works separately from InitLocalisation, and stores the view itself so that the two can be called
// in either order. The popup texts are all direct references, so nothing here depends on child
// names.
void MenuView::PopupLocalisation(LocalisationView* localisation, const LocString& downloadTitle,
                                 const LocString& downloadContent, const LocString& downloadConfirm,
                                 const LocString& downloadCancel, const LocString& offlineTitle,
                                 const LocString& invalidAgentTitle, const LocString& invalidAgentContent,
                                 const LocString& invalidAgentButton) {
    localisationView = localisation;
    SetLocalisedText(localisation, downloadTitleText.Get(), downloadTitle);
    SetLocalisedText(localisation, downloadContentText.Get(), downloadContent);
    SetLocalisedText(localisation, downloadConfirmText.Get(), downloadConfirm);
    SetLocalisedText(localisation, downloadCancelText.Get(), downloadCancel);
    SetLocalisedText(localisation, offlineText.Get(), offlineTitle);
    SetLocalisedText(localisation, invalidAgentTitleText.Get(), invalidAgentTitle);
    SetLocalisedText(localisation, invalidAgentMessageText.Get(), invalidAgentContent);
    SetLocalisedText(localisation, invalidAgentButtonText.Get(), invalidAgentButton);
}

// Nothing is displayed here. The messages are copied into members, to be at hand when a field is
// checked. The unnamed password parameters are not kept, but they still hold their positions, so a
// caller must pass all twelve texts in this order.
void MenuView::InitLocalisation_Messages(const LocString& emailNotUpper, const LocString& emailFull,
                                         const LocString& emailNotMatch, const LocString& passwordNotMatch,
                                         const LocString& /*passwordWhitespace*/, const LocString& /*passwordSize*/,
                                         const LocString& /*passwordLowercase*/, const LocString& /*passwordUppercase*/,
                                         const LocString& /*passwordNumeric*/, const LocString& /*passwordSpecial*/,
                                         const LocString& birthDateFormat, const LocString& birthDate18,
                                         const LocString& emptyField, const LocString& notOnlyLatin) {
    error_EmailNotUpper = emailNotUpper;
    error_FullEmail = emailFull;
    error_EmailNotMatch = emailNotMatch;
    error_PasswordNotMatch = passwordNotMatch;
    error_BirthDateFormat = birthDateFormat;
    error_BirthDate18 = birthDate18;
    error_EmptyField = emptyField;
    error_ContainNotOnlyLatin = notOnlyLatin;
}

}  // namespace jyr::views
