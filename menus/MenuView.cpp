/*
 * Connects the menu view to its scene: objects are looked up by the paths in MenuViewPaths, kept
 * in members, and their events tied to the view's own handlers. Bind does this screen by screen,
 * then hides the screens and locks the sign-in button; BindUI has to follow, since it unlocks that
 * button. Input fields are gathered in allFields under their eFieldName, which the rest of the
 * view and MenuManager use to address them. After binding, the view watches the keyboard for the
 * business hours chord and announces the end of the game.
 */
#include "menus/MenuView.h"

#include "core/input/InteractionTouch.h"
#include "core/log/JLog.h"
#include "core/utils/HotkeysConsts.h"
#include "core/utils/MobilePlatform.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menus/InputfieldNavigator.h"
#include "menus/MenuViewPaths.h"

namespace jyr::views {

namespace P = MenuViewPaths;

// The field's value is used directly as a position in the table, so the names must stand in the
// order of the enum. A value outside the table gives its number as text, for instance "25".
std::string FieldNameToString(eFieldName field) {
    // The array takes its size from FIELD_COUNT. If that grows without a new name here, the last
    // entries are null pointers, and building a std::string from one is undefined behaviour.
    static const char* const NAMES[FIELD_COUNT] = {"emailLogin",
                                                   "passwordLogin",
                                                   "usernameForgotPassword",
                                                   "emailForgotPassword",
                                                   "newForgotPassword",
                                                   "confirmForgotPassword",
                                                   "firstName",
                                                   "lastName",
                                                   "userName",
                                                   "birthDate",
                                                   "mobilenumber",
                                                   "city",
                                                   "country",
                                                   "agenceID",
                                                   "agenceName",
                                                   "email",
                                                   "email2",
                                                   "password",
                                                   "password2"};
    const int index = static_cast<int>(field);
    return index >= 0 && index < FIELD_COUNT ? NAMES[index] : std::to_string(index);
}

namespace {
// Clears a button's click handlers and gives it one of the view's.
void Wire(MenuView* view, eng::Button* button, void (MenuView::*handler)()) {
    // A button that was not found is passed over, so callers can hand in the result of a lookup
    // directly.
    if (button == nullptr) return;
    // Clearing first means that binding twice still gives one call per click. It also drops
    // handlers added by others, so any extra handler must be added after Bind.
    button->onClick.Clear();
    button->onClick.Add(view, handler);
}
}  // namespace

// Fills the members screen by screen and then sets the starting state. The steps below the Bind
// calls rely on those members, so they stay last.
void MenuView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    mainContainer = hierarchy.GetSceneObject(P::LOGIN_MAIN, true);
    BindLogin(hierarchy);
    BindForgotPassword(hierarchy);
    BindRegister(hierarchy);
    BindConfirmAndChoice(hierarchy);
    BindContinueAccount(hierarchy);
    BindPopupTexts(hierarchy);

    // Bind can run more than once on the same object, and this test keeps a second navigator from
    // being added.
    if (!navigator) navigator = &Object().AddComponent<InputfieldNavigator>();
    HideScreens();
    // Locked until BindUI has run, so the player cannot sign in before the in-game interface has
    // been looked up.
    if (eng::Button* signIn = signInButton.Get()) signIn->SetInteractable(false);
}

// Stores the field under its name and replaces any earlier entry. The entry is made even when the
// path finds nothing, so users of allFields must test the result of Get().
void MenuView::BindField(utils::SceneObjectHierarchy& hierarchy, eFieldName field, const char* path) {
    allFields[field] = hierarchy.GetComponent<eng::InputField>(path, true);
}

