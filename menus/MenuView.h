#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/views/LanguageTable.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"

class InputfieldNavigator;

namespace eng {
class Animator;
class Button;
class CanvasGroup;
class Dropdown;
class InputField;
class SceneObject;
class Text;
}  // namespace eng

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;

// The 19 input fields of the menu forms. usernameForgotPassword is also the
// reset-code field of the reset form.
enum class eFieldName {
    emailLogin = 0,
    passwordLogin = 1,
    usernameForgotPassword = 2,
    emailForgotPassword = 3,
    newForgotPassword = 4,
    confirmForgotPassword = 5,
    firstName = 6,
    lastName = 7,
    userName = 8,
    birthDate = 9,
    mobilenumber = 10,
    city = 11,
    country = 12,
    agenceID = 13,
    agenceName = 14,
    email = 15,
    email2 = 16,
    password = 17,
    password2 = 18,
};
inline constexpr int FIELD_COUNT = 19;
// "emailLogin" ... "password2".
std::string FieldNameToString(eFieldName field);

// What the login form holds.
struct DataForConnection {
    std::string email;
    std::string password;
};

// What the register pages hold; name is the last name, birthdate the text as
// typed, language the account-language name of the chosen language.
struct DataForRegister {
    std::string name;
    std::string firstName;
    std::string username;
    std::string email;
    std::string password;
    std::string birthdate;
    std::string mobilenumber;
    std::string country;
    std::string city;
    std::string agencyID;
    std::string agencyName;
    std::string language;
};

// The two fields of the forgot-password popup's current form.
struct DataForForgotPassword {
    std::string data1;
    std::string data2;
};

// The start menu's screens: login (with the language dropdown and the
// forgot-password popup), the three register pages, the confirm-mail screen,
// the play-or-discover choice and the "continue as" popup of a remembered
// login; and the checks the forms run before they tell the menu flow.
//
// The view decides nothing of the flow: it raises its events, and the menu
// flow calls its screen operations and reads the forms back. None of these
// records is ever logged: they hold passwords.
class MenuView : public eng::Component {
public:
    using DataForConnection = views::DataForConnection;
    using DataForRegister = views::DataForRegister;
    using DataForForgotPassword = views::DataForForgotPassword;

    enum class eMenu { Login = 0, Register = 1, ConfirmMail = 2, Choice = 3, Loading = 4 };
    enum class NavigatorState {
        Clear = 0,
        Login = 1,
        ForgotPassword = 2,
        ForgotPasswordPage2 = 3,
        Register = 4,
        RegisterPage2 = 5,
        RegisterPage3 = 6,
    };

    using OnClickEvent = eng::Event<>;
    using OnClickWithLocLanguageEvent = eng::Event<Loc_Language>;

    OnClickWithLocLanguageEvent OnClickOnChangeLanguage;
    OnClickEvent OnClickOnConnection;
    OnClickEvent OnClickOnForgotPassword;
    OnClickEvent OnClickOnSendForgotPassword;
    OnClickEvent OnClickOnSendResetPassword;
    OnClickEvent OnClickOnCreateAccount;
    OnClickEvent OnClickOnRegister;
    OnClickEvent OnClickOnBack;
    OnClickEvent OnClickResendConfirmationEmail;
    OnClickEvent OnClickOnGame;
    OnClickEvent OnClickOnDiscovery;
    OnClickEvent OnGameQuit;
    OnClickEvent OnAddBusinessHour;

    // --- Binding ---------------------------------------------------------------
    // The menu scene: every screen, field and button; each button is wired
    // only when found. Ends with every screen hidden and signing in locked
    // until BindUI.
    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    // The user-interface scene: the in-game interface's transparency; signing in is possible from now on.
    virtual void BindUI(utils::SceneObjectHierarchy& hierarchy);

    // --- Screens ---------------------------------------------------------------
    virtual void HideScreens();
    virtual void ShowScreen(eMenu menu);
    virtual void ClosePhase();
    // The login form, or the "continue as" popup when a login is remembered.
    virtual void ShowLoginScreen();
    virtual void ShowRegisterScreen(int page);
    virtual void ShowRegisterPage(int index);
    virtual void ChangeRegisterPage(bool next);
    // The first page that is active; -1 (logged) when none is.
    virtual int GetCurrentRegisterPageNumber();
    virtual void ShowConfirmMailScreen();
    virtual void ShowChoiceScreen();

