/*
 * Sends the game's requests to the services facade and turns the answers into events. InitData
 * must run first, since a request returns without effect while the facade reference is empty. Each
 * request takes a call object from the facade and hangs its handlers on it through Alive; the
 * answer is then checked or logged before an event is raised. When an upload, the connection check
 * or the version read is rejected, ToRetry parks a repeat and a give-up action on the failure
 * popup until the player decides. The upload values a repeat needs are kept in members, mostly,
 * and ForgetKeptValues empties them when another account logs in.
 */
#include "backend/BackendManager.h"

#include <array>
#include <sstream>

#include "backend/BackendFailureManager.h"
#include "backend/MarevoServices.h"
#include "backend/services/BackendSettings.h"
#include "backend/services/WebRequestServices.h"
#include "backend/wire/json/RecordWriter.h"
#include "backend/wire/records/Responses.h"
#include "core/log/JLog.h"
#include "core/logging/LogOutputHandler.h"
#include "core/managers/GameManager.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "core/utils/PrefConst.h"
#include "engine/runtime/Console.h"
#include "menus/MenuManager.h"
#include "menus/MenuView.h"

namespace jyr::managers {

namespace {

namespace B = Assets::Scripts::Backend;
using jyr::utils::JLog;
using jyr::utils::PlayerPreferencesManager;
using jyr::utils::PrefConst;

// The tags of the retry pairs, one per operation that may be retried.
enum RetryTag : int { GAME_DATA = 1, TRACKING, SCORE, CERTIFICATE, CHECK_CONNECTION, GET_VERSION };

// The position of a name must equal the number of its BED_Language entry, because LanguageName
// indexes the array with it: 2 gives "german". A new language needs an entry in both and a larger
// size here; a size raised without a name would leave a null pointer that cannot be made into a
// string.
const std::array<const char*, 16> LANGUAGE_NAMES = {
    "english", "simpl_chinese", "german",  "french",  "italian",  "korean",    "indonesian", "polish",
    "czech",   "japanese",      "spanish", "russian", "romanian", "hungarian", "portuguese", "brazilian_portuguese"};

// An answer can be missing at two levels: the pointer itself may be null, and so may the record
// that Data() gives. Handlers test both before they read a field.
template <class R>
using Answer = std::shared_ptr<B::AnswerResponse<R>>;

// The answer check of a fulfilled call: the answer exists, its code is 0 and
// its payload is present; otherwise the handler's name and the reason are
// logged and the caller raises nothing.
template <class R>
bool Passes(const Answer<R>& response, bool payloadPresent, const std::string& handler) {
    // The pointer is tested before Data() is called on it. Callers work out payloadPresent before
    // they enter this function, so an argument that looks inside the record has to repeat these
    // two tests itself.
    if (!response || !response->Data()) {
        JLog::Error(handler + " : response is empty");
        return false;
    }
    // The code is tested before the payload, so an answer with code 7 and no payload is logged
    // with its code and not as merely empty.
    if (response->Data()->code != 0) {
        JLog::Error(handler + " : response.Code (" + std::to_string(response->Data()->code) + ") is not equal to 0");
        return false;
    }
    // Callers that can do without a payload pass true and never end here; their events may then
    // carry a null record.
    if (!payloadPresent) {
        JLog::Error(handler + " : response.Data is empty");
        return false;
    }
    return true;
}

// The log of a rejection. Only the answer's text, code and message are
// written: never a payload, a password or a login key.
template <class R>
void LogRejection(const Answer<R>& response, const std::string& handler, bool accountOrGameAnswer) {
    // This line is written for every rejection, even without an answer, when the text after the
    // prefix is empty.
    JLog::Info(std::string("FAILURE :::::::::") + (response ? response->Text() : std::string()));
    // One reason at most is written as an error, the most telling first: the answer's text, else
    // its code and message. With no text, code 5 and no message, the account and game handlers log
    // "Code 5 " with nothing after it.
    if (!response) {
        JLog::Error(handler + " : response is empty");
    } else if (!response->Text().empty()) {
        JLog::Error(handler + " : " + response->Text());
    } else if (response->Data()) {
        // For the other answers a record without text adds no error line; the FAILURE line above
        // is then the whole trace.
        if (accountOrGameAnswer) {
            JLog::Error(handler + " : Code " + std::to_string(response->Data()->code) + " " +
                        response->Data()->message.value_or(""));
        }
    } else {
        JLog::Error(handler + " : Data is empty");
    }
}

// Gives the fallback when the call was rejected without any answer. Both register and resend pass
// 1, so their subscribers get a number other than 0 in that case.
int CodeOf(int fallback, const auto& response) { return response ? response->Code() : fallback; }

// May give null, which is why HidePopup and ToRetry test the result before they use it.
BackendFailureManager* FailureManager(const BaseManager& self) { return self.backendFailureManager(); }

}  // namespace

// Wraps a handler with a weak pointer to the lifetime member. That member dies with the manager,
// so a later lock fails and the captured `this` is not touched. The return type is deduced, so
// this definition has to stand above the first use and serves this file alone.
template <class F>
auto BackendManager::Alive(F handler) const {
    // NOTE: an answer may arrive after the registry, and this manager with
    // it, is gone (at the end of the run): it is then dropped.
    return [alive = std::weak_ptr<const int>(lifetime), handler = std::move(handler)](const auto& answer) {
        // The test is made once, before the handler starts. It does not keep the manager alive
        // while the handler runs.
        if (alive.lock()) handler(answer);
    };
}

// A number outside the table gives an empty string: 15 gives "brazilian_portuguese", 16 gives "".
// A negative value turns into a very large index in the cast and is caught by the same comparison.
std::string BackendManager::LanguageName(BED_Language language) {
    const auto index = static_cast<std::size_t>(language);
    return index < LANGUAGE_NAMES.size() ? LANGUAGE_NAMES[index] : std::string();
}

// ---- set-up and addresses ------------------------------------------------------------

void BackendManager::InitData() {
    // Without a registry the facade reference is left empty, and the requests then return early
    // instead of failing.
    GlobalManager* registry = globalManager();
    services = registry ? registry->marevoServices : eng::Ref<B::MarevoServices>();
    // The key is copied, so a change in the settings takes effect at the next InitData. The kept
    // credentials, upload values and addresses are not touched here.
    SECURITY_KEY = B::BackendSettings::Current().securityKey;
    isDiscovery = false;
    isLogged = false;
}

// Fetches the file through DownloadFile, so the shared download events are raised for it too,
// besides the completion given here.
void BackendManager::LoadLinksFile() {
    B::MarevoServices* facade = services.Get();
    if (facade == nullptr) return;
    // The address of the links file belongs to the web transport alone. With a transport of
    // another type the cast gives null and the present addresses stay.
    auto* transport = dynamic_cast<B::WebRequestServices*>(facade->Transport());
    if (transport == nullptr || transport->LinksFileAddress().empty()) return;
    // The address is complete, so false keeps the download base from being put before it; that
    // base is itself one of the values this file sets. The completion gets no bytes on failure and
    // then applies nothing.
    DownloadFile(transport->LinksFileAddress(), false, [this](const std::optional<Bytes>& bytes) {
        if (bytes) ApplyLinksFile(std::string(bytes->begin(), bytes->end()));
    });
}

// Lines are applied in order as they are read, so for a key that occurs twice the last line wins,
// and a bad line does not undo the ones before it.
void BackendManager::ApplyLinksFile(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // std::getline cuts at '\n' and leaves the '\r' of a Windows line end in place. It would
        // otherwise become the last character of the address.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The split is at the first '=', so a value may hold more of them: "hd=a=b" gives the key
        // "hd" and the value "a=b". Lines without '=' are skipped.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        // Keys must match exactly, in case and without spaces around them; an unknown key is
        // ignored. An empty value is applied like any other and clears the address. The setters
        // are used because two of them also pass the address on to the facade or its transport.
        if (key == "backend")
            SetBackendURL(value);
        else if (key == "document")
            SetBackendURLForDownload(value);
        else if (key == "sd")
            SetSDVideosURL(value);
        else if (key == "hd")
            SetHDVideosURL(value);
        else if (key == "testURL")
            SetTestURL(value);
    }
}