void MenuView::BindLogin(utils::SceneObjectHierarchy& hierarchy) {
    loginScreen = hierarchy.GetSceneObject(P::LOGIN_SCREEN, true);
    langageDropdown = hierarchy.GetComponent<eng::Dropdown>(P::LANGUAGE_DROPDOWN, true);
    if (eng::Dropdown* dropdown = langageDropdown.Get()) {
        // The list gets the same clear-then-add treatment as the buttons, so one change of
        // language is reported once after repeated binding.
        dropdown->onValueChanged.Clear();
        dropdown->onValueChanged.Add(this, &MenuView::OnLanguageDropdownChanged);
    }
    // The placeholder stands in for the real list until the font of the
    // language names is there; only larger screens than phones and tablets have it.
    if (!utils::MobilePlatform::isSmartphone() && !utils::MobilePlatform::isTablet()) {
        // On phones and tablets this lookup is skipped and dummyDropDown stays unset, so code that
        // uses it has to allow for null.
        dummyDropDown = hierarchy.GetComponent<eng::Dropdown>(P::DUMMY_LANGUAGE, true);
        if (eng::Dropdown* dummy = dummyDropDown.Get()) dummy->Object().SetActive(true);
    }
    BindField(hierarchy, eFieldName::emailLogin, P::LOGIN_EMAIL);
    BindField(hierarchy, eFieldName::passwordLogin, P::LOGIN_PASSWORD);
    signInButton = hierarchy.GetComponent<eng::Button>(P::SIGN_IN_BUTTON, true);
    Wire(this, signInButton.Get(), &MenuView::ClickOnConnection);
    forgotPasswordButton = hierarchy.GetComponent<eng::Button>(P::FORGOT_BUTTON, true);
    Wire(this, forgotPasswordButton.Get(), &MenuView::ClickOnForgotPassword);
    createAccountButton = hierarchy.GetComponent<eng::Button>(P::CREATE_ACCOUNT_BUTTON, true);
    Wire(this, createAccountButton.Get(), &MenuView::ClickOnCreateAccount);
    loginErrorPopup = hierarchy.GetSceneObject(P::LOGIN_ERROR, true);
    loginInfoPopup = hierarchy.GetSceneObject(P::LOGIN_INFO, true);
}

void MenuView::BindForgotPassword(utils::SceneObjectHierarchy& hierarchy) {
    forgotPasswordPopup = hierarchy.GetSceneObject(P::FORGOT_POPUP, true);
    // The same path is used twice: once for the popup object and once for the Animator that sits
    // on it.
    forgotPasswordAnimator = hierarchy.GetComponent<eng::Animator>(P::FORGOT_POPUP, true);
    if (!utils::MobilePlatform::isSmartphone()) {
        // Outside phones, touching the overlay around the popup closes it, through the same
        // handler as the close button. On phones the close button alone is bound for this.
        if (eng::SceneObject* overlay = hierarchy.GetSceneObject(P::FORGOT_OVERLAY, true)) {
            auto& touch = overlay->AddComponent<utils::InteractionTouch>();
            touch.OnTouch.Add(this, &MenuView::ClickOnCloseForgotPassword);
        }
    }
    Wire(this, hierarchy.GetComponent<eng::Button>(P::FORGOT_CLOSE, true), &MenuView::ClickOnCloseForgotPassword);
    forgotPasswordTitle = hierarchy.GetComponent<eng::Text>(P::FORGOT_TITLE, true);
    forgotPasswordContent = hierarchy.GetSceneObject(P::FORGOT_CONTENT, true);
    forgotPasswordMainText = hierarchy.GetComponent<eng::Text>(P::FORGOT_MAIN_TEXT, true);
    BindField(hierarchy, eFieldName::usernameForgotPassword, P::FORGOT_USERNAME);
    BindField(hierarchy, eFieldName::emailForgotPassword, P::FORGOT_EMAIL);
    BindField(hierarchy, eFieldName::newForgotPassword, P::FORGOT_NEW_PASSWORD);
    BindField(hierarchy, eFieldName::confirmForgotPassword, P::FORGOT_CONFIRM);
    // Only looked up: Wire is not called, so this pass leaves the button's click handlers as they
    // are, unlike those of the other buttons.
    forgotPasswordSendButton = hierarchy.GetComponent<eng::Button>(P::FORGOT_SEND, true);
    forgotPasswordFeedback = hierarchy.GetComponent<eng::Text>(P::FORGOT_FEEDBACK, true);
    // Looked up on phones only; elsewhere the member stays unset, and forgotPasswordFeedback is
    // the text available for messages.
    if (utils::MobilePlatform::isSmartphone())
        forgotPasswordErrorPopup = hierarchy.GetSceneObject(P::FORGOT_ERROR, true);
}

