// The account pages of the menu flow: registration, the confirmation mail,
// password recovery, the language change and the country field's routine.
#include "backend/BackendFailureManager.h"
#include "backend/BackendManager.h"
#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/TipsManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/model/LocMarevoConsts.h"
#include "data/views/LocalisationView.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "menus/DownloadPaths.h"
#include "menus/MenuManager.h"
#include "menus/MenuView.h"

namespace jyr::managers {

namespace {
using views::LocString;
using Consts = model::LocMarevoConsts;
using M = Consts::Loc_Menu_Message;
using F = Consts::Loc_ForgotPassword;
}  // namespace

// ---- registration ---------------------------------------------------------------------------

void MenuManager::LaunchPhase_Register() { ShowRegisterScreen(0); }

// Opens the registration form at the given page, counted from 0. LaunchPhase_Register starts at 0,
// and Register_Failure comes back to 0 or 2 depending on what was refused. The loading screen goes
// first, because Register puts it up before sending; it is hidden even when there is no view to
// show a page on.
void MenuManager::ShowRegisterScreen(int page) {
    loadingManager()->HideLoading();
    if (views::MenuView* view = View()) view->ShowRegisterScreen(page);
}

// Sends the filled form to the backend and returns at once; the answer arrives through
// Register_Success or Register_Failure. Without a view there is no form to read, so nothing is
// subscribed or sent.
void MenuManager::Register() {
    views::MenuView* view = View();
    if (view == nullptr) return;
    const views::MenuView::DataForRegister data = view->GetDataForRegister();
    BackendManager* backend = backendManager();
    // Both handlers are added before the request goes out, so an early answer still finds them.
    // Whichever one runs removes the pair; if one were left behind, the next attempt would be
    // answered twice.
    backend->OnRegisterSuccess.Add(this, &MenuManager::Register_Success);
    backend->OnRegisterFailure.Add(this, &MenuManager::Register_Failure);
    ShowLoadingScreen();
    backend->Register(data.name, data.firstName, data.username, data.email, data.password, data.birthdate,
                      data.mobilenumber, data.country, data.city, data.agencyID, data.agencyName, data.language);
}

// Ends the attempt and moves on to the confirmation mail page. The page change goes through
// ShowConfirmMailScreen, which also takes down the loading screen that Register raised. The
// profile handed over is not used here.
void MenuManager::Register_Success(const std::shared_ptr<Profile>& /*profile*/) {
    BackendManager* backend = backendManager();
    backend->OnRegisterSuccess.Remove(this, &MenuManager::Register_Success);
    backend->OnRegisterFailure.Remove(this, &MenuManager::Register_Failure);
    views::MenuView* view = View();
    if (view) view->SetLoginAfterRegister();
    ShowConfirmMailScreen();
    if (view) view->ShowInfoInLogin_Loc(localisationManager()->GetUIMenuLoc_Value(M::INFO_REGISTRATION_SUCCEED));
}

// Turns the backend's code into a page and a message. Codes 13 and 14 concern the email and lead
// to page 2; 12 is a taken username and leads to page 0, as does any other code, which gets the
// general message alone.
void MenuManager::Register_Failure(int code) {
    BackendManager* backend = backendManager();
    backend->OnRegisterSuccess.Remove(this, &MenuManager::Register_Success);
    backend->OnRegisterFailure.Remove(this, &MenuManager::Register_Failure);
    LocalisationManager* loc = localisationManager();
    const LocString base = loc->GetUIMenuLoc_Value(M::ERROR_REGISTRATION_FAILED);
    // Puts the general failure text above the detail and joins their ids the same way, so the view
    // gets a single LocString. For example, contents "A" and "B" with ids "1" and "2" give "A", a
    // line break and "B", with the id "1 + 2".
    auto joined = [&](M detail) {
        const LocString other = loc->GetUIMenuLoc_Value(detail);
        return LocString(base.content + "\n" + other.content, base.id + " + " + other.id);
    };
    views::MenuView* view = View();
    if (code == 14 || code == 13) {
        ShowRegisterScreen(2);
        if (view == nullptr) return;
        // The page is shown first and the error second, so the message lands on the page the
        // player is sent back to.
        view->ShowErrorInRegister_Loc(
            joined(code == 14 ? M::ERROR_REGISTRATION_EMAIL_IN_USE : M::ERROR_REGISTRATION_EMAIL_NOT_VALID));
        // Only the repeated email and the two password fields are emptied. The first email field
        // keeps its text, so the player can correct it rather than type it all again.
        view->SetContentField(views::eFieldName::email2, "");
        view->SetContentField(views::eFieldName::password, "");
        view->SetContentField(views::eFieldName::password2, "");
        return;
    }
    ShowRegisterScreen(0);
    if (view == nullptr) return;
    view->ShowErrorInRegister_Loc(code == 12 ? joined(M::ERROR_REGISTRATION_USERNAME_TAKEN) : base);
}

void MenuManager::ShowConfirmMailScreen() {
    loadingManager()->HideLoading();
    if (views::MenuView* view = View()) view->ShowConfirmMailScreen();
}

// ---- confirmation mail -------------------------------------------------------------------------

void MenuManager::ResendConfirmationEmail() {
    // Same pattern as Register: subscribe the pair, then send. No loading screen is raised, so the
    // confirmation page stays in view and both answers report on it.
    BackendManager* backend = backendManager();
    backend->OnResendSuccess.Add(this, &MenuManager::ResendConfirmationEmail_Success);
    backend->OnResendFailure.Add(this, &MenuManager::ResendConfirmationEmail_Failure);
    backend->ResendConfirmationMail();
}

void MenuManager::ResendConfirmationEmail_Success() {
    BackendManager* backend = backendManager();
    backend->OnResendSuccess.Remove(this, &MenuManager::ResendConfirmationEmail_Success);
    backend->OnResendFailure.Remove(this, &MenuManager::ResendConfirmationEmail_Failure);
    if (views::MenuView* view = View()) {
        view->ShowInfoConfirm(localisationManager()->GetUIMenuLoc_Value(M::INFO_CONFIRMATION_MAIL_RESENT));
    }
}

// The code is ignored: every failure shows the same message, and the player stays on the
// confirmation page.
void MenuManager::ResendConfirmationEmail_Failure(int /*code*/) {
    BackendManager* backend = backendManager();
    backend->OnResendSuccess.Remove(this, &MenuManager::ResendConfirmationEmail_Success);
    backend->OnResendFailure.Remove(this, &MenuManager::ResendConfirmationEmail_Failure);
    if (views::MenuView* view = View()) {
        view->ShowErrorConfirm(localisationManager()->GetUIMenuLoc_Value(M::ERROR_CONFIRMATION_MAIL_RESEND));
    }
}

// ---- password recovery -------------------------------------------------------------------------

void MenuManager::LaunchPhase_ForgotPassword() {
    views::MenuView* view = View();
    if (view == nullptr) return;
    LocalisationManager* loc = localisationManager();
    // Each field's label is followed by its default text, and the button's text comes last. The
    // order of the arguments is the only thing that ties a text to its place.
    view->OpenPopupForgotPassword(loc->GetUIMenuLoc_Value(F::CONSIGNE), loc->GetUIMenuLoc_Value(F::USERNAME),
                                  loc->GetUIMenuLoc_Value(F::USERNAME_DEFAULT), loc->GetUIMenuLoc_Value(F::EMAIL),
                                  loc->GetUIMenuLoc_Value(F::EMAIL_DEFAULT), loc->GetUIMenuLoc_Value(F::SEND));
}

// First step of the recovery: sends the two values read from the popup. Success leads on to
// ShowResetPassword, while failure leaves the popup open with a message.
void MenuManager::SendPassword() {
    views::MenuView* view = View();
    if (view == nullptr) return;
    const views::MenuView::DataForForgotPassword data = view->GetDataForForgotPassword();
    BackendManager* backend = backendManager();
    backend->OnForgotPasswordSuccess.Add(this, &MenuManager::SendPassword_Success);
    backend->OnForgotPasswordFailure.Add(this, &MenuManager::SendPassword_Failure);
    backend->ForgotPassword(data.data1, data.data2);
}

// The token is not taken from the answer: the next step has a field of its own for it, which the
// player fills in.
void MenuManager::SendPassword_Success(const std::optional<std::string>& /*token*/) {
    BackendManager* backend = backendManager();
    backend->OnForgotPasswordSuccess.Remove(this, &MenuManager::SendPassword_Success);
    backend->OnForgotPasswordFailure.Remove(this, &MenuManager::SendPassword_Failure);
    ShowResetPassword();
}

void MenuManager::SendPassword_Failure() {
    BackendManager* backend = backendManager();
    backend->OnForgotPasswordSuccess.Remove(this, &MenuManager::SendPassword_Success);
    backend->OnForgotPasswordFailure.Remove(this, &MenuManager::SendPassword_Failure);
    if (views::MenuView* view = View()) {
        view->SetPopupForgotPassword_Feedback_Loc(
            localisationManager()->GetUIMenuLoc_Value(M::ERROR_FORGOTPASSWORD_FAILED));
    }
}

// Second step of the recovery, reached from SendPassword_Success. It asks for the token, the new
// password and its repetition, again with each label followed by its default text.
void MenuManager::ShowResetPassword() {
    views::MenuView* view = View();
    if (view == nullptr) return;
    LocalisationManager* loc = localisationManager();
    view->OpenPopupForgotPasswordInReset(
        loc->GetUIMenuLoc_Value(F::CONSIGNE_PASSWORD), loc->GetUIMenuLoc_Value(F::TOKEN),
        loc->GetUIMenuLoc_Value(F::TOKEN_DEFAULT), loc->GetUIMenuLoc_Value(F::PASSWORD),
        loc->GetUIMenuLoc_Value(F::PASSWORD_DEFAULT), loc->GetUIMenuLoc_Value(F::PASSWORD2),
        loc->GetUIMenuLoc_Value(F::PASSWORD2_DEFAULT), loc->GetUIMenuLoc_Value(F::CONFIRM));
}

// Sends the second step. DataForForgotPassword is the same two-value structure as in SendPassword,
// but it is filled by GetDataForResetPassword, so data1 and data2 mean something else here.
void MenuManager::SendResetPassword() {
    views::MenuView* view = View();
    if (view == nullptr) return;
    BackendManager* backend = backendManager();
    backend->OnResetPasswordSuccess.Add(this, &MenuManager::SendResetPassword_Success);
    backend->OnResetPasswordFailure.Add(this, &MenuManager::SendResetPassword_Failure);
    const views::MenuView::DataForForgotPassword data = view->GetDataForResetPassword();
    backend->ResetPassword(data.data1, data.data2);
}

void MenuManager::SendResetPassword_Success(const std::optional<std::string>& /*token*/) {
    BackendManager* backend = backendManager();
    backend->OnResetPasswordSuccess.Remove(this, &MenuManager::SendResetPassword_Success);
    backend->OnResetPasswordFailure.Remove(this, &MenuManager::SendResetPassword_Failure);
    if (views::MenuView* view = View()) {
        view->SetPopupForgotPassword_Feedback_Loc(
            localisationManager()->GetUIMenuLoc_Value(M::INFO_FORGOTPASSWORD_SUCCED));
    }
}

// Shows the same failure text as SendPassword_Failure, so the message alone does not tell which of
// the two steps failed.
void MenuManager::SendResetPassword_Failure() {
    BackendManager* backend = backendManager();
    backend->OnResetPasswordSuccess.Remove(this, &MenuManager::SendResetPassword_Success);
    backend->OnResetPasswordFailure.Remove(this, &MenuManager::SendResetPassword_Failure);
    if (views::MenuView* view = View()) {
        view->SetPopupForgotPassword_Feedback_Loc(
            localisationManager()->GetUIMenuLoc_Value(M::ERROR_FORGOTPASSWORD_FAILED));
    }
}

// ---- language change ----------------------------------------------------------------------------

void MenuManager::ChangeLanguage(views::Loc_Language language) {
    views::MenuView* view = View();
    // An error left from an earlier attempt, such as a failed language download, is cleared before
    // the new one starts.
    if (view) view->HideErrorInLogin();
    views::LocalisationView* localisation = localisationView.Get();
    // NOTE: the shown texts and their fonts stay those of the previous
    // language until the new texts are in; a failed download keeps them.
    const views::Loc_Language shown = localisation ? localisation->currentLang : views::Loc_Language::English;
    if (localisation) localisation->currentLang = language;
    const std::string path =
        DownloadPaths::LocalisedNameKept(FILE_PREFIX_GAME, views::GetLangInString(language), FILE_UIMENU, EXTENSION);
    // Stays true until the callback of the newest choice has run; a superseded callback returns
    // before it reaches the line that clears it.
    languageDownloadPending = true;
    // Each choice takes the next number and its callback keeps a copy. If choice 1 is followed by
    // choice 2 before its file arrives, the callback of 1 compares 1 with 2 and returns, so only
    // the last choice changes the texts.
    const std::uint64_t generation = ++languageGeneration;
    backendManager()->DownloadFile(path, true, [this, generation, shown](const std::optional<Bytes>& bytes) {
        // A later choice supersedes this download.
        if (generation != languageGeneration) return;
        languageDownloadPending = false;
        if (bytes) {
            (void)dataManager()->SetData_LocUIMenu(*bytes);
            // The new texts must be stored before these three calls, since each of them refreshes
            // what is shown from the localisation data.
            Localize();
            tipsManager()->Localize();
            backendFailureManager()->Localize();
        } else {
            // The value saved at the call goes back before the waiting common files are started
            // below, as their names depend on the current language.
            if (views::LocalisationView* current = localisationView.Get()) current->currentLang = shown;
            if (views::MenuView* menu = View()) {
                menu->ShowErrorInLogin_Loc(localisationManager()->GetUIMenuLoc_Value(M::ERROR_DOWNLOAD_LANGAGE));
            }
        }
        // Common files that were held back during the language change start now, after success and
        // failure alike. The flag is cleared first, so one wait starts them once.
        if (communDownloadsWaiting) {
            communDownloadsWaiting = false;
            Init_LoadCommunAssets();
        }
    });
}

// ---- country field ----------------------------------------------------------------------------------

eng::Routine MenuManager::SkipAFrame(bool hideDD) {
    // Waits for a set time, not for one frame. The view is fetched after the wait because it may
    // have gone in the meantime.
    co_await eng::WaitForSeconds(COUNTRY_DROPDOWN_DELAY_SECONDS);
    views::MenuView* view = View();
    if (view == nullptr) co_return;
    if (eng::Dropdown* dropdown = view->countryDD.Get()) {
        if (hideDD) {
            dropdown->Hide();
        } else {
            dropdown->Show();
        }
    }
    // The field is activated after the list has been shown or hidden, and also when there is no
    // list, so the player can go on typing.
    if (eng::InputField* field = view->autoCompleteText.Get()) field->ActivateInputField();
}

}  // namespace jyr::managers