// Before InitData there is no facade, and the address is then kept here without being passed on.
void BackendManager::SetBackendURL(const std::string& url) {
    backendURL = url;
    if (B::MarevoServices* facade = services.Get()) facade->SetBackendUrl(url);
}

// DownloadFile puts this text directly before the file name and adds no separator, so the base
// must end with its own: "base/" and "a.bin" give "base/a.bin".
void BackendManager::SetBackendURLForDownload(const std::string& url) {
    backendURLForDownload = url;
    // The transport's cache keeps the files under this base by their relative names.
    if (B::MarevoServices* facade = services.Get()) {
        if (auto* transport = dynamic_cast<B::WebRequestServices*>(facade->Transport())) {
            transport->SetContentBaseAddress(url);
        }
    }
}

void BackendManager::ForgetKeptValues() {
    // Text-form uploads hold their text in the retry itself, out of reach of the clearing below.
    // Raising the count is what makes those retries invalid.
    ++keptGeneration;
    username.clear();
    email.clear();
    password.clear();
    token.clear();
    // With the account name empty, the next login is not taken for a change of account, and there
    // is nothing kept that it would have to forget.
    loggedAccount.clear();
    tryOneTimeGame = nullptr;
    tryOneTimeContent_ForTracking.reset();
    tryOneTimeTournamentId_ForTournament.clear();
    tryOneTimeMissionIDId_ForTournament.clear();
    tryOneTimeScore_ForTournament.reset();
    tryOneTimeCertificate.reset();
}