void MenuView::BindRegister(utils::SceneObjectHierarchy& hierarchy) {
    registerScreen = hierarchy.GetSceneObject(P::REGISTER_SCREEN, true);
    backButton = hierarchy.GetComponent<eng::Button>(P::REGISTER_BACK, true);
    Wire(this, backButton.Get(), &MenuView::ClickOnBack);
    previousButton = hierarchy.GetComponent<eng::Button>(P::REGISTER_PREVIOUS, true);
    Wire(this, previousButton.Get(), &MenuView::ClickOnPrevious);
    nextButton = hierarchy.GetComponent<eng::Button>(P::REGISTER_NEXT, true);
    Wire(this, nextButton.Get(), &MenuView::ClickOnNext);
    registerButton = hierarchy.GetComponent<eng::Button>(P::REGISTER_BUTTON, true);
    Wire(this, registerButton.Get(), &MenuView::ClickOnRegister);
    registerErrorPopup = hierarchy.GetSceneObject(P::REGISTER_ERROR, true);
    pageIndicators = hierarchy.GetSceneObject(P::PAGE_INDICATORS, true);
    // Without this a second binding would append three more pages and leave six in the list.
    pagesRegister.clear();
    for (const char* page : {P::REGISTER_PAGE_1, P::REGISTER_PAGE_2, P::REGISTER_PAGE_3}) {
        // An entry is added even for a page that was not found, so positions hold: page 3 is
        // always at index 2, in line with the page numbers counted from 0 in
        // MenuManager::ShowRegisterScreen.
        pagesRegister.emplace_back(hierarchy.GetSceneObject(page, true));
    }

    BindField(hierarchy, eFieldName::firstName, P::FIRST_NAME);
    BindField(hierarchy, eFieldName::lastName, P::LAST_NAME);
    BindField(hierarchy, eFieldName::userName, P::USER_NAME);
    BindField(hierarchy, eFieldName::birthDate, P::BIRTH_DATE);
    BindField(hierarchy, eFieldName::mobilenumber, P::MOBILE_NUMBER);
    if (eng::InputField* birthDate = allFields[eFieldName::birthDate].Get()) {
        // A second binding must not run the aid twice per change.
        birthDate->onValueChanged.Remove(this, &MenuView::OnBirthDateTextChanged);
        // Remove followed by Add touches this handler alone. Clear would also drop listeners that
        // other code has put on the field.
        birthDate->onValueChanged.Add(this, &MenuView::OnBirthDateTextChanged);
    }
    BindField(hierarchy, eFieldName::city, P::CITY);
    BindField(hierarchy, eFieldName::country, P::COUNTRY);
    BindField(hierarchy, eFieldName::agenceID, P::AGENCE_ID);
    BindField(hierarchy, eFieldName::agenceName, P::AGENCE_NAME);
    // A second handle to the country field, copied from allFields, so it must come after that
    // field's BindField. MenuManager::SkipAFrame uses it to activate the field again.
    autoCompleteText = allFields[eFieldName::country];
    if (eng::InputField* country = autoCompleteText.Get()) {
        // The list has no path of its own: it is searched for beneath the country field, so it
        // must stay a child of that field in the scene. Without the field, neither the list nor
        // its handlers are set.
        countryDD = utils::SceneObjectUtils::GetComponentInChildren<eng::Dropdown>(&country->Object(), "", true, true,
                                                                                   false, 0, 0);
        if (eng::Dropdown* dropdown = countryDD.Get()) {
            // The list is cleared and refilled, while the text field below loses only the view's
            // own handler, so other listeners on the text survive a second binding.
            dropdown->onValueChanged.Clear();
            dropdown->onValueChanged.Add(this, &MenuView::ChangeCountry);
        }
        country->onValueChanged.Remove(this, &MenuView::OnCountryTextChanged);
        country->onValueChanged.Add(this, &MenuView::OnCountryTextChanged);
    }
    BindField(hierarchy, eFieldName::email, P::EMAIL);
    BindField(hierarchy, eFieldName::email2, P::EMAIL_CONFIRM);
    BindField(hierarchy, eFieldName::password, P::PASSWORD);
    BindField(hierarchy, eFieldName::password2, P::PASSWORD_CONFIRM);
}

// Binds two screens that follow each other in the flow: the confirmation mail page, and the choice
// between play and discovery. Their error popups are separate members, so a message has to go to
// the one on the visible screen.
void MenuView::BindConfirmAndChoice(utils::SceneObjectHierarchy& hierarchy) {
    confirmMailScreen = hierarchy.GetSceneObject(P::CONFIRM_SCREEN, true);
    confirmMailTitle = hierarchy.GetComponent<eng::Text>(P::CONFIRM_TITLE, true);
    resendButton = hierarchy.GetComponent<eng::Button>(P::CONFIRM_RESEND, true);
    Wire(this, resendButton.Get(), &MenuView::ClickSendConfirmationMail);
    doneButton = hierarchy.GetComponent<eng::Button>(P::CONFIRM_DONE, true);
    Wire(this, doneButton.Get(), &MenuView::ClickRegisterDone);
    confirmInfoPopup = hierarchy.GetSceneObject(P::CONFIRM_INFO, true);
    confirmErrorPopup = hierarchy.GetSceneObject(P::CONFIRM_ERROR, true);

    choiceScreen = hierarchy.GetSceneObject(P::CHOICE_SCREEN, true);
    playButton = hierarchy.GetComponent<eng::Button>(P::PLAY_BUTTON, true);
    Wire(this, playButton.Get(), &MenuView::ClickOnGame);
    discoveryButton = hierarchy.GetComponent<eng::Button>(P::DISCOVERY_BUTTON, true);
    Wire(this, discoveryButton.Get(), &MenuView::ClickOnDiscovery);
    choiceErrorPopup = hierarchy.GetSceneObject(P::CHOICE_ERROR, true);
}

