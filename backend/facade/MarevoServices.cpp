/*
 * Carries out the game's account, profile, progress and tracking requests and turns raw service
 * answers into typed promises. Plain operations go straight to the service; login, game data and
 * tracking first probe the connection and then take an online or an offline route. Online game
 * answers are kept in the device's store, and offline calls are answered from it after a scheduled
 * wait. Awake has to run before any request, since it sets the transport they share. The login key
 * and user id held by that transport decide which account a request and its stored copy belong to.
 */
#include "backend/MarevoServices.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "backend/DownloadDataView.h"
#include "backend/facade/FacadeTexts.h"
#include "backend/offline/BridgingDatabaseAndBackend.h"
#include "backend/offline/DataBaseManager.h"
#include "backend/offline/StoreTables.h"
#include "backend/services/BackendSettings.h"
#include "backend/services/WebRequestServices.h"
#include "backend/wire/Services.h"
#include "backend/wire/answers/AnswerRules.h"
#include "backend/wire/answers/HandleAnswer.h"
#include "backend/wire/answers/PayloadHash.h"
#include "backend/wire/answers/Validate.h"
#include "backend/wire/json/ResourceParser.h"
#include "core/async/Response.h"
#include "core/log/JLog.h"
#include "core/managers/GameManager.h"
#include "engine/net/HttpAwait.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/CredentialStore.h"
#include "engine/runtime/Console.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Waits.h"

