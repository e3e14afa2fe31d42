// The checks the menu forms run before they tell the menu flow: which text
// passes, which message a failing field shows, and that every field of a page
// shows its own state.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/InputField.h"
#include "menus/FormValidation.h"
#include "tests/menus/screens/MenuScreensFixture.h"

namespace menu_screens_test {
namespace {

using jyr::views::eFieldName;
namespace FormValidation = jyr::views::FormValidation;

// Each form has its own error popup. Its message is in the child named "Text", which the tests
// reach by adding "/Text" to the path.
const std::string REGISTER_ERROR = "Canvas/Login/CreatAccount_Screens/Error_Popup";
const std::string LOGIN_ERROR = "Canvas/Login/Login_Screen/Error_Popup";

class FormChecksTest : public MenuScreensFixture {
protected:
    void SetUp() override {
        MenuScreensFixture::SetUp();
        // Fixes today at 15 June 2026, so the age cases do not drift with the real date. Someone
        // born on 15/06/2008 turns 18 on that day.
        kit.Clock().Set(eng::LocalDateTime{2026, 6, 15, 10, 30, 0, 0});
    }
    // Writes the contents straight into the fields, without focus or keystrokes.
    void Fill(std::initializer_list<std::pair<eFieldName, std::string>> values) {
        for (const auto& [field, text] : values) View().SetContentField(field, text);
    }
    // A first page that passes every check, so a test can spoil one field and know that the
    // message comes from it.
    void FillValidFirstPage() {
        Fill({{eFieldName::firstName, "Ada"},
              {eFieldName::lastName, "Lovelace"},
              {eFieldName::userName, "ada"},
              {eFieldName::birthDate, "10/12/1990"}});
    }
    // The message a failing check left in the register screen's popup; "" when it is hidden.
    std::string RegisterMessage() { return IsActive(REGISTER_ERROR) ? TextAt(REGISTER_ERROR + "/Text") : ""; }
    // The error state is the "Error" flag of the field's own animator, separate from the popup,
    // which holds one message for the whole page.
    bool ShowsError(eFieldName field) {
        return View().allFields[field]->Object().GetComponent<eng::Animator>()->GetBool("Error");
    }
};

TEST_F(FormChecksTest, TheFirstPageAcceptsLatinNamesAndRealAdultBirthDates) {
    struct Case {
        eFieldName field;
        std::string text;
        std::string message;  // "" when the page passes
    };
    // The accepted letters are fewer than those of the Latin script: "José" and "Straße" pass,
    // "Núñez" does not. A date needs two-digit day and month with slashes, and must exist:
    // 31/02/2000 has the right shape but is refused as a format error. A name of spaces counts as
    // empty.
    const Case cases[] = {
        {eFieldName::firstName, "José", ""},
        {eFieldName::lastName, "Straße", ""},
        {eFieldName::userName, "[ada]_{1}", ""},
        {eFieldName::firstName, "Жан", "NOT_LATIN"},
        {eFieldName::lastName, "Núñez", "NOT_LATIN"},
        {eFieldName::userName, "   ", "EMPTY"},
        {eFieldName::firstName, "", "EMPTY"},
        {eFieldName::birthDate, "31/02/2000", "BIRTHDATE_FORMAT"},
        {eFieldName::birthDate, "1/1/2000", "BIRTHDATE_FORMAT"},
        {eFieldName::birthDate, "2000-01-01", "BIRTHDATE_FORMAT"},
        {eFieldName::birthDate, "01/01/2000", ""},
        {eFieldName::birthDate, "15/06/2008", ""},  // 18 today
        {eFieldName::birthDate, "16/06/2008", "BIRTHDATE_18"},
    };
    View().ShowRegisterScreen(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(jyr::views::FieldNameToString(c.field) + " '" + c.text + "'");
        // Undoes the bad value of the row before, so only the field of this row can fail.
        FillValidFirstPage();
        View().SetContentField(c.field, c.text);
        // The result, the popup and the animator flag must agree. As the screen is not reopened
        // between rows, a passing row also shows that the check clears what an earlier failure
        // left.
        EXPECT_EQ(View().IsValidFieldsInRegister(0), c.message.empty());
        EXPECT_EQ(RegisterMessage(), c.message);
        EXPECT_EQ(ShowsError(c.field), !c.message.empty());
    }
}

TEST_F(FormChecksTest, ABirthdayOnTheTwentyNinthOfFebruaryComesOfAgeOnTheFirstOfMarch) {
    View().ShowRegisterScreen(0);
    FillValidFirstPage();
    View().SetContentField(eFieldName::birthDate, "29/02/2008");
    // The year 2026 has no 29 February. One minute before midnight on the 28th the player is still
    // too young, and the next day at 00:00 is old enough.
    kit.Clock().Set(eng::LocalDateTime{2026, 2, 28, 23, 59, 0, 0});
    EXPECT_FALSE(View().IsValidBirthDate(eFieldName::birthDate));
    kit.Clock().Set(eng::LocalDateTime{2026, 3, 1, 0, 0, 0, 0});
    EXPECT_TRUE(View().IsValidBirthDate(eFieldName::birthDate));
    // Eighteen years before 29 February 2028 falls on 28 February 2010, as 2010 has no 29th. A
    // birth on that day passes and one on 1 March, a day later, does not.
    kit.Clock().Set(eng::LocalDateTime{2028, 2, 29, 0, 0, 0, 0});  // 2010-02-28 was 18 years back
    View().SetContentField(eFieldName::birthDate, "28/02/2010");
    EXPECT_TRUE(View().IsValidBirthDate(eFieldName::birthDate));
    View().SetContentField(eFieldName::birthDate, "01/03/2010");
    EXPECT_FALSE(View().IsValidBirthDate(eFieldName::birthDate));
}

// Every field of the page is checked, so each shows its state; the popup
// keeps the message of the last one checked.
TEST_F(FormChecksTest, AnEmptySecondPageMarksAllFourFields) {
    // Nothing has been filled in on this page yet, so its four fields are empty.
    View().ShowRegisterScreen(1);
    EXPECT_FALSE(View().IsValidFieldsInRegister(1));
    for (eFieldName field : {eFieldName::country, eFieldName::city, eFieldName::agenceID, eFieldName::agenceName}) {
        EXPECT_TRUE(ShowsError(field)) << jyr::views::FieldNameToString(field);
    }
    EXPECT_EQ(RegisterMessage(), "EMPTY");
    Fill({{eFieldName::country, "France"},
          {eFieldName::city, "Paris"},
          {eFieldName::agenceID, "42"},
          {eFieldName::agenceName, "Voyages"}});
    // The second check has to take back both the error flags and the popup of the first.
    EXPECT_TRUE(View().IsValidFieldsInRegister(1));
    EXPECT_FALSE(ShowsError(eFieldName::country));
    EXPECT_EQ(RegisterMessage(), "");
}

TEST_F(FormChecksTest, TheLastPageChecksTheAddressAndBothConfirmations) {
    // The two "After" values are what the confirmation fields hold once the check has run, since a
    // failing check may empty them.
    struct Case {
        std::string email, email2, password, password2;
        std::string message;
        std::string email2After, password2After;
    };
    const std::string ok = "ada@example.org";
    // An address or password that fails by itself empties its confirmation: "ada@example" leaves
    // email2 blank. A mere mismatch keeps both texts, so "q" stays after PASSWORD_NOT_MATCH. The
    // other pair is not touched.
    const Case cases[] = {
        {ok, ok, "Secret-1", "Secret-1", "", ok, "Secret-1"},
        {"Ada@example.org", "Ada@example.org", "p", "p", "NOT_UPPER", "", "p"},
        {"ada@example", "ada@example", "p", "p", "FULL_EMAIL", "", "p"},
        {"", "x", "p", "p", "EMPTY", "", "p"},
        {ok, "ada@example.com", "p", "p", "EMAIL_NOT_MATCH", "ada@example.com", "p"},
        {ok, ok, "p", "q", "PASSWORD_NOT_MATCH", ok, "q"},
        {ok, ok, "", "q", "EMPTY", ok, ""},
    };
    View().ShowRegisterScreen(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.email + " / " + c.password + " / " + c.password2);
        // Refills all four fields, because the check of the row before may have emptied a
        // confirmation.
        Fill({{eFieldName::email, c.email},
              {eFieldName::email2, c.email2},
              {eFieldName::password, c.password},
              {eFieldName::password2, c.password2}});
        EXPECT_EQ(View().IsValidFieldsInRegister(2), c.message.empty());
        EXPECT_EQ(RegisterMessage(), c.message);
        EXPECT_EQ(View().GetContentField(eFieldName::email2), c.email2After);
        EXPECT_EQ(View().GetContentField(eFieldName::password2), c.password2After);
    }
}

TEST_F(FormChecksTest, ThePageNumberOutsideTheThreeIsLoggedAndPasses) {
    // A page number outside 0 to 2 runs no field check and returns true, so true means a checked
    // page only for a number in that range.
    EXPECT_TRUE(View().IsValidFieldsInRegister(5));
    EXPECT_TRUE(kit.Log().Contains("Index is not between 0 and 2 : 5"));
}

TEST_F(FormChecksTest, SigningInNeedsBothLoginFields) {
    int connections = 0;
    View().OnClickOnConnection.Add(eng::HandlerKey::Explicit(this), [&] { ++connections; }).Release();
    View().ShowLoginScreen();
    View().SetContentField(eFieldName::emailLogin, "ada@example.org");
    // With the password empty the event must not reach the flow; the popup and the flag on the
    // password field are the only effects.
    View().ClickOnConnection();
    EXPECT_EQ(connections, 0);
    EXPECT_TRUE(IsActive(LOGIN_ERROR));
    EXPECT_EQ(TextAt(LOGIN_ERROR + "/Text"), "EMPTY");
    EXPECT_TRUE(ShowsError(eFieldName::passwordLogin));
    EXPECT_FALSE(ShowsError(eFieldName::emailLogin));
    // The same click passes once the missing field is filled, so the earlier failure does not
    // stick.
    View().SetContentField(eFieldName::passwordLogin, "x");
    View().ClickOnConnection();
    EXPECT_EQ(connections, 1);
}

// An empty message fails the check without showing anything.
TEST_F(FormChecksTest, AFailingCheckWithAnEmptyMessageShowsNothing) {
    // Only the format message is emptied. "1/1/2000" fails that very check, so no other message
    // can take its place.
    View().error_BirthDateFormat = jyr::views::LocString("", "");
    View().ShowRegisterScreen(0);
    FillValidFirstPage();
    View().SetContentField(eFieldName::birthDate, "1/1/2000");
    EXPECT_FALSE(View().IsValidFieldsInRegister(0));
    EXPECT_EQ(RegisterMessage(), "");
    // Even the field's error flag stays off, so the returned false is the only sign of the
    // failure.
    EXPECT_FALSE(ShowsError(eFieldName::birthDate));
}

TEST(FormValidationTest, AddressesAreCheckedCaseSensitivelyAndALongOneNeitherHangsNorCrashes) {
    EXPECT_TRUE(FormValidation::IsValidEmail("ada.lovelace@example.org"));
    // A quoted local part may contain a space.
    EXPECT_TRUE(FormValidation::IsValidEmail("\"ada l\"@example.org"));
    EXPECT_FALSE(FormValidation::IsValidEmail("Ada@example.org"));
    EXPECT_FALSE(FormValidation::IsValidEmail("ada..l@example.org"));
    EXPECT_FALSE(FormValidation::IsValidEmail("ada@example"));
    // 200 letters are still within the matcher's budget; the same form with 10000 is refused below
    // although it is well formed.
    EXPECT_TRUE(FormValidation::IsValidEmail(std::string(200, 'a') + "@example.org"));
    // Past the matcher's budget an address is refused rather than matched at any cost.
    EXPECT_FALSE(FormValidation::IsValidEmail(std::string(10000, 'a') + "@example.org"));
    EXPECT_FALSE(FormValidation::IsValidEmail(std::string(10000, 'a')));
    // Many short parts, with nothing after the "@" to match, give the matcher a great many
    // positions to try before it can fail.
    std::string dotted;
    for (int i = 0; i < 5000; ++i) dotted += "a.";
    EXPECT_FALSE(FormValidation::IsValidEmail(dotted + "@"));
    EXPECT_FALSE(FormValidation::IsValidEmail("\"" + std::string(10000, ' ') + "x@example.org"));
}

// Narrower than the function's name suggests: a tab counts as content, while an empty text counts
// as blank.
TEST(FormValidationTest, OnlySpacesAreBlank) {
    EXPECT_TRUE(FormValidation::IsNullOrWhiteSpace(""));
    EXPECT_TRUE(FormValidation::IsNullOrWhiteSpace("   "));
    EXPECT_FALSE(FormValidation::IsNullOrWhiteSpace("\t"));
    EXPECT_FALSE(FormValidation::IsNullOrWhiteSpace(" a "));
}

}  // namespace
}  // namespace menu_screens_test