// ---- shared steps ------------------------------------------------------------------------

void BackendManager::ProbeThen(std::function<void(bool)> then) {
    // Without a facade `then` is never called, so a caller must not rely on it to finish its work.
    // Callers read the facade again inside `then`, because it runs later, from a coroutine.
    B::MarevoServices* facade = services.Get();
    if (facade == nullptr) return;
    eng::Component* host = globalManager();
    // The coroutine needs a component to run on; the facade itself serves when there is no
    // registry.
    if (host == nullptr) host = facade;
    (void)host->StartCoroutine(facade->checkInternetConnection(std::move(then)));
}

void BackendManager::HidePopup() {
    if (BackendFailureManager* failure = FailureManager(*this)) failure->HidePopup();
}

// Holds a rejected operation until the player has answered the popup: `repeat` runs after a retry
// that succeeds, `giveUp` after one that fails. Without a failure manager neither of them runs.
void BackendManager::ToRetry(int operation, std::function<void()> repeat, std::function<void()> giveUp) {
    BackendFailureManager* failure = FailureManager(*this);
    if (failure == nullptr) return;
    // The key joins this manager with the operation's tag, so a pending score retry does not
    // remove the handlers of a pending tracking retry. Two failures of the same operation share
    // one key.
    const eng::HandlerKey key = eng::HandlerKey::Explicit(this, operation);
    // Each pair removes one instance of both its handlers, then acts.
    failure->OnRetrySuccess.Add(key, *this, [failure, key, repeat] {
        // Both handlers go before `repeat` is called. A repeat that is rejected again subscribes a
        // new pair under the same key, which a later removal could take away; and a failure
        // handler left behind would fire for some other operation's popup.
        failure->OnRetrySuccess.Remove(key);
        failure->OnRetryFailure.Remove(key);
        repeat();
    });
    // The mirror of the handler above: the success side is removed too, so an operation given up
    // here is not sent by a later successful retry.
    failure->OnRetryFailure.Add(key, *this, [failure, key, giveUp] {
        failure->OnRetrySuccess.Remove(key);
        failure->OnRetryFailure.Remove(key);
        giveUp();
    });
    // Shown last, when both handlers are in place to receive the player's decision.
    failure->ShowPopup();
}

bool BackendManager::isConnectionAvailable() {
    ProbeThen([](bool connected) {
        eng::Console::Info(std::string("Connectivity Available ::::") + (connected ? "True" : "False"));
    });
    // The probe's answer comes later, so this value says nothing about the connection.
    // CheckConnection reports the real outcome through its events.
    return false;
}

// ---- login ---------------------------------------------------------------------------------

void BackendManager::Authenticate(const std::string& loginEmail, const std::string& loginPassword) {
    // Tested before anything is changed: without a facade the former login state and credentials
    // stay as they were.
    if (!services) return;
    isLogged = false;
    // Both are kept before the outcome is known and stay after a rejection. ResendConfirmationMail
    // and ResetPassword read the e-mail from here.
    email = loginEmail;
    password = loginPassword;
    // A stale code of an earlier login must not pick the error text of this one.
    GameManager::aunthenticationErrorType = 0;
    // The probe's result is not used: the login is sent offline as well, and the facade's answer
    // decides. The e-mail is captured by value because the member may have changed by the time the
    // answer arrives.
    ProbeThen([this, loginEmail, loginPassword](bool) {
        B::MarevoServices* facade = services.Get();
        if (facade == nullptr) return;
        auto call = facade->Authenticate(loginEmail, loginPassword);
        call->Fulfill(Alive([this, loginEmail](const Answer<B::ProfileResponse>& response) {
            // A missing answer and an answer without a record both reach the method as null.
            OnAuthenticateFulfilled(response ? response->Data() : nullptr, loginEmail);
        }));
        call->Reject(Alive([this](const Answer<B::ProfileResponse>& response) {
            LogRejection(response, "OnAuthenticateRejected", true);
            OnAuthenticateFailure.Invoke();
        }));
    });
}

