/*
 * Switches the menu between its login, register, mail confirmation and choice screens, fills their
 * message popups, handles the language dropdown and gathers field contents into data records. A
 * screen change goes through ShowScreen, which first hides the other screens and clears the
 * keyboard navigator, so a navigator state has to be set after it. A language choice travels from
 * the dropdown through ClickOnChangeLanguage to an event and the preferences, and ShowLoginScreen
 * reads it back from there. Scene references are tested before use, so an absent object is
 * skipped.
 */
#include <charconv>

#include "backend/BackendManager.h"
#include "core/log/JLog.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "core/utils/PrefConst.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/views/LocalisedText.h"
#include "data/views/LocalisationView.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventData.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menus/FormValidation.h"
#include "menus/InputfieldNavigator.h"
#include "menus/MenuView.h"
#include "menus/MenuViewPaths.h"

namespace jyr::views {

namespace P = MenuViewPaths;

namespace {
// An empty reference is passed over silently, so callers need no test of their own.
void SetActive(const eng::Ref<eng::SceneObject>& object, bool active) {
    if (eng::SceneObject* target = object.Get()) target->SetActive(active);
}

// May answer null, which is why each caller tests the pointer before reading or saving.
utils::PlayerPreferencesManager* Preferences() { return utils::PlayerPreferencesManager::Instance(); }

// A missing preferences manager reads the same as a value that was never stored.
std::optional<std::string> Pref(const std::string& key) {
    utils::PlayerPreferencesManager* preferences = Preferences();
    return preferences ? preferences->GetPrefValue(key) : std::nullopt;
}

// The whole text as a decimal number; none for anything else.
std::optional<int> ParseDecimal(const std::string& text) {
    // from_chars skips no spaces and takes no plus sign. "12" gives 12 and "-1" gives -1, while
    // "12a" stops before the end and "" or a number too large for int sets an error, so these give
    // none.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}
}  // namespace

// ---- screens -------------------------------------------------------------------------

void MenuView::HideScreens() {
    // The in-game interface is made invisible through its alpha rather than deactivated, so its
    // object keeps its active state. The main container is left alone; ShowScreen and ClosePhase
    // decide about it.
    SetActive(loginScreen, false);
    SetActive(registerScreen, false);
    SetActive(choiceScreen, false);
    SetActive(confirmMailScreen, false);
    if (eng::CanvasGroup* ui = inGameInterface.Get()) ui->alpha = 0.0f;
    SetNavigator(NavigatorState::Clear);
}

// Hiding first guarantees that at most one of the four screens is visible. The navigator is left
// cleared, so callers that need keyboard navigation set its state afterwards.
void MenuView::ShowScreen(eMenu menu) {
    HideScreens();
    SetActive(mainContainer, true);
    switch (menu) {
        case eMenu::Login: SetActive(loginScreen, true); break;
        case eMenu::Register: SetActive(registerScreen, true); break;
        case eMenu::ConfirmMail: SetActive(confirmMailScreen, true); break;
        case eMenu::Choice: SetActive(choiceScreen, true); break;
        // Loading has no screen of its own here: the container stays visible with the four screens
        // hidden.
        case eMenu::Loading: break;
    }
}

void MenuView::ClosePhase() {
    SetActive(mainContainer, false);
    HideScreens();
    // Must follow HideScreens, which sets this alpha to 0; in the other order the game would start
    // with an invisible interface.
    if (eng::CanvasGroup* ui = inGameInterface.Get()) ui->alpha = 1.0f;
}

// Prepares the login form, then either leaves it visible or covers the case of a remembered
// account with a popup asking whether to continue with it.
void MenuView::ShowLoginScreen() {
    HideErrorOnField(eFieldName::emailLogin);
    HideErrorOnField(eFieldName::passwordLogin);
    HideErrorInLogin();

    if (const std::optional<std::string> stored = Pref(utils::PrefConst::LANGUAGE)) {
        // The stored value is the dropdown index as text. Anything that is not a whole number
        // leaves the dropdown as it is.
        const std::optional<int> index = ParseDecimal(*stored);
        if (eng::Dropdown* dropdown = langageDropdown.Get(); dropdown && index) {
            // Putting the stored language back is no choice of the player's.
            restoringLanguage = true;
            dropdown->SetValue(*index);
            restoringLanguage = false;
        }
    }

    // Set before ShowLanguages is called below, which returns early while this flag is false.
    _showMenuScreen = true;
    ShowScreen(eMenu::Login);

    const std::optional<std::string> username = Pref(utils::PrefConst::USERNAME);
    const bool remembered = username.has_value() || Pref(utils::PrefConst::PASSWORD).has_value();
    // After a failed asset load the popup is not offered, even with a remembered account, and the
    // form is shown instead.
    if (remembered && !_failedToLoadAssets) {
        // Takes away the form shown just above while the main container stays active, so the popup
        // stands alone.
        HideScreens();
        if (eng::Text* text = continueAccountText.Get()) {
            text->text = "Do you want to continue as " + username.value_or("") + "?";
        }
        SetActive(continueAccountPopup, true);
    } else {
        ShowScreen(eMenu::Login);
    }

    // The real dropdown needs both the font and a menu on display. If the font came first, the
    // swap that ShowLanguages put off is made here.
    if (_isFontDownloaded) ShowLanguages();
    // Has to come last, because the HideScreens and ShowScreen calls above each clear the
    // navigator.
    SetNavigator(NavigatorState::Login);
}

// The stored values are written into the login fields before ClickOnConnection, because
// GetDataForConnection takes the credentials from those fields.
void MenuView::ClickOnContinueLogIn() {
    const std::string username = Pref(utils::PrefConst::USERNAME).value_or("");
    const std::string password = Pref(utils::PrefConst::PASSWORD).value_or("");
    SetContentField(eFieldName::emailLogin, username);
    SetContentField(eFieldName::passwordLogin, password);
    ClickOnConnection();
    SetActive(continueAccountPopup, false);
    // Without a credential store only the user name is remembered: the check
    // fails, and the form (hidden behind the popup) must come back with its
    // message so that the player can type the password.
    if (FormValidation::IsNullOrWhiteSpace(username) || FormValidation::IsNullOrWhiteSpace(password)) {
        ShowScreen(eMenu::Login);
        SetNavigator(NavigatorState::Login);
    }
}

void MenuView::ClickOnContinueLogOut() {
    // Forgets the remembered login, so that the next ShowLoginScreen does not offer the same
    // account again.
    if (utils::PlayerPreferencesManager* preferences = Preferences()) preferences->DeleteLoginPrefs();
    ShowScreen(eMenu::Login);
    SetActive(continueAccountPopup, false);
}

// The screen is shown before the page because ShowScreen clears the navigator and ShowRegisterPage
// then sets the state that belongs to the page.
void MenuView::ShowRegisterScreen(int page) {
    HideAllErrorOnField();
    HideErrorInRegister();
    ShowScreen(eMenu::Register);
    ShowRegisterPage(page);
}

// Makes one page active and adapts the buttons to it. With three pages, index 0 hides "previous",
// index 2 hides "next" and shows the register button; with a single page both arrows are hidden.
// An index out of range is logged and changes nothing.
void MenuView::ShowRegisterPage(int index) {
    const int count = static_cast<int>(pagesRegister.size());
    if (index < 0 || index >= count) {
        utils::JLog::Error(*this,
                           "Index " + std::to_string(index) + " is not < to pagesRegister " + std::to_string(count));
        return;
    }
    const bool last = index == count - 1;
    if (eng::Button* previous = previousButton.Get()) previous->Object().SetActive(index != 0);
    if (eng::Button* next = nextButton.Get()) next->Object().SetActive(!last);
    for (int i = 0; i < count; ++i) SetActive(pagesRegister[static_cast<std::size_t>(i)], i == index);
    if (eng::Button* send = registerButton.Get()) {
        send->Object().SetActive(last);
        send->SetInteractable(last);
    }
    if (eng::SceneObject* indicators = pageIndicators.Get()) {
        // The indicators choose their look on a click, like a player's.
        if (eng::SceneObject* indicator = indicators->FindChild(P::PAGE_INDICATOR + std::to_string(index + 1))) {
            eng::PointerEventData click;
            eng::ExecuteEvents::Execute(indicator, click, &eng::IPointerClickHandler::OnPointerClick);
        }
    }
    // Relies on the navigator states of the register pages following Register in page order: index
    // 2 becomes Register + 2. A new page needs a state in the matching place.
    SetNavigator(static_cast<NavigatorState>(static_cast<int>(NavigatorState::Register) + index));
}

// The current page is not stored anywhere here; it is the first one whose own active flag is set,
// which ShowRegisterPage keeps to a single page. Answers -1 when none is active.
int MenuView::GetCurrentRegisterPageNumber() {
    for (std::size_t i = 0; i < pagesRegister.size(); ++i) {
        const eng::SceneObject* page = pagesRegister[i].Get();
        if (page != nullptr && page->IsActiveSelf()) return static_cast<int>(i);
    }
    utils::JLog::Error(*this, "There is no page active in register");
    return -1;
}

void MenuView::ChangeRegisterPage(bool next) {
    const int current = GetCurrentRegisterPageNumber();
    // Also covers an empty page list, where the upper bound of the clamp below would be -1, under
    // its lower bound of 0.
    if (current == -1) return;
    const int last = static_cast<int>(pagesRegister.size()) - 1;
    // Stepping past either end stays on that end: with three pages, "next" on page 2 asks for 3
    // and gets 2, and "previous" on page 0 gets 0.
    ShowRegisterPage(std::clamp(next ? current + 1 : current - 1, 0, last));
}

// Going back checks no field; errors on the page being left are simply cleared.
void MenuView::ClickOnPrevious() {
    HideAllErrorOnField();
    ChangeRegisterPage(false);
}

void MenuView::ShowConfirmMailScreen() {
    ShowScreen(eMenu::ConfirmMail);
    // Messages from an earlier visit are closed, so the screen opens without a popup.
    SetActive(confirmInfoPopup, false);
    SetActive(confirmErrorPopup, false);
}

void MenuView::ShowChoiceScreen() {
    HideErrorInChoice();
    ShowScreen(eMenu::Choice);
}

// ---- messages --------------------------------------------------------------------------

eng::Text* MenuView::TextUnder(eng::SceneObject* root, const char* name) {
    if (root == nullptr) {
        utils::JLog::Error(*this, "RootGO is empty");
        return nullptr;
    }
    eng::SceneObject* found = utils::SceneObjectUtils::GetSceneObjectInChildrenRecursivly(root, name, true);
    return found ? found->GetComponent<eng::Text>() : nullptr;
}

void MenuView::SetTextUnder(eng::SceneObject* root, const char* name, const LocString& text) {
    SetLocalisedText(localisationView.Get(), TextUnder(root, name), text);
}

void MenuView::ShowInPopup(eng::SceneObject* popup, const LocString& text) {
    // Returning here keeps an absent popup from being logged as an empty root by TextUnder.
    if (popup == nullptr) return;
    popup->SetActive(true);
    SetTextUnder(popup, P::TEXT, text);
}

void MenuView::ShowErrorInLogin_Loc(const LocString& text) { ShowInPopup(loginErrorPopup.Get(), text); }
void MenuView::ShowInfoInLogin_Loc(const LocString& text) { ShowInPopup(loginInfoPopup.Get(), text); }
void MenuView::ShowErrorInRegister_Loc(const LocString& text) { ShowInPopup(registerErrorPopup.Get(), text); }
void MenuView::ShowErrorInChoice_Loc(const LocString& text) { ShowInPopup(choiceErrorPopup.Get(), text); }

// Unlike ShowInPopup, this takes a text component found among the popup's children by type, so it
// does not depend on the child's name.
void MenuView::ShowInfoConfirm(const LocString& text) {
    if (eng::SceneObject* popup = confirmInfoPopup.Get()) {
        popup->SetActive(true);
        SetLocalisedText(localisationView.Get(),
                         utils::SceneObjectUtils::GetComponentInChildren<eng::Text>(popup, true), text);
    }
}

void MenuView::ShowErrorConfirm(const LocString& text) {
    if (eng::SceneObject* popup = confirmErrorPopup.Get()) {
        popup->SetActive(true);
        SetLocalisedText(localisationView.Get(),
                         utils::SceneObjectUtils::GetComponentInChildren<eng::Text>(popup, true), text);
    }
}

// Errors and information share the login form, so both popups are closed together.
void MenuView::HideErrorInLogin() {
    SetActive(loginErrorPopup, false);
    SetActive(loginInfoPopup, false);
}
void MenuView::HideErrorInRegister() { SetActive(registerErrorPopup, false); }
void MenuView::HideErrorInChoice() { SetActive(choiceErrorPopup, false); }

// ---- language ----------------------------------------------------------------------------

void MenuView::InitLangage(const std::vector<Loc_Language>& ids, const std::vector<LocString>& names,
                           const std::vector<LocString>& idNames) {
    eng::Dropdown* dropdown = langageDropdown.Get();
    if (dropdown == nullptr) return;
    // Old options go before the lists are checked, so empty or unequal lists leave the dropdown
    // without entries, while langageIDs keeps its former content.
    dropdown->ClearOptions();
    if (ids.empty() || names.empty()) return;
    if (names.size() != ids.size()) {
        utils::JLog::Error(*this, "There is not the same number of id and loc for langages");
        return;
    }
    // Ids and options are kept in the same order, since a dropdown index is later used directly as
    // a position in langageIDs.
    langageIDs = ids;
    std::vector<std::string> options;
    for (const LocString& name : names) options.push_back(name.content);
    dropdown->AddOptions(options);
    if (idNames.empty()) return;
    int shown = dropdown->GetValue();
    // idNames may be shorter than the option list, so a selection outside it falls back to the
    // first name.
    if (shown < 0 || shown >= static_cast<int>(idNames.size())) shown = 0;
    SetLocalisedText(localisationView.Get(), dropdown->captionText.Get(), idNames[static_cast<std::size_t>(shown)]);
    if (eng::SceneObject* list = dropdown->listTemplate.Get()) {
        SetLocalisedText(localisationView.Get(), utils::SceneObjectUtils::GetComponentInChildren<eng::Text>(list, true),
                         idNames[static_cast<std::size_t>(shown)]);
    }
}

void MenuView::OnLanguageDropdownChanged(int index) {
    const int count = static_cast<int>(langageIDs.size());
    // The index and listener tests repeat those of ClickOnChangeLanguage, so the flag is set only
    // for a choice that will really be carried out.
    if (index >= 0 && index < count && !restoringLanguage && !OnClickOnChangeLanguage.IsEmpty()) {
        // Only the player's own choice is sent to the account after the next sign-in.
        _isSetLanguage = true;
    }
    ClickOnChangeLanguage(index);
}

// Announces the language and stores it. Without a listener it returns before anything is changed
// or saved.
void MenuView::ClickOnChangeLanguage(int index) {
    const int count = static_cast<int>(langageIDs.size());
    if (index < 0 || index >= count) {
        utils::JLog::Error(
            *this, "Index " + std::to_string(index) + " is superior to langageIDs Count " + std::to_string(count));
        return;
    }
    if (OnClickOnChangeLanguage.IsEmpty()) return;
    setLanguage = static_cast<Loc_Language>(index);
    OnClickOnChangeLanguage.Invoke(langageIDs[static_cast<std::size_t>(index)]);
    if (utils::PlayerPreferencesManager* preferences = Preferences()) {
        using BED = managers::BackendManager::BED_Language;
        // The index is cast straight to the backend's language type, so the dropdown order has to
        // agree with that numbering.
        preferences->SavePrefs(utils::PrefConst::LANGUAGE_STRING,
                               managers::BackendManager::LanguageName(static_cast<BED>(index)));
        // Saved as decimal text, the form ParseDecimal expects when ShowLoginScreen restores the
        // dropdown.
        preferences->SavePrefs(utils::PrefConst::LANGUAGE, std::to_string(index));
    }
}

// Records that the font is there even when no menu is shown yet; ShowLoginScreen calls again once
// it is. Whichever of the two conditions comes second replaces the placeholder dropdown with the
// real one.
void MenuView::ShowLanguages() {
    _isFontDownloaded = true;
    if (!_showMenuScreen) return;
    if (eng::Dropdown* dummy = dummyDropDown.Get()) dummy->Object().SetActive(false);
    if (eng::Dropdown* dropdown = langageDropdown.Get()) dropdown->Object().SetActive(true);
}

// ---- clicks ------------------------------------------------------------------------------

void MenuView::ClickOnForgotPassword() { OnClickOnForgotPassword.Invoke(); }
void MenuView::ClickOnCreateAccount() { OnClickOnCreateAccount.Invoke(); }
void MenuView::ClickSendConfirmationMail() { OnClickResendConfirmationEmail.Invoke(); }
void MenuView::ClickOnGame() { OnClickOnGame.Invoke(); }
void MenuView::ClickOnDiscovery() { OnClickOnDiscovery.Invoke(); }
void MenuView::ClickOnBack() { OnClickOnBack.Invoke(); }
// The one click in this group that changes the screen directly instead of raising an event.
void MenuView::ClickRegisterDone() { ShowLoginScreen(); }

// ---- field contents and getters -------------------------------------------------------------

void MenuView::SetContentField(eFieldName field, const std::string& text) {
    // The entry is dereferenced below without another test, so this check has to come first. A
    // missing field is ignored.
    if (!IsFieldExistAndNotEmptyInDico(field, false)) return;
    allFields[field]->SetText(text);
}

std::string MenuView::GetContentField(eFieldName field) {
    // A missing field reads as an empty string, so the data records below cannot tell it from one
    // left blank.
    if (!IsFieldExistAndNotEmptyInDico(field, false)) return "";
    return allFields[field]->GetText();
}

// Carries the address typed at registration over to the login form, sparing the player from
// entering it twice.
void MenuView::SetLoginAfterRegister() { SetContentField(eFieldName::emailLogin, GetContentField(eFieldName::email)); }

DataForConnection MenuView::GetDataForConnection() {
    return {GetContentField(eFieldName::emailLogin), GetContentField(eFieldName::passwordLogin)};
}

// The repeated email and password are left out, as they serve only for comparison with the first
// entries.
DataForRegister MenuView::GetDataForRegister() {
    using BED = managers::BackendManager::BED_Language;
    DataForRegister data;
    data.name = GetContentField(eFieldName::lastName);
    data.firstName = GetContentField(eFieldName::firstName);
    data.username = GetContentField(eFieldName::userName);
    data.email = GetContentField(eFieldName::email);
    data.password = GetContentField(eFieldName::password);
    data.birthdate = GetContentField(eFieldName::birthDate);
    data.mobilenumber = GetContentField(eFieldName::mobilenumber);
    data.country = GetContentField(eFieldName::country);
    data.city = GetContentField(eFieldName::city);
    data.agencyID = GetContentField(eFieldName::agenceID);
    data.agencyName = GetContentField(eFieldName::agenceName);
    // setLanguage was set from the dropdown index, so this cast depends on the same numbering as
    // the saved language name.
    data.language = managers::BackendManager::LanguageName(static_cast<BED>(setLanguage));
    return data;
}

DataForForgotPassword MenuView::GetDataForForgotPassword() {
    return {GetContentField(eFieldName::usernameForgotPassword), GetContentField(eFieldName::emailForgotPassword)};
}

// Uses the same record as the forgotten password request, but its second value is the new password
// instead of the email address.
DataForForgotPassword MenuView::GetDataForResetPassword() {
    return {GetContentField(eFieldName::usernameForgotPassword), GetContentField(eFieldName::newForgotPassword)};
}

}  // namespace jyr::views
