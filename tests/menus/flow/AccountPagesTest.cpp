// The account pages: registration and its refusals, the confirmation mail,
// password recovery in two stages and the change of the menu language.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "backend/BackendFailureView.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/TipsManager.h"
#include "data/model/LocMarevoConsts.h"
#include "data/views/LocalisationView.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/menus/flow/FlowFixture.h"

namespace menuflow {
namespace {

using Consts = jyr::model::LocMarevoConsts;
using M = Consts::Loc_Menu_Message;

// Starts each test at the login screen with a filled registration form. The tests raise the view's
// click events, pump until the recording view has noted an answer, and then compare what it was
// given with the localised texts.
class AccountPagesTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        ReachLoginScreen();
        // Some of these values are later searched for in the logs, so they have to be strings that
        // would not turn up there by themselves.
        view->registration = {"Lee", "Bob",  "bob",  "bob@example.com", "Secret-Pass-41", "01/01/1990", "0600000000",
                              "FR",  "Lyon", "A-12", "Voyages Lee",     "english"};
        // A known value in the fields lets a test tell the ones the menu emptied from the ones it
        // left alone.
        for (eFieldName field : {eFieldName::email, eFieldName::email2, eFieldName::password, eFieldName::password2,
                                 eFieldName::firstName}) {
            view->fields[field] = "typed";
        }
    }
    // Builds the expected text of a refusal that has a detail: contents "A" and "B" with ids "x"
    // and "y" give "A", a newline, "B" and the id "x + y".
    LocString Joined(M detail) {
        const LocString base = Text(M::ERROR_REGISTRATION_FAILED), other = Text(detail);
        return LocString(base.content + "\n" + other.content, base.id + " + " + other.id);
    }
    // Sends the form and waits for either outcome, a new error or the confirmation screen. Both
    // counts are taken before the click, so answers of an earlier send in the same test do not end
    // the wait.
    void SendRegistration() {
        const std::size_t answers = view->registerErrors.size();
        const int confirmations = view->Count("ShowConfirmMailScreen");
        view->OnClickOnRegister.Invoke();
        ASSERT_TRUE(PumpUntil([&] {
            return view->registerErrors.size() > answers || view->Count("ShowConfirmMailScreen") > confirmations;
        }));
        // Must hold after a refusal as well as after a success, since one test sends the form
        // several times.
        EXPECT_EQ(backend->OnRegisterSuccess.Count() + backend->OnRegisterFailure.Count(), 0u);
    }
    // Takes what follows the last space, so "for account 7 1234" gives "1234". Without a space
    // rfind returns npos, adding 1 wraps to 0 and the whole line comes back; an empty line gives
    // an empty code.
    static std::string CodeOf(const std::string& line) { return line.substr(line.rfind(' ') + 1); }
    // Reads from the service's own copy of the content, byte for byte; a file that cannot be
    // opened gives an empty string.
    std::string ReadContent(const std::string& path) {
        std::ifstream in(serviceDir.Path() / "content" / path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// One refusal code and what the form must do with it. Without a detail the general failure text
// stands alone; emptiesTheLastPage covers the repeated e-mail and both passwords.
struct RefusalCase {
    int code;
    int page;
    std::optional<M> detail;
    bool emptiesTheLastPage;
};

TEST_F(AccountPagesTest, EachRegistrationRefusalReturnsToItsPageWithItsMessage) {
    const std::vector<RefusalCase> cases = {
        {12, 0, M::ERROR_REGISTRATION_USERNAME_TAKEN, false},
        {13, 2, M::ERROR_REGISTRATION_EMAIL_NOT_VALID, true},
        {14, 2, M::ERROR_REGISTRATION_EMAIL_IN_USE, true},
        {15, 0, std::nullopt, false},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        // Drops the previous case's fault so that only this case's code can answer.
        ClearFaults();
        AddFault("register:code:" + std::to_string(c.code));
        // Cases 13 and 14 empty these three fields. Without the refill, 14 would find them already
        // empty and prove nothing, and 15, which expects them kept, would fail.
        view->fields[eFieldName::email2] = view->fields[eFieldName::password] = "typed";
        view->fields[eFieldName::password2] = "typed";
        SendRegistration();
        ASSERT_FALSE(view->registerPages.empty());
        EXPECT_EQ(view->registerPages.back(), c.page);
        // Code 12 expects the general text joined with the one for a taken username; code 15 has
        // no detail and expects the general text only.
        EXPECT_EQ(view->registerErrors.back(), c.detail ? Joined(*c.detail) : Text(M::ERROR_REGISTRATION_FAILED));
        const std::string emptied = c.emptiesTheLastPage ? "" : "typed";
        for (eFieldName field : {eFieldName::email2, eFieldName::password, eFieldName::password2}) {
            EXPECT_EQ(view->fields[field], emptied);
        }
        // The first e-mail field and the first name survive each of the refusals, also those that
        // empty the three fields above.
        EXPECT_EQ(view->fields[eFieldName::email], "typed");
        EXPECT_EQ(view->fields[eFieldName::firstName], "typed");
    }
}

TEST_F(AccountPagesTest, ARegistrationPutsTheEmailIntoTheLoginFormAndTheResendAnswersInTheConfirmScreen) {
    SendRegistration();
    EXPECT_EQ(view->Count("ShowConfirmMailScreen"), 1);
    // The address comes from the registration form, so the player need not type it again to sign
    // in.
    EXPECT_EQ(view->fields[eFieldName::emailLogin], "bob@example.com");
    ASSERT_EQ(view->loginInfos.size(), 1u);
    EXPECT_EQ(view->loginInfos.back(), Text(M::INFO_REGISTRATION_SUCCEED));
    EXPECT_EQ(ServiceLines("Registered account"), 1);
    // Nothing of the form reaches a log or a preference.
    for (const std::string& secret :
         {std::string("Secret-Pass-41"), std::string("Voyages Lee"), std::string("0600000000")}) {
        EXPECT_EQ(CapturedText().find(secret), std::string::npos) << secret;
        EXPECT_EQ(ServiceLines(secret), 0) << secret;
    }

    // The resend: its own text on success, the same error whatever the code.
    for (const char* fault : {static_cast<const char*>(nullptr), "resend:code:1", "resend:code:17"}) {
        // The first pass has a null fault and runs against a service without faults; the later
        // ones must not inherit the fault before them.
        ClearFaults();
        if (fault) AddFault(fault);
        const std::size_t infos = view->confirmInfos.size(), errors = view->confirmErrors.size();
        view->OnClickResendConfirmationEmail.Invoke();
        ASSERT_TRUE(
            PumpUntil([&] { return view->confirmInfos.size() > infos || view->confirmErrors.size() > errors; }));
        if (fault) {
            EXPECT_EQ(view->confirmErrors.back(), Text(M::ERROR_CONFIRMATION_MAIL_RESEND));
        } else {
            EXPECT_EQ(view->confirmInfos.back(), Text(M::INFO_CONFIRMATION_MAIL_RESENT));
        }
        EXPECT_EQ(backend->OnResendSuccess.Count() + backend->OnResendFailure.Count(), 0u);
    }
}

TEST_F(AccountPagesTest, RecoveryAsksForACodeThenSetsTheNewPassword) {
    // The account has to exist first: the known address below must get a code, and the last step
    // signs in to it.
    CreateAccount(backendtest::EMAIL, backendtest::PASSWORD);
    using F = Consts::Loc_ForgotPassword;
    view->OnClickOnForgotPassword.Invoke();
    ASSERT_EQ(view->forgotTexts.size(), 6u);
    EXPECT_EQ(view->forgotTexts[0], Text(F::CONSIGNE));
    EXPECT_EQ(view->forgotTexts[5], Text(F::SEND));

    // Raises one of the popup's events and waits for its answer, which is either a new feedback
    // text or the popup moving on to its reset stage. Both are counted before the event, so the
    // same helper serves both stages and repeated sends.
    auto send = [&](MenuView::OnClickEvent& event) {
        const std::size_t feedbacks = view->forgotFeedbacks.size();
        const int resets = view->Count("OpenPopupForgotPasswordInReset");
        event.Invoke();
        return PumpUntil([&] {
            return view->forgotFeedbacks.size() > feedbacks || view->Count("OpenPopupForgotPasswordInReset") > resets;
        });
    };
    // An unknown e-mail: the request fails in the popup.
    view->forgot = {"", "nobody@example.com"};
    ASSERT_TRUE(send(view->OnClickOnSendForgotPassword));
    EXPECT_EQ(view->forgotFeedbacks.back(), Text(M::ERROR_FORGOTPASSWORD_FAILED));

    view->forgot = {"", backendtest::EMAIL};
    ASSERT_TRUE(send(view->OnClickOnSendForgotPassword));
    EXPECT_EQ(view->Count("OpenPopupForgotPasswordInReset"), 1);
    ASSERT_EQ(view->resetTexts.size(), 8u);
    EXPECT_EQ(view->resetTexts[0], Text(F::CONSIGNE_PASSWORD));
    EXPECT_EQ(view->resetTexts[7], Text(F::CONFIRM));

    // The code is read from the service's log, where its last word is the code.
    const std::string code = CodeOf(service.LastLine("Password reset code for account"));
    ASSERT_FALSE(code.empty());
    // A wrong code that is sure to differ from the real one: "00000000", or "11111111" should the
    // real one be just that.
    view->reset = {code == "00000000" ? "11111111" : "00000000", "New-Pass-77"};
    ASSERT_TRUE(send(view->OnClickOnSendResetPassword));
    EXPECT_EQ(view->forgotFeedbacks.back(), Text(M::ERROR_FORGOTPASSWORD_FAILED));
    // The same code as issued must still work after the wrong attempt.
    view->reset = {code, "New-Pass-77"};
    ASSERT_TRUE(send(view->OnClickOnSendResetPassword));
    EXPECT_EQ(view->forgotFeedbacks.back(), Text(M::INFO_FORGOTPASSWORD_SUCCED));
    EXPECT_EQ(backend->OnResetPasswordSuccess.Count() + backend->OnForgotPasswordSuccess.Count(), 0u);
    // Signing in shows that the service took the new password, not merely that the popup said so.
    EXPECT_TRUE(SignIn(backendtest::EMAIL, "New-Pass-77"));
}

TEST_F(AccountPagesTest, ChoosingALanguageRelocalisesTheMenuTheTipsAndTheFailurePopup) {
    // German texts for the test: the French file under the German name.
    WriteContent("Game/German/UIMenu_German.xml", ReadContent("Game/French/UIMenu_French.xml"));
    auto* registry = jyr::managers::GlobalManager::Instance();
    const int localised = view->initLocalisations;
    ASSERT_FALSE(registry->tipsManager->loc_Tips_originals.empty());
    // A copy, since the list is filled anew when the language changes and the old text is needed
    // for the comparison.
    const LocString englishTip = registry->tipsManager->loc_Tips_originals[0].second;
    // The index is cast straight to Loc_Language; 2 is German.
    view->ClickOnChangeLanguage(2);
    EXPECT_EQ(view->Count("HideErrorInLogin"), 1);
    ASSERT_TRUE(PumpUntil([&] { return view->initLocalisations > localised; }));
    EXPECT_EQ(menu->localisationView->currentLang, Loc_Language::German);
    // The French wording under the German name proves that the written file was downloaded and
    // shown. Index 4 is the fifth text handed to InitLocalisation.
    EXPECT_EQ(view->texts[4].content, "Se connecter");
    ASSERT_FALSE(registry->tipsManager->loc_Tips_originals.empty());
    const LocString tip = registry->tipsManager->loc_Tips_originals[0].second;
    EXPECT_NE(tip.content, englishTip.content);
    EXPECT_EQ(tip, menu->localisationManager()->GetUIMenuLoc_Value("Tip_Budget", Consts::Loc_LoadingTips::Description));
    jyr::views::BackendFailureView* popup = failure->View();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->headerText.Get(), nullptr);
    EXPECT_EQ(popup->headerText->text, Text(Consts::Loc_BackendFailure::TITLE).content);
    EXPECT_TRUE(view->loginErrors.empty());
}

// Unlike the test before, this one writes no German file, so the download fails and the menu has
// to go back to English.
TEST_F(AccountPagesTest, AFailedLanguageDownloadKeepsTheShownLanguageAndSaysSo) {
    const int localised = view->initLocalisations;
    const std::string signIn = view->texts[4].content;
    view->ClickOnChangeLanguage(2);
    EXPECT_EQ(menu->localisationView->currentLang, Loc_Language::German) << "at once, while it downloads";
    ASSERT_TRUE(PumpUntil([&] { return !view->loginErrors.empty(); }));
    EXPECT_EQ(view->loginErrors.back(), Text(M::ERROR_DOWNLOAD_LANGAGE));
    EXPECT_EQ(menu->localisationView->currentLang, Loc_Language::English);
    // An unchanged count means the menu was not localised again; the lookup below must also still
    // give the old text.
    EXPECT_EQ(view->initLocalisations, localised);
    EXPECT_EQ(Text(Consts::Loc_Login::SIGNIN).content, signIn);
}

}  // namespace
}  // namespace menuflow