// Checks the answer by the same rules as Passes, then settles which account the kept values belong
// to before it raises the event. A subscriber may start uploads at once, and these must not meet
// values of the former account.
void BackendManager::OnAuthenticateFulfilled(const std::shared_ptr<B::ProfileResponse>& answer,
                                             const std::string& loginEmail) {
    if (!answer) {
        JLog::Error("OnAuthenticateFulfilled : response is empty");
        return;
    }
    if (answer->code != 0) {
        JLog::Error("OnAuthenticateFulfilled : response.Code (" + std::to_string(answer->code) + ") is not equal to 0");
        return;
    }
    if (!answer->profile) {
        JLog::Error("OnAuthenticateFulfilled : response.Data is empty");
        return;
    }
    // Upload values kept for another account must never be sent for this one.
    if (!loggedAccount.empty() && loggedAccount != loginEmail) {
        // Authenticate has already put the new login's e-mail and password in the members, and
        // ForgetKeptValues clears them with the rest. If A was logged in and B logs in now, B's
        // credentials are saved across the call while A's uploads are dropped.
        const std::string keptEmail = email, keptPassword = password;
        ForgetKeptValues();
        email = keptEmail;
        password = keptPassword;
    }
    // Set after the forgetting, which would have emptied it again.
    loggedAccount = loginEmail;
    isLogged = true;
    // Without a subscriber the method ends here, logged in, and the two preferences below are not
    // written.
    if (OnAuthenticateSuccess.IsEmpty()) return;
    // The sink gets the record's type name, never its members.
    if (utils::LogOutputHandler* sink = utils::LogOutputHandler::Instance()) {
        sink->HandleLog("Profile", "OnAuthenticateFulfilled", eng::ConsoleStream::Info);
    }
    OnAuthenticateSuccess.Invoke(answer->profile);
    // Written after the event, so a subscriber that reads these preferences during the event still
    // finds the former values. The flag is stored as the words "True" and "False", which a reader
    // has to compare as text.
    if (PlayerPreferencesManager* prefs = PlayerPreferencesManager::Instance()) {
        prefs->SavePrefs(PrefConst::VANDREL_UID, std::to_string(answer->uid));
        prefs->SavePrefs(PrefConst::VANDREL_VALIDATED, answer->profile->validated ? "True" : "False");
    }
}

// ---- checks ----------------------------------------------------------------------------------

void BackendManager::CheckConnection() {
    if (!services) return;
    ProbeThen([this](bool online) {
        B::MarevoServices* facade = services.Get();
        if (facade == nullptr) return;
        // The test address is read once the probe has ended, so a links file applied in the
        // meantime counts.
        auto call = facade->CheckConnection(testURL);
        // Shared by a fulfilled call and by a rejection while offline. It hides the popup first,
        // since this call may be the repeat of one that opened it.
        auto succeed = [this] {
            HidePopup();
            OnCheckConnectionSuccess.Invoke();
        };
        call->Fulfill(Alive([succeed](const B::ServiceResponse&) { succeed(); }));
        call->Reject(Alive([this, online, succeed](const B::ServiceResponse& response) {
            // Offline, play goes on from the offline store.
            if (!online) {
                succeed();
                return;
            }
            JLog::Info(std::string("FAILURE :::::::::") + (response ? response->Text() : std::string()));
            JLog::Error("OnCheckConnectionRejected : " + (response ? response->Text() : std::string()));
            // The repeat is the whole check, with a new probe, so a player who has gone offline
            // since then gets the offline outcome.
            ToRetry(
                CHECK_CONNECTION, [this] { CheckConnection(); }, [this] { OnCheckConnectionFailure.Invoke(); });
        }));
    });
}

// Goes straight to the facade without a probe, so a rejection offers the retry popup whether or
// not the player is online.
void BackendManager::GetVersion() {
    B::MarevoServices* facade = services.Get();
    if (facade == nullptr) return;
    auto call = facade->GetVersion();
    call->Fulfill(Alive([this](const Answer<B::VersionResponse>& response) {
        HidePopup();
        // The answer does not go through Passes: success is raised even without a record, with a
        // null version, and subscribers must be ready for that.
        OnGetVersionSuccess.Invoke(response && response->Data() ? response->Data()->version : nullptr);
    }));
    call->Reject(Alive([this](const Answer<B::VersionResponse>& response) {
        LogRejection(response, "OnGetVersionRejected", false);
        ToRetry(
            GET_VERSION, [this] { GetVersion(); }, [this] { OnGetVersionFailure.Invoke(); });
    }));
}

// ---- account ---------------------------------------------------------------------------------

void BackendManager::ForgotPassword(const std::string& userName, const std::string& mail) {
    B::MarevoServices* facade = services.Get();
    if (facade == nullptr) return;
    username = userName;
    // ResetPassword takes no e-mail of its own and sends this one with the reset code, so it has
    // to be kept between the two steps.
    email = mail;
    token.clear();
    auto call = facade->ResetPassword(B::OptString(mail));
    call->Fulfill(Alive([this](const Answer<B::ProfileRequestResponse>& response) {
        if (!Passes(response, true, "OnForgotPasswordFulfilled")) return;
        token.clear();
        // The event's type has room for a token, but an empty string is passed; subscribers learn
        // that the request went through and no more.
        OnForgotPasswordSuccess.Invoke(std::string());
    }));
    call->Reject(Alive([this](const Answer<B::ProfileRequestResponse>& response) {
        LogRejection(response, "OnForgotPasswordRejected", true);
        // Nothing was started for this address, so a ResetPassword that follows a rejection would
        // go out with an empty e-mail.
        username.clear();
        email.clear();
        OnForgotPasswordFailure.Invoke();
    }));
}

