/*
 * Drives the menu from the links file through the English menu texts, the login and the tracking
 * request to the common game downloads. Control moves by callbacks: a download answer or a backend
 * event starts the next stage, while a failure leads to the menu or the login screen, in several
 * cases with a message. InitData has to run first, because the later steps reach the screen
 * through the menuView and localisationView it stores. The text files still to fetch wait in
 * xmlFiles, whose front is the one being downloaded, and downloadGeneration ties each answer to
 * the step that asked for it.
 */
#include "menus/MenuManager.h"

#include <array>
#include <set>

#include "backend/BackendManager.h"
#include "backend/MarevoServices.h"
#include "backend/services/WebRequestServices.h"
#include "core/log/JLog.h"
#include "core/managers/GameManager.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/LoadingManager.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "core/utils/PrefConst.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/managers/TrackingManager.h"
#include "data/model/LocMarevoConsts.h"
#include "data/views/LocalisationView.h"
#include "engine/runtime/Waits.h"
#include "menus/DownloadPaths.h"
#include "menus/LinksFile.h"
#include "menus/MenuView.h"
#include "mission/PlayerManager.h"

namespace jyr::managers {

namespace {

using utils::JLog;
using views::LocString;
using Consts = model::LocMarevoConsts;

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. In "aXXXb" with "1", the match at 1 gives "a1b" and the search goes on at 2.
// An empty search text would match at every position and never end, hence the early return.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    if (what.empty()) return text;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
    return text;
}

// The two characters backslash and n, as the translators write a line break.
std::string WithLineBreaks(const std::string& text) { return ReplaceAll(text, "\\n", "\n"); }

// Changes the text only; the id of the original entry is kept, so the view still receives the
// entry's own id with the edited wording.
LocString WithContent(const LocString& loc, std::string content) { return LocString(std::move(content), loc.id); }

}  // namespace

// ---- set-up and the links file ------------------------------------------------------------

void MenuManager::InitData() {
    // Without a views manager both references are emptied, the view then reads as null, and the
    // method ends before any subscription.
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    menuView = views ? views->menuView : eng::Ref<views::MenuView>();
    localisationView = views ? views->localisationView : eng::Ref<views::LocalisationView>();
    views::MenuView* view = View();
    if (view == nullptr) {
        JLog::Error("MenuManager.InitData : the menu view is missing");
        return;
    }
    // Each handler is removed before it is added, so a second call never
    // subscribes it twice.
    auto subscribe = [this](auto& event, auto handler) {
        event.Remove(this, handler);
        event.Add(this, handler);
    };
    subscribe(view->OnClickOnChangeLanguage, &MenuManager::ChangeLanguage);
    subscribe(view->OnClickOnConnection, &MenuManager::Connection);
    subscribe(view->OnClickOnForgotPassword, &MenuManager::LaunchPhase_ForgotPassword);
    subscribe(view->OnClickOnSendForgotPassword, &MenuManager::SendPassword);
    subscribe(view->OnClickOnSendResetPassword, &MenuManager::SendResetPassword);
    subscribe(view->OnClickOnCreateAccount, &MenuManager::LaunchPhase_Register);
    subscribe(view->OnClickOnRegister, &MenuManager::Register);
    subscribe(view->OnClickOnBack, &MenuManager::LaunchPhase_Login);
    subscribe(view->OnClickResendConfirmationEmail, &MenuManager::ResendConfirmationEmail);
    subscribe(view->OnClickOnGame, &MenuManager::LoadPersonalAssets_ProfilGame);
    subscribe(view->OnClickOnDiscovery, &MenuManager::LoadPersonalAssets_ProfilDiscovery);
    subscribe(view->OnGameQuit, &MenuManager::OnGameQuit);
    subscribe(view->OnAddBusinessHour, &MenuManager::FORDEBUG_AddBusinessHour);
}

std::string MenuManager::LinksFileAddress() const {
    BackendManager* backend = backendManager();
    Assets::Scripts::Backend::MarevoServices* facade = backend ? backend->Services() : nullptr;
    // The cast gives null when the facade has no transport or one of another type. That ends in an
    // empty address, which Launch_LoadSeverFile takes as "no service" and stops.
    auto* transport =
        facade ? dynamic_cast<Assets::Scripts::Backend::WebRequestServices*>(facade->Transport()) : nullptr;
    return transport ? transport->LinksFileAddress() : std::string();
}