namespace menuflow {
namespace {

TEST_F(AccountPagesTest, TheCountryRoutineOpensOrClosesTheListAfterAFifthOfASecondAndFocusesTheField) {
    eng::SceneObject& field = eng::CreateObject("Country_InputField");
    eng::SceneObject& list = field.CreateChild("Dropdown");
    view->countryDD = &list.AddComponent<eng::Dropdown>();
    view->autoCompleteText = &field.AddComponent<eng::InputField>();
    auto* registry = jyr::managers::GlobalManager::Instance();
    // The order matters: the first pass opens the list, which gives the second an open list to
    // close.
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hide" : "show");
        // The first pass leaves the field focused, so without this the second could not show that
        // the routine sets the focus.
        view->autoCompleteText->DeactivateInputField();
        (void)registry->StartCoroutine(menu->SkipAFrame(hide));
        // Stops short of the 0.2 s wait; the further 0.1 s below brings the total to 0.25 s, just
        // past it.
        kit.RunFor(0.15);
        // Before the wait ends the list is still as it was: closed when it is to be shown, open
        // when it is to be hidden, which is the value of hide.
        EXPECT_EQ(view->countryDD->IsExpanded(), hide) << "unchanged before the wait ends";
        EXPECT_FALSE(view->autoCompleteText->IsFocused());
        kit.RunFor(0.1);
        EXPECT_EQ(view->countryDD->IsExpanded(), !hide);
        EXPECT_TRUE(view->autoCompleteText->IsFocused());
    }
}

}  // namespace
}  // namespace menuflow