// Second step after ForgotPassword, which kept the e-mail sent here. The new password is not
// stored: GetPassword goes on giving the one from the last login attempt.
void BackendManager::ResetPassword(const std::string& resetCode, const std::string& newPassword) {
    B::MarevoServices* facade = services.Get();
    if (facade == nullptr) return;
    auto call = facade->ResetPassword(B::OptString(email), B::OptString(resetCode), B::OptString(newPassword));
    call->Fulfill(Alive([this](const Answer<B::ProfileRequestResponse>& response) {
        if (!Passes(response, true, "OnResetPasswordFulfilled")) return;
        OnResetPasswordSuccess.Invoke(std::nullopt);
    }));
    call->Reject(Alive([this](const Answer<B::ProfileRequestResponse>& response) {
        LogRejection(response, "OnResetPasswordRejected", true);
        OnResetPasswordFailure.Invoke();
    }));
}

void BackendManager::Register(const std::string& name, const std::string& firstName, const std::string& userName,
                              const std::string& mail, const std::string& accountPassword, const std::string& birthDate,
                              const std::string& mobileNumber, const std::string& country, const std::string& city,
                              const std::string& agencyId, const std::string& agencyName, const std::string& language) {
    B::MarevoServices* facade = services.Get();
    if (facade == nullptr) return;
    Profile profile;
    profile.username = userName;
    profile.firstname = firstName;
    // The parameter `name` is the family name. The parameters are nearly all strings in a row, so
    // a swapped pair compiles without a word; check the order at each call.
    profile.lastname = name;
    profile.email = mail;
    profile.dob = birthDate;
    profile.mobilenumber = mobileNumber;
    profile.doc = "";
    profile.country = country;
    profile.city = city;
    profile.agency_id = agencyId;
    profile.agency_name = agencyName;
    profile.language = language;
    // Kept before the outcome is known, so that ResendConfirmationMail can use it after the
    // registration.
    email = mail;
    // The password travels as its own argument and is not part of the profile's JSON.
    auto call = facade->Register(B::OptString(userName), B::OptString(accountPassword),
                                 B::OptString(Libs::IO::ToJson(profile)));
    call->Fulfill(Alive([this](const Answer<B::ProfileRequestResponse>& response) {
        if (!Passes(response, true, "OnRegisterFulfilled")) return;
        // No profile comes with this event, so a subscriber must not read through the pointer. It
        // shares its type with the login event, which does carry one.
        OnRegisterSuccess.Invoke(nullptr);
    }));
    call->Reject(Alive([this](const Answer<B::ProfileRequestResponse>& response) {
        LogRejection(response, "OnRegisterRejected", true);
        OnRegisterFailure.Invoke(CodeOf(1, response));
    }));
}

// Sends to the e-mail kept by the last registration, login attempt or password request; a
// ForgotPassword that was rejected leaves it empty.
void BackendManager::ResendConfirmationMail() {
    B::MarevoServices* facade = services.Get();
    if (facade == nullptr) return;
    auto call = facade->Resend(B::OptString(email));
    call->Fulfill(Alive([this](const Answer<B::ProfileRequestResponse>& response) {
        if (!Passes(response, true, "OnResendFulfilled")) return;
        OnResendSuccess.Invoke();
    }));
    call->Reject(Alive([this](const Answer<B::ProfileRequestResponse>& response) {
        LogRejection(response, "OnResendRejected", true);
        OnResendFailure.Invoke(CodeOf(1, response));
    }));
}

// The call's result is dropped on purpose of the cast: no event tells the caller how it ended, and
// there is no retry.
void BackendManager::SetLanguage(BED_Language language) {
    B::MarevoServices* facade = services.Get();
    if (facade == nullptr) return;
    (void)facade->SetLanguage(B::OptString(LanguageName(language)));
}

// ---- reads -----------------------------------------------------------------------------------

void BackendManager::GetGameData() {
    B::MarevoServices* facade = services.Get();
    if (facade == nullptr) return;
    // The mark is set back before the request goes out. DownloadFile reads the same preference to
    // choose its offline log text.
    if (PlayerPreferencesManager* prefs = PlayerPreferencesManager::Instance()) {
        prefs->SavePrefs(PrefConst::WAS_CONNECTION_LOST, "0");
    }
    auto call = facade->GetGameData();
    call->Fulfill(Alive([this](const Answer<B::GameResponse>& response) {
        // A player without progress has no record: the menu flow then uploads a new one.
        if (!Passes(response, true, "OnGetGameDataFulfilled")) return;
        // The game may be null although the answer passed, so a subscriber has to test it.
        OnGetGameDataSuccess.Invoke(response->Data()->game);
    }));
    call->Reject(Alive([this](const Answer<B::GameResponse>& response) {
        LogRejection(response, "OnGetGameDataRejected", true);
        OnGetGameDataFailure.Invoke();
    }));
}