void MenuManager::Launch_LoadSeverFile() {
    const std::string address = LinksFileAddress();
    if (address.empty()) {
        // No game service is configured: there is nothing to sign in to.
        JLog::Warning("No links file address is set: the menu waits without a service");
        return;
    }
    // This download is not placed under the document root: that root comes from the "document"
    // entry, which is known only once this very file has been read.
    DownloadStep(address, false, &MenuManager::LoadSeverFile_Success, &MenuManager::LoadSeverFile_Failure);
}

void MenuManager::LoadSeverFile_Success(const Bytes& bytes) {
    const std::string text(bytes.begin(), bytes.end());
    const std::optional<std::vector<LinksFile::Entry>> entries = LinksFile::Parse(text);
    if (!entries) {
        JLog::Error("The links file must contain several links on multiple lines. Current content is : " + text);
        // NOTE: a links file on one line leaves no address to go on with;
        // the player still gets the login screen, as for a failed download.
        LoadSeverFile_Failure();
        return;
    }
    BackendManager* backend = backendManager();
    std::set<std::string> applied;
    // Keys are compared exactly, case included, so "Backend" or an unknown key sets nothing. A key
    // that is absent leaves the backend's current address untouched.
    for (const auto& [key, value] : *entries) {
        // A key named twice keeps its first value.
        if (!applied.insert(key).second) continue;
        if (key == "backend") {
            backend->SetBackendURL(value);
        } else if (key == "document") {
            backend->SetBackendURLForDownload(value);
        } else if (key == "sd") {
            backend->SetSDVideosURL(value);
        } else if (key == "hd") {
            backend->SetHDVideosURL(value);
        } else if (key == "testURL") {
            backend->SetTestURL(value);
        }
    }
    // Comes after the loop because the next step starts downloading under the document root, which
    // the "document" entry has just set.
    Launch_Prephase();
}

// Also called by LoadSeverFile_Success for a file that cannot be parsed, so both cases end on the
// same screen with the same message.
void MenuManager::LoadSeverFile_Failure() {
    gameManager()->LaunchMenu();
    ShowLoginError("Failed to download Server File");
}

// The message is plain text without a localisation key: its callers fail before the menu texts
// have been loaded completely.
void MenuManager::ShowLoginError(const std::string& content) {
    views::MenuView* view = View();
    if (view == nullptr) return;
    // The localisation step that would have handed it over was skipped.
    view->localisationView = localisationView;
    view->ShowErrorInLogin_Loc(LocString(content));
}

// ---- menu texts ------------------------------------------------------------------------------

void MenuManager::Launch_Prephase() {
    // Leftovers of an interrupted run are dropped, so the queue holds exactly the two files below.
    // The plain file goes first and its localised companion second, and they are fetched in that
    // order.
    xmlFiles.clear();
    // The menu texts are always the English ones at this stage.
    xmlFiles.push_back({FILE_UIMENU, DownloadPaths::PlainNameKept(FILE_PREFIX_GAME, FILE_UIMENU, EXTENSION)});
    xmlFiles.push_back({std::string(FILE_LOC_PREFIX) + FILE_UIMENU,
                        DownloadPaths::LocalisedNameKept(FILE_PREFIX_GAME, "English", FILE_UIMENU, EXTENSION)});
    // Besides matching the file requested above, this setting makes Localize fill the language
    // list, which it does only for English.
    if (views::LocalisationView* localisation = localisationView.Get()) {
        localisation->currentLang = views::Loc_Language::English;
    }
    LoadPrephaseAssets();
}

