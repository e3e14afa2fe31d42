/*
 * Runs the booted, logged-in game against the local service and checks what the backend manager
 * sends, which events it raises and what it keeps for a retry. An online upload that fails becomes
 * a pending entry of the failure manager and opens the popup; Retry logs in again and resends,
 * while LogOut gives the entries up and raises their failure events. The retry tests therefore
 * follow one order: set faults, call, settle, clear the faults, then retry. Results are read from
 * the service's log lines and stored records. The closing tests work the same path through the
 * popup's own buttons.
 */
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "backend/DownloadDataView.h"
#include "backend/logging/PrinterBehavior.h"
#include "backend/wire/json/RecordWriter.h"
#include "core/managers/GameManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "core/utils/PrefConst.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "engine/net/HttpClient.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "menus/SettingsManager.h"
#include "tests/backend/manager/BackendFixture.h"

namespace backendtest {
namespace {

using jyr::utils::PlayerPreferencesManager;
using jyr::utils::PrefConst;

// The number is not closed off, so version 3 would also match 30; the tests keep to versions of
// one digit.
std::string VersionText(int version) { return "\"version\":" + std::to_string(version); }

// Boot has to come first, since making the account uses the facade and the login uses the backend
// manager, both of which it provides.
class BackendManagerTest : public BackendFixture {
protected:
    void SetUp() override {
        Boot();
        CreateAccount(EMAIL, PASSWORD);
        LogIn();
    }
};

TEST_F(BackendManagerTest, TheLinksFileAddressesAndTheUploadKeyComeFromTheSettings) {
    // The addresses hang below the base address of this run's service, so a match shows they were
    // read from its links file and not built in.
    EXPECT_EQ(backend->GetBackendURL(), baseUrl + "/service");
    EXPECT_EQ(backend->GetBackendURLForDownload(), baseUrl + "/document/");
    EXPECT_EQ(backend->GetSDVideosURL(), baseUrl + "/document/Videos/SD/");
    EXPECT_EQ(backend->GetHDVideosURL(), baseUrl + "/document/Videos/HD/");
    EXPECT_EQ(backend->GetTestURL(), baseUrl + "/StreamingAssets/");
    EXPECT_EQ(facade->BackendUrl(), baseUrl + "/service");
    // The upload is accepted only with the service's own key.
    bool uploaded = false;
    backend->OnSetGameDataSuccess.Add(eng::HandlerKey::Explicit(this), [&] { uploaded = true; }).Release();
    backend->SetGameData(GameRecord(4));
    ASSERT_TRUE(PumpUntil([&] { return uploaded; }));
}

TEST_F(BackendManagerTest, DiscoveryModeSendsNoGameDataButStillSendsTracking) {
    // In this mode game uploads stop inside the manager, yet they report success, so callers
    // waiting for the event go on as usual.
    backend->SetGameInDiscoveryMode();
    EXPECT_FALSE(backend->IsGameInGameMode());
    int successes = 0;
    backend->OnSetGameDataSuccess.Add(eng::HandlerKey::Explicit(this), [&] { ++successes; }).Release();
    const int gameBefore = ServiceLines("POST setGameData");
    const int trackingBefore = ServiceLines("POST setData");

    backend->SetGameData(GameRecord(2));
    // No frame has been ticked since the call, so a success that came through a request would not
    // be counted yet.
    EXPECT_EQ(successes, 1) << "raised at once, without waiting for anything";
    // The text form is held back in the same way as the record form.
    backend->SetGameData(Libs::IO::ToJson(*GameRecord(3)));
    EXPECT_EQ(successes, 2);
    backend->SetTracking(TrackingJson(5));
    Settle();

    EXPECT_EQ(ServiceLines("POST setGameData"), gameBefore);
    // Tracking goes out despite the mode, and the stored record confirms that the service took it.
    EXPECT_EQ(ServiceLines("POST setData"), trackingBefore + 1);
    EXPECT_NE(StoredRecord(EMAIL, "tracking").find("\"connections\":5"), std::string::npos);
    backend->SetGameInGameMode();
    EXPECT_TRUE(backend->IsGameInGameMode());
}

// Each case fails its uploads while the service refuses them, then retries
// once the service accepts again: what is sent and what the service keeps.
struct RetryCase {
    const char* name;
    // Run while the upload faults are set, so each call made here is expected to end up pending.
    std::function<void(BackendManager&)> failedCalls;
    // The start of the service's log line by which the resends are counted.
    const char* sentLine;
    // One for each failed call, even when several resend the same kept record.
    int resends;
    // Looks at what is stored or still kept after the retry has settled.
    std::function<void(BackendFixture&)> check;
};

// The parameter is an index into RetryCases, and the test looks the case up when it runs.
class RetryTest : public BackendManagerTest, public testing::WithParamInterface<int> {};

const std::vector<RetryCase>& RetryCases() {
    // Built on the first call, so the list is ready for the test names as well as for the tests,
    // whatever order static objects are set up in.
    static const std::vector<RetryCase> cases = {
        {"TwoGameUploadsResendTheRecordKeptLast",
         [](BackendManager& b) {
             // Both uploads fail, and the second replaces the kept record. The retry then sends
             // twice, with version 8 each time; version 3 is not sent again.
             b.SetGameData(BackendFixture::GameRecord(3));
             b.SetGameData(BackendFixture::GameRecord(8));
         },
         "POST setGameData", 2,
         [](BackendFixture& f) { EXPECT_NE(f.StoredRecord(EMAIL, "game").find(VersionText(8)), std::string::npos); }},
        {"APlusCertificateIsRetriedAsPlus",
         [](BackendManager& b) { b.SetCertificate(jyr::managers::CertificateType::Plus); }, "GET setCertificate", 1,
         [](BackendFixture& f) { EXPECT_EQ(f.CertificatesOf(EMAIL), std::vector<std::string>{"plus"}); }},
        {"TheTextFormResendsItsOwnText",
         [](BackendManager& b) { b.SetGameData(Libs::IO::ToJson(*BackendFixture::GameRecord(7))); }, "POST setGameData",
         1,
         [](BackendFixture& f) {
             // Not the record kept by the record form's earlier upload.
             EXPECT_NE(f.StoredRecord(EMAIL, "game").find(VersionText(7)), std::string::npos);
         }},
        {"AScoreIsResentWithItsKeptValues", [](BackendManager& b) { b.SetScore("T1", "M1", 640); },
         "POST setTournaments", 1, [](BackendFixture& f) { EXPECT_TRUE(f.backend->HasKeptScore()); }},
    };
    return cases;
}

TEST_P(RetryTest, FailedUploadsAreRepeatedOnceAfterTheRetryLogin) {
    const RetryCase& c = RetryCases()[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(c.name);
    // An upload that went through first: its record is the one kept.
    backend->SetGameData(GameRecord(3));
    Settle();
    // The service starts from version 3, so a 7 or 8 found there later must have come with the
    // retry.
    ASSERT_NE(StoredRecord(EMAIL, "game").find(VersionText(3)), std::string::npos);
    // The faults for all kinds of upload are set whichever case runs. Logging in is left working,
    // because the retry needs it.
    AddFault("setGameData:code:1");
    AddFault("setCertificate:code:1");
    AddFault("setTournaments:code:1");
    c.failedCalls(*backend);
    Settle();
    EXPECT_TRUE(PopupVisible());
    ClearFaults();

    // Counted after the refused attempts, so the difference holds the resends alone.
    const int before = ServiceLines(c.sentLine);
    const int loginsBefore = ServiceLines("GET authenticate");
    failure->Retry();
    Settle();
    // One login serves the whole retry, also in the case with two pending uploads.
    EXPECT_EQ(ServiceLines("GET authenticate") - loginsBefore, 1);
    EXPECT_EQ(ServiceLines(c.sentLine) - before, c.resends);
    // Both handler lists are empty again, so another retry would have nothing left to repeat.
    EXPECT_EQ(failure->OnRetrySuccess.Count(), 0u);
    EXPECT_EQ(failure->OnRetryFailure.Count(), 0u);
    c.check(*this);
}

// The range covers indexes 0 to 3 and must grow with the list, or an added case would not run.
// gtest uses the names as test names, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, RetryTest, testing::Range(0, 4), [](const testing::TestParamInfo<int>& info) {
    return std::string(RetryCases()[static_cast<std::size_t>(info.param)].name);
});

TEST_F(BackendManagerTest, GameAndTrackingFailuresAreBothResentOnceAndThePopupHidesOnTheFirstSuccess) {
    AddFault("setGameData:code:1");
    AddFault("setData:code:1");
    backend->SetGameData(GameRecord(5));
    backend->SetTracking(TrackingJson(9));
    Settle();
    ASSERT_TRUE(PopupVisible());
    // One pending entry for the game upload and one for the tracking.
    EXPECT_EQ(failure->OnRetrySuccess.Count(), 2u);

    // A retry whose login fails resends nothing and keeps both pending.
    AddFault("authenticate:code:1");
    int gameBefore = ServiceLines("POST setGameData");
    int trackingBefore = ServiceLines("POST setData");
    // The login is now refused as well, and since resending waits for its success, neither upload
    // goes out.
    failure->Retry();
    Settle();
    EXPECT_EQ(ServiceLines("POST setGameData"), gameBefore);
    EXPECT_EQ(ServiceLines("POST setData"), trackingBefore);
    EXPECT_EQ(failure->OnRetrySuccess.Count(), 2u);
    // The entries stay in pairs, one to resend and one to give up, so the player can still choose
    // either.
    EXPECT_EQ(failure->OnRetryFailure.Count(), 2u);
    EXPECT_TRUE(PopupVisible());
    // Left in place, these handlers would resend on some later, unrelated login.
    EXPECT_TRUE(backend->OnAuthenticateSuccess.IsEmpty()) << "the retry's login handlers are gone";

    ClearFaults();
    // Starts as true so that the check below fails if no success ever arrives.
    bool popupShownAtFirstSuccess = true;
    int successes = 0;
    // The two handlers share one counter because either upload may be answered first; whichever
    // comes first records the state of the popup.
    backend->OnSetGameDataSuccess.Add(eng::HandlerKey::Explicit(this, 1), [&] {
        if (++successes == 1) popupShownAtFirstSuccess = PopupVisible();
    }).Release();
    backend->OnSetTrackingSuccess.Add(eng::HandlerKey::Explicit(this, 2),
                                      [&](const std::shared_ptr<BackendManager::Data>&) {
                                          if (++successes == 1) popupShownAtFirstSuccess = PopupVisible();
                                      }).Release();
    failure->Retry();
    Settle();
    // The count dates from before the failed retry, so a difference of 1 covers both retries
    // together.
    EXPECT_EQ(ServiceLines("POST setGameData") - gameBefore, 1);
    EXPECT_EQ(ServiceLines("POST setData") - trackingBefore, 1);
    EXPECT_EQ(successes, 2);
    EXPECT_FALSE(popupShownAtFirstSuccess) << "hidden before the first success is raised";
    EXPECT_FALSE(PopupVisible());
    EXPECT_NE(StoredRecord(EMAIL, "game").find(VersionText(5)), std::string::npos);
    EXPECT_NE(StoredRecord(EMAIL, "tracking").find("\"connections\":9"), std::string::npos);
}

// Stands in for the settings manager and notes the log-out without running the real one. It keeps
// a reference to the journal, so the list must outlive the last LogOut call.
struct RecordingSettings : jyr::managers::SettingsManager {
    explicit RecordingSettings(std::vector<std::string>& journal) : journal(journal) {}
    void LogOut() override { journal.push_back("Settings.LogOut"); }
    std::vector<std::string>& journal;
};

TEST_F(BackendManagerTest, LogOutGivesUpEveryPendingCallForgetsTheKeptValuesAndALaterRetrySendsNothing) {
    std::vector<std::string> journal;
    jyr::managers::GlobalManager::Instance()->settingsManager = std::make_unique<RecordingSettings>(journal);
    // Subscribed before the uploads are refused. The journal holds just three entries after the
    // log-out, so a refusal that waits in the popup raises no failure event; that comes when the
    // call is given up.
    backend->OnSetGameDataFailure.Add(eng::HandlerKey::Explicit(this, 1), [&] { journal.push_back("GameFailure"); }).Release();
    backend->OnSetTrackingFailure.Add(eng::HandlerKey::Explicit(this, 2),
                                      [&] { journal.push_back("TrackingFailure"); }).Release();
    AddFault("setGameData:code:1");
    AddFault("setData:code:1");
    backend->SetGameData(GameRecord(5));
    backend->SetTracking(TrackingJson(9));
    Settle();
    // With the faults gone, a resend would succeed, so the unchanged counts at the end show that
    // nothing was sent.
    ClearFaults();

    failure->LogOut();
    // The two failures arrive in the order the service answered; both come
    // before the log-out of the settings.
    ASSERT_EQ(journal.size(), 3u);
    // Only the first two entries are sorted. A log-out that came too early would still be out of
    // place: "Settings.LogOut" first would end up second at best, and the comparison would fail.
    std::sort(journal.begin(), journal.begin() + 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"GameFailure", "TrackingFailure", "Settings.LogOut"}));
    EXPECT_FALSE(PopupVisible());
    // The kept game record and tracking are cleared along with the login data, so nothing of this
    // player is left for a later login to send.
    EXPECT_EQ(backend->TryOneTimeGame(), nullptr);
    EXPECT_FALSE(backend->TryOneTimeTracking());
    EXPECT_TRUE(backend->GetEmail().empty());
    EXPECT_TRUE(backend->GetPassword().empty());

    const int gameBefore = ServiceLines("POST setGameData");
    const int trackingBefore = ServiceLines("POST setData");
    // With no entry pending, a retry must leave the service's counts and the journal as they were.
    failure->Retry();
    Settle();
    EXPECT_EQ(ServiceLines("POST setGameData"), gameBefore);
    EXPECT_EQ(ServiceLines("POST setData"), trackingBefore);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(BackendManagerTest, ARetryAfterAnotherAccountLoggedInNeverSendsThePreviousAccountsData) {
    CreateAccount("bob@example.com", "Other-Pass-77");
    AddFault("setGameData:code:1");
    // One upload in the record form and one in the text form, because each keeps its data
    // separately and both have to be forgotten.
    backend->SetGameData(GameRecord(5));
    backend->SetGameData(Libs::IO::ToJson(*GameRecord(6)));
    Settle();
    ClearFaults();
    // Logs in through the manager and not through the retry, so the two entries are still pending
    // when the account changes.
    LogIn("bob@example.com", "Other-Pass-77");
    EXPECT_EQ(backend->TryOneTimeGame(), nullptr);

    int failures = 0;
    // Added after the login, so the two failures counted below come from the retry.
    backend->OnSetGameDataFailure.Add(eng::HandlerKey::Explicit(this), [&] { ++failures; }).Release();
    const int before = ServiceLines("POST setGameData");
    failure->Retry();
    Settle();
    EXPECT_EQ(ServiceLines("POST setGameData"), before);
    EXPECT_EQ(failures, 2) << "each pending upload reports that it has nothing to send";
    // Looks in the second account's storage, where the first account's data would have ended up.
    EXPECT_TRUE(StoredRecord("bob@example.com", "game").empty());
}

