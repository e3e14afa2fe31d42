// The menu screens on the shipped menu scene: binding, which screen shows,
// the remembered login, the language list, the register pages and the
// forgot-password popup.
#include <gtest/gtest.h>

#include <optional>

#include "core/managers/GlobalViewsManager.h"
#include "core/utils/HotkeysConsts.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "menus/InputfieldNavigator.h"
#include "tests/menus/screens/MenuScreensFixture.h"

namespace menu_screens_test {
namespace {

using jyr::utils::PlayerPreferencesManager;
using jyr::views::eFieldName;
using jyr::views::Loc_Language;
using jyr::views::LocString;
using MenuView = jyr::views::MenuView;
using eMenu = MenuView::eMenu;

// Paths below the menu scene's root, as Find, IsActive and TextAt take them; the driver needs
// Top() around them. FORGOT lies inside LOGIN, so the popup can be active only while the login
// screen is.
const char* const LOGIN = "Canvas/Login/Login_Screen";
const char* const REGISTER = "Canvas/Login/CreatAccount_Screens";
const char* const CONFIRM = "Canvas/Login/ConfirmMail_Screen";
const char* const CHOICE = "Canvas/Login/Menu_Screen";
const char* const CONTINUE = "Canvas/ContinueAccount";
const char* const FORGOT = "Canvas/Login/Login_Screen/ForgotPassword_Popup";

// Dereferences the instance unchecked, so call it only once SetUp has brought the start-up scenes
// in.
PlayerPreferencesManager& Prefs() { return *PlayerPreferencesManager::Instance(); }

// Adds click counters to the fixture. A test subscribes with Count before it acts and reads the
// number with Raised afterwards.
class MenuScreensTest : public MenuScreensFixture {
protected:
    // Subscribes a new counter to the event and returns its index for Raised. The handler holds a
    // share of the counter, so the number outlives this call, and the counter's address gives each
    // subscription its own key. After Release() the handler stays subscribed although the result
    // of Add is dropped.
    int Count(MenuView::OnClickEvent& event) {
        auto counter = std::make_shared<int>(0);
        event.Add(eng::HandlerKey::Explicit(counter.get()), [counter] { ++*counter; }).Release();
        counters.push_back(counter);
        return static_cast<int>(counters.size()) - 1;
    }
    // Takes an index returned by Count; any other index is not checked.
    int Raised(int counter) const { return *counters[static_cast<std::size_t>(counter)]; }
    // Cast to int so that comparing with plain literals does not mix signed and unsigned.
    int NavigatorFields() { return static_cast<int>(View().navigator->fields.size()); }