// Gives the download the next number and lets its answer through only while that number is still
// the latest. If download 5 is running and 6 starts, a late answer to 5 finds the counter at 6 and
// is dropped, success and failure alike. Code that starts a download of this flow by another route
// would escape this check.
void MenuManager::DownloadStep(const std::string& path, bool underDocument,
                               void (MenuManager::*onSuccess)(const Bytes&), void (MenuManager::*onFailure)()) {
    const std::uint64_t generation = ++downloadGeneration;
    // The callback holds a plain pointer to this manager, so the manager has to outlive the
    // request.
    backendManager()->DownloadFile(path, underDocument,
                                   [this, generation, onSuccess, onFailure](const std::optional<Bytes>& bytes) {
                                       if (generation != downloadGeneration) return;
                                       if (bytes) {
                                           (this->*onSuccess)(*bytes);
                                       } else {
                                           (this->*onFailure)();
                                       }
                                   });
}

// Fetches the front of the queue without removing it, because LoadPrephaseAssets_Success still
// needs its name to pick the parser. An empty queue goes straight to the menu.
void MenuManager::LoadPrephaseAssets() {
    if (xmlFiles.empty()) {
        gameManager()->LaunchMenu();
        return;
    }
    DownloadStep(xmlFiles.front().ddlName, true, &MenuManager::LoadPrephaseAssets_Success,
                 &MenuManager::LoadPrephaseAssets_Failure);
}

// Parses one file and either asks for the next or finishes. With two files queued, the first
// answer leaves one and calls LoadPrephaseAssets again; the second leaves none and leads to
// Localize and the menu.
void MenuManager::LoadPrephaseAssets_Success(const Bytes& bytes) {
    views::MenuView* view = View();
    if (view) view->_failedToLoadAssets = false;
    const std::string name = xmlFiles.empty() ? std::string() : xmlFiles.front().name;
    // Stays true for a name that neither branch knows, so such a file would be skipped without an
    // error.
    bool parsed = true;
    if (name == FILE_UIMENU) {
        parsed = dataManager()->SetData_UIMenu(bytes);
    } else if (name == std::string(FILE_LOC_PREFIX) + FILE_UIMENU) {
        parsed = dataManager()->SetData_LocUIMenu(bytes);
    }
    // A file that does not parse ends the chain: it stays at the front of the queue, Localize is
    // not reached, and the next Launch_Prephase starts over with a cleared queue.
    if (!parsed) {
        if (view) view->_failedToLoadAssets = true;
        gameManager()->LaunchMenu();
        if (view) {
            view->ShowErrorInLogin_Loc(
                localisationManager()->GetUIMenuLoc_Value(Consts::Loc_Menu_Message::ERROR_DOWNLOAD_PREPHASE));
        }
        return;
    }
    // Removed only after parsing has succeeded, since the name was read from this entry.
    if (!xmlFiles.empty()) xmlFiles.pop_front();
    if (!xmlFiles.empty()) {
        LoadPrephaseAssets();
        return;
    }
    // The labels are handed to the view before the menu is launched; this is the only path of this
    // step that does so.
    Localize();
    gameManager()->LaunchMenu();
}

// Unlike a parse failure, which asks the localisation manager for its message, this one uses a
// fixed text, as the file that holds the menu texts may be the one that failed.
void MenuManager::LoadPrephaseAssets_Failure() {
    if (views::MenuView* view = View()) view->_failedToLoadAssets = true;
    gameManager()->LaunchMenu();
    ShowLoginError("Failed to download Prephase Assets");
}