TEST_F(BackendManagerTest, ALoginWithoutSubscriberSetsTheLoginStateAndStoresNoPreference) {
    PlayerPreferencesManager* prefs = PlayerPreferencesManager::Instance();
    ASSERT_NE(prefs, nullptr);
    // The login in SetUp had a subscriber and so stored these values; they are removed to show
    // whether the next login writes them.
    prefs->DeletePrefs(PrefConst::VANDREL_UID);
    prefs->DeletePrefs(PrefConst::VANDREL_VALIDATED);
    // Ends the login from SetUp, so that IsLogged turning true marks the end of the new one;
    // without a subscriber there is no event to wait for.
    backend->QuitGame();
    ASSERT_FALSE(backend->IsLogged());
    backend->Authenticate(EMAIL, PASSWORD);
    ASSERT_TRUE(PumpUntil([&] { return backend->IsLogged(); }));
    Settle();
    // Checked after settling, so a late write would be noticed too.
    EXPECT_FALSE(prefs->GetPrefValue(PrefConst::VANDREL_UID));
    EXPECT_FALSE(prefs->GetPrefValue(PrefConst::VANDREL_VALIDATED));

    // With a subscriber both are stored after the event.
    bool raised = false;
    backend->OnAuthenticateSuccess.Add(
        eng::HandlerKey::Explicit(this),
        [&](const std::shared_ptr<BackendManager::Profile>& p) { raised = p != nullptr; }).Release();
    backend->Authenticate(EMAIL, PASSWORD);
    ASSERT_TRUE(PumpUntil([&] { return raised; }));
    // The validated state is stored as text, "False" for this account.
    EXPECT_EQ(prefs->GetPrefValue(PrefConst::VANDREL_VALIDATED), std::optional<std::string>("False"));
    EXPECT_TRUE(prefs->GetPrefValue(PrefConst::VANDREL_UID));
}

