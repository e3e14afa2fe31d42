// The login road: the remembered login, the account language, the tracking
// record after the pause, and the refusal texts.
#include <algorithm>
#include <string>
#include <vector>

#include "core/managers/GameManager.h"
#include "core/managers/GlobalManager.h"
#include "core/utils/PrefConst.h"
#include "data/managers/TrackingManager.h"
#include "data/model/LocMarevoConsts.h"
#include "data/views/LocalisationView.h"
#include "engine/platform/CredentialStore.h"
#include "engine/platform/PlayerPrefs.h"
#include "mission/PlayerManager.h"
#include "tests/menus/flow/FlowFixture.h"

namespace menuflow {
namespace {

using Consts = jyr::model::LocMarevoConsts;
using M = Consts::Loc_Menu_Message;
using jyr::utils::PrefConst;

// Signs in through the login form and follows what comes after: the stored login, the account's
// language, the tracking request after a pause of three seconds, then the common downloads up to
// the choice screen. SetUp stops at the login screen with an account ready, so each test can
// prepare faults, content or a language choice before it signs in. Some tests enter the flow
// further on by starting waitForFile or LoadTrackingDataSuccess themselves. Time moves through the
// kit, and results are read from the recording view, the menu's queues and the service's log.
class LoginTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        CreateAccount(backendtest::EMAIL, backendtest::PASSWORD);
        ReachLoginScreen();
    }
    jyr::views::LocalisationView* Localisation() { return menu->localisationView.Get(); }
};

TEST_F(LoginTest, ASignInRemembersTheLoginAndAsksForTheTrackingRecordAfterThreeSeconds) {
    // Requests are counted from here, so an earlier read of the tracking record cannot pass for
    // the one under test.
    const int trackingReads = ServiceLines("GET getData");
    ASSERT_TRUE(SignIn(backendtest::EMAIL, backendtest::PASSWORD));
    EXPECT_EQ(view->Count("HideScreens"), 1) << "the loading screen while the service answers";

    // The password only in the credential store; the user name a preference.
    EXPECT_EQ(eng::Credentials::Store().Get(PrefConst::PASSWORD), std::optional<std::string>(backendtest::PASSWORD));
    // The same key is looked up in both stores: it must be present in the credential store and
    // absent from the preferences.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey(PrefConst::PASSWORD));
    EXPECT_EQ(Pref(PrefConst::USERNAME), backendtest::EMAIL);
    auto* registry = jyr::managers::GlobalManager::Instance();
    ASSERT_NE(registry->playerManager->player, nullptr);
    EXPECT_EQ(registry->playerManager->player->email, std::optional<std::string>(backendtest::EMAIL));

    // Stops just short of the three seconds, so a request sent too early would already be in the
    // service's log.
    kit.RunFor(2.9);
    Settle(0.05);
    EXPECT_EQ(ServiceLines("GET getData"), trackingReads) << "not before the pause";
    ASSERT_TRUE(PumpUntil([&] { return ServiceLines("GET getData") > trackingReads; }));

    // The tracking record kept and counted, then the common data downloads.
    ASSERT_TRUE(PumpUntil([&] { return !menu->xmlFiles.empty() || view->Count("ShowChoiceScreen") > 0; }));
    auto tracking = registry->trackingManager->GetTrackingData();
    ASSERT_NE(tracking, nullptr);
    // The service has none yet: a new record (one connection) counted once more.
    EXPECT_EQ(tracking->connections, 2);
    EXPECT_TRUE(tracking->last_connection.has_value());
    ASSERT_TRUE(PumpUntil([&] { return view->Count("ShowChoiceScreen") == 1; }));
    // Zero subscribers means that the one-time continuations were removed after their answers;
    // otherwise a second sign-in would run them twice.
    EXPECT_EQ(backend->OnGetTrackingSuccess.Count(), 0u);
    EXPECT_EQ(backend->OnAuthenticateSuccess.Count(), 0u);
    EXPECT_TRUE(view->loginErrors.empty());

    // The password is in no log and no preference, the game's or the service's.
    Settle();
    EXPECT_EQ(CapturedText().find(backendtest::PASSWORD), std::string::npos);
    EXPECT_EQ(ServiceLines(backendtest::PASSWORD), 0);
}