    // --- Messages ----------------------------------------------------------------
    virtual void ShowErrorInLogin_Loc(const LocString& text);
    virtual void ShowInfoInLogin_Loc(const LocString& text);
    virtual void ShowErrorInRegister_Loc(const LocString& text);
    virtual void ShowErrorInChoice_Loc(const LocString& text);
    virtual void ShowInfoConfirm(const LocString& text);
    virtual void ShowErrorConfirm(const LocString& text);
    virtual void HideErrorInLogin();
    virtual void HideErrorInRegister();
    virtual void HideErrorInChoice();

    // --- Forgot-password popup ---------------------------------------------------
    virtual void OpenPopupForgotPassword(const LocString& instruction, const LocString& usernameLabel,
                                         const LocString& usernamePlaceholder, const LocString& emailLabel,
                                         const LocString& emailPlaceholder, const LocString& sendLabel);
    // Turns the open popup to the reset form; it stays open and in send mode.
    virtual void OpenPopupForgotPasswordInReset(const LocString& instruction, const LocString& tokenLabel,
                                                const LocString& tokenPlaceholder, const LocString& passwordLabel,
                                                const LocString& passwordPlaceholder,
                                                const LocString& confirmationLabel,
                                                const LocString& confirmationPlaceholder, const LocString& sendLabel);
    virtual void SetPopupForgotPassword_Feedback_Loc(const LocString& feedback);
    virtual void SetVisibilityForgotPassword(bool visible);
    virtual void ForgotPasswordChangeMode(bool sendMode);
    virtual void ClickOnCloseForgotPassword();

    // --- Field contents ------------------------------------------------------------
    virtual void SetContentField(eFieldName field, const std::string& text);
    virtual std::string GetContentField(eFieldName field);
    virtual void SetLoginAfterRegister();

    // --- Texts -------------------------------------------------------------------
    virtual void InitLocalisation(
        LocalisationView* localisation, const LocString& loginEmail, const LocString& loginPassword,
        const LocString& loginEmailDefault, const LocString& loginPasswordDefault, const LocString& loginSignIn,
        const LocString& loginForgotPassword, const LocString& loginCreateAccount, const LocString& forgotTitle,
        const LocString& registerTitle, const LocString& firstName, const LocString& lastName,
        const LocString& userName, const LocString& birthDate, const LocString& mobileNumber,
        const LocString& firstNameDefault, const LocString& lastNameDefault, const LocString& userNameDefault,
        const LocString& birthDateDefault, const LocString& mobileNumberDefault, const LocString& city,
        const LocString& country, const LocString& agenceID, const LocString& agenceName, const LocString& cityDefault,
        const LocString& countryDefault, const LocString& agenceIDDefault, const LocString& agenceNameDefault,
        const LocString& email, const LocString& email2, const LocString& password, const LocString& password2,
        const LocString& emailDefault, const LocString& email2Default, const LocString& passwordDefault,
        const LocString& password2Default, const LocString& registerSignIn, const LocString& confirmMailTitle,
        const LocString& confirmMailResend, const LocString& confirmMailDone, const LocString& choiceGame,
        const LocString& choiceDiscovery, const LocString& choiceOr);
    virtual void PopupLocalisation(LocalisationView* localisation, const LocString& downloadTitle,
                                   const LocString& downloadContent, const LocString& downloadConfirm,
                                   const LocString& downloadCancel, const LocString& offlineTitle,
                                   const LocString& invalidAgentTitle, const LocString& invalidAgentContent,
                                   const LocString& invalidAgentButton);
    // The fourteen registration messages, in their key order; the forms show eight of them.
    virtual void InitLocalisation_Messages(const LocString& emailNotUpper, const LocString& emailFull,
                                           const LocString& emailNotMatch, const LocString& passwordNotMatch,
                                           const LocString& passwordWhitespace, const LocString& passwordSize,
                                           const LocString& passwordLowercase, const LocString& passwordUppercase,
                                           const LocString& passwordNumeric, const LocString& passwordSpecial,
                                           const LocString& birthDateFormat, const LocString& birthDate18,
                                           const LocString& emptyField, const LocString& notOnlyLatin);
    // The dropdown's languages: their ids, their shown names, and the names the caption is written with.
    virtual void InitLangage(const std::vector<Loc_Language>& ids, const std::vector<LocString>& names,
                             const std::vector<LocString>& idNames);
    virtual void ShowLanguages();