TEST_F(BackendManagerTest, EachAuthenticationStartsWithoutTheErrorTypeOfAnEarlierOne) {
    // A value left over from an earlier login; the injected code 1 sets no error type of its own,
    // so the 0 below shows that the new attempt cleared it.
    GameManager::aunthenticationErrorType = 101;
    AddFault("authenticate:code:1");
    bool failed = false;
    backend->OnAuthenticateFailure.Add(eng::HandlerKey::Explicit(this), [&] { failed = true; }).Release();
    backend->Authenticate(EMAIL, PASSWORD);
    ASSERT_TRUE(PumpUntil([&] { return failed; }));
    EXPECT_EQ(GameManager::aunthenticationErrorType, 0);
    EXPECT_FALSE(backend->IsLogged());

    ClearFaults();
    // The same handler serves the second attempt, so its flag has to be lowered first.
    failed = false;
    backend->Authenticate(EMAIL, "Wrong-Pass-00");
    ASSERT_TRUE(PumpUntil([&] { return failed; }));
    EXPECT_EQ(GameManager::aunthenticationErrorType, 10) << "the service's wrong-password code stays";
}

TEST_F(BackendManagerTest, AFailureCodeForTheNewsRaisesTheNewsFailure) {
    AddFault("getNews:code:5");
    int failures = 0, successes = 0;
    backend->OnGetNewsFailure.Add(eng::HandlerKey::Explicit(this), [&] { ++failures; }).Release();
    backend->OnGetNewsSuccess.Add(eng::HandlerKey::Explicit(this),
                                  [&](const std::vector<std::shared_ptr<BackendManager::News>>&) { ++successes; }).Release();
    backend->GetNews("en");
    Settle();
    EXPECT_EQ(failures, 1);
    // The failure code must not also be taken as an empty list of news.
    EXPECT_EQ(successes, 0);
    ClearFaults();
    // The seed has no news, so an empty list counts as a success.
    backend->GetNews("en");
    Settle();
    EXPECT_EQ(successes, 1);
}

