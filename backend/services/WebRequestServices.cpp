/*
 * Sends the calls of the service table over HTTP, and downloads files through the on-device cache.
 * An operation hands its fields to Call, or to Upload when its payload must be enciphered first;
 * Call applies the login rule, builds the address and starts RunRequest, which settles the promise
 * when the answer is in. Download tries the cache first and leaves the fetch to RunDownload. The
 * login key and uid are shared by the calls, so an operation that clears the key affects those
 * after it. Awake fills in the links address that Download compares with.
 */
#include "backend/services/WebRequestServices.h"

#include <algorithm>

#include "backend/services/BackendSettings.h"
#include "backend/services/UploadEnvelope.h"
#include "backend/services/WebAddress.h"
#include "backend/wire/Services.h"
#include "core/async/Response.h"
#include "core/log/JLog.h"
#include "engine/net/HttpAwait.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/runtime/Console.h"

namespace Assets::Scripts::Backend {

namespace {

using jyr::utils::JLog;
using Libs::Async::Response;
using T = TransportTexts;

constexpr std::int32_t FAILURE = Services::RESPONSE_SYSTEM_ERROR;
constexpr std::string_view UPLOAD_KEY_REFUSED = "Upload key does not suit the cipher method";
constexpr std::string_view UNKNOWN_ADDRESS =
    "Download - the address is neither the links file nor under the content address";
constexpr std::string_view UNSAFE_PATH = "Download - unsafe cache path";

ServiceResponse Answer(std::int32_t code, std::string text) { return Response<void>::Get(code, std::move(text)); }

DownloadResponse Bytes(DownloadBytes bytes) {
    return Response<DownloadBytes>::Get(Services::RESPONSE_OK, std::string(), std::move(bytes));
}
DownloadResponse Refusal(std::string text) { return Response<DownloadBytes>::Get(FAILURE, std::move(text)); }

// An empty prefix matches nothing. Otherwise an address that is not set yet, of the links file or
// of the content, would match every download.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

// "Lost": the last session ended without a connection, so cached files may
// be stale.
bool ConnectionWasLost() { return eng::PlayerPrefs::GetString(std::string(T::CONNECTION_LOST_PREF), "") == "1"; }

// The last path segment of an address, without its query.
std::string LastSegment(const std::string& address) {
    // An address ending in "/" gives an empty segment, which the cache refuses as a file name.
    std::string path = eng::RedactUrl(address);
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An empty text would still be sent as "name="; as null, the field is left out of the query.
OptString NullWhenEmpty(const OptString& text) { return text && !text->empty() ? text : std::nullopt; }

// Changes only A to Z, whatever the locale, so the bytes of UTF-8 letters pass unharmed.
std::string AsciiLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

}  // namespace

// Fields keep their order and null ones vanish: "ver" of "1", a null "token" and "uid" of "0" give
// "&ver=1&uid=0" after the service. Only values are percent-encoded, so service and field names
// must already be fit for an address.
std::string BuildServiceQuery(std::string_view service, const std::vector<ServiceField>& fields, bool debug) {
    std::string query = "?service=";
    query += service;
    for (const ServiceField& field : fields) {
        if (!field.value) continue;
        query += '&';
        query += field.name;
        query += '=';
        query += eng::PercentEncode(*field.value);
    }
    if (debug) {
        query += '&';
        query += T::FIELD_DEBUG;
        query += '=';
        query += T::DEBUG_ON;
    }
    return query;
}

eng::HttpFields BuildServiceForm(const std::vector<ServiceField>& fields) {
    eng::HttpFields form;
    for (const ServiceField& field : fields) {
        // An empty but present value is kept; only null is dropped. A form whose fields are all
        // null therefore ends up with the placeholder field alone, as in Register without data.
        if (field.value) form.push_back({std::string(field.name), *field.value});
    }
    if (form.empty()) form.push_back({std::string(T::FIELD_EMPTY_FORM), std::string(T::EMPTY_FORM)});
    return form;
}

// Download and RunDownload each build their cache from this folder, so a file path worked out by
// the first is still valid in the second.
std::filesystem::path WebRequestServices::CacheFolder() {
    return eng::Paths::PersistentDataPath() / T::CACHE_FOLDER;
}

void WebRequestServices::Awake() {
    // An address that is already set wins over the one in the settings.
    if (linksFileAddress.empty()) linksFileAddress = BackendSettings::Current().linksAddress;
}

// On false the promise is already rejected, so the caller only has to return it and must not
// settle it again.
bool WebRequestServices::Guard(ServiceOperation operation, const std::shared_ptr<Promise>& promise) const {
    // NOTE: an empty key counts as none: it could not authenticate the call.
    if (ServiceRowOf(operation).login != LoginRule::Required || HasKey()) return true;
    promise->TriggerReject(Answer(FAILURE, std::string(T::NO_AUTHENTICATION_KEY)));
    return false;
}

// Common path of all service calls. The promise comes back at once: already rejected when the
// login key is missing, otherwise settled by the coroutine later.
std::shared_ptr<ServicePromise> WebRequestServices::Call(ServiceOperation operation, std::vector<ServiceField> query,
                                                         std::vector<ServiceField> form) {
    auto promise = std::make_shared<Promise>();
    const ServiceRow& row = ServiceRowOf(operation);
    // Has to come before the fields are gathered. The key is gone from here on even if the request
    // then fails, while the uid stays as it was.
    if (row.login == LoginRule::NoneAndCleared) authenticationKey.reset();
    if (!Guard(operation, promise)) return promise;

    std::vector<ServiceField> fields{{Services::FIELD_VERSION, std::string(Services::VERSION)}};
    if (row.login == LoginRule::Required || row.login == LoginRule::Sent) {
        // Under the rule Sent the key may be null, and the query then leaves it out but still
        // carries the uid. Under Required, Guard has made sure that there is a key.
        fields.push_back({Services::FIELD_AUTHENTICATION_KEY, authenticationKey});
        fields.push_back({Services::FIELD_UID, std::to_string(uid)});
    }
    fields.insert(fields.end(), query.begin(), query.end());

    std::string url = backendUrl + BuildServiceQuery(row.service, fields, debug);
    // The form is used for POST only; form fields given to a GET operation would be dropped
    // without notice.
    auto request = row.verb == Services::METHOD_POST ? eng::HttpRequest::PostForm(url, BuildServiceForm(form))
                                                     : eng::HttpRequest::Get(url);
    request->SetTimeout(T::TIMEOUT_SECONDS);
    StartCoroutine(RunRequest(std::move(request), promise));
    return promise;
}

// Enciphers the content and passes it on to Call, which makes a promise of its own. The promise
// made here serves only the refusals before that point.
std::shared_ptr<ServicePromise> WebRequestServices::Upload(ServiceOperation operation, std::vector<ServiceField> query,
                                                           const std::string& content, const std::string& key) {
    auto promise = std::make_shared<Promise>();
    // Call checks this again, but checking first spares the enciphering and reports a missing
    // login rather than an unsuitable upload key.
    if (!Guard(operation, promise)) return promise;
    std::optional<UploadEnvelope> envelope = BuildUploadEnvelope(content, key);
    if (!envelope) {
        JLog::Error(*this, std::string(ServiceRowOf(operation).name) + " - " + std::string(UPLOAD_KEY_REFUSED));
        promise->TriggerReject(Answer(FAILURE, std::string(UPLOAD_KEY_REFUSED)));
        return promise;
    }
    std::vector<ServiceField> form{{Services::FIELD_CIPHER_METHOD, std::move(envelope->cm)},
                                   {Services::FIELD_DATA, std::move(envelope->data)},
                                   {Services::FIELD_HASH, std::move(envelope->hash)}};
    return Call(operation, std::move(query), std::move(form));
}

// Both pointers are taken by value, so the coroutine keeps the request and the promise alive while
// it waits; references could dangle once Call has returned.
eng::Routine WebRequestServices::RunRequest(std::shared_ptr<eng::HttpRequest> request, std::shared_ptr<Promise> promise) {
    co_await eng::SendRequest(request);
    std::string body = request->Text();
    // An answer without a body counts as a failure even when the network worked. The rejection
    // carries the body, so the error's own text reaches only the console.
    if (request->IsNetworkError() || body.empty()) {
        eng::Console::Info(std::string("[DEBUG] error ") + (request->IsNetworkError() ? "True" : "False") + ": " +
                           request->Error());
        promise->TriggerReject(Answer(FAILURE, std::move(body)));
        co_return;
    }
    // The HTTP status is not judged here: an error page with a body is an
    // answer, and the facade's reading refuses it.
    promise->TriggerFulfill(Answer(Services::RESPONSE_OK, std::move(body)));
}

std::shared_ptr<Libs::Async::IPromise<void>> WebRequestServices::CheckConnection(const std::string& testAddress) {
    auto promise = std::make_shared<Libs::Async::Promise<void>>();
    auto request = eng::HttpRequest::Get(testAddress);
    request->SetTimeout(T::TIMEOUT_SECONDS);
    StartCoroutine(RunTest(std::move(request), promise));
    return promise;
}

eng::Routine WebRequestServices::RunTest(std::shared_ptr<eng::HttpRequest> request,
                                         std::shared_ptr<Libs::Async::Promise<void>> promise) {
    co_await eng::SendRequest(request);
    // Only reaching the server counts. An error status such as 404 still fulfils the promise,
    // since it proves that there is a connection.
    if (request->IsNetworkError()) {
        promise->TriggerReject();
    } else {
        promise->TriggerFulfill();
    }
}

// Tells three kinds of address apart, in this order: the links file, content under the base
// address, and other web addresses. The first is tested before the content address, so it keeps
// its own treatment even if it lies under that address.
std::shared_ptr<DownloadPromise> WebRequestServices::Download(const std::string& address) {
    auto promise = std::make_shared<DownloadPromiseImpl>();
    DownloadCache cache(CacheFolder());
    const bool lost = ConnectionWasLost();
    // The cached copy serves unless the connection was lost; true when it did.
    auto servedFromCache = [&](const std::filesystem::path& file) {
        // Done before the check for a lost connection, so the folders are prepared in either case.
        cache.MakeFolders(file);
        if (lost) return false;
        auto bytes = cache.ReadNonEmpty(file);
        if (!bytes) return false;
        promise->TriggerFulfill(Bytes(std::move(*bytes)));
        return true;
    };

    if (StartsWith(address, linksFileAddress)) {
        // The name comes from the configured address, not the requested one. As the match is by
        // prefix, an address with something appended, such as a query, still leads to the same
        // cache file.
        std::optional<std::filesystem::path> file = cache.FileFor(LastSegment(linksFileAddress));
        if (!file) {
            JLog::Error(*this, std::string(UNSAFE_PATH) + " for the links file " + eng::RedactUrl(address));
            promise->TriggerReject(Refusal(std::string(UNSAFE_PATH)));
            return promise;
        }
        if (servedFromCache(*file)) return promise;
        // NOTE: after a lost connection the cached links file may be stale, so
        // a fresh one is fetched and replaces it; without a connection the
        // request fails and the menu goes on without the addresses.
        SendDownload(address, *file, promise);
        return promise;
    }

    const bool underContent = StartsWith(address, contentBaseAddress);
    if (!underContent && !IsWebAddress(address)) {
        // An unknown address must still settle: its caller waits on the promise.
        JLog::Error(*this, std::string(UNKNOWN_ADDRESS) + ": " + eng::RedactUrl(address));
        promise->TriggerReject(Refusal(std::string(UNKNOWN_ADDRESS)));
        return promise;
    }
    // An outside web address (a tournament's picture) is kept under a digest
    // of the whole address: its text never shapes the cache path.
    std::string relative =
        underContent ? address.substr(contentBaseAddress.size()) : WebAddressCacheName(address);
    std::optional<std::filesystem::path> file = cache.FileFor(relative);
    if (!file) {
        // The check of the text finds nothing wrong when the refusal came from a link that leads
        // outside the folder, hence the fallback reason.
        std::string reason = UnsafeCachePathReason(relative).value_or("the path leads out of the cache");
        JLog::Error(*this, std::string(UNSAFE_PATH) + " for " + eng::RedactUrl(address) + ": " + reason);
        promise->TriggerReject(Refusal(std::string(UNSAFE_PATH) + ": " + reason));
        return promise;
    }
    if (servedFromCache(*file)) return promise;
    // The probe is optional; without one the request itself finds out whether there is a
    // connection.
    if (!connectivityProbe) {
        SendDownload(address, *file, promise);
        return promise;
    }
    // The answer comes after Download has returned, so address, file and promise are captured as
    // copies. Only "this" is a plain pointer, and the object has to outlive the probe.
    StartCoroutine(connectivityProbe([this, address, file = *file, promise](bool connected) {
        if (connected) {
            SendDownload(address, file, promise);
        } else {
            // No connection is reported with an empty text, unlike the other refusals, which name
            // a reason.
            promise->TriggerReject(Refusal(std::string()));
        }
    }));
    return promise;
}

// References are enough here because RunDownload takes its parameters by value and so holds its
// own copies across the wait.
void WebRequestServices::SendDownload(const std::string& address, const std::filesystem::path& file,
                                      const std::shared_ptr<DownloadPromiseImpl>& promise) {
    StartCoroutine(RunDownload(address, file, promise));
}

// Settles the promise on each path, and writes to the cache only after a successful status.
eng::Routine WebRequestServices::RunDownload(std::string address, std::filesystem::path file,
                                             std::shared_ptr<DownloadPromiseImpl> promise) {
    auto request = eng::HttpRequest::Get(address);
    request->SetTimeout(T::TIMEOUT_SECONDS);
    co_await eng::SendRequest(request);
    if (request->IsNetworkError()) {
        promise->TriggerReject(Refusal(request->Error()));
        co_return;
    }
    // NOTE: an error page is not the file: caching it would serve it in place
    // of the file on every later run, so it is refused and the cache kept.
    if (request->ResponseCode() < 200 || request->ResponseCode() > 299) {
        promise->TriggerReject(Refusal("HTTP status " + std::to_string(request->ResponseCode())));
        co_return;
    }
    DownloadCache cache(CacheFolder());
    cache.MakeFolders(file);
    // Another download of the same file may have finished first.
    if (!ConnectionWasLost()) {
        if (auto bytes = cache.ReadNonEmpty(file)) {
            promise->TriggerFulfill(Bytes(std::move(*bytes)));
            co_return;
        }
    }
    DownloadBytes bytes = request->Bytes();
    // An empty answer would only shadow a good copy; the facade refuses it anyway.
    if (!bytes.empty() && !cache.Write(file, bytes)) {
        // A failed write is only logged: the caller still gets the bytes, and the next request for
        // the file fetches it again if no copy is there.
        JLog::Error(*this, "Download - cannot write the cache file " + file.filename().string());
    }
    // The bytes are moved out here, so this has to stay after the write.
    promise->TriggerFulfill(Bytes(std::move(bytes)));
}

std::shared_ptr<ServicePromise> WebRequestServices::GetAssets(const OptString& locale) {
    return Call(ServiceOperation::GetAssets, {{Services::FIELD_LOCALE, locale}});
}

// Works without a login too: the uid is then sent as it stands and the key is left out.
std::shared_ptr<ServicePromise> WebRequestServices::GetVersion() { return Call(ServiceOperation::GetVersion, {}); }

std::shared_ptr<ServicePromise> WebRequestServices::GetNews(const OptString& locale) {
    return Call(ServiceOperation::GetNews, {{Services::FIELD_LOCALE, locale}});
}

// The old key is dropped before sending, so a failed login leaves nobody logged in. The answer is
// passed on unread; the new key and uid have to be set through SetAuthenticationKey and SetUid.
std::shared_ptr<ServicePromise> WebRequestServices::Authenticate(const OptString& email, const OptString& password) {
    return Call(ServiceOperation::Authenticate, {{Services::FIELD_EMAIL, email}, {Services::FIELD_PASSWORD, password}});
}

// Neither the call nor its answer clears the key or the uid held here; that is left to the caller.
std::shared_ptr<ServicePromise> WebRequestServices::Unauthenticate() {
    return Call(ServiceOperation::Unauthenticate, {});
}

// The name and password travel in the query and only the data in the form.
std::shared_ptr<ServicePromise> WebRequestServices::Register(const OptString& username, const OptString& password,
                                                             const OptString& data) {
    return Call(ServiceOperation::Register,
                {{Services::FIELD_USERNAME, username}, {Services::FIELD_PASSWORD, password}},
                {{Services::FIELD_DATA, data}});
}

std::shared_ptr<ServicePromise> WebRequestServices::Resend(const OptString& email) {
    return Call(ServiceOperation::Resend, {{Services::FIELD_EMAIL, email}});
}

// The code goes in the token field; the row's login rule keeps the login key out of the same
// query.
std::shared_ptr<ServicePromise> WebRequestServices::Activate(const OptString& email, const OptString& code) {
    return Call(ServiceOperation::Activate, {{Services::FIELD_EMAIL, email}, {Services::FIELD_TOKEN, code}});
}

std::shared_ptr<ServicePromise> WebRequestServices::ResetPassword(const OptString& email) {
    return Call(ServiceOperation::ResetPassword, {{Services::FIELD_EMAIL, email}});
}

// Uses the same service as the call with the email alone; the added code and new password make the
// difference.
std::shared_ptr<ServicePromise> WebRequestServices::ResetPassword(const OptString& email, const OptString& code,
                                                                  const OptString& newPassword) {
    return Call(ServiceOperation::ResetPasswordWithCode,
                {{Services::FIELD_EMAIL, email}, {Services::FIELD_TOKEN, code}, {Services::FIELD_PASSWORD, newPassword}});
}

// Sent as plain text, without the cipher and hash of the other uploads.
std::shared_ptr<ServicePromise> WebRequestServices::SetUserData(const OptString& content) {
    return Call(ServiceOperation::SetUserData, {}, {{Services::FIELD_DATA, content}});
}

std::shared_ptr<ServicePromise> WebRequestServices::GetUserData() { return Call(ServiceOperation::GetUserData, {}); }

std::shared_ptr<ServicePromise> WebRequestServices::SetGameData(const std::string& content, const std::string& key) {
    // Set before the login and key checks, so even a refused upload clears the mark, and later
    // downloads may be served from the cache again.
    eng::PlayerPrefs::SetString(std::string(T::CONNECTION_LOST_PREF), "0");
    return Upload(ServiceOperation::SetGameData, {}, content, key);
}

std::shared_ptr<ServicePromise> WebRequestServices::GetGameData() { return Call(ServiceOperation::GetGameData, {}); }

// Unlike SetGameData, leaves the mark of a lost connection alone.
std::shared_ptr<ServicePromise> WebRequestServices::SetData(const std::string& content, const std::string& key) {
    return Upload(ServiceOperation::SetData, {}, content, key);
}

std::shared_ptr<ServicePromise> WebRequestServices::GetData() { return Call(ServiceOperation::GetData, {}); }

std::shared_ptr<ServicePromise> WebRequestServices::GetTournaments(const OptString& tournamentId,
                                                                   const OptString& locale) {
    return Call(ServiceOperation::GetTournaments,
                {{Services::FIELD_TOURNAMENT, NullWhenEmpty(tournamentId)}, {Services::FIELD_LOCALE, NullWhenEmpty(locale)}});
}

// The ids go in the query, and only the content is enciphered into the form.
std::shared_ptr<ServicePromise> WebRequestServices::SetTournaments(const OptString& tournamentId,
                                                                   const OptString& missionId,
                                                                   const std::string& content, const std::string& key) {
    return Upload(ServiceOperation::SetTournaments,
                  {{Services::FIELD_TOURNAMENT, NullWhenEmpty(tournamentId)},
                   {Services::FIELD_MISSION, NullWhenEmpty(missionId)}},
                  content, key);
}

std::shared_ptr<ServicePromise> WebRequestServices::GetRanking() { return Call(ServiceOperation::GetRanking, {}); }

std::shared_ptr<ServicePromise> WebRequestServices::SetCertificate(CertificateType type) {
    OptString value;
    // For any other type the value stays null, so the request goes out without the type field.
    if (type == CertificateType::Plus) value = std::string(T::CERTIFICATE_PLUS);
    return Call(ServiceOperation::SetCertificate, {{Services::FIELD_TYPE, value}});
}

std::shared_ptr<ServicePromise> WebRequestServices::SetLanguage(const OptString& language) {
    // "English" becomes "english", and null falls back to the default. An empty text is not null,
    // so it is sent as an empty field.
    std::string value = language ? AsciiLower(*language) : std::string(T::DEFAULT_LANGUAGE);
    return Call(ServiceOperation::SetLanguage, {}, {{T::FIELD_LANGUAGE, value}});
}

}  // namespace Assets::Scripts::Backend
