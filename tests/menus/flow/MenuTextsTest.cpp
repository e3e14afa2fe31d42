// The links file and the menu texts, from the loaded menu scene to the login
// screen, against the local game service and its sample content.
#include <string>
#include <vector>

#include "backend/services/WebRequestServices.h"
#include "data/model/LocMarevoConsts.h"
#include "tests/menus/flow/FlowFixture.h"

namespace menuflow {
namespace {

using Consts = jyr::model::LocMarevoConsts;

// Copies the text byte for byte, with no terminator added, into the form that
// LoadSeverFile_Success takes.
std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// Base of the plain tests and, through MenuTextOutcomeTest, of the parameterised ones, so both can
// check that a finished flow has detached from the shared download events.
class MenuTextsTest : public FlowFixture {
protected:
    // No handler of the flow is left on the shared download events.
    void ExpectNoDownloadHandlers() {
        EXPECT_EQ(backend->OnDownloadFileSuccess.Count(), 0u);
        EXPECT_EQ(backend->OnDownloadFileFailure.Count(), 0u);
    }
};

TEST_F(MenuTextsTest, TheLinksFileReachesTheBackendAndTheMenuTextsFollow) {
    // At start-up, from the service's own links file.
    EXPECT_EQ(backend->GetBackendURL(), baseUrl + "/service");
    EXPECT_EQ(backend->GetBackendURLForDownload(), baseUrl + "/document/");
    EXPECT_EQ(backend->GetTestURL(), baseUrl + "/StreamingAssets/");

    // Keys apply in first-seen order; the first value of a repeated key
    // stays; "Backend" and a line with two '=' change nothing.
    const std::string links = "backend =  " + baseUrl + "/service2 \r\nBackend=http://127.0.0.1:1/x\r\n\r\n" +
                              "sd=a=b\r\nhd=" + baseUrl + "/hd/\r\ndocument=" + baseUrl +
                              "/document/\r\nhd=" + baseUrl + "/other/\r\n";
    // Kept from before the call because the "sd=a=b" line must leave the address untouched,
    // whatever start-up had set it to.
    const std::string sdBefore = backend->GetSDVideosURL();
    // Start-up may already have shown the login screen, so the wait below looks for a count above
    // this one rather than for a first call.
    const int logins = view->Count("ShowLoginScreen");
    // The blanks around the first key and value are dropped: "backend =  .../service2 " has to end
    // as ".../service2". The addresses are checked straight after this call, while the login
    // screen is pumped for, since it follows the menu texts.
    menu->LoadSeverFile_Success(BytesOf(links));
    EXPECT_EQ(backend->GetBackendURL(), baseUrl + "/service2");
    EXPECT_EQ(facade->BackendUrl(), baseUrl + "/service2");
    EXPECT_EQ(backend->GetHDVideosURL(), baseUrl + "/hd/");
    EXPECT_EQ(backend->GetSDVideosURL(), sdBefore);
    ASSERT_TRUE(PumpUntil([&] { return view->Count("ShowLoginScreen") > logins; }));
    EXPECT_TRUE(view->loginErrors.empty());
    EXPECT_FALSE(view->_failedToLoadAssets);
    // A text file that loaded leaves the queue, so an empty queue means that nothing is still
    // waiting; after a failed download the file stays in it.
    EXPECT_TRUE(menu->xmlFiles.empty());
    ExpectNoDownloadHandlers();
}

TEST_F(MenuTextsTest, ALinksFileOnOneLineLogsItsContentAndShowsTheLoginScreenWithTheServerFileText) {
    const int logins = view->Count("ShowLoginScreen");
    // A single line is refused as a whole: its "backend" pair is well formed, yet the address
    // stays as it was. Nothing is pumped before the checks, so the log entry and the login screen
    // must both come from within this call.
    menu->LoadSeverFile_Success(BytesOf("backend=http://127.0.0.1:1/service"));
    EXPECT_TRUE(
        kit.Log().Contains("The links file must contain several links on multiple lines. Current content is : "
                           "backend=http://127.0.0.1:1/service"));
    EXPECT_EQ(view->Count("ShowLoginScreen"), logins + 1);
    ASSERT_FALSE(view->loginErrors.empty());
    EXPECT_EQ(view->loginErrors.back(), LocString("Failed to download Server File", "ERROR"));
    EXPECT_EQ(backend->GetBackendURL(), baseUrl + "/service") << "no address changed";
}

// One way for the start-up to go wrong, with what the view must then hold.
struct OutcomeCase {
    const char* name;
    // Runs before the flow starts, so the damage is in place when the files are requested.
    std::function<void(FlowFixture&)> arrange;
    // The expected _failedToLoadAssets. A missing links file reports an error but leaves the flag
    // false; the two menu file cases set it.
    bool failed;
    // The login error expected; none for the message of the menu texts.
    std::optional<LocString> error;
};

// The parameter is an index into the case table inside the test body, so the range given at
// instantiation has to match the rows of that table.
class MenuTextOutcomeTest : public MenuTextsTest, public testing::WithParamInterface<int> {};

TEST_P(MenuTextOutcomeTest, EachOutcomeShowsTheLoginScreenWithItsText) {
    const std::vector<OutcomeCase> cases = {
        {"links file missing",
         [](FlowFixture& f) {
             // The links file address is set on the concrete WebRequestServices, hence the cast
             // from the type that the facade hands out.
             auto* transport = dynamic_cast<Assets::Scripts::Backend::WebRequestServices*>(f.facade->Transport());
             transport->SetLinksFileAddress(f.baseUrl + "/StreamingAssets/missing.txt");
         },
         false, LocString("Failed to download Server File", "ERROR")},
        {"menu file missing", [](FlowFixture& f) { f.RemoveContent("Game/English/UIMenu_English.xml"); }, true,
         LocString("Failed to download Prephase Assets", "ERROR")},
        {"menu file unreadable", [](FlowFixture& f) { f.WriteContent("Game/UIMenu.xml", "<UIMenu"); }, true,
         std::nullopt},
    };
    const OutcomeCase& c = cases[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(c.name);
    // Read before arrange removes or overwrites content, so the expected text cannot depend on the
    // damaged files.
    const LocString unreadable = Text(Consts::Loc_Menu_Message::ERROR_DOWNLOAD_PREPHASE);
    c.arrange(*this);
    ReachLoginScreen();
    // Gives late events time to arrive, so that a second error or a leftover handler would show up
    // in the checks below.
    Settle();
    EXPECT_EQ(view->_failedToLoadAssets, c.failed);
    ASSERT_EQ(view->loginErrors.size(), 1u);
    // The unreadable menu file has no error of its own in the table, so value_or falls back to the
    // ERROR_DOWNLOAD_PREPHASE text.
    EXPECT_EQ(view->loginErrors.back(), c.error.value_or(unreadable));
    EXPECT_EQ(view->initLocalisations, 0) << "no texts given on a failure";
    ExpectNoDownloadHandlers();
}

// Range leaves out its upper end and yields 0, 1 and 2, one for each row. A row added to the table
// runs only if the 3 is raised too.
INSTANTIATE_TEST_SUITE_P(Outcomes, MenuTextOutcomeTest, testing::Range(0, 3));

TEST_F(MenuTextsTest, ADownloadFailureKeepsItsFileQueuedAndNothingRetries) {
    RemoveContent("Game/English/UIMenu_English.xml");
    ReachLoginScreen();
    // The longer wait leaves room for a retry; the queue and the error count below would reveal
    // one.
    Settle(3.0);
    // Asserted rather than expected, because front() on an empty queue is undefined.
    ASSERT_EQ(menu->xmlFiles.size(), 1u);
    EXPECT_EQ(menu->xmlFiles.front().name, "Loc_UIMenu");
    EXPECT_EQ(menu->xmlFiles.front().ddlName, "Game/English/UIMenu_English.xml");
    EXPECT_EQ(view->loginErrors.size(), 1u);
}

TEST_F(MenuTextsTest, LocalizeGivesTheViewEveryTextWithItsPlaceholdersAndLineBreaksReplaced) {
    ReachLoginScreen();
    // The texts are told apart by position alone, so the count is fixed first; that also keeps the
    // indexes below in range.
    ASSERT_EQ(view->texts.size(), 42u);
    EXPECT_EQ(view->texts[0], Text(Consts::Loc_Login::EMAIL));
    EXPECT_EQ(view->texts[7], Text(Consts::Loc_ForgotPassword::TITLE));
    EXPECT_EQ(view->texts[12].content, "Date of birth\n(dd/mm/yyyy)");
    // Only the content is rewritten with the line break. The id must still be that of the original
    // text.
    EXPECT_EQ(view->texts[12].id, Text(Consts::Loc_Register::BIRTHDATE).id);
    EXPECT_EQ(view->texts[21].content, "Agency\nid");
    EXPECT_EQ(view->texts[41], Text(Consts::Loc_Choice::OR));

    ASSERT_EQ(view->messages.size(), 14u);
    EXPECT_EQ(view->messages[0], Text(Consts::Loc_Menu_Message::ERROR_REGISTRATION_EMAIL_NOT_UPPER));
    // The placeholder for the smallest length has been replaced by 1.
    EXPECT_EQ(view->messages[5].content, "The password needs at least 1 characters.");
    EXPECT_EQ(view->messages[10].content, "Write the date\nas dd/mm/yyyy.");
    EXPECT_EQ(view->messages[13], Text(Consts::Loc_Menu_Message::ERROR_REGISTRATION_NOT_ONLY_LATIN));

    ASSERT_EQ(view->languageIds.size(), 16u);
    // Ids, names and font keys are parallel lists: index 15, the last of 16, is the same language
    // in all three. The name has a space where the font key keeps the underscore.
    EXPECT_EQ(view->languageIds[15], Loc_Language::Brazilian_Portuguese);
    EXPECT_EQ(view->languageNames[15].content, "Brazilian Portuguese");
    EXPECT_EQ(view->languageFontKeys[15], LocString("Brazilian_Portuguese", "ERROR"));

    // [Code, Name] in the order of the game data's country list.
    ASSERT_EQ(view->countries.size(), 6u);
    EXPECT_EQ(view->countries[0].first.content, "FR");
    EXPECT_EQ(view->countries[0].second.content, "France");
    EXPECT_EQ(view->countries[5].first.content, "BE");

    ASSERT_EQ(view->popupTexts.size(), 8u);
    EXPECT_EQ(view->popupTexts[4], Text(Consts::Loc_OfflineMode::TITLE));
    EXPECT_EQ(view->popupTexts[7], Text(Consts::Loc_Invalid_Travel_Agent::BUTTON_TITLE));
}

TEST_F(MenuTextsTest, InitDataTwiceSubscribesEachOfTheThirteenHandlersOnce) {
    menu->InitData();
    menu->InitData();
    // Checked apart from the loop because its event has another type than the twelve OnClickEvent
    // members listed there; together they make the thirteen.
    EXPECT_EQ(view->OnClickOnChangeLanguage.Count(), 1u);
    for (const MenuView::OnClickEvent* event :
         {&view->OnClickOnConnection, &view->OnClickOnForgotPassword, &view->OnClickOnSendForgotPassword,
          &view->OnClickOnSendResetPassword, &view->OnClickOnCreateAccount, &view->OnClickOnRegister,
          &view->OnClickOnBack, &view->OnClickResendConfirmationEmail, &view->OnClickOnGame, &view->OnClickOnDiscovery,
          &view->OnGameQuit, &view->OnAddBusinessHour}) {
        EXPECT_EQ(event->Count(), 1u);
    }
    // One delivery: the back button shows the login screen once.
    const int logins = view->Count("ShowLoginScreen");
    // A handler subscribed twice would show the login screen twice here, so this checks the
    // delivery as well as the count.
    view->OnClickOnBack.Invoke();
    EXPECT_EQ(view->Count("ShowLoginScreen"), logins + 1);
}

}  // namespace
}  // namespace menuflow