void MenuView::BindContinueAccount(utils::SceneObjectHierarchy& hierarchy) {
    continueAccountPopup = hierarchy.GetSceneObject(P::CONTINUE_POPUP, true);
    // Hidden as soon as it is found, so the popup does not show after binding, whatever state the
    // scene was saved in.
    if (eng::SceneObject* popup = continueAccountPopup.Get()) popup->SetActive(false);
    continueAccountText = hierarchy.GetComponent<eng::Text>(P::CONTINUE_TEXT, true);
    continueLogInButton = hierarchy.GetComponent<eng::Button>(P::CONTINUE_LOGIN, true);
    Wire(this, continueLogInButton.Get(), &MenuView::ClickOnContinueLogIn);
    continueLogOutButton = hierarchy.GetComponent<eng::Button>(P::CONTINUE_LOGOUT, true);
    Wire(this, continueLogOutButton.Get(), &MenuView::ClickOnContinueLogOut);
}

// The popups of the connection notices belong to other views; their texts
// are optional here, so a scene without them binds quietly.
void MenuView::BindPopupTexts(utils::SceneObjectHierarchy& hierarchy) {
    downloadTitleText = hierarchy.GetComponent<eng::Text>(P::DOWNLOAD_TITLE, false);
    downloadContentText = hierarchy.GetComponent<eng::Text>(P::DOWNLOAD_CONTENT, false);
    downloadConfirmText = hierarchy.GetComponent<eng::Text>(P::DOWNLOAD_CONFIRM, false);
    downloadCancelText = hierarchy.GetComponent<eng::Text>(P::DOWNLOAD_CANCEL, false);
    offlineText = hierarchy.GetComponent<eng::Text>(P::OFFLINE_TEXT, false);
    invalidAgentTitleText = hierarchy.GetComponent<eng::Text>(P::INVALID_AGENT_TITLE, false);
    invalidAgentMessageText = hierarchy.GetComponent<eng::Text>(P::INVALID_AGENT_MESSAGE, false);
    invalidAgentButtonText = hierarchy.GetComponent<eng::Text>(P::INVALID_AGENT_BUTTON, false);
}

// Second stage of the binding, to be called after Bind. Running Bind again locks the sign-in
// button again, so this has to follow each time.
void MenuView::BindUI(utils::SceneObjectHierarchy& hierarchy) {
    // The in-game interface gets a transparency control of its own when its scene has none.
    if (eng::SceneObject* ui = hierarchy.GetSceneObject(P::IN_GAME_UI, true)) {
        inGameInterface = &utils::SceneObjectUtils::getOrCreateCanvasGroup(*ui);
    }
    // Placed outside the test above on purpose of order: the button is released even when the
    // scene has no in-game interface, as otherwise the player could never sign in.
    if (eng::Button* signIn = signInButton.Get()) signIn->SetInteractable(true);
}

// Q, F, J and M must be held while Space goes down. Space is tested with GetKeyDown and the others
// with GetKey, so holding all five keys counts once per press of Space and not once per frame.
bool MenuView::IsCheatChordPressed() const {
    const eng::InputState& input = eng::Input::State();
    return input.GetKey(eng::KeyCode::Q) && input.GetKey(eng::KeyCode::F) && input.GetKey(eng::KeyCode::J) &&
           input.GetKey(eng::KeyCode::M) && input.GetKeyDown(eng::KeyCode::Space);
}

// The developer's chord for business hours works only in builds whose
// settings turn the cheat codes on.
void MenuView::Update() {
    // The two flags are tested before the keys, so the keyboard is not read at all while either is
    // off. MenuManager sets the first one just before it launches the game.
    if (ableAddingBusinessHour && utils::HotkeysConsts::cheatCodesEnabled && IsCheatChordPressed()) {
        OnAddBusinessHour.Invoke();
    }
}

// The view's removal and the application's end both raise OnGameQuit, so a listener must cope with
// being called more than once.
void MenuView::OnDestroy() { OnGameQuit.Invoke(); }

void MenuView::OnApplicationQuit() { OnGameQuit.Invoke(); }

}  // namespace jyr::views