TEST_F(BackendManagerTest, DownloadsAppendTheNameToTheContentBaseAndEachCallGetsItsOwnBytes) {
    std::ofstream(serviceDir / "content" / "A.txt") << "first file";
    std::ofstream(serviceDir / "content" / "B.txt") << "second file";
    std::string first, second;
    // Counts the common event, which is raised for each download in addition to the caller's own
    // callback.
    int shared = 0;
    backend->OnDownloadFileSuccess.Add(eng::HandlerKey::Explicit(this),
                                       [&](const BackendManager::Bytes&) { ++shared; }).Release();
    // Both run at once: each caller must receive its own file.
    backend->DownloadFile("A.txt", true, [&](const std::optional<BackendManager::Bytes>& bytes) {
        // A failed download yields "none", so the wait below ends and the comparison fails at once
        // instead of running out of frames.
        first = bytes ? std::string(bytes->begin(), bytes->end()) : "none";
    });
    backend->DownloadFile("B.txt", true, [&](const std::optional<BackendManager::Bytes>& bytes) {
        second = bytes ? std::string(bytes->begin(), bytes->end()) : "none";
    });
    ASSERT_TRUE(PumpUntil([&] { return !first.empty() && !second.empty(); }));
    EXPECT_EQ(first, "first file");
    EXPECT_EQ(second, "second file");
    EXPECT_EQ(shared, 2);

    // The flag off: the name is the whole address.
    std::string whole;
    backend->DownloadFile(baseUrl + "/document/Readme.txt", false, [&](const std::optional<BackendManager::Bytes>& b) {
        whole = b ? std::string(b->begin(), b->end()) : "none";
    });
    // Waits for the callback's text, which is set on failure too.
    ASSERT_TRUE(PumpUntil([&] { return !whole.empty(); }));
    EXPECT_EQ(whole, "content file");
}

