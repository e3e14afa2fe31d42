// What helps the player type: the slashes of the birth date, the country
// list that follows the letters typed, and Tab and Enter between the fields.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "menus/InputfieldNavigator.h"
#include "tests/menus/screens/MenuScreensFixture.h"

namespace menu_screens_test {
namespace {

using jyr::views::eFieldName;
using jyr::views::LocString;

const std::string PAGE1 = "Canvas/Login/CreatAccount_Screens/Screen1";
const std::string BIRTH = PAGE1 + "/BirthDate_InputField";
const std::string COUNTRY = "Canvas/Login/CreatAccount_Screens/Screen2/Country_InputField";

// Wraps the view and the simulated keyboard, so that the tests read as keystrokes followed by the
// resulting text, options or focus.
class FieldAidsTest : public MenuScreensFixture {
protected:
    std::string BirthDate() { return View().GetContentField(eFieldName::birthDate); }
    // Sends the characters in separate calls, as single keystrokes, because the slash aid compares
    // the text with what it saw before.
    void Type(const std::string& characters) {
        for (char c : characters) ui.TypeText(std::string(1, c));
    }
    void Backspace(int times) {
        for (int i = 0; i < times; ++i) ui.PressKey(eng::KeyCode::Backspace);
    }
    // Reads the list as shown, with the "---Country---" heading at index 0, so the countries start
    // at index 1.
    std::vector<std::string> CountryOptions() {
        std::vector<std::string> texts;
        for (const auto& option : View().countryDD->GetOptions()) texts.push_back(option.text);
        return texts;
    }
    // A negative index means that no field has the focus, which is reported as an empty name.
    std::string Focused() {
        const int index = View().navigator->GetActiveFieldIndex();
        return index < 0 ? "" : View().navigator->fields[static_cast<std::size_t>(index)]->Object().Name();
    }
};

TEST_F(FieldAidsTest, TheBirthDateGetsItsSlashesAsItIsTyped) {
    View().ShowRegisterScreen(0);
    kit.Frames(1);
    ASSERT_TRUE(ui.Tap(Top(BIRTH)));
    // Eight digits become ten characters: a slash goes in after the day and another after the
    // month.
    Type("01012000");
    EXPECT_EQ(BirthDate(), "01/01/2000");
    Type("9");
    EXPECT_EQ(BirthDate(), "01/01/2000");  // ten characters at most

    // Deleting the digit after a slash takes the slash with it.
    Backspace(3);
    EXPECT_EQ(BirthDate(), "01/01/2");
    Backspace(1);
    EXPECT_EQ(BirthDate(), "01/01");
    // From "01/01" the first deletion gives "01/0"; the second removes the 0 together with its
    // slash and leaves "01".
    Backspace(2);
    EXPECT_EQ(BirthDate(), "01");
    Type("2");
    EXPECT_EQ(BirthDate(), "012");  // no slash: the aid saw a longer text before
}

TEST_F(FieldAidsTest, TheCountryListFollowsTheLettersTypedAndNeverShowsTheHiddenCode) {
    // The UMI row is left out of the options, so positions in the list shown do not match
    // positions in the list passed in: Germany is third here but option 2 there.
    View().SetCountryDD({{LocString("FR"), LocString("France")},
                         {LocString("UMI"), LocString("United States Minor Outlying Islands")},
                         {LocString("DE"), LocString("Germany")},
                         {LocString("PF"), LocString("French Polynesia")},
                         {LocString("US"), LocString("United States")}});
    EXPECT_EQ(CountryOptions(),
              (std::vector<std::string>{"---Country---", "France", "Germany", "French Polynesia", "United States"}));
    View().ShowRegisterScreen(1);
    kit.Frames(1);
    ASSERT_TRUE(ui.Tap(Top(COUNTRY)));
    // The mixed case shows that the filter ignores case: "fR" keeps France and French Polynesia.
    Type("fR");
    EXPECT_EQ(CountryOptions(), (std::vector<std::string>{"---Country---", "France", "French Polynesia"}));
    // One call for each of the two letters, both asking to show the list. The fixture's manager
    // notes the call before its wait, so the calls are visible while the list is still closed.
    EXPECT_EQ(menuManager->skipCalls, (std::vector<bool>{false, false}));
    EXPECT_FALSE(View().countryDD->IsExpanded());
    kit.RunFor(0.25);
    EXPECT_TRUE(View().countryDD->IsExpanded());  // 0.2 s after the letters

    // Choosing a country writes it into the field and the list ends closed.
    View().countryDD->SelectOption(2);
    EXPECT_EQ(View().GetContentField(eFieldName::country), "French Polynesia");
    kit.RunFor(0.25);
    EXPECT_FALSE(View().countryDD->IsExpanded());
    EXPECT_EQ(menuManager->skipCalls.back(), true);

    // Option 0 is the heading, not a country, so choosing it empties the field.
    View().ChangeCountry(0);
    EXPECT_EQ(View().GetContentField(eFieldName::country), "");
}

TEST_F(FieldAidsTest, TabAndShiftTabWrapAroundTheShownFieldsOnce) {
    View().ShowLoginScreen();
    kit.Frames(1);
    // With no field focused, Tab goes to the first one.
    ui.PressKey(eng::KeyCode::Tab);
    EXPECT_EQ(Focused(), "UserName_InputField");
    ui.PressKey(eng::KeyCode::Tab);
    EXPECT_EQ(Focused(), "Password_InputField");
    ui.PressKey(eng::KeyCode::Tab);
    EXPECT_EQ(Focused(), "UserName_InputField");
    // Shift goes down through Input() and stays down across the Tab until ReleaseKey. Going back
    // from the first field wraps to the last.
    ui.Input().PressKey(eng::KeyCode::LeftShift);
    ui.PressKey(eng::KeyCode::Tab);
    EXPECT_EQ(Focused(), "Password_InputField");
    ui.Input().ReleaseKey(eng::KeyCode::LeftShift);
    kit.Frames(1);

    // The reset form hides the address field: Tab never stops on it.
    const LocString t("T");
    View().OpenPopupForgotPassword(t, t, t, t, t, t);
    View().OpenPopupForgotPasswordInReset(t, t, t, t, t, t, t, t);
    // Puts the hidden address field among the navigator's fields, so that the Tabs below really
    // have something to skip.
    View().navigator->AddField(View().allFields[eFieldName::emailForgotPassword].Get());
    kit.Frames(20);
    std::vector<std::string> visited;
    // Four Tabs over three shown fields: the fourth must come back to the first.
    for (int i = 0; i < 4; ++i) {
        ui.PressKey(eng::KeyCode::Tab);
        visited.push_back(Focused());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"UserName_InputField", "NewPass_InputField", "Confirm_InputField",
                                                 "UserName_InputField"}));
}

