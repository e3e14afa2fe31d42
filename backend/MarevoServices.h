#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backend/services/CertificateType.h"
#include "backend/services/IServices.h"
#include "backend/wire/answers/AnswerPromise.h"
#include "backend/wire/answers/AnswerRule.h"
#include "backend/wire/records/Responses.h"
#include "backend/wire/records/mission/GameResponse.h"
#include "backend/wire/records/tournament/TournamentResponse.h"
#include "backend/wire/records/tracking/DataResponse.h"
#include "engine/object/Component.h"
#include "engine/runtime/Routine.h"

namespace Assets::Scripts::Backend {

class WebRequestServices;

// A call's promise of its answer record.
template <class R>
using AnswerCall = std::shared_ptr<Libs::Async::IPromise<std::shared_ptr<AnswerResponse<R>>>>;

using GameResponse = Mission::GameResponse;
using DataResponse = Tracking::DataResponse;
using TournamentResponse = Tournament::TournamentResponse;

// The one object through which the game reaches the game service: one
// operation per service call, each returning its promise at once.
class IMarevoServices {
public:
    virtual ~IMarevoServices() = default;

    virtual const std::string& BackendUrl() const = 0;
    virtual void SetBackendUrl(std::string url) = 0;
    virtual std::shared_ptr<DownloadPromise> Download(const std::string& address) = 0;
    virtual std::shared_ptr<ServicePromise> CheckConnection(const std::string& testAddress) = 0;
    virtual AnswerCall<VersionResponse> GetVersion() = 0;
    virtual AnswerCall<AssetResponse> GetAssets(const OptString& locale) = 0;
    virtual AnswerCall<NewsResponse> GetNews(const OptString& locale) = 0;
    virtual AnswerCall<ProfileResponse> Authenticate(const std::string& username, const std::string& password) = 0;
    virtual std::shared_ptr<ServicePromise> Unauthenticate() = 0;
    virtual AnswerCall<ProfileRequestResponse> Register(const OptString& username, const OptString& password,
                                                        const OptString& profileJson) = 0;
    virtual AnswerCall<ProfileRequestResponse> Resend(const OptString& email) = 0;
    virtual AnswerCall<ProfileRequestResponse> Activate(const OptString& email, const OptString& token) = 0;
    virtual AnswerCall<ProfileRequestResponse> ResetPassword(const OptString& email) = 0;
    virtual AnswerCall<ProfileRequestResponse> ResetPassword(const OptString& email, const OptString& token,
                                                             const OptString& newPassword) = 0;
    virtual AnswerCall<ProfileResponse> SetUserData(const OptString& content) = 0;
    virtual AnswerCall<ProfileResponse> GetUserData() = 0;
    virtual AnswerCall<GameResponse> SetGameData(const std::string& content, const std::string& key) = 0;
    virtual AnswerCall<GameResponse> GetGameData() = 0;
    virtual AnswerCall<DataResponse> SetData(const std::string& content, const std::string& key) = 0;
    virtual AnswerCall<DataResponse> GetData() = 0;
    virtual AnswerCall<TournamentResponse> GetTournaments(const OptString& tournamentId, const OptString& locale) = 0;
    virtual AnswerCall<BackendResponse> SetScore(const OptString& tournamentId, const OptString& missionId,
                                                 std::int32_t score, const std::string& key) = 0;
    virtual AnswerCall<RankResponse> GetRanking() = 0;
    virtual AnswerCall<BackendResponse> SetCertificate(CertificateType type) = 0;
    virtual AnswerCall<BackendResponse> SetLanguage(const OptString& language) = 0;
};

// The facade of the game service, a component of the object "Backend" beside
// its transport WebRequestServices (added when missing). It reads and checks
// every answer. Five calls (login, game and tracking uploads and reads) probe
// the connectivity first: online their answers are also kept in the offline
// store, offline they are answered from it, and the next online login
// uploads again the progress made offline.
//
// Every promise settles: a failure of the transport, an answer that cannot
// be read, a refused code, a missing payload and an offline read with nothing
// stored each reject with a code and a fixed text.
class MarevoServices : public eng::Component, public IMarevoServices {
public:
    // Every request's time-out, the probe's included.
    static constexpr double REQUEST_TIME_OUT = 50;
    static constexpr std::size_t HASH_LENGTH = 32;
    // How long a store step waits before it runs: writes land before reads
    // scheduled in the same frame or later.
    static constexpr double STORE_WRITE_WAIT = 0.1;
    static constexpr double STORE_READ_WAIT = 0.3;

    // Seconds since 1970-01-01 00:00 UTC.
    using UtcClock = std::function<std::int64_t()>;

    const std::string& BackendUrl() const override { return backendUrl; }
    void SetBackendUrl(std::string url) override;

