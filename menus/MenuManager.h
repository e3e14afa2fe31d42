#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/wire/records/Profile.h"
#include "backend/wire/records/mission/Game.h"
#include "backend/wire/records/tracking/Data.h"
#include "core/managers/BaseManager.h"
#include "data/views/LanguageTable.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace jyr::views {
class LocalisationView;
class MenuView;
}  // namespace jyr::views

namespace jyr::managers {

// The menu flow, from the loaded menu scene to the launch of the game: the
// links file, the menu texts, the login and its account pages, the common
// game data, the choice of mode and the mission files.
//
// Every download of the flow gets its own answer from DownloadFile, so no
// other download's file can reach a step of the flow; at most one of its own
// runs at a time but for the language change, which the common downloads
// wait for.
class MenuManager : public BaseManager {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Profile = Assets::Scripts::Backend::Profile;
    using Game = Assets::Scripts::Backend::Mission::Game;
    using Data = Assets::Scripts::Backend::Tracking::Data;

    // One queued file: the name that picks its parser and its download path.
    struct DDLName {
        std::string name;
        std::string ddlName;
    };

    static constexpr char SIGN_ASSIGN = '=';
    static constexpr const char* FILE_LINKS = "links.txt";
    static constexpr const char* FILE_PREFIX_GAME = "Game";
    static constexpr const char* FILE_PREFIX_MISSIONS = "Missions";
    static constexpr const char* FILE_UIMENU = "UIMenu";
    static constexpr const char* FILE_UIGAME = "UIGame";
    static constexpr const char* FILE_CARDS = "Cards";
    static constexpr const char* FILE_MAP = "Map";
    static constexpr const char* FILE_MISC = "Misc";
    static constexpr const char* FILE_ORDONNED_MISSIONS = "Missions";
    static constexpr const char* FILE_LOC_PREFIX = "Loc_";
    static constexpr const char* FILE_SUFFIX = ".xml";
    static constexpr const char* EXTENSION = "xml";
    // The pause between the login and the tracking request.
    static constexpr float TRACKING_DELAY_SECONDS = 3.0f;
    // The pause before the country field's dropdown follows the typing.
    static constexpr float COUNTRY_DROPDOWN_DELAY_SECONDS = 0.2f;

    // --- Set-up and the links file ----------------------------------------------------

    virtual void InitData();
    virtual void Launch_LoadSeverFile();
    void LoadSeverFile_Success(const Bytes& bytes);
    void LoadSeverFile_Failure();

    // --- Menu texts ---------------------------------------------------------------------

    void Launch_Prephase();
    void LoadPrephaseAssets();
    void LoadPrephaseAssets_Success(const Bytes& bytes);
    void LoadPrephaseAssets_Failure();
    void Localize();

    // --- Screens --------------------------------------------------------------------------

    virtual void LaunchPhase_Login();
    void ShowLoginScreen();
    void ShowLoadingScreen();
    void OnGameQuit() {}

    // --- Login and tracking ------------------------------------------------------------

    void Connection();
    void Connection_Success(const std::shared_ptr<Profile>& profile);
    void Connection_Failure();
    eng::Routine waitForFile(std::shared_ptr<Profile> profile);
    void LoadTrackingDataSuccess(const std::shared_ptr<Data>& data);
    void LoadTrackingDataFailure();

    // --- Account pages --------------------------------------------------------------------

    void LaunchPhase_Register();
    void ShowRegisterScreen(int page);
    void Register();
    void Register_Success(const std::shared_ptr<Profile>& profile);
    void Register_Failure(int code);
    void ShowConfirmMailScreen();
    void ResendConfirmationEmail();
    void ResendConfirmationEmail_Success();
    void ResendConfirmationEmail_Failure(int code);
    void LaunchPhase_ForgotPassword();
    void SendPassword();
    void SendPassword_Success(const std::optional<std::string>& token);
    void SendPassword_Failure();
    void ShowResetPassword();
    void SendResetPassword();
    void SendResetPassword_Success(const std::optional<std::string>& token);
    void SendResetPassword_Failure();
    void ChangeLanguage(views::Loc_Language language);
    virtual eng::Routine SkipAFrame(bool hideDD);

    // --- Game data and the choice of mode -----------------------------------------------

    void Init_LoadCommunAssets();
    void LoadCommunAssets();
    void LoadCommunAssets_Success(const Bytes& bytes);
    void LoadCommunAssets_Failure();
    void LoadingGauge(float max, float remaining);
    void ShowChoiceScreen();
    void LoadPersonalAssets_ProfilGame();
    void LoadPersonalAssets_ProfilDiscovery();
    void LoadPersonalAssets_Missions();
    void ClosePhase();
    void FORDEBUG_AddBusinessHour();

    // --- State -----------------------------------------------------------------------------

    std::deque<DDLName> xmlFiles;
    std::vector<std::string> missionIds;
    std::optional<Bytes> missionBytes;
    eng::Ref<views::MenuView> menuView;
    eng::Ref<views::LocalisationView> localisationView;

    // Whether a language download is still unanswered.
    bool IsLanguageDownloadPending() const { return languageDownloadPending; }

private:
    views::MenuView* View() const { return menuView.Get(); }
    // The links file's address: the content host's root and "/StreamingAssets/links.txt".
    std::string LinksFileAddress() const;
    void ShowLoginError(const std::string& content);
    void StartCommunDownloadsWhenLanguageAnswered();

    void LoadPersonalAssets_ProfilGame_Continue();
    void LoadPersonalAssets_ProfilDiscovery_Continue();
    void ProfilGame_Success(const std::shared_ptr<Game>& game);
    void ProfilGame_Failure();
    void Missions_Success(const Bytes& bytes);
    void Missions_Failure();
    void MissionLocalisation_Success(const Bytes& bytes);
    void MissionLocalisation_Failure();
    // The current language's name in paths ("English", "Brazilian_Portuguese").
    std::string CurrentLanguageName() const;
    void SaveConnectionLost(bool lost);

    bool languageDownloadPending = false;
    // Counts the language choices: only the last one's answer is applied.
    std::uint64_t languageGeneration = 0;
    bool communDownloadsWaiting = false;
    // Counts the flow's downloads: an answer for an older one than the
    // current step's is dropped (after a log-out and a new login).
    std::uint64_t downloadGeneration = 0;
    // Starts one download of the flow; its answer reaches onSuccess or
    // onFailure only while no later download of the flow has started.
    void DownloadStep(const std::string& path, bool underDocument, void (MenuManager::*onSuccess)(const Bytes&),
                      void (MenuManager::*onFailure)());
    float missionGaugeMax = 1.0f;
};

}  // namespace jyr::managers
