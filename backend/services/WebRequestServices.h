#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/services/DownloadCache.h"
#include "backend/services/IServices.h"
#include "backend/services/ServiceTable.h"
#include "core/async/Promise.h"
#include "engine/net/HttpRequest.h"
#include "engine/object/Component.h"

namespace Assets::Scripts::Backend {

// One field of a request; a null value is left out.
struct ServiceField {
    std::string_view name;
    OptString value;
};

// "?service=NAME" and then "&name=value" for each field with a value, the
// value percent-encoded as a URI component; "&debug=True" at the end when asked.
std::string BuildServiceQuery(std::string_view service, const std::vector<ServiceField>& fields, bool debug);

// The form fields with a value, in order; a form left empty gets the single
// field "bug" = "cannot send empty".
eng::HttpFields BuildServiceForm(const std::vector<ServiceField>& fields);

// The transport to the game service: turns each call into a GET or form POST
// of `backendUrl` with the call's query, runs it as a routine of this
// component and settles the call's promise with the raw answer text. It parses
// no answer; the facade does. It also keeps the download cache under the
// persistent data folder's "Vandrel" and sends the test request.
//
// Nothing here logs a request's address with its query, a form, the login key
// or the upload key: the password of a login travels in the query.
class WebRequestServices : public eng::Component, public IServices {
public:
    // Reports through the callback whether the content host can be reached;
    // the facade supplies it. Without one, a download is sent as it is and a
    // network error rejects it.
    using ConnectivityProbe = std::function<eng::Routine(std::function<void(bool)>)>;

    // Set by no code of the game; a test or a developer turns it on.
    bool debug = false;

    const std::string& BackendUrl() const override { return backendUrl; }
    void SetBackendUrl(std::string url) override { backendUrl = std::move(url); }
    const OptString& AuthenticationKey() const override { return authenticationKey; }
    void SetAuthenticationKey(OptString key) override { authenticationKey = std::move(key); }
    std::int32_t Uid() const override { return uid; }
    void SetUid(std::int32_t value) override { uid = value; }

    // The links file's address (a deployment setting, read when the component
    // wakes) and the content base, the links file's `document` value.
    const std::string& LinksFileAddress() const { return linksFileAddress; }
    void SetLinksFileAddress(std::string address) { linksFileAddress = std::move(address); }
    const std::string& ContentBaseAddress() const { return contentBaseAddress; }
    void SetContentBaseAddress(std::string address) { contentBaseAddress = std::move(address); }
    void SetConnectivityProbe(ConnectivityProbe probe) { connectivityProbe = std::move(probe); }

    std::shared_ptr<DownloadPromise> Download(const std::string& address) override;
    std::shared_ptr<Libs::Async::IPromise<void>> CheckConnection(const std::string& testAddress) override;

    std::shared_ptr<ServicePromise> GetAssets(const OptString& locale) override;
    std::shared_ptr<ServicePromise> GetVersion() override;
    std::shared_ptr<ServicePromise> GetNews(const OptString& locale) override;
    std::shared_ptr<ServicePromise> Authenticate(const OptString& email, const OptString& password) override;
    std::shared_ptr<ServicePromise> Unauthenticate() override;
    std::shared_ptr<ServicePromise> Register(const OptString& username, const OptString& password,
                                             const OptString& data) override;
    std::shared_ptr<ServicePromise> Resend(const OptString& email) override;
    std::shared_ptr<ServicePromise> Activate(const OptString& email, const OptString& code) override;
    std::shared_ptr<ServicePromise> ResetPassword(const OptString& email) override;
    std::shared_ptr<ServicePromise> ResetPassword(const OptString& email, const OptString& code,
                                                  const OptString& newPassword) override;
    std::shared_ptr<ServicePromise> SetUserData(const OptString& content) override;
    std::shared_ptr<ServicePromise> GetUserData() override;
    std::shared_ptr<ServicePromise> SetGameData(const std::string& content, const std::string& key) override;
    std::shared_ptr<ServicePromise> GetGameData() override;
    std::shared_ptr<ServicePromise> SetData(const std::string& content, const std::string& key) override;
    std::shared_ptr<ServicePromise> GetData() override;
    std::shared_ptr<ServicePromise> GetTournaments(const OptString& tournamentId, const OptString& locale) override;
    std::shared_ptr<ServicePromise> SetTournaments(const OptString& tournamentId, const OptString& missionId,
                                                   const std::string& content, const std::string& key) override;
    std::shared_ptr<ServicePromise> GetRanking() override;
    std::shared_ptr<ServicePromise> SetCertificate(CertificateType type) override;
    std::shared_ptr<ServicePromise> SetLanguage(const OptString& language) override;

    // The cache folder: the persistent data folder followed by "/Vandrel".
    static std::filesystem::path CacheFolder();

protected:
    void Awake() override;

private:
    using Promise = Libs::Async::Promise<ServiceResponse>;
    using DownloadPromiseImpl = Libs::Async::Promise<DownloadResponse>;

    // Sends one call as the table's row says; `query` and `form` are the
    // call's own fields.
    std::shared_ptr<ServicePromise> Call(ServiceOperation operation, std::vector<ServiceField> query,
                                         std::vector<ServiceField> form = {});
    // An upload: the call's form is the envelope of `content`.
    std::shared_ptr<ServicePromise> Upload(ServiceOperation operation, std::vector<ServiceField> query,
                                           const std::string& content, const std::string& key);
    // Rejects the call when it needs a login and there is no login key.
    bool Guard(ServiceOperation operation, const std::shared_ptr<Promise>& promise) const;
    bool HasKey() const { return authenticationKey.has_value() && !authenticationKey->empty(); }

    eng::Routine RunRequest(std::shared_ptr<eng::HttpRequest> request, std::shared_ptr<Promise> promise);
    eng::Routine RunTest(std::shared_ptr<eng::HttpRequest> request,
                         std::shared_ptr<Libs::Async::Promise<void>> promise);
    eng::Routine RunDownload(std::string address, std::filesystem::path file,
                             std::shared_ptr<DownloadPromiseImpl> promise);
    void SendDownload(const std::string& address, const std::filesystem::path& file,
                      const std::shared_ptr<DownloadPromiseImpl>& promise);

    std::string backendUrl;
    OptString authenticationKey;
    std::int32_t uid = 0;
    std::string linksFileAddress;
    std::string contentBaseAddress;
    ConnectivityProbe connectivityProbe;
};

}  // namespace Assets::Scripts::Backend
