#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/services/CertificateType.h"
#include "backend/wire/records/WireTypes.h"
#include "core/async/IPromise.h"
#include "core/async/IResponse.h"

namespace Assets::Scripts::Backend {

// What a service call settles with: code 0 and the answer text, or code 1 and
// a text saying why.
using ServiceResponse = std::shared_ptr<Libs::Async::IResponse<void>>;
using ServicePromise = Libs::Async::IPromise<ServiceResponse>;

using DownloadBytes = std::vector<std::uint8_t>;
using DownloadResponse = std::shared_ptr<Libs::Async::IResponse<DownloadBytes>>;
using DownloadPromise = Libs::Async::IPromise<DownloadResponse>;

// The HTTP transport to the game service. Every operation returns its promise
// at once; it settles later on the main thread, or at once when the call fails
// before anything is sent. Text arguments may be null: a null field is left
// out of the request.
class IServices {
public:
    virtual ~IServices() = default;

    virtual const std::string& BackendUrl() const = 0;
    virtual void SetBackendUrl(std::string url) = 0;

    virtual std::shared_ptr<DownloadPromise> Download(const std::string& address) = 0;
    virtual std::shared_ptr<Libs::Async::IPromise<void>> CheckConnection(const std::string& testAddress) = 0;

    virtual std::shared_ptr<ServicePromise> GetAssets(const OptString& locale) = 0;
    virtual std::shared_ptr<ServicePromise> GetVersion() = 0;
    virtual std::shared_ptr<ServicePromise> GetNews(const OptString& locale) = 0;
    virtual std::shared_ptr<ServicePromise> Authenticate(const OptString& email, const OptString& password) = 0;
    virtual std::shared_ptr<ServicePromise> Unauthenticate() = 0;
    virtual std::shared_ptr<ServicePromise> Register(const OptString& username, const OptString& password,
                                                     const OptString& data) = 0;
    virtual std::shared_ptr<ServicePromise> Resend(const OptString& email) = 0;
    virtual std::shared_ptr<ServicePromise> Activate(const OptString& email, const OptString& code) = 0;
    virtual std::shared_ptr<ServicePromise> ResetPassword(const OptString& email) = 0;
    virtual std::shared_ptr<ServicePromise> ResetPassword(const OptString& email, const OptString& code,
                                                          const OptString& newPassword) = 0;
    virtual std::shared_ptr<ServicePromise> SetUserData(const OptString& content) = 0;
    virtual std::shared_ptr<ServicePromise> GetUserData() = 0;
    virtual std::shared_ptr<ServicePromise> SetGameData(const std::string& content, const std::string& key) = 0;
    virtual std::shared_ptr<ServicePromise> GetGameData() = 0;
    virtual std::shared_ptr<ServicePromise> SetData(const std::string& content, const std::string& key) = 0;
    virtual std::shared_ptr<ServicePromise> GetData() = 0;
    virtual std::shared_ptr<ServicePromise> GetTournaments(const OptString& tournamentId, const OptString& locale) = 0;
    virtual std::shared_ptr<ServicePromise> SetTournaments(const OptString& tournamentId, const OptString& missionId,
                                                           const std::string& content, const std::string& key) = 0;
    virtual std::shared_ptr<ServicePromise> GetRanking() = 0;
    virtual std::shared_ptr<ServicePromise> SetCertificate(CertificateType type) = 0;
    virtual std::shared_ptr<ServicePromise> SetLanguage(const OptString& language) = 0;

    // The login key (the `token` of the last successful login); null while
    // nobody is logged in.
    virtual const OptString& AuthenticationKey() const = 0;
    virtual void SetAuthenticationKey(OptString key) = 0;
    // The user id of the logged-in account; 0 when none.
    virtual std::int32_t Uid() const = 0;
    virtual void SetUid(std::int32_t uid) = 0;
};

}  // namespace Assets::Scripts::Backend
