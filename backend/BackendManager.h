#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/CertificateType.h"
#include "backend/wire/records/News.h"
#include "backend/wire/records/Profile.h"
#include "backend/wire/records/Rank.h"
#include "backend/wire/records/Version.h"
#include "backend/wire/records/mission/Game.h"
#include "backend/wire/records/tournament/Tournament.h"
#include "backend/wire/records/tracking/Data.h"
#include "core/managers/BaseManager.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"

namespace Assets::Scripts::Backend {
class MarevoServices;
struct ProfileResponse;
}  // namespace Assets::Scripts::Backend

namespace jyr::managers {

using CertificateType = Assets::Scripts::Backend::CertificateType;

// The one door of the game to the game service. No caller waits: each
// outcome comes back as a success or a failure event, to which the caller
// subscribes just before the call. Uploads and checks whose failure the
// player must answer go to the failure popup (BackendFailureManager), which
// lets each of them repeat itself once after a successful login again.
//
// Besides forwarding, it holds the addresses of the links file, game or
// discovery mode, the login state, the credentials of the last login (in
// memory only) and the last payload of each upload. Those kept values belong
// to one account: they are forgotten at log-out and when another account
// logs in, so that a retry never sends one player's data for another.
class BackendManager : public BaseManager {
public:
    using Profile = Assets::Scripts::Backend::Profile;
    using Game = Assets::Scripts::Backend::Mission::Game;
    using Data = Assets::Scripts::Backend::Tracking::Data;
    using News = Assets::Scripts::Backend::News;
    using Tournament = Assets::Scripts::Backend::Tournament::Tournament;
    using Rank = Assets::Scripts::Backend::Rank;
    using Version = Assets::Scripts::Backend::Version;
    using Bytes = std::vector<std::uint8_t>;

    enum class BED_Language {
        english = 0,
        simpl_chinese = 1,
        german = 2,
        french = 3,
        italian = 4,
        korean = 5,
        indonesian = 6,
        polish = 7,
        czech = 8,
        japanese = 9,
        spanish = 10,
        russian = 11,
        romanian = 12,
        hungarian = 13,
        portuguese = 14,
        brazilian_portuguese = 15,
    };
    static std::string LanguageName(BED_Language language);

    using OnResponseEvent = eng::Event<>;
    using OnResponseWithCodeEvent = eng::Event<int>;
    using OnResponseWithTokenEvent = eng::Event<const std::optional<std::string>&>;
    using OnResponseWithProfileEvent = eng::Event<const std::shared_ptr<Profile>&>;
    using OnResponseWithGameEvent = eng::Event<const std::shared_ptr<Game>&>;
    using OnResponseWithByteArrayEvent = eng::Event<const Bytes&>;
    using OnResponseWithDataEvent = eng::Event<const std::shared_ptr<Data>&>;
    using OnResponseWithNewsEvent = eng::Event<const std::vector<std::shared_ptr<News>>&>;
    using OnResponseWithTournamentsEvent = eng::Event<const std::vector<std::shared_ptr<Tournament>>&>;
    using OnResponseWithRanksEvent = eng::Event<const std::vector<std::shared_ptr<Rank>>&>;
    using OnResponseWithVersionEvent = eng::Event<const std::shared_ptr<Version>&>;

    // One download's own answer: the bytes on success, none on failure. It
    // runs besides the two shared download events, so that overlapping
    // downloads never receive each other's files.
    using DownloadCompletion = std::function<void(const std::optional<Bytes>&)>;
    // One request's own answer for the tournaments and the rankings: the list
    // on success, none on any failure (an answer that fails its check
    // included). It runs besides the shared events, so that a caller with
    // overlapping requests can tell their answers apart.
    using TournamentsCompletion = std::function<void(const std::optional<std::vector<std::shared_ptr<Tournament>>>&)>;
    using RanksCompletion = std::function<void(const std::optional<std::vector<std::shared_ptr<Rank>>>&)>;

    OnResponseEvent OnAuthenticateFailure, OnCheckConnectionSuccess, OnCheckConnectionFailure, OnGetVersionFailure,
        OnForgotPasswordFailure, OnResetPasswordFailure, OnResendSuccess, OnGetGameDataFailure, OnDownloadFileFailure,
        OnSetGameDataSuccess, OnSetGameDataFailure, OnGetTrackingFailure, OnSetTrackingFailure, OnGetNewsFailure,
        OnGetTournamentFailure, OnGetRankFailure, OnSetScoreSuccess, OnSetScoreFailure, OnSetCertificateSuccess,
        OnSetCertificateFailure;
    OnResponseWithCodeEvent OnRegisterFailure, OnResendFailure;
    OnResponseWithTokenEvent OnForgotPasswordSuccess, OnResetPasswordSuccess;
    OnResponseWithProfileEvent OnAuthenticateSuccess, OnRegisterSuccess;
    OnResponseWithGameEvent OnGetGameDataSuccess;
    OnResponseWithByteArrayEvent OnDownloadFileSuccess;
    OnResponseWithDataEvent OnGetTrackingSuccess, OnSetTrackingSuccess;
    OnResponseWithNewsEvent OnGetNewsSuccess;
    OnResponseWithTournamentsEvent OnGetTournamentSuccess;
    OnResponseWithRanksEvent OnGetRankSuccess;
    OnResponseWithVersionEvent OnGetVersionSuccess;

    // Takes the facade from the registry and the upload key from the
    // settings; clears discovery mode and the login state. The menu flow
    // reads the links file and hands its addresses over.
    virtual void InitData();