void BackendManager::GetTracking() {
    B::MarevoServices* facade = services.Get();
    if (facade == nullptr) return;
    auto call = facade->GetData();
    call->Fulfill(Alive([this](const Answer<B::DataResponse>& response) {
        // A player without a record yet: the tracking manager starts a new one.
        if (!Passes(response, true, "OnGetTrackingFulfilled")) return;
        OnGetTrackingSuccess.Invoke(response->Data()->data);
    }));
    call->Reject(Alive([this](const Answer<B::DataResponse>& response) {
        LogRejection(response, "OnGetTrackingRejected", false);
        // A tracking record that cannot be read or fails its check: back to the
        // plain login form, never "continue as" straight into the same failure.
        if (GlobalViewsManager* views = GlobalViewsManager::Instance()) {
            // The flag is already set when ShowLoginScreen runs, and the failure event comes after
            // both, so its subscribers find the login screen requested.
            if (views::MenuView* menu = views->menuView.Get()) menu->_failedToLoadAssets = true;
        }
        if (MenuManager* menus = menuManager()) menus->ShowLoginScreen();
        OnGetTrackingFailure.Invoke();
    }));
}

void BackendManager::GetNews(const std::string& locale) {
    B::MarevoServices* facade = services.Get();
    if (facade == nullptr) return;
    auto call = facade->GetNews(B::OptString(locale));
    call->Fulfill(Alive([this](const Answer<B::NewsResponse>& response) {
        // NOTE: an answer that fails its check is a failure for the caller:
        // raising nothing would leave the news screen waiting for ever.
        if (!Passes(response, response && response->Data() && response->Data()->news, "OnGetNewsFulfilled")) {
            OnGetNewsFailure.Invoke();
            return;
        }
        OnGetNewsSuccess.Invoke(*response->Data()->news);
    }));
    call->Reject(Alive([this](const Answer<B::NewsResponse>& response) {
        LogRejection(response, "OnGetNewsRejected", false);
        OnGetNewsFailure.Invoke();
    }));
}

// Reports twice: first to the request's own completion, then to the shared event. An answer that
// fails its check reaches the completion alone, as no list, while a rejection also raises the
// failure event.
void BackendManager::GetTournaments(const std::string& tournamentId, const std::string& locale,
                                    TournamentsCompletion completion) {
    B::MarevoServices* facade = services.Get();
    if (facade == nullptr) return;
    auto call = facade->GetTournaments(B::OptString(tournamentId), B::OptString(locale));
    call->Fulfill(Alive([this, completion](const Answer<B::TournamentResponse>& response) {
        if (!Passes(response, response && response->Data() && response->Data()->tournament,
                    "OnGetTournamentsFulfilled")) {
            if (completion) completion(std::nullopt);
            return;
        }
        // Passes has confirmed the list, so it can be read without another test. An empty list is
        // a success and not the same as none.
        if (completion) completion(*response->Data()->tournament);
        OnGetTournamentSuccess.Invoke(*response->Data()->tournament);
    }));
    call->Reject(Alive([this, completion](const Answer<B::TournamentResponse>& response) {
        LogRejection(response, "OnGetTournamentsRejected", false);
        if (completion) completion(std::nullopt);
        OnGetTournamentFailure.Invoke();
    }));
}

// Follows the pattern of GetTournaments, completion before event. A caller that must hear about
// every failed answer should pass a completion, since a failed check raises no shared event.
void BackendManager::GetRanking(RanksCompletion completion) {
    B::MarevoServices* facade = services.Get();
    if (facade == nullptr) return;
    auto call = facade->GetRanking();
    call->Fulfill(Alive([this, completion](const Answer<B::RankResponse>& response) {
        if (!Passes(response, response && response->Data() && response->Data()->rank, "OnGetRankingFulfilled")) {
            if (completion) completion(std::nullopt);
            return;
        }
        if (completion) completion(*response->Data()->rank);
        OnGetRankSuccess.Invoke(*response->Data()->rank);
    }));
    call->Reject(Alive([this, completion](const Answer<B::RankResponse>& response) {
        LogRejection(response, "OnGetRankingRejected", false);
        if (completion) completion(std::nullopt);
        OnGetRankFailure.Invoke();
    }));
}

