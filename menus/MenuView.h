#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/views/LanguageTable.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"

namespace eng {
class Dropdown;
class InputField;
}  // namespace eng

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;

// filled in by the menu screens (menu-screens)
// The 19 input fields of the menu screens.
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

// The login, registration and choice screens of the menu scene.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MenuView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}
    virtual void BindUI(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the menu screens (menu-screens)
    struct DataForConnection {
        std::string email;
        std::string password;
    };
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
    struct DataForForgotPassword {
        std::string data1;
        std::string data2;
    };

    using OnClickEvent = eng::Event<>;
    using OnClickWithLocLanguageEvent = eng::Event<Loc_Language>;

    OnClickWithLocLanguageEvent OnClickOnChangeLanguage;
    OnClickEvent OnClickOnConnection, OnClickOnForgotPassword, OnClickOnSendForgotPassword, OnClickOnSendResetPassword,
        OnClickOnCreateAccount, OnClickOnRegister, OnClickOnBack, OnClickResendConfirmationEmail, OnClickOnGame,
        OnClickOnDiscovery, OnGameQuit, OnAddBusinessHour;

    eng::Ref<LocalisationView> localisationView;
    Loc_Language setLanguage = Loc_Language::English;
    bool _isSetLanguage = false;
    bool _failedToLoadAssets = false;
    bool ableAddingBusinessHour = false;
    eng::Ref<eng::Dropdown> countryDD;
    eng::Ref<eng::InputField> autoCompleteText;

    virtual void InitLocalisation(
        LocalisationView* /*localisationView*/, const LocString& /*loc_Login_Email*/,
        const LocString& /*loc_Login_Password*/, const LocString& /*loc_Login_EmailDefault*/,
        const LocString& /*loc_Login_PasswordDefault*/, const LocString& /*loc_Login_SignIn*/,
        const LocString& /*loc_Login_ForgotPassword*/, const LocString& /*loc_Login_CreateAccount*/,
        const LocString& /*loc_ForgotPassword_Title*/, const LocString& /*loc_Register_Title*/,
        const LocString& /*loc_Register_FirstName*/, const LocString& /*loc_Register_LastName*/,
        const LocString& /*loc_Register_UserName*/, const LocString& /*loc_Register_BirthDate*/,
        const LocString& /*loc_Register_MobileNumber*/, const LocString& /*loc_Register_FirstNameDefault*/,
        const LocString& /*loc_Register_LastNameDefault*/, const LocString& /*loc_Register_UserNameDefault*/,
        const LocString& /*loc_Register_BirthDateDefault*/, const LocString& /*loc_Register_MobileNumberDefault*/,
        const LocString& /*loc_Register_City*/, const LocString& /*loc_Register_Country*/,
        const LocString& /*loc_Register_AgenceID*/, const LocString& /*loc_Register_AgenceName*/,
        const LocString& /*loc_Register_CityDefault*/, const LocString& /*loc_Register_CountryDefault*/,
        const LocString& /*loc_Register_AgenceIDDefault*/, const LocString& /*loc_Register_AgenceNameDefault*/,
        const LocString& /*loc_Register_Email*/, const LocString& /*loc_Register_Email2*/,
        const LocString& /*loc_Register_Password*/, const LocString& /*loc_Register_Password2*/,
        const LocString& /*loc_Register_EmailDefault*/, const LocString& /*loc_Register_Email2Default*/,
        const LocString& /*loc_Register_PasswordDefault*/, const LocString& /*loc_Register_Password2Default*/,
        const LocString& /*loc_Register_SignIn*/, const LocString& /*loc_Register_ConfirmMailTitle*/,
        const LocString& /*loc_Register_ConfirmMailResend*/, const LocString& /*loc_Register_ConfirmMailDone*/,
        const LocString& /*loc_Choice_Game*/, const LocString& /*loc_Choice_Discovery*/,
        const LocString& /*loc_Choice_Or*/) {}
    virtual void InitLocalisation_Messages(const LocString& /*emailNotUpper*/, const LocString& /*emailFull*/,
                                           const LocString& /*emailNotMatch*/, const LocString& /*passwordNotMatch*/,
                                           const LocString& /*passwordWhitespace*/, const LocString& /*passwordSize*/,
                                           const LocString& /*passwordLowercase*/,
                                           const LocString& /*passwordUppercase*/, const LocString& /*passwordNumeric*/,
                                           const LocString& /*passwordSpecial*/, const LocString& /*birthdateFormat*/,
                                           const LocString& /*birthdate18*/, const LocString& /*emptyField*/,
                                           const LocString& /*notOnlyLatin*/) {}
    virtual void InitLangage(const std::vector<Loc_Language>& /*ids*/, const std::vector<LocString>& /*names*/,
                             const std::vector<LocString>& /*idNames*/) {}
    virtual void SetCountryDD(const std::vector<std::array<LocString, 2>>& /*countries*/) {}
    virtual void PopupLocalisation(LocalisationView* /*localisationView*/, const LocString& /*downloadTitle*/,
                                   const LocString& /*downloadContent*/, const LocString& /*downloadConfirm*/,
                                   const LocString& /*downloadCancel*/, const LocString& /*offlineTitle*/,
                                   const LocString& /*invalidAgentTitle*/,
                                   const LocString& /*invalidAgentContentTitle*/,
                                   const LocString& /*invalidAgentButtonTitle*/) {}

    virtual void ShowLoginScreen() {}
    virtual void HideScreens() {}
    virtual void ClosePhase() {}
    virtual void ShowRegisterScreen(int /*page*/) {}
    virtual void ShowConfirmMailScreen() {}
    virtual void ShowChoiceScreen() {}

    virtual void ShowErrorInLogin_Loc(const LocString& /*text*/) {}
    virtual void ShowInfoInLogin_Loc(const LocString& /*text*/) {}
    virtual void HideErrorInLogin() {}
    virtual void ShowErrorInRegister_Loc(const LocString& /*text*/) {}
    virtual void ShowErrorInChoice_Loc(const LocString& /*text*/) {}
    virtual void ShowInfoConfirm(const LocString& /*text*/) {}
    virtual void ShowErrorConfirm(const LocString& /*text*/) {}

    virtual void OpenPopupForgotPassword(const LocString& /*instruction*/, const LocString& /*usernameLabel*/,
                                         const LocString& /*usernamePlaceholder*/, const LocString& /*emailLabel*/,
                                         const LocString& /*emailPlaceholder*/, const LocString& /*sendLabel*/) {}
    virtual void OpenPopupForgotPasswordInReset(const LocString& /*instruction*/, const LocString& /*tokenLabel*/,
                                                const LocString& /*tokenPlaceholder*/,
                                                const LocString& /*passwordLabel*/,
                                                const LocString& /*passwordPlaceholder*/,
                                                const LocString& /*confirmationLabel*/,
                                                const LocString& /*confirmationPlaceholder*/,
                                                const LocString& /*sendLabel*/) {}
    virtual void SetPopupForgotPassword_Feedback_Loc(const LocString& /*feedback*/) {}

    virtual void SetContentField(eFieldName /*field*/, const std::string& /*text*/) {}
    virtual std::string GetContentField(eFieldName /*field*/) { return {}; }
    virtual void SetLoginAfterRegister() {}

    virtual DataForConnection GetDataForConnection() { return {}; }
    virtual DataForRegister GetDataForRegister() { return {}; }
    virtual DataForForgotPassword GetDataForForgotPassword() { return {}; }
    virtual DataForForgotPassword GetDataForResetPassword() { return {}; }

    virtual void ClickOnChangeLanguage(int /*index*/) {}
};

}  // namespace jyr::views