    void Authenticate(const std::string& email, const std::string& password);
    void CheckConnection();
    void GetVersion();
    void ForgotPassword(const std::string& userName, const std::string& email);
    void ResetPassword(const std::string& resetCode, const std::string& newPassword);
    void GetGameData();
    void DownloadFile(const std::string& fileName, bool useContentBase, DownloadCompletion completion = {});
    void Register(const std::string& name, const std::string& firstName, const std::string& userName,
                  const std::string& email, const std::string& password, const std::string& birthDate,
                  const std::string& mobileNumber, const std::string& country, const std::string& city,
                  const std::string& agencyId, const std::string& agencyName, const std::string& language);
    void ResendConfirmationMail();
    void SetGameData(const std::shared_ptr<Game>& game);
    void SetGameData(const std::string& gameJson);
    void GetTracking();
    void SetTracking(const std::string& trackingJson);
    void GetNews(const std::string& locale);
    void GetTournaments(const std::string& tournamentId, const std::string& locale,
                        TournamentsCompletion completion = {});
    void GetRanking(RanksCompletion completion = {});
    void SetScore(const std::string& tournamentId, const std::string& missionId, std::int32_t score);
    void SetCertificate(CertificateType type);
    void SetLanguage(BED_Language language);

    // Reads the links file (`backend`, `document`, `sd`, `hd`, `testURL`)
    // and keeps its addresses; a file that cannot be had changes nothing.
    void LoadLinksFile();
    // Applies the "key=value" lines of a links file.
    void ApplyLinksFile(const std::string& text);

    const std::string& GetBackendURL() const { return backendURL; }
    void SetBackendURL(const std::string& url);
    const std::string& GetBackendURLForDownload() const { return backendURLForDownload; }
    void SetBackendURLForDownload(const std::string& url);
    const std::string& GetHDVideosURL() const { return hdVideosURL; }
    void SetHDVideosURL(const std::string& url) { hdVideosURL = url; }
    const std::string& GetSDVideosURL() const { return sdVideosURL; }
    void SetSDVideosURL(const std::string& url) { sdVideosURL = url; }
    const std::string& GetTestURL() const { return testURL; }
    void SetTestURL(const std::string& url) { testURL = url; }

    bool IsLogged() const { return isLogged; }
    void QuitGame() { isLogged = false; }
    void SetGameInDiscoveryMode() { isDiscovery = true; }
    void SetGameInGameMode() { isDiscovery = false; }
    bool IsGameInGameMode() const { return !isDiscovery; }
    const std::string& GetEmail() const { return email; }
    const std::string& GetPassword() const { return password; }
    // Starts a probe whose answer only writes a console line; answers false at once.
    bool isConnectionAvailable();

    // Forgets the kept credentials and every kept upload value; a pending
    // retry then finds nothing to send and reports its failure.
    void ForgetKeptValues();

    Assets::Scripts::Backend::MarevoServices* Services() const { return services.Get(); }

    // The kept values, read by the tests of the retry rules.
    const std::shared_ptr<Game>& TryOneTimeGame() const { return tryOneTimeGame; }
    const std::optional<std::string>& TryOneTimeTracking() const { return tryOneTimeContent_ForTracking; }
    const std::optional<CertificateType>& TryOneTimeCertificate() const { return tryOneTimeCertificate; }
    bool HasKeptScore() const { return tryOneTimeScore_ForTournament.has_value(); }

private:
    // Runs `then` with the probe's answer, on the registry's object.
    void ProbeThen(std::function<void(bool)> then);
    void HidePopup();
    // Subscribes one retry pair to the failure popup's events and shows it.
    void ToRetry(int operation, std::function<void()> repeat, std::function<void()> giveUp);
    void OnAuthenticateFulfilled(const std::shared_ptr<Assets::Scripts::Backend::ProfileResponse>& answer,
                                 const std::string& loginEmail);
    void SendGameData(const std::string& json, std::function<void()> repeat);
    void SendTracking(const std::string& json, bool online);
    void SendScore();
    void SendCertificate(CertificateType type);
    const std::string& UploadKey() const { return SECURITY_KEY; }
    // Wraps an answer handler so that it does nothing once this manager is gone.
    template <class F>
    auto Alive(F handler) const;

    std::shared_ptr<const int> lifetime = std::make_shared<const int>(0);

    eng::Ref<Assets::Scripts::Backend::MarevoServices> services;
    std::string SECURITY_KEY;
    std::string backendURL;
    std::string backendURLForDownload;
    std::string sdVideosURL;
    std::string hdVideosURL;
    std::string testURL;
    bool isDiscovery = false;
    bool isLogged = false;
    std::string username;
    std::string email;
    std::string password;
    std::string token;
    // The e-mail of the account whose login succeeded last: kept upload
    // values belong to it.
    std::string loggedAccount;
    // Counts the forgettings of the kept values: a retry of a text-form
    // upload made before one sends nothing.
    std::uint64_t keptGeneration = 0;
    std::shared_ptr<Game> tryOneTimeGame;
    std::optional<std::string> tryOneTimeContent_ForTracking;
    std::string tryOneTimeTournamentId_ForTournament;
    std::string tryOneTimeMissionIDId_ForTournament;
    std::optional<std::int32_t> tryOneTimeScore_ForTournament;
    std::optional<CertificateType> tryOneTimeCertificate;
};

}  // namespace jyr::managers