namespace Assets::Scripts::Backend {

namespace {

using jyr::utils::JLog;
using Libs::Async::Response;
using Texts = FacadeTexts;

constexpr std::int32_t FAILURE = Services::RESPONSE_SYSTEM_ERROR;
const std::string SYSTEM_ERROR(Services::RESPONSE_SYSTEM_ERROR_MESSAGE);

// Returned by reference, so the checks that receive it work on the GameManager's own field and not
// on a copy.
std::int32_t& AuthenticationErrorType() { return GameManager::aunthenticationErrorType; }

template <class R>
eng::Outcome<std::shared_ptr<R>> Read(const std::string& text) {
    return Libs::IO::ResourceParser<R>().Read(text);
}

// The checks after reading: the envelope's code, the required payload and the
// payload's hash, as the rule says; the first failure rejects. True when the
// answer was fulfilled.
template <class R>
bool Judge(AnswerPromise<R>& promise, const std::shared_ptr<R>& record, const AnswerRule<R>& rule) {
    // A false result means validate has already rejected the promise, so nothing more may be done
    // to it here. The envelope comes first because an answer that reports an error need not carry
    // the payload tested below.
    if (!validate(promise, record->code, record->message, record, AuthenticationErrorType())) return false;
    for (const PayloadRequirement<R>& requirement : rule.required) {
        if (!requirement.present(*record)) {
            RejectAnswer(promise, requirement.code, requirement.text);
            return false;
        }
    }
    // A rule may come without a hash check, and any result other than Mismatch passes. This
    // rejection hands the record along, unlike the missing-payload one above, so the receiver can
    // still look at what arrived.
    if (rule.hashCheck && rule.hashCheck(*record) == HashCheck::Mismatch) {
        RejectAnswer(promise, Services::RESPONSE_HASH_UNMATCH_CODE, AnswerTexts::UNMATCH_HASH, record);
        return false;
    }
    FulfillAnswer(promise, record);
    return true;
}

// Reads the text; a failure rejects with code 1 and the reader's message, an
// empty text with code 1 and "empty answer".
template <class R>
std::shared_ptr<R> ReadOrReject(const std::string& text, AnswerPromise<R>& promise) {
    // Two cases end in a null return: text that cannot be read, and text that reads as no record
    // at all. The promise is rejected in both, so callers only test for null and leave.
    eng::Outcome<std::shared_ptr<R>> read = Read<R>(text);
    if (!read.Ok()) {
        RejectAnswer(promise, FAILURE, read.error);
        return nullptr;
    }
    if (!*read) RejectAnswer(promise, FAILURE, AnswerTexts::EMPTY_ANSWER);
    return *read;
}

// A plain substring search, not a parse: {"missions":[]} passes, and so does any text with the
// word somewhere in it.
bool HasMissions(const std::string& content) { return content.find(Texts::MISSIONS) != std::string::npos; }

// An upload without missions is refused before anything is sent or stored.
template <class R>
AnswerCall<R> RejectedWithoutMissions() {
    // The promise is already rejected when the caller gets it, so a refused upload is handled
    // through the same handlers as one the service turned down.
    auto promise = std::make_shared<AnswerPromise<R>>();
    RejectAnswer(*promise, FAILURE, Texts::CONTENT_WITHOUT_MISSIONS);
    return promise;
}

std::string Trimmed(const std::string& text) {
    const char* space = " \t\r\n\f\v";
    std::size_t first = text.find_first_not_of(space);
    // Blank text has no first character to keep and gives an empty result. Past this point the
    // backward search is sure to find something: for " {} " first is 1 and the last match is 2, so
    // two characters are kept.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Zero padding gives a fixed layout, such as 2024-03-07 09:05:02, so texts with four-digit years
// sort in order of time.
std::string DateTimeText(int year, int month, int day, int hour, int minute, int second) {
    // Room for any int in every field, so the text is never cut.
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buffer;
}

// Looked up again at each use instead of being kept, because store steps run later than the code
// that schedules them. The result can be null, and each caller tests for that.
BridgingDatabaseAndBackend* Bridge() { return BridgingDatabaseAndBackend::Instance(); }

// The key for uploads the facade starts by itself: progress left over at login and a tracking
// record it has just stamped. Uploads asked for from outside bring their own key.
const std::string& UploadKey() { return BackendSettings::Current().securityKey; }

}  // namespace

// One entry per account, so a login replaces only the key of the same user: id 42 gives the prefix
// followed by 42. Writing and reading must both go through here to meet at the same entry.
std::string MarevoServices::LoginKeyName(const std::string& userId) { return std::string(Texts::LOGIN_KEY_PREFIX) + userId; }

void MarevoServices::Awake() {
    // A transport already on the object is reused, so its state is kept; one is added only when
    // none is found.
    transport = GetComponent<WebRequestServices>();
    if (transport == nullptr) transport = &Object().AddComponent<WebRequestServices>();
    // Both pointers name the same component: services is used for the operations, transport for
    // the connectivity probe and the address of the links file.
    services = transport;
    services->SetBackendUrl(backendUrl);
    // The probe can be called after this object is gone, so it holds a Ref and asks for the facade
    // anew each time instead of capturing this.
    eng::Ref<MarevoServices> self(this);
    transport->SetConnectivityProbe([self](std::function<void(bool)> report) -> eng::Routine {
        if (MarevoServices* facade = self.Get()) return facade->checkInternetConnection(std::move(report));
        return {};
    });
    // The store and its bridge live beside the facade unless the scene has
    // them elsewhere already.
    if (DataBaseManager::Instance() == nullptr) Object().AddComponent<DataBaseManager>();
    if (BridgingDatabaseAndBackend::Instance() == nullptr) Object().AddComponent<BridgingDatabaseAndBackend>();
}

// Can be called before Awake: the address is then only remembered, and Awake hands it to the
// transport. Later calls reach the transport at once.
void MarevoServices::SetBackendUrl(std::string url) {
    backendUrl = std::move(url);
    if (services != nullptr) services->SetBackendUrl(backendUrl);
}

std::int64_t MarevoServices::UtcNowSeconds() const {
    // A clock set in utcClock takes the place of the system clock, and UtcNowText follows it
    // because it builds on this method.
    if (utcClock) return utcClock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string MarevoServices::UtcNowText() const {
    std::time_t time = static_cast<std::time_t>(UtcNowSeconds());
    std::tm utc{};
    // The reentrant form fills a local structure instead of a shared one. Its years count from
    // 1900 and its months from 0, so 124 and 0 stand for January 2024; hence the additions below.
    gmtime_r(&time, &utc);
    return DateTimeText(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

// The wall-clock time of the engine's clock, in the same layout as UtcNowText but not in UTC. The
// offline saves use it as their update time.
std::string MarevoServices::LocalNowText() const {
    eng::LocalDateTime now = eng::Runtime::Get().Clock().Now();
    return DateTimeText(now.year, now.month, now.day, now.hour, now.minute, now.second);
}

// Gives "0" before the transport exists and after SetLogin has cleared the login, so store entries
// made while logged out share that id.
std::string MarevoServices::CurrentUserId() const { return std::to_string(services ? services->Uid() : 0); }

// Key and id are set together so that requests never carry the key of one account and the id of
// another. No key with id 0 means logged out. Needs services to be set, which Awake does.
void MarevoServices::SetLogin(OptString key, std::int32_t uid) {
    services->SetAuthenticationKey(std::move(key));
    services->SetUid(uid);
}

// ---- connectivity ----------------------------------------------------------

std::string MarevoServices::ProbeAddress() const {
    // Cuts the file name off the links file's address and keeps the slash: a/b/links becomes a/b/.
    // Without a transport, or without a slash in the address, the result is empty.
    const std::string& links = transport ? transport->LinksFileAddress() : std::string();
    std::size_t slash = links.rfind('/');
    return slash == std::string::npos ? std::string() : links.substr(0, slash + 1);
}

eng::Routine MarevoServices::checkInternetConnection(std::function<void(bool)> callback) {
    // NOTE: the probe has the time-out of every other request: without one a
    // host that never answers would hold every probing call for ever.
    auto request = eng::HttpRequest::Get(ProbeAddress());
    request->SetTimeout(REQUEST_TIME_OUT);
    co_await eng::SendRequest(request);
    // Only a network error counts as offline. The status of the answer is not looked at, so a host
    // that answers with an error page still counts as connected.
    const bool connected = !request->IsNetworkError();
    // The offline notice follows each probe, whoever asked for it, and is brought up to date
    // before the callback runs.
    if (DownloadDataView* view = DownloadDataView::Instance()) view->displayOfflineInfo(!connected);
    if (callback) callback(connected);
}

// Probes first and then picks the handlers for the call. At most one of online, onlineFailure and
// offline is run for an outcome: the first two share the connected case, the third stands alone.
// They are copied into the callback because the probe ends long after this method has returned.
void MarevoServices::ProbeFirst(std::function<std::shared_ptr<ServicePromise>()> send,
                                std::function<void(std::string)> online, std::function<void()> onlineFailure,
                                std::function<void()> offline) {
    StartCoroutine(checkInternetConnection([send, online, onlineFailure, offline](bool connected) {
        std::shared_ptr<ServicePromise> call = send();
        // A null call means the facade vanished during the probe. None of the three handlers runs
        // then.
        if (!call) return;
        if (connected) {
            // A missing answer is passed on as empty text, which ReadOrReject then treats like an
            // empty body.
            call->Fulfill([online](const ServiceResponse& answer) { online(answer ? answer->Text() : std::string()); });
            call->Reject([onlineFailure](const ServiceResponse&) { onlineFailure(); });
        } else {
            // The request goes out even after a failed probe, but its answer is not read: however
            // it settles, the work continues from the store. The offline route therefore starts
            // only when this call has ended.
            call->Settle([offline](const ServiceResponse&) { offline(); });
        }
    }));
}

// Joins the two routes to one promise, which is returned at once while the probe is still under
// way. The handlers receive the facade as an argument, so the lambdas given to this method need
// not capture this; they must settle the promise themselves.
template <class R>
AnswerCall<R> MarevoServices::OnlineOrOffline(std::function<std::shared_ptr<ServicePromise>(IServices&)> send,
                                              OnlineHandler<R> online, OfflineHandler<R> offline) {
    auto promise = std::make_shared<Promise<R>>();
    eng::Ref<MarevoServices> self(this);
    ProbeFirst(
        [self, send = std::move(send)]() -> std::shared_ptr<ServicePromise> {
            // The facade is looked up when the probe is over, not when the call was made, and a
            // null result makes ProbeFirst stop.
            MarevoServices* facade = self.Get();
            return facade ? send(*facade->services) : nullptr;
        },
        [self, online = std::move(online), promise](const std::string& text) {
            if (MarevoServices* facade = self.Get()) online(*facade, text, promise);
        },
        [promise] { RejectAnswer(*promise, FAILURE, SYSTEM_ERROR); },
        [self, offline = std::move(offline), promise] {
            if (MarevoServices* facade = self.Get()) offline(*facade, promise);
        });
    return promise;
}

// ---- store steps -------------------------------------------------------------

eng::Routine MarevoServices::RunStoreStep(double wait, std::function<void()> step) {
    // NOTE: unscaled time: a paused game (time scale 0) must not hold back a
    // write of progress until it is resumed, or lose it when it quits paused.
    co_await eng::WaitForSecondsRealtime(wait);
    step();
}

// Returns at once; the step runs after STORE_WRITE_WAIT. Whatever it uses must be captured by
// value, since the scheduling method has returned by then.
void MarevoServices::ScheduleWrite(std::function<void()> write) {
    StartCoroutine(RunStoreStep(STORE_WRITE_WAIT, std::move(write)));
}

void MarevoServices::ScheduleRead(std::function<std::string()> read, std::function<void(const std::string&)> then) {
    // Reading and handling happen in one step, so no other store step comes between them. The text
    // passed to then is a temporary that lives only during that call; a handler that needs it
    // longer has to copy it.
    StartCoroutine(RunStoreStep(STORE_READ_WAIT, [read = std::move(read), then = std::move(then)] { then(read()); }));
}

// ---- plain operations ----------------------------------------------------------

template <class R>
std::shared_ptr<MarevoServices::Promise<R>> MarevoServices::Plain(const std::shared_ptr<ServicePromise>& call,
                                                                  AnswerRule<R> rule) {
    // The route without probe or store: one call, one answer, one rule. The rule is moved into the
    // handler because it must outlive this method until the answer comes.
    auto promise = std::make_shared<Promise<R>>();
    call->Fulfill([promise, rule = std::move(rule)](const ServiceResponse& answer) {
        HandleAnswer<R>(answer ? answer->Text() : std::string(), *promise, rule, AuthenticationErrorType());
    });
    // When the call itself fails there is no answer to read, so the caller gets the general system
    // error in place of a message from the service.
    call->Reject([promise](const ServiceResponse&) { RejectAnswer(*promise, FAILURE, SYSTEM_ERROR); });
    return promise;
}

std::shared_ptr<DownloadPromise> MarevoServices::Download(const std::string& address) {
    auto promise = std::make_shared<Libs::Async::Promise<DownloadResponse>>();
    std::shared_ptr<DownloadPromise> call = services->Download(address);
    call->Fulfill([promise](const DownloadResponse& answer) {
        // A download that succeeds but brings no bytes is reported as a failure, so a fulfilled
        // promise always comes with data.
        if (!answer || answer->Data().empty()) {
            promise->TriggerReject(Response<DownloadBytes>::Get(FAILURE, std::string(AnswerTexts::DOWNLOADED_DATA_EMPTY)));
            return;
        }
        promise->TriggerFulfill(Response<DownloadBytes>::Get(Services::RESPONSE_OK, std::string(), answer->Data()));
    });
    call->Reject([promise](const DownloadResponse&) {
        eng::Console::Info(std::string(Texts::DOWNLOAD_REJECTED));
        promise->TriggerReject(Response<DownloadBytes>::Get(FAILURE, SYSTEM_ERROR));
    });
    return promise;
}

// The service's promise here carries no value; this wraps its two outcomes in the response type
// that other calls use, so callers can treat them alike.
std::shared_ptr<ServicePromise> MarevoServices::CheckConnection(const std::string& testAddress) {
    auto promise = std::make_shared<Libs::Async::Promise<ServiceResponse>>();
    std::shared_ptr<Libs::Async::IPromise<void>> call = services->CheckConnection(testAddress);
    call->Fulfill([promise] { promise->TriggerFulfill(Response<void>::Get(Services::RESPONSE_OK, std::string())); });
    call->Reject([promise] { promise->TriggerReject(Response<void>::Get(FAILURE, SYSTEM_ERROR)); });
    return promise;
}

// The empty rule demands no payload and no hash. The other operations that pass {} below do so for
// the same reason: their answers are judged by the envelope alone.
AnswerCall<VersionResponse> MarevoServices::GetVersion() { return Plain<VersionResponse>(services->GetVersion(), {}); }

AnswerCall<AssetResponse> MarevoServices::GetAssets(const OptString& locale) {
    return Plain(services->GetAssets(locale), AnswerRules::GetAssets());
}

AnswerCall<NewsResponse> MarevoServices::GetNews(const OptString& locale) {
    return Plain(services->GetNews(locale), AnswerRules::GetNews());
}

std::shared_ptr<ServicePromise> MarevoServices::Unauthenticate() {
    auto promise = std::make_shared<Libs::Async::Promise<ServiceResponse>>();
    std::shared_ptr<ServicePromise> call = services->Unauthenticate();
    // The body of the answer is not read, so a logout counts as done as soon as the call is
    // fulfilled, whatever code the answer holds.
    call->Fulfill([promise](const ServiceResponse&) {
        promise->TriggerFulfill(Response<void>::Get(Services::RESPONSE_OK, std::string(Texts::UNAUTHENTICATE)));
    });
    call->Reject([promise](const ServiceResponse&) { promise->TriggerReject(Response<void>::Get(FAILURE, SYSTEM_ERROR)); });
    return promise;
}

AnswerCall<ProfileRequestResponse> MarevoServices::Register(const OptString& username, const OptString& password,
                                                            const OptString& profileJson) {
    std::shared_ptr<ServicePromise> call = services->Register(username, password, profileJson);
    eng::Ref<MarevoServices> self(this);
    // This handler comes on top of the one Plain adds to the same call: it clears the login, while
    // Plain's rejects the caller's promise. It answers to a failed call only; a fulfilled one with
    // an error code does not pass through here.
    call->Reject([self](const ServiceResponse&) {
        if (MarevoServices* facade = self.Get()) facade->SetLogin(std::nullopt, 0);
    });
    return Plain<ProfileRequestResponse>(call, {});
}

AnswerCall<ProfileRequestResponse> MarevoServices::Resend(const OptString& email) {
    return Plain<ProfileRequestResponse>(services->Resend(email), {});
}

AnswerCall<ProfileRequestResponse> MarevoServices::Activate(const OptString& email, const OptString& token) {
    return Plain<ProfileRequestResponse>(services->Activate(email, token), {});
}

AnswerCall<ProfileRequestResponse> MarevoServices::ResetPassword(const OptString& email) {
    return Plain<ProfileRequestResponse>(services->ResetPassword(email), {});
}

AnswerCall<ProfileRequestResponse> MarevoServices::ResetPassword(const OptString& email, const OptString& token,
                                                                 const OptString& newPassword) {
    return Plain<ProfileRequestResponse>(services->ResetPassword(email, token, newPassword), {});
}

// Saving and loading the profile are judged by the same rule, so the answer to a save must meet
// the same demands as the answer to a load.
AnswerCall<ProfileResponse> MarevoServices::SetUserData(const OptString& content) {
    return Plain(services->SetUserData(content), AnswerRules::UserData());
}

AnswerCall<ProfileResponse> MarevoServices::GetUserData() {
    return Plain(services->GetUserData(), AnswerRules::UserData());
}

AnswerCall<TournamentResponse> MarevoServices::GetTournaments(const OptString& tournamentId, const OptString& locale) {
    return Plain(services->GetTournaments(tournamentId, locale), AnswerRules::GetTournaments());
}

AnswerCall<BackendResponse> MarevoServices::SetScore(const OptString& tournamentId, const OptString& missionId,
                                                     std::int32_t score, const std::string& key) {
    // Built by hand because a number needs no escaping: a score of 120 gives {"score":120}. A text
    // field added here would need escaping.
    std::string content = "{\"score\":" + std::to_string(score) + "}";
    return Plain<BackendResponse>(services->SetTournaments(tournamentId, missionId, content, key), {});
}

AnswerCall<RankResponse> MarevoServices::GetRanking() { return Plain(services->GetRanking(), AnswerRules::GetRanking()); }

AnswerCall<BackendResponse> MarevoServices::SetCertificate(CertificateType type) {
    return Plain<BackendResponse>(services->SetCertificate(type), {});
}

AnswerCall<BackendResponse> MarevoServices::SetLanguage(const OptString& language) {
    return Plain<BackendResponse>(services->SetLanguage(language), {});
}

// ---- login -------------------------------------------------------------------------

AnswerCall<ProfileResponse> MarevoServices::Authenticate(const std::string& username, const std::string& password) {
    auto promise = std::make_shared<Promise<ProfileResponse>>();
    eng::Ref<MarevoServices> self(this);
    // Uses ProbeFirst directly and not OnlineOrOffline, because a failed login call must also
    // clear the login that was in force; the shared helper would only reject.
    ProbeFirst(
        [self, username, password] {
            MarevoServices* facade = self.Get();
            return facade ? facade->services->Authenticate(username, password) : nullptr;
        },
        [self, username, password, promise](const std::string& text) {
            if (MarevoServices* facade = self.Get()) facade->OnlineAuthenticate(text, username, password, promise);
        },
        [self, promise] {
            // The login is cleared before the rejection, so handlers that look at the current user
            // already see nobody logged in.
            if (MarevoServices* facade = self.Get()) facade->SetLogin(std::nullopt, 0);
            RejectAnswer(*promise, FAILURE, SYSTEM_ERROR);
        },
        [self, username, password, promise] {
            if (MarevoServices* facade = self.Get()) facade->OfflineAuthenticate(username, password, promise);
        });
    return promise;
}

// Accepts a login only when the answer can be read, its envelope passes, and both a login key and
// a profile are there. The login itself is not set here: LoginSynchronisation does it once the
// store has been asked about the account.
void MarevoServices::OnlineAuthenticate(const std::string& text, const std::string& username,
                                        const std::string& password,
                                        const std::shared_ptr<Promise<ProfileResponse>>& promise) {
    std::shared_ptr<ProfileResponse> answer = ReadOrReject(text, *promise);
    if (!answer) return;
    if (!validate(*promise, answer->code, answer->message, answer, AuthenticationErrorType())) return;
    // A missing key and an empty one are treated alike. From here on a refusal also clears the
    // login, whereas the two checks above leave it as it was.
    if (!answer->token || answer->token->empty()) {
        SetLogin(std::nullopt, 0);
        RejectAnswer(*promise, FAILURE, AnswerTexts::AUTHENTICATION_KEY_NULL);
        return;
    }
    if (!answer->profile) {
        SetLogin(std::nullopt, 0);
        RejectAnswer(*promise, FAILURE, AnswerTexts::PROFILE_NULL);
        return;
    }
    // The raw text is searched, not the record, to learn whether the service mentioned the field.
    // Only when it is absent does the device's UTC time fill it; a field sent with an empty value
    // stays as sent.
    if (text.find(Texts::LAST_LOGIN) == std::string::npos) answer->profile->last_login = UtcNowText();
    // Hands over the answer; it must not be used here afterwards. LoginSynchronisation reads its
    // profile without a test, so the check above has to stay in front of this call.
    LoginSynchronisation(std::move(answer), username, password, promise);
}

void MarevoServices::LoginSynchronisation(std::shared_ptr<ProfileResponse> answer, const std::string& username,
                                          const std::string& password,
                                          const std::shared_ptr<Promise<ProfileResponse>>& promise) {
    // Every step acts for the account logging in, named here, never for
    // whichever account a preference names when the step runs.
    const std::string userId = std::to_string(answer->uid);
    eng::Ref<MarevoServices> self(this);

    // Shared by both branches below and run later by ScheduleWrite. It holds copies and a shared
    // pointer, so it still works when the caller's arguments are gone.
    auto writeAccount = [answer, userId, username, password] {
        // The stored answer never holds the login key: that goes to the
        // credential store, replacing the one kept for the account before.
        ProfileResponse stored = *answer;
        // Only the copy is blanked. The answer keeps its key, which fulfil needs for SetLogin.
        stored.token = std::string();
        // A failure here does not stop the profile from being stored. OfflineAuthenticate will
        // then find either no key or the one kept earlier.
        if (answer->token && !eng::Credentials::Store().Set(LoginKeyName(userId), *answer->token)) {
            JLog::Warning("Offline store - the login key could not be kept; an offline login will be refused");
        }
        if (BridgingDatabaseAndBackend* bridge = Bridge()) {
            bridge->handleDataBaseOperations(std::string(StoreTables::USER_PROFILE), Libs::IO::ToJson(stored), userId,
                                             username, password, answer->profile->last_login.value_or(std::string()));
        }
    };
    auto fulfil = [self, answer, promise] {
        // The login is set before the promise is fulfilled, so a handler that at once sends a
        // request does so as the new user. Should the facade be gone, the caller still gets the
        // answer.
        if (MarevoServices* facade = self.Get()) facade->SetLogin(answer->token, answer->uid);
        FulfillAnswer(*promise, answer);
    };

    ScheduleRead(
        [userId] { return Bridge() ? Bridge()->FetchDataPostedOf(userId) : std::string(); },
        [self, answer, userId, writeAccount, fulfil](const std::string& mark) {
            MarevoServices* facade = self.Get();
            if (facade == nullptr) return;
            BridgingDatabaseAndBackend* bridge = Bridge();
            // An empty mark means the store has no upload state for this account, so there is
            // nothing to send: the login is completed, the account is written and the work ends
            // here.
            if (mark.empty()) {
                eng::Console::Info(std::string(Texts::PROFILE_RESPONSE) + std::to_string(answer->code));
                fulfil();
                facade->ScheduleWrite(writeAccount);
                if (bridge) bridge->UpdateLastLoginOf(userId, facade->UtcNowText());
                return;
            }
            if (bridge) bridge->UpdateLastLoginOf(userId, facade->UtcNowText());
            facade->ScheduleWrite(writeAccount);
            fulfil();
            // Only the "false" mark leads on to an upload. The caller's promise is already
            // fulfilled at this point, so the login does not wait for the rest and is not undone
            // by its outcome.
            if (mark != PostedMark::NOT_POSTED) return;

            // Progress made offline is still to be uploaded. NOTE: the mark
            // stays "false" until the service acknowledges the upload (its
            // answer writes "true"), so a failed upload is sent again at the
            // next login instead of being forgotten.
            facade->ScheduleRead(
                [userId] { return Bridge() ? Bridge()->FetchFor(userId, std::string(StoreTables::GET_GAME_DATA)) : ""; },
                [self, userId](const std::string& kept) {
                    // Looked up afresh, because this second read runs after a further wait in
                    // which the facade may have gone.
                    MarevoServices* facade = self.Get();
                    if (facade == nullptr) return;
                    BridgingDatabaseAndBackend* bridge = Bridge();
                    // The text read here is sent as upload content, so the table must hold the
                    // bare content and not the {"game":...} form. When it is blank there is
                    // nothing to send, and the mark is set to posted so that the next login does
                    // not search again. SetGameData files the answer under the current user, which
                    // fulfil has set by now.
                    if (Trimmed(kept).empty()) {
                        if (bridge) bridge->UpdateDataPostedOf(userId, std::string(PostedMark::POSTED));
                    } else {
                        // Sent as every game upload is, with the deployment's
                        // upload key; its answer alone marks it posted.
                        (void)facade->SetGameData(kept, UploadKey());
                    }
                    if (bridge) bridge->UpdateLastLoginOf(userId, facade->UtcNowText());
                });
        });
}

// Logs in from the store: the profile is looked up by user name and password, and the login key
// comes from the credential store, since writeAccount blanks it in the stored text. Both must be
// found, so an account works offline only after an online login on this device.
void MarevoServices::OfflineAuthenticate(const std::string& username, const std::string& password,
                                         const std::shared_ptr<Promise<ProfileResponse>>& promise) {
    JLog::Info(std::string(Texts::OFFLINE_AUTHENTICATE));
    eng::Ref<MarevoServices> self(this);
    ScheduleRead(
        [username, password] {
            return Bridge() ? Bridge()->handleDataFetchingBaseOperations(std::string(StoreTables::USER_PROFILE),
                                                                         username, password)
                            : std::string();
        },
        [self, promise](const std::string& stored) {
            MarevoServices* facade = self.Get();
            if (facade == nullptr) return;
            // When no account matches, a ready-made error answer with code 10 stands in for the
            // stored text. It then takes the same path as a refusal by the service, and no
            // separate branch is needed.
            std::string text = Trimmed(stored).empty() ? std::string(Texts::LOCAL_AUTHENTICATION_ERROR) : stored;
            std::shared_ptr<ProfileResponse> answer = ReadOrReject(text, *promise);
            if (!answer) return;
            // The user id comes from the stored profile, because the player typed only a name. If
            // no key is found the token stays as stored, which is blank, and the check further
            // down refuses the login.
            if (std::optional<std::string> key = eng::Credentials::Store().Get(LoginKeyName(std::to_string(answer->uid)))) {
                answer->token = *key;
            }
            if (!validate(*promise, answer->code, answer->message, answer, AuthenticationErrorType())) return;
            if (!answer->token || answer->token->empty()) {
                facade->SetLogin(std::nullopt, 0);
                RejectAnswer(*promise, FAILURE, AnswerTexts::AUTHENTICATION_KEY_NULL);
                return;
            }
            if (!answer->profile) {
                facade->SetLogin(std::nullopt, 0);
                RejectAnswer(*promise, FAILURE, AnswerTexts::PROFILE_NULL);
                return;
            }
            // Same order as online: first the login, then the answer. Nothing is written to the
            // store on this route.
            facade->SetLogin(answer->token, answer->uid);
            FulfillAnswer(*promise, answer);
        });
}

// ---- game data -------------------------------------------------------------------------

AnswerCall<GameResponse> MarevoServices::SetGameData(const std::string& content, const std::string& key) {
    if (!HasMissions(content)) return RejectedWithoutMissions<GameResponse>();
    // Taken now and not when the answer arrives: the login can change during the probe, and the
    // answer must be filed under the account that was current at the call.
    const std::string userId = CurrentUserId();
    return OnlineOrOffline<GameResponse>(
        [content, key](IServices& services) { return services.SetGameData(content, key); },
        [userId](MarevoServices& facade, const std::string& text, const std::shared_ptr<Promise<GameResponse>>& promise) {
            facade.OnlineSetGameData(text, userId, promise);
        },
        [content, userId](MarevoServices& facade, const std::shared_ptr<Promise<GameResponse>>& promise) {
            facade.OfflineSetGameData(content, userId, promise);
        });
}

void MarevoServices::OnlineSetGameData(const std::string& text, const std::string& userId,
                                       const std::shared_ptr<Promise<GameResponse>>& promise) {
    std::shared_ptr<GameResponse> answer = ReadOrReject(text, *promise);
    if (!answer) return;
    // An answer without a game record leaves the store untouched, so an error reply does not
    // replace what is kept.
    if (answer->game) {
        std::string lastUpdate = std::to_string(answer->game->last_update);
        // The whole answer text is kept, not just its game part, so that the offline route can
        // read it back as an answer. The service's update number becomes text here, while offline
        // saves put a date text in the same argument. The step captures no facade and so does not
        // depend on one.
        ScheduleWrite([text, lastUpdate, userId] {
            if (BridgingDatabaseAndBackend* bridge = Bridge()) {
                bridge->InsertWithLastUpdateFor(userId, std::string(StoreTables::SET_GAME_DATA), text, lastUpdate,
                                                std::string(PostedMark::POSTED));
            }
        });
    }
    // The write above is only scheduled, so the promise is settled here without waiting for the
    // store.
    Judge(*promise, answer, AnswerRules::SetGameData());
}

void MarevoServices::OfflineSetGameData(const std::string& content, const std::string& userId,
                                        const std::shared_ptr<Promise<GameResponse>>& promise) {
    // Gives the content the outer shape of a service answer: {"missions":[]} becomes
    // {"game":{"missions":[]}}. The read below can then parse it like an answer kept online.
    std::string wrapped = std::string(Texts::GAME_WRAP_OPEN) + content + "}";
    std::string lastUpdate = LocalNowText();
    // NOTE: the content and its "false" mark are written together: a mark
    // written before its content could ask, after a crash, for the upload of
    // older progress.
    ScheduleWrite([userId, content, wrapped, lastUpdate] {
        if (BridgingDatabaseAndBackend* bridge = Bridge()) bridge->KeepOfflineGameUpload(userId, content, wrapped, lastUpdate);
    });
    // The caller is answered with what the store gives back, not with the content just passed in.
    // The write must therefore come first, which rests on STORE_WRITE_WAIT ending before
    // STORE_READ_WAIT. If nothing is found, ReadOrReject rejects with its empty-answer text.
    ScheduleRead(
        [userId] { return Bridge() ? Bridge()->FetchFor(userId, std::string(StoreTables::SET_GAME_DATA)) : ""; },
        [promise](const std::string& stored) {
            std::shared_ptr<GameResponse> answer = ReadOrReject(stored, *promise);
            if (!answer) return;
            Judge(*promise, answer, AnswerRules::SetGameData());
        });
}

AnswerCall<GameResponse> MarevoServices::GetGameData() {
    // Fixed at the time of the call, as in SetGameData, so a download is stored for the user who
    // asked for it.
    const std::string userId = CurrentUserId();
    return OnlineOrOffline<GameResponse>(
        [](IServices& services) { return services.GetGameData(); },
        [userId](MarevoServices& facade, const std::string& text, const std::shared_ptr<Promise<GameResponse>>& promise) {
            facade.OnlineGetGameData(text, userId, promise);
        },
        [userId](MarevoServices& facade, const std::shared_ptr<Promise<GameResponse>>& promise) {
            facade.OfflineGetGameData(userId, promise);
        });
}

void MarevoServices::OnlineGetGameData(const std::string& text, const std::string& userId,
                                       const std::shared_ptr<Promise<GameResponse>>& promise) {
    std::shared_ptr<GameResponse> answer = ReadOrReject(text, *promise);
    if (!answer) return;
    Judge(*promise, answer, AnswerRules::GetGameData());
    // Judge has settled the promise by now; without a game record there is nothing left to store.
    if (!answer->game) return;
    std::string lastUpdate = std::to_string(answer->game->last_update);
    ScheduleWrite([text, lastUpdate, userId] {
        // The mark is looked up inside the step, right before the write, and not when it is
        // scheduled. An offline save or an acknowledged upload that reached the store during the
        // wait is thus taken into account.
        BridgingDatabaseAndBackend* bridge = Bridge();
        if (bridge == nullptr) return;
        // NOTE: a download acknowledges no upload: progress kept offline and
        // not yet uploaded keeps its "false" mark, or it would never be sent.
        bool waiting = bridge->FetchDataPostedOf(userId) == PostedMark::NOT_POSTED;
        bridge->InsertWithLastUpdateFor(userId, std::string(StoreTables::SET_GAME_DATA), text, lastUpdate,
                                        std::string(waiting ? PostedMark::NOT_POSTED : PostedMark::POSTED));
    });
}

// Reads the entry that both routes write: an online answer as it came, or offline content in its
// wrapping. Progress saved offline is therefore visible to the next offline load.
void MarevoServices::OfflineGetGameData(const std::string& userId,
                                        const std::shared_ptr<Promise<GameResponse>>& promise) {
    ScheduleRead(
        [userId] { return Bridge() ? Bridge()->FetchFor(userId, std::string(StoreTables::SET_GAME_DATA)) : ""; },
        [promise](const std::string& stored) {
            // NOTE: nothing stored is a failure, never an empty record: a fresh
            // profile built on it and uploaded later would replace the service's
            // progress.
            if (Trimmed(stored).empty()) {
                RejectAnswer(*promise, FAILURE, Texts::NO_STORED_GAME_DATA);
                return;
            }
            std::shared_ptr<GameResponse> answer = ReadOrReject(stored, *promise);
            if (!answer) return;
            // A passing validate leaves the promise open, so Judge can run the same check again
            // below. It comes first here so that an error in the stored envelope is reported
            // before the missing record.
            if (!validate(*promise, answer->code, answer->message, answer, AuthenticationErrorType())) return;
            // Tested before Judge so that the caller is told about missing stored data, not given
            // the text of the rule for online answers.
            if (!answer->game) {
                RejectAnswer(*promise, FAILURE, Texts::NO_STORED_GAME_DATA);
                return;
            }
            Judge(*promise, answer, AnswerRules::GetGameData());
        });
}

// ---- tracking -----------------------------------------------------------------------------

AnswerCall<DataResponse> MarevoServices::SetData(const std::string& content, const std::string& key) {
    // The same condition as for game data: tracking content without the word is turned away before
    // the probe starts.
    if (!HasMissions(content)) return RejectedWithoutMissions<DataResponse>();
    // Kept for both routes, so the stored tracking record belongs to the user at the time of the
    // call.
    const std::string userId = CurrentUserId();
    return OnlineOrOffline<DataResponse>(
        [content, key](IServices& services) { return services.SetData(content, key); },
        [userId](MarevoServices& facade, const std::string& text, const std::shared_ptr<Promise<DataResponse>>& promise) {
            facade.OnlineSetData(text, userId, promise);
        },
        [content, userId](MarevoServices& facade, const std::shared_ptr<Promise<DataResponse>>& promise) {
            facade.OfflineSetData(content, userId, promise);
        });
}

void MarevoServices::OnlineSetData(const std::string& text, const std::string& userId,
                                   const std::shared_ptr<Promise<DataResponse>>& promise) {
    std::shared_ptr<DataResponse> answer = ReadOrReject(text, *promise);
    if (!answer) return;
    // Works as OnlineSetGameData does, on the tracking table: the full answer text is stored as
    // posted, and only if it brought a record.
    if (answer->data) {
        std::string lastUpdate = std::to_string(answer->data->last_update);
        ScheduleWrite([text, lastUpdate, userId] {
            if (BridgingDatabaseAndBackend* bridge = Bridge()) {
                bridge->InsertWithLastUpdateFor(userId, std::string(StoreTables::SET_TRACKING_DATA), text, lastUpdate,
                                                std::string(PostedMark::POSTED));
            }
        });
    }
    Judge(*promise, answer, AnswerRules::SetData());
}

void MarevoServices::OfflineSetData(const std::string& content, const std::string& userId,
                                    const std::shared_ptr<Promise<DataResponse>>& promise) {
    // Read before scheduling, so the stored time is that of the save and not that of the later
    // write.
    std::string lastUpdate = LocalNowText();
    ScheduleWrite([userId, content, lastUpdate] {
        if (BridgingDatabaseAndBackend* bridge = Bridge()) {
            // Content and "false" mark go to the bridge in one call, so they are not two steps
            // with a wait between them.
            bridge->InsertWithLastUpdateFor(userId, std::string(StoreTables::SET_TRACKING_DATA), content, lastUpdate,
                                            std::string(PostedMark::NOT_POSTED));
        }
    });
    ScheduleRead(
        [userId] { return Bridge() ? Bridge()->FetchFor(userId, std::string(StoreTables::SET_TRACKING_DATA)) : ""; },
        [promise](const std::string& stored) {
            std::shared_ptr<DataResponse> answer = ReadOrReject(stored, *promise);
            if (!answer) return;
            Judge(*promise, answer, AnswerRules::SetData());
        });
}

AnswerCall<DataResponse> MarevoServices::GetData() {
    const std::string userId = CurrentUserId();
    // The online handler takes no user id because it stores nothing directly; only the offline one
    // has to name the account whose entry it reads.
    return OnlineOrOffline<DataResponse>(
        [](IServices& services) { return services.GetData(); },
        [](MarevoServices& facade, const std::string& text, const std::shared_ptr<Promise<DataResponse>>& promise) {
            facade.OnlineGetData(text, promise);
        },
        [userId](MarevoServices& facade, const std::shared_ptr<Promise<DataResponse>>& promise) {
            facade.OfflineGetData(userId, promise);
        });
}

// Settles a tracking download by its hash in three ways: no mismatch is accepted, a mismatch on a
// stamped record is rejected, and a mismatch on an unstamped one is accepted after stamping and
// uploading it. That third case is why Judge, which rejects each mismatch, is not used here.
void MarevoServices::OnlineGetData(const std::string& text, const std::shared_ptr<Promise<DataResponse>>& promise) {
    std::shared_ptr<DataResponse> answer = ReadOrReject(text, *promise);
    if (!answer) return;
    if (!validate(*promise, answer->code, answer->message, answer, AuthenticationErrorType())) return;
    if (CheckPayloadHash(answer->data, answer->hash) != HashCheck::Mismatch) {
        FulfillAnswer(*promise, answer);
        return;
    }
    // The raw text is searched because the record's number alone does not show whether the service
    // sent the field. If it did, the mismatch is a real one and the answer is rejected, with the
    // record handed along.
    if (text.find(Texts::LAST_UPDATE) != std::string::npos) {
        RejectAnswer(*promise, Services::RESPONSE_HASH_UNMATCH_CODE, AnswerTexts::UNMATCH_HASH, answer);
        return;
    }
    // A record the service has never stamped: stamp it now and upload it, so
    // the service's copy and its hash agree from here on.
    answer->data->last_update = static_cast<std::int32_t>(UtcNowSeconds());
    (void)SetData(Libs::IO::ToJson(*answer->data), UploadKey());
    // The upload's own promise is dropped, so the caller does not wait for it and does not learn
    // of its failure. The record it receives already carries the new stamp.
    FulfillAnswer(*promise, answer);
}

void MarevoServices::OfflineGetData(const std::string& userId, const std::shared_ptr<Promise<DataResponse>>& promise) {
    ScheduleRead(
        [userId] { return Bridge() ? Bridge()->FetchFor(userId, std::string(StoreTables::SET_TRACKING_DATA)) : ""; },
        [promise](const std::string& stored) {
            // Blank text gets its own message here, before ReadOrReject would report it as an
            // empty answer.
            if (Trimmed(stored).empty()) {
                RejectAnswer(*promise, FAILURE, Texts::NO_STORED_TRACKING_DATA);
                return;
            }
            std::shared_ptr<DataResponse> answer = ReadOrReject(stored, *promise);
            if (!answer) return;
            if (!validate(*promise, answer->code, answer->message, answer, AuthenticationErrorType())) return;
            // A stored text can be a readable answer and still hold no tracking record; the caller
            // gets the same message as when nothing is stored. Only a record that is present goes
            // on to Judge and its rule.
            if (!answer->data) {
                RejectAnswer(*promise, FAILURE, Texts::NO_STORED_TRACKING_DATA);
                return;
            }
            Judge(*promise, answer, AnswerRules::GetData());
        });
}

}  // namespace Assets::Scripts::Backend