// Hands the loaded menu texts to the view in four groups: labels, messages, lists and popups. It
// can run again after new texts are loaded. The long calls take their texts by position and nearly
// all have the same type, so a swapped pair would compile and show up only as wrong labels on
// screen.
void MenuManager::Localize() {
    views::MenuView* view = View();
    LocalisationManager* loc = localisationManager();
    if (view == nullptr || loc == nullptr) return;
    using L = Consts::Loc_Login;
    using F = Consts::Loc_ForgotPassword;
    using R = Consts::Loc_Register;
    using C = Consts::Loc_Choice;
    using M = Consts::Loc_Menu_Message;
    auto text = [loc](auto key) { return loc->GetUIMenuLoc_Value(key); };

    // Fills the XXX placeholder of both the birth date label and its error message, so the two
    // name the same format. It is inserted before the line breaks are converted, so a written
    // break inside the format is converted too.
    const std::string dateFormat = text(R::FORMAT_DATE_DEFAULT).content;
    const LocString birthDate = text(R::BIRTHDATE);
    const LocString agenceId = text(R::AGENCEID);
    view->InitLocalisation(
        localisationView.Get(), text(L::EMAIL), text(L::PASSWORD), text(L::EMAIL_DEFAULT), text(L::PASSWORD_DEFAULT),
        text(L::SIGNIN), text(L::FORGOTPASSWORD), text(L::CREATEACCOUND), text(F::TITLE), text(R::TITLE),
        text(R::FIRSTNAME), text(R::LASTNAME), text(R::USERNAME),
        WithContent(birthDate, WithLineBreaks(ReplaceAll(birthDate.content, "XXX", dateFormat))), text(R::MOBILENUMBER),
        text(R::FIRSTNAME_DEFAULT), text(R::LASTNAME_DEFAULT), text(R::USERNAME_DEFAULT), text(R::BIRTHDATE_DEFAULT),
        text(R::MOBILENUMBER_DEFAULT), text(R::CITY), text(R::COUNTRY),
        WithContent(agenceId, WithLineBreaks(agenceId.content)), text(R::AGENCENAME), text(R::CITY_DEFAULT),
        text(R::COUNTRY_DEFAULT), text(R::AGENCEID_DEFAULT), text(R::AGENCENAME_DEFAULT), text(R::EMAIL),
        text(R::EMAIL2), text(R::PASSWORD), text(R::PASSWORD2), text(R::EMAIL_DEFAULT), text(R::EMAIL2_DEFAULT),
        text(R::PASSWORD_DEFAULT), text(R::PASSWORD2_DEFAULT), text(R::SIGNIN), text(R::CONFIRM_MAIL_TITLE),
        text(R::CONFIRM_MAIL_RESEND), text(R::CONFIRM_MAIL_DONE), text(C::GAME), text(C::DISCOVERY), text(C::OR));

    const LocString passwordSize = text(M::ERROR_REGISTRATION_PASSWORD_SIZE);
    const LocString birthDateFormat = text(M::ERROR_REGISTRATION_BIRTHDATE_FORMAT);
    view->InitLocalisation_Messages(
        text(M::ERROR_REGISTRATION_EMAIL_NOT_UPPER), text(M::ERROR_REGISTRATION_EMAIL_FULL),
        text(M::ERROR_REGISTRATION_EMAIL_NOT_MATCH), text(M::ERROR_REGISTRATION_PASSSWORD_NOT_MATCH),
        text(M::ERROR_REGISTRATION_PASSWORD_WHITESPACE),
        WithContent(passwordSize, ReplaceAll(passwordSize.content, "XXX", "1")),
        text(M::ERROR_REGISTRATION_PASSWORD_LOWERCASE), text(M::ERROR_REGISTRATION_PASSWORD_UPPERCASE),
        text(M::ERROR_REGISTRATION_PASSWORD_NUMERIC), text(M::ERROR_REGISTRATION_PASSWORD_SPECIAL),
        WithContent(birthDateFormat, WithLineBreaks(ReplaceAll(birthDateFormat.content, "XXX", dateFormat))),
        text(M::ERROR_REGISTRATION_BIRTHDATE_18), text(M::ERROR_REGISTRATION_EMPTY_FIELD),
        text(M::ERROR_REGISTRATION_NOT_ONLY_LATIN));

    // The language list is filled from the English texts only.
    views::LocalisationView* localisation = localisationView.Get();
    // A missing localisation view counts as English here, so the list is still filled.
    if (localisation == nullptr || localisation->currentLang == views::Loc_Language::English) {
        std::vector<views::Loc_Language> ids;
        std::vector<LocString> names;
        std::vector<LocString> fontKeys;
        constexpr std::size_t LANGUAGES = model::LocEnumInfo<views::Loc_Language>::count;
        // Relies on the language values running from 0 to count - 1 without gaps. The three lists
        // grow together, so the same index means the same language in each of them.
        for (std::size_t number = 0; number < LANGUAGES; ++number) {
            const auto language = static_cast<views::Loc_Language>(number);
            ids.push_back(language);
            names.push_back(text(language));
            fontKeys.emplace_back(std::string(model::LocValueName(language)));
        }
        view->InitLangage(ids, names, fontKeys);
    }

    std::vector<std::pair<LocString, LocString>> countries;
    // Null entries are skipped, and when there is no list at all the view is given an empty one
    // rather than keeping an earlier one.
    if (auto list = dataManager()->GetCountriesList()) {
        for (const auto& country : *list) {
            if (!country) continue;
            countries.emplace_back(loc->GetUIMenuLoc_Value(country->id, Consts::Loc_Countries::Code),
                                   loc->GetUIMenuLoc_Value(country->id, Consts::Loc_Countries::Name));
        }
    }
    view->SetCountryDD(countries);

    using D = Consts::Loc_DownloadData_Popup;
    using I = Consts::Loc_Invalid_Travel_Agent;
    view->PopupLocalisation(localisationView.Get(), text(D::TITLE), text(D::CONTENT), text(D::BUTTON_CONFIRM),
                            text(D::BUTTON_CANCEL), text(Consts::Loc_OfflineMode::TITLE), text(I::TITLE),
                            text(I::CONTENT_TITLE), text(I::BUTTON_TITLE));
}