void BackendManager::DownloadFile(const std::string& fileName, bool useContentBase, DownloadCompletion completion) {
    if (!services) return;
    // Joined before the probe starts, so a base address that changes during the probe does not
    // affect this download.
    const std::string address = useContentBase ? backendURLForDownload + fileName : fileName;
    ProbeThen([this, address, completion](bool online) {
        B::MarevoServices* facade = services.Get();
        if (facade == nullptr) return;
        // Being offline changes the log text and nothing else: the download is still requested,
        // and its own answer decides the outcome.
        if (!online) {
            PlayerPreferencesManager* prefs = PlayerPreferencesManager::Instance();
            const bool lost = prefs && prefs->GetPrefValue(PrefConst::WAS_CONNECTION_LOST) == std::string("1");
            JLog::Error(lost ? "Rejcted" : "Rejcted 121");
        }
        auto call = facade->Download(address);
        call->Fulfill(Alive([this, completion](const B::DownloadResponse& response) {
            // An empty file counts as a failure even with code 0, so a completion that gets bytes
            // gets at least one.
            if (!response || response->Code() != 0 || response->Data().empty()) {
                JLog::Error(!response ? "OnDownloadFileFulfilled : response is empty"
                                      : "OnDownloadFileFulfilled : response.Data is empty");
                if (completion) completion(std::nullopt);
                return;
            }
            if (completion) completion(response->Data());
            OnDownloadFileSuccess.Invoke(response->Data());
        }));
        call->Reject(Alive([this, completion](const B::DownloadResponse& response) {
            JLog::Info(std::string("FAILURE :::::::::") + (response ? response->Text() : std::string()));
            JLog::Error("OnDownloadFileRejected : " + (response ? response->Text() : std::string("response is empty")));
            if (completion) completion(std::nullopt);
            OnDownloadFileFailure.Invoke();
        }));
    });
}

// ---- uploads with retry ------------------------------------------------------------------------

void BackendManager::SetGameData(const std::shared_ptr<Game>& game) {
    if (!services) return;
    // Discovery mode reports success at once, so the caller's flow goes on; nothing is sent and
    // nothing is kept for a retry.
    if (isDiscovery) {
        OnSetGameDataSuccess.Invoke();
        return;
    }
    if (!game) return;
    // Kept before the sending, since a rejection may need it. The pointer is shared with the
    // caller, so later changes to the game show up in the retry.
    tryOneTimeGame = game;
    if (utils::LogOutputHandler* sink = utils::LogOutputHandler::Instance()) {
        sink->HandleLog("", "SetGameData", eng::ConsoleStream::Info);
    }
    // The retry sends the record kept last, as it stands when the player retries.
    SendGameData(Libs::IO::ToJson(*game), [this] {
        // The repeat goes through SetGameData and so tests the facade and discovery mode again. A
        // null pointer means that the values were forgotten while the popup was open.
        if (tryOneTimeGame) {
            SetGameData(tryOneTimeGame);
        } else {
            OnSetGameDataFailure.Invoke();
        }
    });
}

void BackendManager::SetGameData(const std::string& gameJson) {
    if (!services) return;
    if (isDiscovery) {
        OnSetGameDataSuccess.Invoke();
        return;
    }
    // NOTE: the text form's retry resends its own text, never the record
    // kept by the record form (which may be older, or another account's);
    // once the kept values are forgotten it sends nothing.
    const std::uint64_t generation = keptGeneration;
    // If the text was sent at count 2 and a log-out raised the count to 3, the numbers differ and
    // the retry reports a failure instead of sending the old text.
    SendGameData(gameJson, [this, gameJson, generation] {
        if (generation == keptGeneration) {
            SetGameData(gameJson);
        } else {
            OnSetGameDataFailure.Invoke();
        }
    });
}

// Shared by both forms, which differ in `repeat` alone. The facade is used here without a test, so
// a caller must have tested services first, as both forms do.
void BackendManager::SendGameData(const std::string& json, std::function<void()> repeat) {
    B::MarevoServices* facade = services.Get();
    auto call = facade->SetGameData(json, UploadKey());
    call->Fulfill(Alive([this](const Answer<B::GameResponse>& response) {
        // Hidden before the check, so a popup from an earlier try closes even when this answer
        // then fails its check.
        HidePopup();
        if (!Passes(response, response && response->Data(), "OnSetGameDataFulfilled")) return;
        OnSetGameDataSuccess.Invoke();
    }));
    call->Reject(Alive([this, repeat](const Answer<B::GameResponse>& response) {
        LogRejection(response, "OnSetGameDataRejected", true);
        ToRetry(GAME_DATA, repeat, [this] { OnSetGameDataFailure.Invoke(); });
    }));
}

void BackendManager::SetTracking(const std::string& trackingJson) {
    if (!services) return;
    tryOneTimeContent_ForTracking = trackingJson;
    // The kept JSON is not logged: it is a payload.
    JLog::Info("SetTracking : Temp ::: Content");
    // The probe decides the form of the upload: offline the content is wrapped and a failure opens
    // no popup, online it is sent as it is and a rejection can be retried.
    ProbeThen([this, trackingJson](bool online) { SendTracking(trackingJson, online); });
}

