/*
 * Collects the string constants by which the menu code finds scene objects, animator parameters
 * and the special country entries. Most are full paths from Canvas down, while the group near the
 * end holds bare names searched for below an object already in hand. They are plain text to the
 * compiler, so a constant that no longer matches its object still builds and shows up only when
 * the lookup runs. A rename in the scene therefore has to be repeated here, letter for letter.
 * Being inline constexpr, the constants can be included by several source files without clashing.
 */
#pragma once

// Where the menu screens sit in the menu scene, and the names the view looks
// for below them.
namespace jyr::views::MenuViewPaths {

// Parent of the login, registration, confirmation and choice screens below, so switching this
// object off hides all of them.
inline constexpr const char* LOGIN_MAIN = "Canvas/Login";
inline constexpr const char* LOGIN_SCREEN = "Canvas/Login/Login_Screen";
// The spelling is part of the path and has to stay equal to the object's name.
inline constexpr const char* LANGUAGE_DROPDOWN = "Canvas/Login/Login_Screen/Langage";
inline constexpr const char* DUMMY_LANGUAGE = "Canvas/Login/Login_Screen/DummyLanguage";
inline constexpr const char* LOGIN_EMAIL = "Canvas/Login/Login_Screen/UserName_InputField";
inline constexpr const char* LOGIN_PASSWORD = "Canvas/Login/Login_Screen/Password_InputField";
// The registration screen has a SignIn_Button too, so the full path is what tells the two apart.
inline constexpr const char* SIGN_IN_BUTTON = "Canvas/Login/Login_Screen/SignIn_Button";
inline constexpr const char* FORGOT_BUTTON = "Canvas/Login/Login_Screen/ForgotPassword_Button";
inline constexpr const char* CREATE_ACCOUNT_BUTTON = "Canvas/Login/Login_Screen/CreateAccount_Button";
inline constexpr const char* LOGIN_ERROR = "Canvas/Login/Login_Screen/Error_Popup";
inline constexpr const char* LOGIN_INFO = "Canvas/Login/Login_Screen/Info_Popup";

// The popup is a child of the login screen, so it can be seen only while that screen is active.
// Its overlay and its inner Popup object are siblings.
inline constexpr const char* FORGOT_POPUP = "Canvas/Login/Login_Screen/ForgotPassword_Popup";
inline constexpr const char* FORGOT_OVERLAY = "Canvas/Login/Login_Screen/ForgotPassword_Popup/Overlay";
inline constexpr const char* FORGOT_CLOSE = "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Close_Button";
inline constexpr const char* FORGOT_TITLE = "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Title_Text";
// Holds the instruction, the fields, the send button and the error popup, so switching it off
// hides the whole form at once.
inline constexpr const char* FORGOT_CONTENT = "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Content";
inline constexpr const char* FORGOT_MAIN_TEXT =
    "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Content/Main_Text";
// One field with two uses: it is hidden on the email page and takes the token on the reset page.
inline constexpr const char* FORGOT_USERNAME =
    "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Content/UserName_InputField";
inline constexpr const char* FORGOT_EMAIL =
    "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Content/Email_InputField";
inline constexpr const char* FORGOT_NEW_PASSWORD =
    "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Content/NewPass_InputField";
inline constexpr const char* FORGOT_CONFIRM =
    "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Content/Confirm_InputField";
inline constexpr const char* FORGOT_SEND =
    "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Content/ValidateButton";
// Sits beside Content and not inside it, which lets the feedback show while the form is switched
// off.
inline constexpr const char* FORGOT_FEEDBACK = "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Confirmation_Text";
// Lies inside Content, so it disappears together with the form.
inline constexpr const char* FORGOT_ERROR = "Canvas/Login/Login_Screen/ForgotPassword_Popup/Popup/Content/Error_Popup";

// The registration paths below repeat this prefix in full, so renaming that object means changing
// each of them.
inline constexpr const char* REGISTER_SCREEN = "Canvas/Login/CreatAccount_Screens";
inline constexpr const char* REGISTER_BACK = "Canvas/Login/CreatAccount_Screens/Back_Button";
inline constexpr const char* REGISTER_PREVIOUS = "Canvas/Login/CreatAccount_Screens/Previous_Button";
inline constexpr const char* REGISTER_NEXT = "Canvas/Login/CreatAccount_Screens/Next_Button";
inline constexpr const char* REGISTER_BUTTON = "Canvas/Login/CreatAccount_Screens/SignIn_Button";
inline constexpr const char* REGISTER_ERROR = "Canvas/Login/CreatAccount_Screens/Error_Popup";
inline constexpr const char* PAGE_INDICATORS = "Canvas/Login/CreatAccount_Screens/Page_indicators";
// Screens are numbered from 1 but page indexes from 0: the fields of Screen1 are checked as page
// 0, those of Screen3 as page 2.
inline constexpr const char* REGISTER_PAGE_1 = "Canvas/Login/CreatAccount_Screens/Screen1";
inline constexpr const char* REGISTER_PAGE_2 = "Canvas/Login/CreatAccount_Screens/Screen2";
inline constexpr const char* REGISTER_PAGE_3 = "Canvas/Login/CreatAccount_Screens/Screen3";
inline constexpr const char* FIRST_NAME = "Canvas/Login/CreatAccount_Screens/Screen1/FirstName_InputField";
inline constexpr const char* LAST_NAME = "Canvas/Login/CreatAccount_Screens/Screen1/LastName_InputField";
inline constexpr const char* USER_NAME = "Canvas/Login/CreatAccount_Screens/Screen1/UserName_InputField";
inline constexpr const char* BIRTH_DATE = "Canvas/Login/CreatAccount_Screens/Screen1/BirthDate_InputField";
// The register checks do not cover this field, so it may be left empty.
inline constexpr const char* MOBILE_NUMBER = "Canvas/Login/CreatAccount_Screens/Screen1/MobileNumber_InputField";
// The last part must stay equal to FIELD_OBJECT_CITY, which selects this field by its bare name.
inline constexpr const char* CITY = "Canvas/Login/CreatAccount_Screens/Screen2/City_InputField";
inline constexpr const char* COUNTRY = "Canvas/Login/CreatAccount_Screens/Screen2/Country_InputField";
inline constexpr const char* AGENCE_ID = "Canvas/Login/CreatAccount_Screens/Screen2/AgenceID_InputField";
inline constexpr const char* AGENCE_NAME = "Canvas/Login/CreatAccount_Screens/Screen2/AgenceName_InputField";
// Its last part is FIELD_OBJECT_EMAIL. The email field of the forgotten-password popup has the
// same object name under another parent.
inline constexpr const char* EMAIL = "Canvas/Login/CreatAccount_Screens/Screen3/Email_InputField";
inline constexpr const char* EMAIL_CONFIRM = "Canvas/Login/CreatAccount_Screens/Screen3/EmailConfirm_InputField";
inline constexpr const char* PASSWORD = "Canvas/Login/CreatAccount_Screens/Screen3/Password_InputField";
inline constexpr const char* PASSWORD_CONFIRM = "Canvas/Login/CreatAccount_Screens/Screen3/PasswordConfirm_InputField";

inline constexpr const char* CONFIRM_SCREEN = "Canvas/Login/ConfirmMail_Screen";
inline constexpr const char* CONFIRM_TITLE = "Canvas/Login/ConfirmMail_Screen/Confirmation_Title";
inline constexpr const char* CONFIRM_RESEND = "Canvas/Login/ConfirmMail_Screen/Resend_Button";
inline constexpr const char* CONFIRM_DONE = "Canvas/Login/ConfirmMail_Screen/Done_Button";
inline constexpr const char* CONFIRM_INFO = "Canvas/Login/ConfirmMail_Screen/Info_Popup";
inline constexpr const char* CONFIRM_ERROR = "Canvas/Login/ConfirmMail_Screen/Error_Popup";

inline constexpr const char* CHOICE_SCREEN = "Canvas/Login/Menu_Screen";
inline constexpr const char* PLAY_BUTTON = "Canvas/Login/Menu_Screen/Play_Button";
inline constexpr const char* DISCOVERY_BUTTON = "Canvas/Login/Menu_Screen/DiscoveryMode_Button";
inline constexpr const char* CHOICE_ERROR = "Canvas/Login/Menu_Screen/Error_Popup";

// A direct child of Canvas and not of Canvas/Login, so hiding the login screens does not hide this
// popup.
inline constexpr const char* CONTINUE_POPUP = "Canvas/ContinueAccount";
inline constexpr const char* CONTINUE_TEXT = "Canvas/ContinueAccount/Popup/Content/Text";
inline constexpr const char* CONTINUE_LOGIN = "Canvas/ContinueAccount/Popup/Buttons/LogIn";
inline constexpr const char* CONTINUE_LOGOUT = "Canvas/ContinueAccount/Popup/Buttons/LogOut";

// The constants from here to the invalid-agent button lead to objects deep inside their popups,
// not to the popups themselves.
inline constexpr const char* DOWNLOAD_TITLE = "Canvas/DownloadData/Popup/Header/Title_Text";
inline constexpr const char* DOWNLOAD_CONTENT = "Canvas/DownloadData/Popup/Header/LoginDevice";
inline constexpr const char* DOWNLOAD_CONFIRM = "Canvas/DownloadData/Popup/Buttons/DownloadData/Title_Text";
inline constexpr const char* DOWNLOAD_CANCEL = "Canvas/DownloadData/Popup/Buttons/Cancel/Title_Text";
inline constexpr const char* OFFLINE_TEXT = "Canvas/OfflineMode/PlaceHolder/Text";
inline constexpr const char* INVALID_AGENT_TITLE = "Canvas/InvalidAgent/Popup/Header/Title_Text";
inline constexpr const char* INVALID_AGENT_MESSAGE = "Canvas/InvalidAgent/Popup/Header/Title_Msg";
inline constexpr const char* INVALID_AGENT_BUTTON = "Canvas/InvalidAgent/Popup/Buttons/OK/Title_Button_Msg";

inline constexpr const char* IN_GAME_UI = "Canvas/UI";

// Names below a bound object.
inline constexpr const char* TEXT = "Text";
// SetFieldTexts writes to the children with this name and the next one, so a field needs both for
// its texts to change.
inline constexpr const char* LABEL = "Label";
inline constexpr const char* PLACEHOLDER = "Placeholder";
inline constexpr const char* TITLE = "Title";
inline constexpr const char* OR_TEXT = "Or_Text";
// Searched for below a single input field when the device is not a phone. The screen-wide error
// popups share the name but are reached by full path.
inline constexpr const char* FIELD_ERROR_POPUP = "Error_Popup";
inline constexpr const char* PAGE_INDICATOR = "Page_Indicator";
// The fields Enter moves to after a register page passes.
inline constexpr const char* FIELD_OBJECT_CITY = "City_InputField";
// Selected by the second register page's handler, as the city is by the first.
inline constexpr const char* FIELD_OBJECT_EMAIL = "Email_InputField";
// Has to remain the first option of the country list: ChangeCountry takes index 0 to mean no
// choice and empties the country field.
inline constexpr const char* NO_COUNTRY = "---Country---";
// Compared with the country's code, not its name. SetCountryDD leaves the matching entry out, so
// it is not offered by the completion either.
inline constexpr const char* HIDDEN_COUNTRY_CODE = "UMI";

// Animator parameters and triggers.
inline constexpr const char* ERROR_PARAMETER = "Error";
// Show and Hide are fired as triggers by SetVisibilityForgotPassword, whereas Error is a bool that
// stays set until it is cleared.
inline constexpr const char* SHOW_TRIGGER = "Show";
inline constexpr const char* HIDE_TRIGGER = "Hide";

}  // namespace jyr::views::MenuViewPaths