// Differs from a plain Tab, which picks the first field when none has the focus.
TEST_F(FieldAidsTest, ShiftTabWithNoFocusedFieldDoesNothing) {
    View().ShowLoginScreen();
    kit.Frames(1);
    ui.Input().PressKey(eng::KeyCode::RightShift);
    ui.PressKey(eng::KeyCode::Tab);
    ui.Input().ReleaseKey(eng::KeyCode::RightShift);
    EXPECT_EQ(Focused(), "");
}

TEST_F(FieldAidsTest, EnterOnAFirstPageWithErrorsStaysAndShowsThem) {
    int connections = 0;
    View().OnClickOnConnection.Add(eng::HandlerKey::Explicit(this), [&] { ++connections; }).Release();
    View().ShowRegisterScreen(0);
    kit.Frames(1);
    ASSERT_TRUE(ui.Tap(Top(PAGE1 + "/FirstName_InputField")));
    ui.TypeText("Ada");
    // Only the first name is filled in, so the three empty fields hold the page back.
    ui.PressKey(eng::KeyCode::Return);
    EXPECT_EQ(View().GetCurrentRegisterPageNumber(), 0);
    EXPECT_TRUE(IsActive("Canvas/Login/CreatAccount_Screens/Error_Popup"));

    // Filled in, Enter goes to the next page and its first field.
    View().SetContentField(eFieldName::lastName, "Lovelace");
    View().SetContentField(eFieldName::userName, "ada");
    View().SetContentField(eFieldName::birthDate, "10/12/1990");
    // The first name typed earlier is still there, so all four fields now pass.
    ui.PressKey(eng::KeyCode::Return);
    EXPECT_EQ(View().GetCurrentRegisterPageNumber(), 1);
    EXPECT_EQ(Focused(), "City_InputField");

    // Enter on the login form signs in.
    View().ShowLoginScreen();
    View().SetContentField(eFieldName::emailLogin, "ada@example.org");
    View().SetContentField(eFieldName::passwordLogin, "x");
    // The keypad key must work like Return, which the steps above used.
    ui.PressKey(eng::KeyCode::KeypadEnter);
    EXPECT_EQ(connections, 1);
}

}  // namespace
}  // namespace menu_screens_test