// ---- screens -------------------------------------------------------------------------------------

void MenuManager::LaunchPhase_Login() { ShowLoginScreen(); }

// Hides the loading display first, and does so even without a view, so a failed step cannot leave
// it covering the menu.
void MenuManager::ShowLoginScreen() {
    loadingManager()->HideLoading();
    if (views::MenuView* view = View()) view->ShowLoginScreen();
}

void MenuManager::ShowLoadingScreen() {
    if (views::MenuView* view = View()) view->HideScreens();
    loadingManager()->ShowLoading();
}

// ---- login and tracking --------------------------------------------------------------------------

void MenuManager::Connection() {
    views::MenuView* view = View();
    if (view == nullptr) return;
    // Read before ShowLoadingScreen hides the form.
    const views::MenuView::DataForConnection data = view->GetDataForConnection();
    BackendManager* backend = backendManager();
    // Both handlers are added for this attempt only, and before the request, so that even an
    // immediate answer finds them. Whichever outcome arrives removes the pair; leaving one behind
    // would make the next attempt run it again.
    backend->OnAuthenticateSuccess.Add(this, &MenuManager::Connection_Success);
    backend->OnAuthenticateFailure.Add(this, &MenuManager::Connection_Failure);
    ShowLoadingScreen();
    backend->Authenticate(data.email, data.password);
}

void MenuManager::Connection_Success(const std::shared_ptr<Profile>& profile) {
    BackendManager* backend = backendManager();
    backend->OnAuthenticateSuccess.Remove(this, &MenuManager::Connection_Success);
    backend->OnAuthenticateFailure.Remove(this, &MenuManager::Connection_Failure);
    if (views::MenuView* view = View()) {
        const views::MenuView::DataForConnection login = view->GetDataForConnection();
        if (utils::PlayerPreferencesManager* prefs = utils::PlayerPreferencesManager::Instance()) {
            prefs->SavePrefs(utils::PrefConst::USERNAME, login.email);
            prefs->SavePrefs(utils::PrefConst::PASSWORD, login.password);
        }
    }
    // Set before the coroutine starts, so the signed-in player is already in place for the steps
    // that follow.
    playerManager()->player = profile;
    // The coroutine runs on the global manager, not on this one, and shares ownership of the
    // profile, which therefore stays alive through the wait.
    if (GlobalManager* registry = globalManager()) (void)registry->StartCoroutine(waitForFile(profile));
}

void MenuManager::Connection_Failure() {
    BackendManager* backend = backendManager();
    backend->OnAuthenticateSuccess.Remove(this, &MenuManager::Connection_Success);
    backend->OnAuthenticateFailure.Remove(this, &MenuManager::Connection_Failure);
    // The login screen is brought back before the message is looked up, so the player can try
    // again even when no message fits.
    ShowLoginScreen();
    views::MenuView* view = View();
    if (view == nullptr) return;
    using M = Consts::Loc_Menu_Message;
    std::optional<M> message;
    // Chooses the message from the error code kept by GameManager: 101, for instance, reports an
    // expired account. A code not listed here shows the login screen without a message.
    switch (GameManager::aunthenticationErrorType) {
        case 10: message = M::ERROR_INCORRECT_USERNAME_PASSWORD; break;
        case 101: message = M::ERROR_ACCOUNT_EXPIRED; break;
        case 102: message = M::ERROR_ACCOUNT_INACTIVE; break;
        default: break;
    }
    if (message) view->ShowErrorInLogin_Loc(localisationManager()->GetUIMenuLoc_Value(*message));
}