    std::vector<std::shared_ptr<int>> counters;
};

// SetUp has already bound the view. The sign-in button can be pressed in principle although its
// screen is hidden, which is how the start-up road can tell that binding is done.
TEST_F(MenuScreensTest, BindingWiresTheButtonsAndLeavesEveryScreenHiddenWithSigningInOpenOnceTheInterfaceIsBound) {
    for (const char* screen : {LOGIN, REGISTER, CONFIRM, CHOICE, CONTINUE}) EXPECT_FALSE(IsActive(screen)) << screen;
    EXPECT_TRUE(View().signInButton->GetInteractable());
    EXPECT_EQ(View().allFields.size(), 19u);
    // A field the binding did not find would still have its entry but test false, so the message
    // gives its name.
    for (const auto& [field, input] : View().allFields) EXPECT_TRUE(input) << jyr::views::FieldNameToString(field);
    EXPECT_EQ(View().pagesRegister.size(), 3u);
    EXPECT_TRUE(View().countryDD);
    EXPECT_EQ(View().navigator->Object().GetComponent<InputfieldNavigator>(), View().navigator.Get());
    // The navigator gets its fields when a screen is shown, and none has been yet.
    EXPECT_EQ(NavigatorFields(), 0);
}

// A scene without one of the buttons: the lookup says which, the rest is wired.
TEST_F(MenuScreensTest, AMissingButtonIsLoggedAndLeftUnwired) {
    // Destroyed at once rather than at the end of a frame, so the lookup in the Bind below already
    // misses it.
    eng::DestroyImmediate(*Find("Canvas/Login/Login_Screen/SignIn_Button"));
    auto hierarchy = jyr::managers::GlobalViewsManager::Instance()->GetSceneObjectHierarchyFromUIMenu();
    // The second Bind on this view, the first having run during start-up. Handlers must not pile
    // up, which the country check below relies on.
    View().Bind(*hierarchy);
    EXPECT_TRUE(kit.Log().Contains("Missing game object : Canvas/Login/Login_Screen/SignIn_Button"));
    EXPECT_FALSE(View().signInButton);
    // Bound twice, the country field still asks for its list once per change.
    View().SetContentField(eFieldName::country, "F");
    // Two change handlers on the country field would have noted two calls for this one change.
    EXPECT_EQ(menuManager->skipCalls.size(), 1u);
    // Create account stands for the buttons that are still there: a tap raises its event once, so
    // the missing one did not stop the wiring, nor did the second Bind double it.
    const int created = Count(View().OnClickOnCreateAccount);
    View().ShowScreen(eMenu::Login);
    kit.Frames(1);
    ASSERT_TRUE(ui.Tap(Top("Canvas/Login/Login_Screen/CreateAccount_Button")));
    EXPECT_EQ(Raised(created), 1);
}

// Goes through the menus in turn without hiding anything in between, so each ShowScreen must also
// put away the screen before it.
TEST_F(MenuScreensTest, ShowScreenActivatesExactlyOneContainer) {
    struct Case {
        eMenu menu;
        const char* shown;
    };
    // Loading has no container among the four. Its empty name equals none of the paths, so all
    // four are expected hidden.
    for (const Case& c : {Case{eMenu::Login, LOGIN}, Case{eMenu::Register, REGISTER}, Case{eMenu::ConfirmMail, CONFIRM},
                          Case{eMenu::Choice, CHOICE}, Case{eMenu::Loading, ""}}) {
        View().ShowScreen(c.menu);
        EXPECT_TRUE(IsActive("Canvas/Login"));
        for (const char* screen : {LOGIN, REGISTER, CONFIRM, CHOICE}) {
            // Compared as std::string, because comparing the two const char pointers would compare
            // addresses instead of text.
            EXPECT_EQ(IsActive(screen), std::string(screen) == c.shown) << static_cast<int>(c.menu) << " " << screen;
        }
    }
    EXPECT_EQ(View().inGameInterface->alpha, 0.0f);  // the game's own screens wait behind the menu
    // Closing reverses both sides: the parent of the login screens goes off and the game's
    // interface goes from alpha 0 to 1.
    View().ClosePhase();
    EXPECT_FALSE(IsActive("Canvas/Login"));
    EXPECT_EQ(View().inGameInterface->alpha, 1.0f);
}

// Covers the three states in a row: login stored, login forgotten through the button, and the next
// visit with nothing stored.
TEST_F(MenuScreensTest, ARememberedLoginIsOfferedAndItsLogOutForgetsItAndShowsTheForm) {
    Prefs().SavePrefs("username", "ada@example.org");
    Prefs().SavePrefs("password", "Secret-1");
    View().ShowLoginScreen();
    kit.Frames(1);
    EXPECT_TRUE(IsActive(CONTINUE));
    EXPECT_FALSE(IsActive(LOGIN));
    // The question lies outside Canvas/Login, yet that parent stays active behind it while the
    // form itself is hidden.
    EXPECT_TRUE(IsActive("Canvas/Login"));
    EXPECT_EQ(TextAt("Canvas/ContinueAccount/Popup/Content/Text"), "Do you want to continue as ada@example.org?");

    ASSERT_TRUE(ui.Tap(Top("Canvas/ContinueAccount/Popup/Buttons/LogOut")));
    EXPECT_FALSE(Prefs().GetPrefValue("username").has_value());
    EXPECT_FALSE(Prefs().GetPrefValue("password").has_value());
    EXPECT_FALSE(IsActive(CONTINUE));
    EXPECT_TRUE(IsActive(LOGIN));
    // LogOut only brings the form into view; the navigator receives the e-mail and password fields
    // with the ShowLoginScreen below.
    EXPECT_EQ(NavigatorFields(), 0);

    // With the user name gone there is nobody to continue as, so the same call now leads to the
    // form.
    View().ShowLoginScreen();
    EXPECT_FALSE(IsActive(CONTINUE));
    EXPECT_TRUE(IsActive(LOGIN));
    EXPECT_EQ(NavigatorFields(), 2);
}

TEST_F(MenuScreensTest, ARememberedLoginSignsInWithBothFieldsFilledOnce) {
    Prefs().SavePrefs("username", "ada@example.org");
    Prefs().SavePrefs("password", "Secret-1");
    // Subscribed before the tap, since a counter only sees what is raised after it was added.
    const int connections = Count(View().OnClickOnConnection);
    View().ShowLoginScreen();
    kit.Frames(1);
    ASSERT_TRUE(ui.Tap(Top("Canvas/ContinueAccount/Popup/Buttons/LogIn")));
    EXPECT_EQ(Raised(connections), 1);
    // LogIn copies the stored pair into the form's fields, from which the flow reads the data for
    // the connection.
    EXPECT_EQ(View().GetContentField(eFieldName::emailLogin), "ada@example.org");
    EXPECT_EQ(View().GetContentField(eFieldName::passwordLogin), "Secret-1");
    EXPECT_FALSE(IsActive(CONTINUE));
}

// With no credential store only the user name is remembered: LogIn cannot
// sign in, and the form comes back for the password instead of an empty screen.
TEST_F(MenuScreensTest, ARememberedLoginWithoutItsPasswordBringsTheFormBack) {
    Prefs().SavePrefs("username", "ada@example.org");
    // Makes sure no password is stored, whatever the store held before.
    Prefs().DeletePrefs("password");
    const int connections = Count(View().OnClickOnConnection);
    View().ShowLoginScreen();
    kit.Frames(1);
    ASSERT_TRUE(ui.Tap(Top("Canvas/ContinueAccount/Popup/Buttons/LogIn")));
    EXPECT_EQ(Raised(connections), 0);
    EXPECT_TRUE(IsActive(LOGIN));
    // The player is told why the form is back, and the stored e-mail is already filled in, so only
    // the password is left to type.
    EXPECT_TRUE(IsActive("Canvas/Login/Login_Screen/Error_Popup"));
    EXPECT_EQ(View().GetContentField(eFieldName::emailLogin), "ada@example.org");
    EXPECT_EQ(NavigatorFields(), 2);
}

TEST_F(MenuScreensTest, AfterAFailedDownloadTheFormIsShownInsteadOfTheRememberedLogin) {
    Prefs().SavePrefs("username", "ada@example.org");
    // The stored user name alone would bring up the question, as in the tests above; this flag is
    // what overrules it.
    View()._failedToLoadAssets = true;
    View().ShowLoginScreen();
    EXPECT_FALSE(IsActive(CONTINUE));
    EXPECT_TRUE(IsActive(LOGIN));
}

TEST_F(MenuScreensTest, AChosenLanguageIsStoredAndToldWhileAnIndexBeyondTheListOnlyLogs) {
    FillLanguages();
    std::vector<Loc_Language> told;
    View()
        .OnClickOnChangeLanguage.Add(eng::HandlerKey::Explicit(this), [&](Loc_Language l) { told.push_back(l); })
        .Release();

    // The argument is an index into the list from FillLanguages. Index 2 is German, stored both as
    // the number "2" and as the name "german".
    View().ClickOnChangeLanguage(2);
    EXPECT_EQ(told, std::vector<Loc_Language>{Loc_Language::German});
    EXPECT_EQ(Prefs().GetPrefValue("language"), std::optional<std::string>("2"));
    EXPECT_EQ(Prefs().GetPrefValue("language_string"), std::optional<std::string>("german"));

    // Sixteen languages have the indices 0 to 15, so 16 is the first one outside. The call returns
    // without telling the handler or touching the stored "2".
    View().ClickOnChangeLanguage(16);
    EXPECT_EQ(told.size(), 1u);
    EXPECT_TRUE(kit.Log().Contains("Index 16 is superior to langageIDs Count 16"));
    EXPECT_EQ(Prefs().GetPrefValue("language"), std::optional<std::string>("2"));
}

TEST_F(MenuScreensTest, TheRegisterLanguageIsEnglishUntilOneIsChosen) {
    FillLanguages();
    View().OnClickOnChangeLanguage.Add(eng::HandlerKey::Explicit(this), [](Loc_Language) {}).Release();
    EXPECT_EQ(View().GetDataForRegister().language, "english");
    // The last valid index, 15, which also shows that the name sent on registering follows the
    // choice.
    View().ClickOnChangeLanguage(15);
    EXPECT_EQ(View().GetDataForRegister().language, "brazilian_portuguese");
}

// Only the player's own choice goes to the account at the next sign-in: not
// the stored language put back, nor a language set by the flow.
TEST_F(MenuScreensTest, OnlyThePlayersChoiceInTheListMarksTheLanguageForTheAccount) {
    FillLanguages();
    std::vector<Loc_Language> told;
    View()
        .OnClickOnChangeLanguage.Add(eng::HandlerKey::Explicit(this), [&](Loc_Language l) { told.push_back(l); })
        .Release();

    // A direct call, as the flow makes it: the language changes but is not marked as the player's
    // choice.
    View().ClickOnChangeLanguage(3);
    EXPECT_FALSE(View()._isSetLanguage);

    // The stored 4 differs from the current 3, so showing the login screen restores it: the
    // handler hears Italian and the list moves to 4. Moving the list from code must not count as a
    // pick, so the mark stays off.
    Prefs().SavePrefs("language", "4");
    View().ShowLoginScreen();
    EXPECT_EQ(told.back(), Loc_Language::Italian);
    EXPECT_EQ(View().langageDropdown->GetValue(), 4);
    EXPECT_FALSE(View()._isSetLanguage);

    const std::size_t before = told.size();
    View().ShowLoginScreen();  // the same stored language: nothing to restore
    EXPECT_EQ(told.size(), before);

    View().langageDropdown->SetValue(5);  // what picking an option of the open list does
    EXPECT_TRUE(View()._isSetLanguage);
    // The choice is kept in setLanguage beside the mark, and stored at the same time: index 5 is
    // Korean.
    EXPECT_EQ(View().setLanguage, Loc_Language::Korean);
    EXPECT_EQ(Prefs().GetPrefValue("language"), std::optional<std::string>("5"));
}

// Walks the three pages in order. Each row gives the page, whether Previous, Next and the send
// button show, and how many fields the navigator holds.
TEST_F(MenuScreensTest, RegisterPagesShowTheirButtonsIndicatorAndFields) {
    struct Case {
        int page;
        bool previous, next, send;
        int fields;
    };
    // The objects are numbered from 1 and the pages from 0, so page 0 is Screen1.
    const char* const pages[] = {"Screen1", "Screen2", "Screen3"};
    for (const Case& c :
         {Case{0, false, true, false, 5}, Case{1, true, true, false, 4}, Case{2, true, false, true, 4}}) {
        View().ShowRegisterScreen(c.page);
        // Adds the page number to a failure in this round of the loop, as the checks below do not
        // print it.
        SCOPED_TRACE(c.page);
        EXPECT_TRUE(IsActive(REGISTER));
        EXPECT_EQ(IsActive(std::string(REGISTER) + "/Previous_Button"), c.previous);
        EXPECT_EQ(IsActive(std::string(REGISTER) + "/Next_Button"), c.next);
        EXPECT_EQ(IsActive(std::string(REGISTER) + "/SignIn_Button"), c.send);
        // The send button is also locked on the first two pages, so registering is open from the
        // last page only.
        EXPECT_EQ(View().registerButton->GetInteractable(), c.send);
        for (int p = 0; p < 3; ++p) EXPECT_EQ(IsActive(std::string(REGISTER) + "/" + pages[p]), p == c.page);
        for (int p = 0; p < 3; ++p) {
            // Exactly one indicator is on: for page 1 that is Page_Indicator2, while 1 and 3 are
            // off.
            auto* indicator = Find(std::string(REGISTER) + "/Page_indicators/Page_Indicator" + std::to_string(p + 1))
                                  ->GetComponent<eng::Toggle>();
            EXPECT_EQ(indicator->IsOn(), p == c.page);
        }
        EXPECT_EQ(View().GetCurrentRegisterPageNumber(), c.page);
        EXPECT_EQ(NavigatorFields(), c.fields);
    }
    // Valid pages are 0 to 2. The refused call leaves the page from the loop's last round, 2, in
    // place.
    View().ShowRegisterPage(3);
    EXPECT_TRUE(kit.Log().Contains("Index 3 is not < to pagesRegister 3"));
    EXPECT_EQ(View().GetCurrentRegisterPageNumber(), 2);
}

// Pressing Previous on the second page clears the errors and goes back.
TEST_F(MenuScreensTest, PreviousAndNextPageThroughTheForm) {
    // Starts on the second page because the first one has no Previous button to tap.
    View().ShowRegisterScreen(1);
    kit.Frames(1);
    ASSERT_TRUE(ui.Tap(Top(std::string(REGISTER) + "/Previous_Button")));
    EXPECT_EQ(View().GetCurrentRegisterPageNumber(), 0);
    ASSERT_TRUE(ui.Tap(Top(std::string(REGISTER) + "/Next_Button")));  // empty fields: stays
    EXPECT_EQ(View().GetCurrentRegisterPageNumber(), 0);
    EXPECT_TRUE(IsActive(std::string(REGISTER) + "/Error_Popup"));
}

TEST_F(MenuScreensTest, WithNoRegisterPageShownRegisteringIsRefused) {
    const int registered = Count(View().OnClickOnRegister);
    View().HideScreens();
    // The current page is found from which page object is active. With all three off the number is
    // -1, and ClickOnRegister must stop there instead of using it as an index.
    for (auto& page : View().pagesRegister) page->SetActive(false);
    View().ClickOnRegister();
    EXPECT_EQ(Raised(registered), 0);
    EXPECT_TRUE(kit.Log().Contains("There is no page active in register"));
    EXPECT_TRUE(kit.Log().Contains("Index is not between 0 and 2 : -1"));
}

// The popup is opened three times before one tap. Were a send handler added on each opening, that
// tap would raise the event three times.
TEST_F(MenuScreensTest, TheForgotPasswordPopupSendsOnceHoweverOftenItWasOpened) {
    const int sent = Count(View().OnClickOnSendForgotPassword);
    const LocString t("T");
    // The popup is a child of the login screen, so without this it would stay inactive in the
    // hierarchy and could not be tapped.
    View().ShowLoginScreen();
    for (int i = 0; i < 3; ++i) View().OpenPopupForgotPassword(t, t, t, t, t, LocString("Send"));
    // Lets the opening animation run before the popup is looked at and tapped.
    kit.Frames(20);
    EXPECT_TRUE(IsActive(std::string(FORGOT) + "/Popup"));
    // The form for asking a code uses the e-mail field alone; the user name field waits for the
    // reset form.
    EXPECT_FALSE(IsActive(std::string(FORGOT) + "/Popup/Content/UserName_InputField"));
    EXPECT_TRUE(IsActive(std::string(FORGOT) + "/Popup/Content/Email_InputField"));
    TypeInto(std::string(FORGOT) + "/Popup/Content/Email_InputField", "ada@example.org");
    ASSERT_TRUE(ui.Tap(Top(std::string(FORGOT) + "/Popup/Content/ValidateButton")));
    EXPECT_EQ(Raised(sent), 1);
    // Locked after sending, so a second tap cannot send the same request again.
    EXPECT_FALSE(View().forgotPasswordSendButton->GetInteractable());
    // The address travels in data2.
    EXPECT_EQ(View().GetDataForForgotPassword().data2, "ada@example.org");
}

// A request that fails its check goes nowhere.
TEST_F(MenuScreensTest, AForgotPasswordRequestWithABadAddressIsNotSent) {
    const int sent = Count(View().OnClickOnSendForgotPassword);
    const LocString t("T");
    View().ShowLoginScreen();
    View().OpenPopupForgotPassword(t, t, t, t, t, t);
    // Three ways to fail: nothing typed, capital letters, and no domain after the @ sign.
    for (const char* address : {"", "Ada@Example.org", "ada@"}) {
        View().SetContentField(eFieldName::emailForgotPassword, address);
        // Called directly, so the check itself has to stop the request; no tap or button state is
        // involved.
        View().ClickOnSendOnForgotPassword();
    }
    EXPECT_EQ(Raised(sent), 0);
    // Only a request that was sent locks the button, so the player can correct the address and try
    // again.
    EXPECT_TRUE(View().forgotPasswordSendButton->GetInteractable());
}

TEST_F(MenuScreensTest, TheResetFormOpensInTheOpenPopupWithItsThreeEmptyFields) {
    const LocString t("T");
    View().ShowLoginScreen();
    View().OpenPopupForgotPassword(t, t, t, t, t, t);
    View().SetContentField(eFieldName::emailForgotPassword, "ada@example.org");
    // Sending locks the button. The reset form opened next shares that button and has to unlock
    // it, which is checked below.
    View().ClickOnSendOnForgotPassword();
    View().OpenPopupForgotPasswordInReset(LocString("Code sent"), LocString("Code"), t, LocString("New"), t,
                                          LocString("Again"), t, LocString("Confirm"));
    kit.Frames(20);
    const std::string content = std::string(FORGOT) + "/Popup/Content";
    EXPECT_TRUE(IsActive(content));
    EXPECT_EQ(View().forgotPasswordAnimator->GetCurrentAnimatorStateInfo(0).IsName("Shown"), true);
    // UserName_InputField is used again here to take the mailed code, hence its label "Code". All
    // three must start empty.
    for (const char* name : {"UserName_InputField", "NewPass_InputField", "Confirm_InputField"}) {
        EXPECT_TRUE(IsActive(content + "/" + name)) << name;
        EXPECT_EQ(Find(content + "/" + name)->GetComponent<eng::InputField>()->GetText(), "") << name;
    }
    EXPECT_FALSE(IsActive(content + "/Email_InputField"));
    EXPECT_EQ(TextAt(content + "/UserName_InputField/Label"), "Code");
    EXPECT_EQ(TextAt(content + "/ValidateButton/Text"), "Confirm");
    EXPECT_TRUE(View().forgotPasswordSendButton->GetInteractable());
    EXPECT_EQ(NavigatorFields(), 3);

    const int reset = Count(View().OnClickOnSendResetPassword);
    // The code goes into the user name field and comes out as data1; the new password comes out as
    // data2. Both password fields hold the same text, so the check lets the request through.
    View().SetContentField(eFieldName::usernameForgotPassword, "123456");
    View().SetContentField(eFieldName::newForgotPassword, "Secret-2");
    View().SetContentField(eFieldName::confirmForgotPassword, "Secret-2");
    View().ClickOnSendOnResetPassword();
    EXPECT_EQ(Raised(reset), 1);
    EXPECT_EQ(View().GetDataForResetPassword().data1, "123456");
    EXPECT_EQ(View().GetDataForResetPassword().data2, "Secret-2");

    View().ClickOnCloseForgotPassword();
    kit.Frames(2);
    EXPECT_FALSE(IsActive(std::string(FORGOT) + "/Popup"));
    // Closing gives the navigator back the two fields of the login form in place of the popup's
    // three.
    EXPECT_EQ(NavigatorFields(), 2);
}

TEST_F(MenuScreensTest, TheBusinessHourChordWorksOnlyWhenCheatCodesAreOn) {
    const int added = Count(View().OnAddBusinessHour);
    // Set for both rounds, so the only difference between them is the cheat code switch.
    View().ableAddingBusinessHour = true;
    // Holds the four letters for a frame, then presses Space while they are still down. The last
    // frame lets the releases be seen, so the next round starts with no key held.
    auto chord = [&] {
        for (eng::KeyCode key : {eng::KeyCode::Q, eng::KeyCode::F, eng::KeyCode::J, eng::KeyCode::M}) {
            ui.Input().PressKey(key);
        }
        kit.Frames(1);
        ui.PressKey(eng::KeyCode::Space);
        for (eng::KeyCode key : {eng::KeyCode::Q, eng::KeyCode::F, eng::KeyCode::J, eng::KeyCode::M}) {
            ui.Input().ReleaseKey(key);
        }
        kit.Frames(1);
    };
    chord();
    EXPECT_EQ(Raised(added), 0);
    jyr::utils::HotkeysConsts::cheatCodesEnabled = true;
    chord();
    // The count runs over both rounds: 1 means the first chord added nothing and the second
    // exactly one.
    EXPECT_EQ(Raised(added), 1);
}

// The road of tests/menus/screens/login-screens.play, with the menu flow's
// part (the login screen, the register screen on Create account) played here.
TEST_F(MenuScreensTest, ThePlayersRoadThroughTheLoginFormAndTheRegisterPages) {
    View()
        .OnClickOnCreateAccount.Add(eng::HandlerKey::Explicit(this), [this] { View().ShowRegisterScreen(0); })
        .Release();
    View().ShowLoginScreen();
    kit.Frames(1);
    ASSERT_TRUE(ui.Tap(Top("Canvas/Login/Login_Screen/UserName_InputField")));
    ui.TypeText("ada@example.org");
    ui.PressKey(eng::KeyCode::Tab);
    ui.TypeText("Secret-1");
    // The form has two fields, so Tab from the password wraps round to the e-mail, which the focus
    // check below confirms.
    ui.PressKey(eng::KeyCode::Tab);
    EXPECT_EQ(View().GetDataForConnection().email, "ada@example.org");
    EXPECT_EQ(View().GetDataForConnection().password, "Secret-1");
    EXPECT_TRUE(View().allFields[eFieldName::emailLogin]->IsFocused());

    ASSERT_TRUE(ui.Tap(Top("Canvas/Login/Login_Screen/CreateAccount_Button")));
    ASSERT_TRUE(IsActive("Canvas/Login/CreatAccount_Screens/Screen1"));
    ASSERT_TRUE(ui.Tap(Top("Canvas/Login/CreatAccount_Screens/Screen1/FirstName_InputField")));
    // The Tab after the third text moves the focus on to the birth date.
    for (const char* text : {"Ada", "Lovelace", "ada"}) {
        ui.TypeText(text);
        ui.PressKey(eng::KeyCode::Tab);
    }
    // Typed one digit at a time, without slashes: the field puts them in itself, and "10121990" is
    // read back below as "10/12/1990".
    for (char digit : std::string("10121990")) ui.TypeText(std::string(1, digit));
    // Return in the date field acts as Next and passes the page's checks.
    ui.PressKey(eng::KeyCode::Return);
    ASSERT_TRUE(IsActive("Canvas/Login/CreatAccount_Screens/Screen2"));
    // Typed without a tap first, so the new page must have given the focus to its city field.
    ui.TypeText("Paris");
    EXPECT_EQ(View().GetContentField(eFieldName::city), "Paris");
    // The city is filled but other fields of this page are not, so the page stays and the message
    // for an empty field appears.
    ASSERT_TRUE(ui.Tap(Top("Canvas/Login/CreatAccount_Screens/Next_Button")));
    EXPECT_TRUE(IsActive("Canvas/Login/CreatAccount_Screens/Screen2"));
    EXPECT_TRUE(IsActive("Canvas/Login/CreatAccount_Screens/Error_Popup"));
    EXPECT_EQ(TextAt("Canvas/Login/CreatAccount_Screens/Error_Popup/Text"), "EMPTY");
    ASSERT_TRUE(ui.Tap(Top("Canvas/Login/CreatAccount_Screens/Previous_Button")));
    EXPECT_TRUE(IsActive("Canvas/Login/CreatAccount_Screens/Screen1"));
    // Read after leaving the page and coming back, which shows that paging does not clear what was
    // typed.
    EXPECT_EQ(View().GetDataForRegister().birthdate, "10/12/1990");

    // Nothing the player typed reaches the log.
    for (const auto& line : kit.Log().Lines()) {
        EXPECT_EQ(line.text.find("Secret-1"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("ada@example.org"), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace menu_screens_test