TEST_F(BackendManagerTest, OfflineADownloadOfAFileNotInTheCacheFailsWhateverTheConnectionMarkHolds) {
    StopService();
    // The stored mark is tried both ways; it changes the logged text but not the outcome.
    for (const char* mark : {"0", "1"}) {
        SCOPED_TRACE(mark);
        PlayerPreferencesManager::Instance()->SavePrefs(PrefConst::WAS_CONNECTION_LOST, mark);
        int failures = 0;
        bool none = false;
        // Added anew in each pass because it captures that pass's counter, and removed at the end
        // of the pass before the counter goes away.
        backend->OnDownloadFileFailure.Add(eng::HandlerKey::Explicit(this), [&] { ++failures; }).Release();
        backend->DownloadFile("NeverFetched.txt", true,
                              [&](const std::optional<BackendManager::Bytes>& bytes) { none = !bytes; });
        ASSERT_TRUE(PumpUntil([&] { return failures > 0; }));
        EXPECT_EQ(failures, 1);
        EXPECT_TRUE(none);
        // The mark "1" goes with the plain text, the mark "0" with the one that carries 121.
        EXPECT_TRUE(kit.Log().ContainsError(std::string(mark) == "1" ? "Rejcted" : "Rejcted 121"));
        backend->OnDownloadFileFailure.Remove(eng::HandlerKey::Explicit(this));
    }
}