    // --- Getters -------------------------------------------------------------------
    virtual DataForConnection GetDataForConnection();
    virtual DataForRegister GetDataForRegister();
    virtual DataForForgotPassword GetDataForForgotPassword();
    virtual DataForForgotPassword GetDataForResetPassword();

    // --- Click entry points --------------------------------------------------------
    virtual void ClickOnConnection();
    virtual void ClickOnSendOnForgotPassword();
    virtual void ClickOnSendOnResetPassword();
    virtual void ClickOnRegister();
    virtual void ClickOnNext();
    virtual void ClickOnPrevious();
    virtual void ClickOnForgotPassword();
    virtual void ClickOnCreateAccount();
    virtual void ClickSendConfirmationMail();
    virtual void ClickOnGame();
    virtual void ClickOnDiscovery();
    virtual void ClickOnBack();
    virtual void ClickRegisterDone();
    // Records the language and tells the flow; the player's own choice in the
    // dropdown also marks it for the account (see OnLanguageDropdownChanged).
    virtual void ClickOnChangeLanguage(int index);

    // --- Form checks -----------------------------------------------------------------
    virtual bool IsNotNullOrEmptyOrWhiteSpaceField(eFieldName field);
    virtual bool IsContainOnlyLatinCharacter(eFieldName field);
    virtual bool IsValidBirthDate(eFieldName field);
    virtual bool IsNotContainUpperCaracter_Loc(eFieldName field, const LocString& message);
    virtual bool IsValidEmail(const std::string& text);
    virtual bool ShowMessageWhenFalse_Loc(eFieldName field, bool value, const LocString& message);
    virtual bool IsValidFieldsInRegister(int page);

    // --- Field errors ------------------------------------------------------------------
    virtual void ShowErrorOnField_Loc(eFieldName field, const LocString& message);
    virtual void HideErrorOnField(eFieldName field);
    virtual void HideAllErrorOnField();
    virtual bool IsFieldExistAndNotEmptyInDico(eFieldName field, bool needsStateMachine);

    // --- Country field and birth-date aid ---------------------------------------------
    virtual void SetCountryDD(const std::vector<std::pair<LocString, LocString>>& countries);
    virtual void ChangeCountry(int index);
    virtual void AutoCompleteDD(const std::string& match, bool hideDD);
    virtual void AddSlash();

    // --- Navigation --------------------------------------------------------------------
    virtual void SetNavigator(NavigatorState state);
    virtual void AddToNavigator(eFieldName field);

    // --- State ---------------------------------------------------------------------------
    std::map<eFieldName, eng::Ref<eng::InputField>> allFields;
    eng::Ref<InputfieldNavigator> navigator;
    eng::Ref<LocalisationView> localisationView;
    std::vector<Loc_Language> langageIDs;
    Loc_Language setLanguage = Loc_Language::English;
    bool _isSetLanguage = false;
    bool _failedToLoadAssets = false;
    bool _isFontDownloaded = false;
    bool _showMenuScreen = false;
    bool ableAddingBusinessHour = false;
    std::vector<eng::Ref<eng::SceneObject>> pagesRegister;
    eng::Ref<eng::Dropdown> dummyDropDown;
    eng::Ref<eng::Dropdown> langageDropdown;

    eng::Ref<eng::Dropdown> countryDD;
    eng::Ref<eng::InputField> autoCompleteText;
    std::vector<std::string> countriesoptions;
    int lastpos = 0;

    LocString error_EmptyField;
    LocString error_ContainNotOnlyLatin;
    LocString error_BirthDateFormat;
    LocString error_BirthDate18;
    LocString error_EmailNotUpper;
    LocString error_FullEmail;
    LocString error_EmailNotMatch;
    LocString error_PasswordNotMatch;

    // --- Bound scene elements ----------------------------------------------------------
    eng::Ref<eng::SceneObject> mainContainer;
    eng::Ref<eng::SceneObject> loginScreen;
    eng::Ref<eng::SceneObject> registerScreen;
    eng::Ref<eng::SceneObject> confirmMailScreen;
    eng::Ref<eng::SceneObject> choiceScreen;
    eng::Ref<eng::CanvasGroup> inGameInterface;