// Settles the language between player and account, pauses, then requests the tracking data, whose
// answer carries the flow on. The profile is taken by value because a reference could dangle once
// the coroutine is suspended.
eng::Routine MenuManager::waitForFile(std::shared_ptr<Profile> profile) {
    BackendManager* backend = backendManager();
    views::MenuView* view = View();
    if (view && view->_isSetLanguage) {
        // The player chose a language before signing in: it becomes the account's.
        backend->SetLanguage(static_cast<BackendManager::BED_Language>(static_cast<int>(view->setLanguage)));
        // The choice is used up here; left set, it would be sent again at the next sign-in,
        // perhaps to another account.
        view->_isSetLanguage = false;
    } else {
        const std::string accountLanguage = profile && profile->language ? *profile->language : std::string();
        // Zero is also the fallback: a missing profile, a missing language or a name that none of
        // the 16 candidates bears selects language 0.
        int number = 0;
        for (int candidate = 0; candidate < 16; ++candidate) {
            if (BackendManager::LanguageName(static_cast<BackendManager::BED_Language>(candidate)) == accountLanguage) {
                number = candidate;
                break;
            }
        }
        views::LocalisationView* localisation = localisationView.Get();
        // The backend's number is compared directly with the view's, so both language enums have
        // to keep the same numbering. If the account's name matches candidate 3 while the current
        // language is 0, the view is told to change to 3; if both are 3, nothing happens.
        const int current = localisation ? static_cast<int>(localisation->currentLang) : 0;
        if (view && number != current) {
            view->ClickOnChangeLanguage(number);
            // NOTE: the account's own language is no choice of the player's:
            // it must not be sent back to an account at the next sign-in.
            view->_isSetLanguage = false;
        }
    }

    co_await eng::WaitForSeconds(TRACKING_DELAY_SECONDS);

    // Fetched again because the pointer from before the pause may no longer be valid; if the
    // backend is gone, the coroutine ends quietly.
    backend = backendManager();
    if (backend == nullptr) co_return;
    // Subscribed before the request, as for the login, and removed in pairs by either answer.
    backend->OnGetTrackingFailure.Add(this, &MenuManager::LoadTrackingDataFailure);
    backend->OnGetTrackingSuccess.Add(this, &MenuManager::LoadTrackingDataSuccess);
    backend->GetTracking();
}

void MenuManager::LoadTrackingDataSuccess(const std::shared_ptr<Data>& data) {
    BackendManager* backend = backendManager();
    backend->OnGetTrackingFailure.Remove(this, &MenuManager::LoadTrackingDataFailure);
    backend->OnGetTrackingSuccess.Remove(this, &MenuManager::LoadTrackingDataSuccess);
    TrackingManager* tracking = trackingManager();
    // The new data is stored first, so that the two updates after it work on this account's record
    // and not on an earlier one.
    tracking->SetTrackingData(data);
    tracking->UpdateConnections();
    tracking->UpdateLast_connection();
    StartCommunDownloadsWhenLanguageAnswered();
}

// Tracking is required to go on: although the login itself succeeded, the player returns to the
// login screen and has to sign in again, which repeats the request.
void MenuManager::LoadTrackingDataFailure() {
    BackendManager* backend = backendManager();
    backend->OnGetTrackingFailure.Remove(this, &MenuManager::LoadTrackingDataFailure);
    backend->OnGetTrackingSuccess.Remove(this, &MenuManager::LoadTrackingDataSuccess);
    ShowLoginScreen();
}

void MenuManager::StartCommunDownloadsWhenLanguageAnswered() {
    // The common files are localised in the current language: they wait for
    // its menu texts, whichever way that download ends.
    if (languageDownloadPending) {
        // Only records that the start was requested; no download begins on this path.
        communDownloadsWaiting = true;
        return;
    }
    Init_LoadCommunAssets();
}

}  // namespace jyr::managers