// The fault is set before the sign-in, because the tracking request follows from it without
// further input. Authentication itself still succeeds.
TEST_F(LoginTest, ATrackingFailureReturnsToTheLoginScreenWithoutAMessage) {
    AddFault("getData:code:1");
    ASSERT_TRUE(SignIn(backendtest::EMAIL, backendtest::PASSWORD));
    // Taken after the sign-in, so the wait below needs a fresh return to the login screen and not
    // the showing from SetUp.
    const int logins = view->Count("ShowLoginScreen");
    kit.RunFor(3.1);
    ASSERT_TRUE(PumpUntil([&] { return view->Count("ShowLoginScreen") > logins; }));
    EXPECT_TRUE(view->loginErrors.empty());
    EXPECT_TRUE(menu->xmlFiles.empty()) << "no common download";
    EXPECT_EQ(backend->OnGetTrackingFailure.Count(), 0u);
    EXPECT_TRUE(view->_failedToLoadAssets) << "the plain form, not \"continue as\" into the same failure";
}

TEST_F(LoginTest, EachRefusalCodeShowsItsTextAndALaterPlainFailureShowsNothingStale) {
    struct Refusal {
        const char* fault;
        M message;
    };
    const std::vector<Refusal> refusals = {
        {"authenticate:code:101", M::ERROR_ACCOUNT_EXPIRED},
        {"authenticate:code:102", M::ERROR_ACCOUNT_INACTIVE},
        {nullptr, M::ERROR_INCORRECT_USERNAME_PASSWORD},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(jyr::model::LocValueName(refusal.message));
        // A fault from the previous round would otherwise still answer, and the case without one
        // would show the wrong text.
        ClearFaults();
        if (refusal.fault) AddFault(refusal.fault);
        const std::size_t shown = view->loginErrors.size();
        // With no fault set, the wrong password makes the service refuse by itself; the other
        // cases use the right one, so the refusal can only come from the fault.
        EXPECT_FALSE(SignIn(backendtest::EMAIL, refusal.fault ? backendtest::PASSWORD : "Wrong-Pass-99"));
        ASSERT_EQ(view->loginErrors.size(), shown + 1);
        EXPECT_EQ(view->loginErrors.back(), Text(refusal.message));
        // A failure handler left subscribed would add a second text in the next round and break
        // the count of one.
        EXPECT_EQ(backend->OnAuthenticateFailure.Count(), 0u);
    }

    // A 101 first, then the service is gone: the offline store refuses the
    // unknown login with its own code, and nothing of the earlier refusal comes back.
    ClearFaults();
    AddFault("authenticate:code:101");
    EXPECT_FALSE(SignIn(backendtest::EMAIL, backendtest::PASSWORD));
    // Read after the 101 refusal has shown its text, so exactly one new error belongs to the
    // offline attempt.
    const std::size_t shown = view->loginErrors.size();
    StopService();
    EXPECT_FALSE(SignIn("nobody@example.com", backendtest::PASSWORD));
    ASSERT_EQ(view->loginErrors.size(), shown + 1);
    EXPECT_EQ(view->loginErrors.back(), Text(M::ERROR_INCORRECT_USERNAME_PASSWORD));
}

// The click is the language index expected in the journal, equal to the Loc_Language value: 3 is
// French, 0 is English. No value means that the menu already shows the right language and nothing
// is clicked.
struct AlignmentCase {
    const char* accountLanguage;
    Loc_Language current;
    std::optional<int> click;
};