    eng::Ref<eng::Button> signInButton;
    eng::Ref<eng::Button> forgotPasswordButton;
    eng::Ref<eng::Button> createAccountButton;
    eng::Ref<eng::SceneObject> loginErrorPopup;
    eng::Ref<eng::SceneObject> loginInfoPopup;

    eng::Ref<eng::SceneObject> forgotPasswordPopup;
    eng::Ref<eng::Animator> forgotPasswordAnimator;
    eng::Ref<eng::Text> forgotPasswordTitle;
    eng::Ref<eng::SceneObject> forgotPasswordContent;
    eng::Ref<eng::Text> forgotPasswordMainText;
    eng::Ref<eng::Button> forgotPasswordSendButton;
    eng::Ref<eng::Text> forgotPasswordFeedback;
    eng::Ref<eng::SceneObject> forgotPasswordErrorPopup;

    eng::Ref<eng::Button> backButton;
    eng::Ref<eng::Button> previousButton;
    eng::Ref<eng::Button> nextButton;
    eng::Ref<eng::Button> registerButton;
    eng::Ref<eng::SceneObject> registerErrorPopup;
    eng::Ref<eng::SceneObject> pageIndicators;

    eng::Ref<eng::Text> confirmMailTitle;
    eng::Ref<eng::Button> resendButton;
    eng::Ref<eng::Button> doneButton;
    eng::Ref<eng::SceneObject> confirmInfoPopup;
    eng::Ref<eng::SceneObject> confirmErrorPopup;

    eng::Ref<eng::Button> playButton;
    eng::Ref<eng::Button> discoveryButton;
    eng::Ref<eng::SceneObject> choiceErrorPopup;

    eng::Ref<eng::SceneObject> continueAccountPopup;
    eng::Ref<eng::Text> continueAccountText;
    eng::Ref<eng::Button> continueLogInButton;
    eng::Ref<eng::Button> continueLogOutButton;

    eng::Ref<eng::Text> downloadTitleText;
    eng::Ref<eng::Text> downloadContentText;
    eng::Ref<eng::Text> downloadConfirmText;
    eng::Ref<eng::Text> downloadCancelText;
    eng::Ref<eng::Text> offlineText;
    eng::Ref<eng::Text> invalidAgentTitleText;
    eng::Ref<eng::Text> invalidAgentMessageText;
    eng::Ref<eng::Text> invalidAgentButtonText;

protected:
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    // The dropdown's own value change: the player's choice, unless the view
    // is restoring the stored language, marks the language for the account.
    void OnLanguageDropdownChanged(int index);
    void ClickOnContinueLogIn();
    void ClickOnContinueLogOut();
    void OnCountryTextChanged(std::string text);
    void OnBirthDateTextChanged(std::string text);

private:
    void BindLogin(utils::SceneObjectHierarchy& hierarchy);
    void BindForgotPassword(utils::SceneObjectHierarchy& hierarchy);
    void BindRegister(utils::SceneObjectHierarchy& hierarchy);
    void BindConfirmAndChoice(utils::SceneObjectHierarchy& hierarchy);
    void BindContinueAccount(utils::SceneObjectHierarchy& hierarchy);
    void BindPopupTexts(utils::SceneObjectHierarchy& hierarchy);
    void BindField(utils::SceneObjectHierarchy& hierarchy, eFieldName field, const char* path);

    // Shows the text in the popup's descendant "Text" and activates the popup.
    void ShowInPopup(eng::SceneObject* popup, const LocString& text);
    // The named descendant text of an object; "RootGO is empty" when the object is missing.
    eng::Text* TextUnder(eng::SceneObject* root, const char* name);
    void SetTextUnder(eng::SceneObject* root, const char* name, const LocString& text);
    void SetFieldTexts(eFieldName field, const LocString& label, const LocString& placeholder);
    void SetFieldVisible(eFieldName field, bool visible);
    void SetForgotPasswordErrorAlpha(float alpha);
    void ReplaceSendListener(void (MenuView::*handler)());
    eng::Animator* FieldAnimator(eFieldName field);
    // Required, then allowed characters only.
    bool IsRequiredLatinField(eFieldName field);
    bool IsCheatChordPressed() const;

    bool restoringLanguage = false;
};

}  // namespace jyr::views