TEST_F(BackendManagerTest, OfflineACheckCountsAsSuccessAndATrackingFailureOpensNoPopup) {
    StopService();
    int checks = 0;
    backend->OnCheckConnectionSuccess.Add(eng::HandlerKey::Explicit(this), [&] { ++checks; }).Release();
    backend->CheckConnection();
    // Offline the check still reports success, so a caller waiting for it is not held up.
    ASSERT_TRUE(PumpUntil([&] { return checks == 1; }));
    backend->SetTracking(TrackingJson(3));
    Settle();
    EXPECT_FALSE(PopupVisible());
    // No entry is pending either, so a later retry would not resend this tracking.
    EXPECT_EQ(failure->OnRetrySuccess.Count(), 0u);
}

TEST_F(BackendManagerTest, OnlineAFailedCheckGoesToThePopupAndItsRetryChecksAgain) {
    int checks = 0;
    backend->OnCheckConnectionSuccess.Add(eng::HandlerKey::Explicit(this), [&] { ++checks; }).Release();
    // The content host answers, but nothing listens at the test address.
    backend->SetTestURL("http://127.0.0.1:1/");
    backend->CheckConnection();
    Settle();
    EXPECT_EQ(checks, 0);
    EXPECT_TRUE(PopupVisible());
    // Changed between the failure and the retry: the repeated check must use the address set now,
    // not the one it first failed with.
    backend->SetTestURL(baseUrl + "/StreamingAssets/");
    failure->Retry();
    Settle();
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(PopupVisible());
}

// Each plain call raises exactly one of its two events; the journal names it.
TEST_F(BackendManagerTest, PlainCallsRaiseTheirOwnSuccessOrFailureEvent) {
    std::vector<std::string> journal;
    // Builds a handler that accepts whatever arguments an event passes and notes its name, so one
    // helper fits events with and without a record.
    auto note = [&](const char* name) { return [&journal, name](const auto&...) { journal.push_back(name); }; };
    // One key can serve them all because every event keeps its own handlers and gets just one
    // here.
    const eng::HandlerKey key = eng::HandlerKey::Explicit(this);
    backend->OnGetGameDataSuccess.Add(key, note("GetGameDataSuccess")).Release();
    backend->OnGetGameDataFailure.Add(key, note("GetGameDataFailure")).Release();
    backend->OnGetTrackingSuccess.Add(key, note("GetTrackingSuccess")).Release();
    backend->OnGetTrackingFailure.Add(key, note("GetTrackingFailure")).Release();
    backend->OnGetTournamentSuccess.Add(key, note("GetTournamentSuccess")).Release();
    backend->OnGetTournamentFailure.Add(key, note("GetTournamentFailure")).Release();
    backend->OnGetRankSuccess.Add(key, note("GetRankSuccess")).Release();
    backend->OnGetRankFailure.Add(key, note("GetRankFailure")).Release();
    backend->OnRegisterSuccess.Add(key, note("RegisterSuccess")).Release();
    backend->OnRegisterFailure.Add(key, note("RegisterFailure")).Release();
    backend->OnForgotPasswordSuccess.Add(key, note("ForgotPasswordSuccess")).Release();
    backend->OnForgotPasswordFailure.Add(key, note("ForgotPasswordFailure")).Release();
    backend->OnResetPasswordSuccess.Add(key, note("ResetPasswordSuccess")).Release();
    backend->OnResetPasswordFailure.Add(key, note("ResetPasswordFailure")).Release();
    backend->OnGetVersionSuccess.Add(key, note("GetVersionSuccess")).Release();

    // Gives the game and tracking reads something to return. The events of these two uploads are
    // not subscribed, so they leave no entry.
    backend->SetGameData(GameRecord(2));
    backend->SetTracking(TrackingJson(2));
    Settle();
    const struct {
        std::function<void()> call;
        const char* raised;
    } cases[] = {
        {[&] { backend->GetGameData(); }, "GetGameDataSuccess"},
        {[&] { backend->GetTracking(); }, "GetTrackingSuccess"},
        {[&] { backend->GetTournaments("T1", "en"); }, "GetTournamentSuccess"},
        {[&] { backend->GetRanking(); }, "GetRankSuccess"},
        {[&] { backend->GetVersion(); }, "GetVersionSuccess"},
        {[&] {
             backend->Register("Lee", "Cho", "cho", "cho@example.com", "Third-Pass-9", "1990-01-01", "0600", "FR",
                               "Lyon", "A1", "Agency", "english");
         },
         "RegisterSuccess"},
        // The same user name again.
        {[&] {
             backend->Register("Lee", "Cho", "cho", "cho2@example.com", "Third-Pass-9", "1990-01-01", "0600", "FR",
                               "Lyon", "A1", "Agency", "english");
         },
         "RegisterFailure"},
        {[&] { backend->ForgotPassword("ana", EMAIL); }, "ForgotPasswordSuccess"},
        {[&] { backend->ResetPassword("00000000", "New-Pass-123"); }, "ResetPasswordFailure"},
    };
    // The order counts: the second registration fails because the one before it has already taken
    // the user name "cho".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raised);
        journal.clear();
        c.call();
        Settle();
        // Compares the whole journal, so a second event or a repeated one fails the case as surely
        // as a wrong one.
        EXPECT_EQ(journal, std::vector<std::string>{c.raised});
    }
}