void BackendManager::SendTracking(const std::string& json, bool online) {
    B::MarevoServices* facade = services.Get();
    if (facade == nullptr) return;
    // Used for both forms, so the offline answer has to carry a data record as well; without one
    // no event is raised.
    auto succeed = [this](const Answer<B::DataResponse>& response) {
        HidePopup();
        if (!Passes(response, response && response->Data() && response->Data()->data, "OnSetTrackingFulfilled")) {
            return;
        }
        OnSetTrackingSuccess.Invoke(response->Data()->data);
    };
    // The text is put into the wrapper unchanged, {"a":1} becoming {"data":{"a":1}}, so it must be
    // a complete JSON value; an empty string would give broken JSON.
    if (!online) {
        // Offline the store keeps it as a tracking answer, and no popup opens.
        auto call = facade->SetData("{\"data\":" + json + "}", UploadKey());
        call->Settle(Alive(succeed));
        return;
    }
    auto call = facade->SetData(json, UploadKey());
    call->Fulfill(Alive(succeed));
    call->Reject(Alive([this](const Answer<B::DataResponse>& response) {
        LogRejection(response, "OnSetTrackingRejected", false);
        ToRetry(
            TRACKING,
            [this] {
                // Reads the kept text and not the one that was rejected: if a newer SetTracking
                // came in between, the retry sends the newer content. It passes through the probe
                // again.
                if (tryOneTimeContent_ForTracking) {
                    SetTracking(*tryOneTimeContent_ForTracking);
                } else {
                    OnSetTrackingFailure.Invoke();
                }
            },
            [this] { OnSetTrackingFailure.Invoke(); });
    }));
}

// The three values are replaced together, since SendScore reads them from the members. The
// optional score marks whether anything is kept, because 0 is itself a possible score.
void BackendManager::SetScore(const std::string& tournamentId, const std::string& missionId, std::int32_t score) {
    if (!services) return;
    tryOneTimeTournamentId_ForTournament = tournamentId;
    tryOneTimeMissionIDId_ForTournament = missionId;
    tryOneTimeScore_ForTournament = score;
    SendScore();
}

// Takes no arguments, so that the first sending and the retry use the same kept values. Callers
// make sure that a score is kept; otherwise empty ids and a score of 0 would go out.
void BackendManager::SendScore() {
    B::MarevoServices* facade = services.Get();
    auto call = facade->SetScore(B::OptString(tryOneTimeTournamentId_ForTournament),
                                 B::OptString(tryOneTimeMissionIDId_ForTournament),
                                 tryOneTimeScore_ForTournament.value_or(0), UploadKey());
    call->Fulfill(Alive([this](const Answer<B::BackendResponse>& response) {
        HidePopup();
        if (!Passes(response, true, "OnSetScoreFulfilled")) return;
        OnSetScoreSuccess.Invoke();
    }));
    call->Reject(Alive([this](const Answer<B::BackendResponse>& response) {
        LogRejection(response, "OnSetScoreRejected", false);
        ToRetry(
            SCORE,
            [this] {
                // After ForgetKeptValues the score is empty and the retry ends as a failure. A
                // second SetScore made before the retry replaces the first, and its values are the
                // ones sent.
                if (tryOneTimeScore_ForTournament) {
                    SendScore();
                } else {
                    OnSetScoreFailure.Invoke();
                }
            },
            [this] { OnSetScoreFailure.Invoke(); });
    }));
}

void BackendManager::SetCertificate(CertificateType type) {
    if (!services) return;
    tryOneTimeCertificate = type;
    SendCertificate(type);
}

// Gets the type as an argument, but the retry reads the member, so the last certificate asked for
// is the one repeated. Unlike the other uploads this call takes no upload key.
void BackendManager::SendCertificate(CertificateType type) {
    B::MarevoServices* facade = services.Get();
    auto call = facade->SetCertificate(type);
    call->Fulfill(Alive([this](const Answer<B::BackendResponse>& response) {
        HidePopup();
        if (!Passes(response, true, "OnSetCertificateFulfilled")) return;
        OnSetCertificateSuccess.Invoke();
    }));
    call->Reject(Alive([this](const Answer<B::BackendResponse>& response) {
        LogRejection(response, "OnSetCertificateRejected", false);
        ToRetry(
            CERTIFICATE,
            [this] {
                // The value is copied out before the new call, and the repeat skips SetCertificate
                // because the kept type is already in place.
                if (tryOneTimeCertificate) {
                    SendCertificate(*tryOneTimeCertificate);
                } else {
                    OnSetCertificateFailure.Invoke();
                }
            },
            [this] { OnSetCertificateFailure.Invoke(); });
    }));
}

}  // namespace jyr::managers