    std::shared_ptr<DownloadPromise> Download(const std::string& address) override;
    std::shared_ptr<ServicePromise> CheckConnection(const std::string& testAddress) override;
    AnswerCall<VersionResponse> GetVersion() override;
    AnswerCall<AssetResponse> GetAssets(const OptString& locale) override;
    AnswerCall<NewsResponse> GetNews(const OptString& locale) override;
    AnswerCall<ProfileResponse> Authenticate(const std::string& username, const std::string& password) override;
    std::shared_ptr<ServicePromise> Unauthenticate() override;
    AnswerCall<ProfileRequestResponse> Register(const OptString& username, const OptString& password,
                                                const OptString& profileJson) override;
    AnswerCall<ProfileRequestResponse> Resend(const OptString& email) override;
    AnswerCall<ProfileRequestResponse> Activate(const OptString& email, const OptString& token) override;
    AnswerCall<ProfileRequestResponse> ResetPassword(const OptString& email) override;
    AnswerCall<ProfileRequestResponse> ResetPassword(const OptString& email, const OptString& token,
                                                     const OptString& newPassword) override;
    AnswerCall<ProfileResponse> SetUserData(const OptString& content) override;
    AnswerCall<ProfileResponse> GetUserData() override;
    AnswerCall<GameResponse> SetGameData(const std::string& content, const std::string& key) override;
    AnswerCall<GameResponse> GetGameData() override;
    AnswerCall<DataResponse> SetData(const std::string& content, const std::string& key) override;
    AnswerCall<DataResponse> GetData() override;
    AnswerCall<TournamentResponse> GetTournaments(const OptString& tournamentId, const OptString& locale) override;
    AnswerCall<BackendResponse> SetScore(const OptString& tournamentId, const OptString& missionId, std::int32_t score,
                                         const std::string& key) override;
    AnswerCall<RankResponse> GetRanking() override;
    AnswerCall<BackendResponse> SetCertificate(CertificateType type) override;
    AnswerCall<BackendResponse> SetLanguage(const OptString& language) override;

    // Probes the content host (the folder of the links file) and answers
    // through the callback in a later frame: false on a network error, true
    // for any HTTP answer. The offline notice of DownloadDataView follows the
    // answer. Start it as a routine.
    eng::Routine checkInternetConnection(std::function<void(bool)> callback);

    // The folder the probe reaches: the links file's address up to its last "/".
    std::string ProbeAddress() const;

    IServices* Transport() const { return services; }
    void SetUtcClock(UtcClock clock) { utcClock = std::move(clock); }
    std::int64_t UtcNowSeconds() const;
    // "yyyy-MM-dd HH:mm:ss" of the UTC clock.
    std::string UtcNowText() const;

    // The key under which the credential store keeps an account's login key.
    static std::string LoginKeyName(const std::string& userId);

protected:
    void Awake() override;

private:
    template <class R>
    using Promise = AnswerPromise<R>;

    template <class R>
    std::shared_ptr<Promise<R>> Plain(const std::shared_ptr<ServicePromise>& call, AnswerRule<R> rule);
    // Runs `send` once the probe has reported; online its answer text goes to
    // `online`, offline `offline` runs once the transport has settled.
    void ProbeFirst(std::function<std::shared_ptr<ServicePromise>()> send, std::function<void(std::string)> online,
                    std::function<void()> onlineFailure, std::function<void()> offline);

    // A probing operation's handlers; they run only while the facade lives.
    template <class R>
    using OnlineHandler =
        std::function<void(MarevoServices&, const std::string& text, const std::shared_ptr<Promise<R>>&)>;
    template <class R>
    using OfflineHandler = std::function<void(MarevoServices&, const std::shared_ptr<Promise<R>>&)>;
    // The wiring every store-backed operation shares: probe, then send; online
    // the answer text goes to `online`, a failed online call rejects with the
    // system error, offline `offline` answers from the store.
    template <class R>
    AnswerCall<R> OnlineOrOffline(std::function<std::shared_ptr<ServicePromise>(IServices&)> send,
                                  OnlineHandler<R> online, OfflineHandler<R> offline);

    void OnlineAuthenticate(const std::string& text, const std::string& username, const std::string& password,
                            const std::shared_ptr<Promise<ProfileResponse>>& promise);
    void LoginSynchronisation(std::shared_ptr<ProfileResponse> answer, const std::string& username,
                              const std::string& password, const std::shared_ptr<Promise<ProfileResponse>>& promise);
    void OfflineAuthenticate(const std::string& username, const std::string& password,
                             const std::shared_ptr<Promise<ProfileResponse>>& promise);
    void OnlineSetGameData(const std::string& text, const std::string& userId,
                           const std::shared_ptr<Promise<GameResponse>>& promise);
    void OnlineGetGameData(const std::string& text, const std::string& userId,
                           const std::shared_ptr<Promise<GameResponse>>& promise);
    void OnlineSetData(const std::string& text, const std::string& userId,
                       const std::shared_ptr<Promise<DataResponse>>& promise);
    void OnlineGetData(const std::string& text, const std::shared_ptr<Promise<DataResponse>>& promise);
    void OfflineSetGameData(const std::string& content, const std::string& userId,
                            const std::shared_ptr<Promise<GameResponse>>& promise);
    void OfflineGetGameData(const std::string& userId, const std::shared_ptr<Promise<GameResponse>>& promise);
    void OfflineSetData(const std::string& content, const std::string& userId,
                        const std::shared_ptr<Promise<DataResponse>>& promise);
    void OfflineGetData(const std::string& userId, const std::shared_ptr<Promise<DataResponse>>& promise);

    // Store steps: each waits, then runs one store operation.
    void ScheduleWrite(std::function<void()> write);
    void ScheduleRead(std::function<std::string()> read, std::function<void(const std::string&)> then);
    eng::Routine RunStoreStep(double wait, std::function<void()> step);

    void SetLogin(OptString key, std::int32_t uid);
    std::string CurrentUserId() const;
    std::string LocalNowText() const;

    IServices* services = nullptr;
    WebRequestServices* transport = nullptr;
    std::string backendUrl;
    UtcClock utcClock;
};

}  // namespace Assets::Scripts::Backend