TEST_F(BackendManagerTest, TheLanguageIsSentByItsValueName) {
    EXPECT_EQ(BackendManager::LanguageName(BackendManager::BED_Language::simpl_chinese), "simpl_chinese");
    EXPECT_EQ(BackendManager::LanguageName(BackendManager::BED_Language::brazilian_portuguese), "brazilian_portuguese");
    backend->SetLanguage(BackendManager::BED_Language::simpl_chinese);
    Settle();
    // The fragment includes the result, so the line counts only if the service answered the
    // language with 0.
    EXPECT_EQ(ServiceLines("POST setLanguage -> 0"), 1);
}

TEST_F(BackendManagerTest, AnAnswerArrivingAfterTheManagerIsGoneIsDropped) {
    // The answer is held back so that it cannot arrive before the manager is destroyed.
    HoldDelayedAnswers();
    AddFault("setGameData:delay:1");
    backend->SetGameData(GameRecord(9));
    // Makes sure the request has really started; otherwise destroying the manager might come
    // before there was anything to answer.
    ASSERT_TRUE(PumpUntil([&] { return eng::HttpClient::Main().PendingCount() > 0; }));
    kit.Frames(3);
    jyr::managers::GlobalManager::Instance()->backendManager.reset();
    // The fixture's pointer is borrowed and would otherwise point at the destroyed manager.
    backend = nullptr;
    // The answer now meets a manager that no longer exists, and handling it must not touch that
    // manager.
    ReleaseDelayedAnswers();
    Settle();
    EXPECT_NE(StoredRecord(EMAIL, "game").find(VersionText(9)), std::string::npos) << "the upload itself went through";
}

TEST_F(BackendManagerTest, NoPasswordLoginKeyOrPayloadReachesALogLineAPreferenceOrTheLogWindow) {
    // An open window gives the logger somewhere to print, so its text can be searched along with
    // the log, the console and the preferences.
    auto& window = eng::CreateObject("LogWindow").AddComponent<Assets::Scripts::Backend::PrinterBehavior>();
    kit.Tick();
    backend->Authenticate(EMAIL, PASSWORD);
    Settle();
    AddFault("setGameData:code:1");
    AddFault("setData:code:1");
    backend->SetGameData(GameRecord(5));
    // 4242, and 4343 further down, are used as numbers that are easy to find if a payload is
    // written out.
    backend->SetTracking(TrackingJson(4242));
    Settle();
    ClearFaults();
    // The retry path logs in and resends from kept values, so it is searched as well as the first
    // attempts.
    failure->Retry();
    Settle();
    backend->SetGameInDiscoveryMode();
    backend->SetTracking(TrackingJson(4343));
    Settle();

    const std::string captured = CapturedText() + window.mDebug;
    // Searching an empty text would find nothing and pass, so the capture must hold something
    // first.
    ASSERT_FALSE(captured.empty());
    EXPECT_EQ(captured.find(PASSWORD), std::string::npos);
    // Read after the retry, so this is the key of the latest login; an empty key would be found in
    // every text and is ruled out first.
    const auto& key = facade->Transport()->AuthenticationKey();
    ASSERT_TRUE(key && !key->empty());
    EXPECT_EQ(captured.find(*key), std::string::npos);
    EXPECT_EQ(captured.find(TEST_KEY), std::string::npos);
    EXPECT_EQ(captured.find("4242"), std::string::npos);
    EXPECT_EQ(captured.find("4343"), std::string::npos);
    // The records made by the fixture carry this field, so its absence shows that no body was
    // logged whole.
    EXPECT_EQ(captured.find("\"missions\""), std::string::npos);
}

}  // namespace
}  // namespace backendtest