// An unknown or empty account language falls back to English: "klingon" with French shown expects
// a click on 0. The cases run in order on one menu, and each must let its pause and request pass
// before the next begins.
TEST_F(LoginTest, TheAccountLanguageAlignsTheMenuUnlessThePlayerChoseOne) {
    // French texts for the switch to French; a failed English download keeps French shown.
    const std::vector<AlignmentCase> cases = {
        {"french", Loc_Language::English, 3},
        {"klingon", Loc_Language::French, 0},
        {"", Loc_Language::French, 0},
        {"english", Loc_Language::English, std::nullopt},
        {"german", Loc_Language::German, std::nullopt},
    };
    for (const AlignmentCase& c : cases) {
        SCOPED_TRACE(std::string("account language '") + c.accountLanguage + "'");
        view->journal.clear();
        // Sets the current language directly, without a click or a download, so the texts on the
        // view stay those of the last real switch.
        Localisation()->currentLang = c.current;
        auto account = std::make_shared<jyr::managers::MenuManager::Profile>();
        account->language = c.accountLanguage;
        (void)jyr::managers::GlobalManager::Instance()->StartCoroutine(menu->waitForFile(account));
        // Counts clicks on whatever language by their common prefix, so an extra switch to another
        // index is noticed and not just the expected one.
        const int clicks = static_cast<int>(std::count_if(view->journal.begin(), view->journal.end(), [](auto& e) {
            return e.rfind("ClickOnChangeLanguage", 0) == 0;
        }));
        if (c.click) {
            EXPECT_EQ(clicks, 1);
            EXPECT_EQ(view->Count("ClickOnChangeLanguage:" + std::to_string(*c.click)), 1);
            EXPECT_TRUE(menu->IsLanguageDownloadPending());
            EXPECT_FALSE(view->_isSetLanguage) << "the account's language is no choice of the player";
            ASSERT_TRUE(PumpUntil([&] { return !menu->IsLanguageDownloadPending(); }));
            EXPECT_EQ(static_cast<int>(Localisation()->currentLang), *c.click);
        } else {
            EXPECT_EQ(clicks, 0);
            EXPECT_FALSE(menu->IsLanguageDownloadPending()) << "nothing downloaded";
        }
        // Let the pause and the tracking request pass before the next case.
        AddFault("getData:code:1");
        // Runs past the three seconds so that this case's tracking request meets the fault. It
        // then ends without common downloads that would run on into the next case.
        kit.RunFor(3.1);
        Settle();
        ClearFaults();
    }
    // The last download was the English one of the third case. The two cases after it change
    // currentLang alone, so these texts must still stand.
    EXPECT_EQ(view->texts[4].content, "Sign in") << "back in English at the end";
}

// One language file is present but cannot be parsed, the other is gone, which gives the two ways a
// language download can end without new texts. Neither may block the common files.
TEST_F(LoginTest, TheCommonDownloadsWaitForAnUnansweredLanguageDownloadWhicheverWayItEnds) {
    WriteContent("Game/French/UIMenu_French.xml", "<not a localisation file");
    RemoveContent("Game/German/UIMenu_German.xml");
    struct Case {
        int language;
        const char* name;
    };
    for (const Case& c : {Case{3, "answered, unreadable"}, Case{2, "failed"}}) {
        SCOPED_TRACE(c.name);
        const int choices = view->Count("ShowChoiceScreen");
        view->ClickOnChangeLanguage(c.language);
        ASSERT_TRUE(menu->IsLanguageDownloadPending());
        // Called directly in place of the service's answer, so it arrives while the language
        // download is certain to be open.
        menu->LoadTrackingDataSuccess(nullptr);
        EXPECT_TRUE(menu->xmlFiles.empty()) << "no common file queued while the language is unanswered";
        ASSERT_TRUE(PumpUntil([&] { return !menu->IsLanguageDownloadPending(); }));
        EXPECT_FALSE(menu->xmlFiles.empty()) << "started once the language answered";
        ASSERT_TRUE(PumpUntil([&] { return view->Count("ShowChoiceScreen") > choices; }));
        EXPECT_NE(jyr::managers::GlobalManager::Instance()->dataManager->GetCards(), nullptr)
            << "each file went to its own parser";
        // Puts the language value back, so the second case also starts from English.
        Localisation()->currentLang = Loc_Language::English;
    }
}

// The view's fields are set as if the player had picked German before signing in. The sign-in must
// use up that choice, clear the flag and send the language to the account, with no switch back to
// the account's own.
TEST_F(LoginTest, ALanguageChosenBeforeSignInIsSentToTheAccountAndTheAccountsOwnIsNotApplied) {
    view->setLanguage = Loc_Language::German;
    view->_isSetLanguage = true;
    const int sent = ServiceLines("setLanguage");
    ASSERT_TRUE(SignIn(backendtest::EMAIL, backendtest::PASSWORD));
    EXPECT_FALSE(view->_isSetLanguage);
    ASSERT_TRUE(PumpUntil([&] { return ServiceLines("setLanguage") > sent; }));
    EXPECT_EQ(view->Count("ClickOnChangeLanguage:0"), 0);
    EXPECT_FALSE(menu->IsLanguageDownloadPending());
}

}  // namespace
}  // namespace menuflow