namespace backendtest {
namespace {

// Starts from the same booted and logged-in state, but its tests go through the popup's widgets.
class FailurePopupSceneTest : public BackendFixture {
protected:
    void SetUp() override {
        Boot();
        CreateAccount(EMAIL, PASSWORD);
        LogIn();
    }
};

TEST_F(FailurePopupSceneTest, TheMenuScenesPopupHasItsWidgetsAndItsButtonsRetryAndLogOut) {
    jyr::views::BackendFailureView* view = failure->View();
    ASSERT_NE(view, nullptr);
    // The widgets are looked up in the loaded menu scene, so a null here means the scene and the
    // view no longer match.
    ASSERT_TRUE(view->containerGO && view->headerText && view->contentText && view->retryButton && view->retryText &&
                view->logOutButton && view->logOutRetry);
    EXPECT_FALSE(PopupVisible()) << "hidden until a call fails";
    // Binding again leaves one handler per button.
    view->Bind(*jyr::managers::GlobalViewsManager::Instance()->GetSceneObjectHierarchyFromUIMenu());
    EXPECT_EQ(view->retryButton->onClick.Count(), 1u);
    // Boot has already run this once; the repeat must not add a second handler, or one click would
    // retry twice.
    failure->IniData();
    EXPECT_EQ(view->OnClickOnRetry.Count(), 1u);

    AddFault("setGameData:code:1");
    backend->SetGameData(GameRecord(4));
    Settle();
    ASSERT_TRUE(PopupVisible());
    ClearFaults();
    const int sends = ServiceLines("POST setGameData");
    // The click travels from the button through the view's event to the failure manager, which
    // logs in and resends.
    view->retryButton->Click();
    Settle();
    EXPECT_EQ(ServiceLines("POST setGameData") - sends, 1);
    EXPECT_FALSE(PopupVisible());

    // Fails once more to have a pending upload for the second button.
    AddFault("setGameData:code:1");
    backend->SetGameData(GameRecord(5));
    Settle();
    int failures = 0;
    backend->OnSetGameDataFailure.Add(eng::HandlerKey::Explicit(this), [&] { ++failures; }).Release();
    view->logOutButton->Click();
    // Checked without ticking a frame: giving up the call raises its failure within the click.
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(PopupVisible());
}

TEST_F(FailurePopupSceneTest, TheOfflineNoticeIsKeptOnlyWhileShownAndASuccessOnlyHidesThePopup) {
    // Online the start-up's probe hid the notice: the popup shows without it.
    failure->ShowPopup();
    EXPECT_TRUE(PopupVisible());
    // The object is fetched when the popup is shown, and a hidden notice is not kept.
    EXPECT_EQ(failure->OfflineModeObject(), nullptr);

    DownloadDataView::Instance()->displayOfflineInfo(true);
    // Shown again after the notice, because the popup takes it up at that moment.
    failure->ShowPopup();
    eng::SceneObject* notice = failure->OfflineModeObject();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Name(), "OfflineMode");

    // A success with nothing pending only deactivates the popup.
    backend->SetGameData(GameRecord(6));
    Settle();
    EXPECT_FALSE(PopupVisible());
    EXPECT_FALSE(notice->IsActiveSelf()) << "the upload's own probe found the service";
    // The popup was opened by hand and not by a failed call, so there was no entry for the success
    // to resend.
    EXPECT_EQ(failure->OnRetrySuccess.Count(), 0u);
}

}  // namespace
}  // namespace backendtest
