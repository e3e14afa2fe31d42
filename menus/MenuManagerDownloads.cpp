// The game data of the menu flow: the common files behind the gauge, the
// choice of play or discovery mode, the mission files and the launch.
#include <algorithm>
#include <cmath>

#include "backend/BackendManager.h"
#include "core/log/JLog.h"
#include "core/managers/GameManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/SceneManager.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "core/utils/PrefConst.h"
#include "core/utils/SceneObjectUtils.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/SavedDataType.h"
#include "data/managers/TrackingManager.h"
#include "data/model/LocMarevoConsts.h"
#include "data/views/LocalisationView.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Console.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/DownloadPaths.h"
#include "menus/MenuManager.h"
#include "menus/MenuView.h"
#include "menus/MissionIdCheck.h"
#include "mission/BusinessHourManager.h"

namespace jyr::managers {

namespace {
using utils::JLog;
using M = model::LocMarevoConsts::Loc_Menu_Message;

// Must equal the number of entries that Init_LoadCommunAssets queues: three plain files, their
// three localised ones, the game interface texts and the mission order. With a ninth entry and
// this still at 8, the first step would give 8 - 9 = -1 and the gauge's text would read "-1/8".
constexpr float COMMUN_FILES = 8.0f;

// A mission path as part of an address: each segment percent-encoded, the
// separators kept.
std::string EncodePathSegments(const std::string& path) {
    // Cuts at each '/' and encodes the pieces one by one, since encoding the whole path could turn
    // the separators into escapes. "a/b c" is handled as "a", then '/', then "b c".
    std::string encoded;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = path.find('/', begin);
        encoded += EncodePathSegment(path.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) break;
        encoded += '/';
        // After a trailing '/', begin equals the path's length. substr accepts that position and
        // returns an empty piece, so "a/" keeps its separator and the loop ends.
        begin = end + 1;
    }
    return encoded;
}
constexpr int DEBUG_BUSINESS_HOURS = 10;

// The parser of each common file, by its queue name.
bool ParseCommun(DataManager& data, const std::string& name, const MenuManager::Bytes& bytes) {
    // The strings here must match the names queued by Init_LoadCommunAssets. A name without a
    // match falls through to true: its bytes are dropped and the queue moves on without an error.
    if (name == "Cards") return data.SetData_Cards(bytes);
    if (name == "Loc_Cards") return data.SetData_LocCards(bytes);
    if (name == "Map") return data.SetData_Map(bytes);
    if (name == "Loc_Map") return data.SetData_LocMap(bytes);
    if (name == "Misc") return data.SetData_Misc(bytes);
    if (name == "Loc_Misc") return data.SetData_LocMisc(bytes);
    if (name == "Loc_UIGame") return data.SetData_LocUIGame(bytes);
    if (name == "Missions") return data.SetData_Missions(bytes);
    return true;
}
}  // namespace

// The language part of the localised paths. Without a localisation view it falls back to English,
// as ChangeLanguage does.
std::string MenuManager::CurrentLanguageName() const {
    views::LocalisationView* localisation = localisationView.Get();
    return localisation ? localisation->GetLangInString() : std::string("English");
}

// Records the outcome of the latest download step as "1" or "0" in the preferences. Without a
// preferences instance nothing is recorded.
void MenuManager::SaveConnectionLost(bool lost) {
    if (utils::PlayerPreferencesManager* prefs = utils::PlayerPreferencesManager::Instance()) {
        prefs->SavePrefs(utils::PrefConst::WAS_CONNECTION_LOST, lost ? "1" : "0");
    }
}

// ---- common data ---------------------------------------------------------------------------------

void MenuManager::Init_LoadCommunAssets() {
    // The language is read once, so all localised files of one run belong to the same language.
    const std::string lang = CurrentLanguageName();
    // A run that failed leaves its remaining entries behind; clearing them makes each start a full
    // one from the first file.
    xmlFiles.clear();
    xmlFiles.push_back({FILE_CARDS, DownloadPaths::Plain(FILE_PREFIX_GAME, FILE_CARDS, EXTENSION)});
    xmlFiles.push_back({std::string(FILE_LOC_PREFIX) + FILE_CARDS,
                        DownloadPaths::Localised(FILE_PREFIX_GAME, lang, FILE_CARDS, EXTENSION)});
    xmlFiles.push_back({FILE_MAP, DownloadPaths::Plain(FILE_PREFIX_GAME, FILE_MAP, EXTENSION)});
    xmlFiles.push_back({std::string(FILE_LOC_PREFIX) + FILE_MAP,
                        DownloadPaths::Localised(FILE_PREFIX_GAME, lang, FILE_MAP, EXTENSION)});
    xmlFiles.push_back({FILE_MISC, DownloadPaths::Plain(FILE_PREFIX_GAME, FILE_MISC, EXTENSION)});
    xmlFiles.push_back({std::string(FILE_LOC_PREFIX) + FILE_MISC,
                        DownloadPaths::Localised(FILE_PREFIX_GAME, lang, FILE_MISC, EXTENSION)});
    // The name-kept form of the path is used here, as for the menu texts in ChangeLanguage, while
    // the other localised files use Localised.
    xmlFiles.push_back({std::string(FILE_LOC_PREFIX) + FILE_UIGAME,
                        DownloadPaths::LocalisedNameKept(FILE_PREFIX_GAME, lang, FILE_UIGAME, EXTENSION)});
    xmlFiles.push_back(
        {FILE_ORDONNED_MISSIONS, DownloadPaths::Plain(FILE_PREFIX_GAME, FILE_ORDONNED_MISSIONS, EXTENSION)});
    LoadCommunAssets();
}

// One step of a loop made of callbacks: update the gauge, then request the file at the front.
// LoadCommunAssets_Success parses it, removes it and calls this again, so the files load one at a
// time and in order. An empty queue means that all are parsed, and the choice screen opens.
void MenuManager::LoadCommunAssets() {
    LoadingGauge(COMMUN_FILES, static_cast<float>(xmlFiles.size()));
    if (xmlFiles.empty()) {
        ShowChoiceScreen();
        return;
    }
    DownloadStep(xmlFiles.front().ddlName, true, &MenuManager::LoadCommunAssets_Success,
                 &MenuManager::LoadCommunAssets_Failure);
}

void MenuManager::LoadCommunAssets_Success(const Bytes& bytes) {
    // Receiving the file is enough to show that the connection works, so this is recorded before
    // parsing; a file that cannot be parsed is not counted as a lost connection.
    SaveConnectionLost(false);
    const std::string name = xmlFiles.empty() ? std::string() : xmlFiles.front().name;
    // The entry leaves the queue only after its parser accepts the bytes. On a refusal the run
    // stops here: no further file is requested, and the player returns to the login screen with an
    // error.
    if (!ParseCommun(*dataManager(), name, bytes)) {
        if (views::MenuView* view = View()) view->_failedToLoadAssets = true;
        ShowLoginScreen();
        if (views::MenuView* view = View()) {
            view->ShowErrorInLogin_Loc(localisationManager()->GetUIMenuLoc_Value(M::ERROR_DOWNLOAD_COMMUN));
        }
        return;
    }
    if (!xmlFiles.empty()) xmlFiles.pop_front();
    LoadCommunAssets();
}

// A download that failed, unlike one that could not be parsed, is recorded as a lost connection.
// The rest of the queue is not tried.
void MenuManager::LoadCommunAssets_Failure() {
    if (views::MenuView* view = View()) view->_failedToLoadAssets = true;
    SaveConnectionLost(true);
    ShowLoginScreen();
    if (views::MenuView* view = View()) {
        view->ShowErrorInLogin_Loc(localisationManager()->GetUIMenuLoc_Value(M::ERROR_DOWNLOAD_COMMUN));
    }
}

// Shows max - remaining as both a bar and a text. With max 8 and 5 files left, done is 3, the
// slider goes to 0.375 and the text reads "3/8". The common files and the missions share this
// gauge.
void MenuManager::LoadingGauge(float max, float remaining) {
    SceneManager* scenes = sceneManager();
    eng::SceneObject* root = scenes ? scenes->GetRootOfSceneType(ESceneType::MenuScene) : nullptr;
    // The gauge is looked up by name on every call, so renaming "LoadingBar", "Gauge" or "Value"
    // in the scene stops the display without an error, while the downloads carry on.
    eng::SceneObject* bar = utils::SceneObjectUtils::GetSceneObjectInChildrenRecursivly(root, "LoadingBar", false);
    eng::SceneObject* gauge = bar ? bar->FindChild("Gauge") : nullptr;
    eng::Slider* slider = gauge ? gauge->GetComponent<eng::Slider>() : nullptr;
    if (slider == nullptr) return;
    const float done = max - remaining;
    // NOTE: more files than the gauge's maximum would read below zero.
    const float fraction = max > 0.0f ? std::clamp(done / max, 0.0f, 1.0f) : 1.0f;
    slider->SetValue(fraction);
    eng::SceneObject* value = slider->Object().FindChild("Value");
    if (eng::Text* text = value ? value->GetComponent<eng::Text>() : nullptr) {
        text->text = std::to_string(static_cast<long long>(std::lround(done))) + "/" +
                     std::to_string(static_cast<long long>(std::lround(max)));
    }
}

void MenuManager::ShowChoiceScreen() {
    loadingManager()->HideLoading();
    if (views::MenuView* view = View()) view->ShowChoiceScreen();
}

// ---- play and discovery --------------------------------------------------------------------------

void MenuManager::LoadPersonalAssets_ProfilGame() {
    // Play mode starts with a connection check, and the rest waits in the continuation. Play and
    // discovery listen to the same event, so both continuations are removed before one is added;
    // otherwise a single successful check could start both modes.
    BackendManager* backend = backendManager();
    // NOTE: a check that ended by the failure popup's log-out left its
    // continuation behind; each choice runs exactly one.
    backend->OnCheckConnectionSuccess.Remove(this, &MenuManager::LoadPersonalAssets_ProfilGame_Continue);
    backend->OnCheckConnectionSuccess.Remove(this, &MenuManager::LoadPersonalAssets_ProfilDiscovery_Continue);
    backend->OnCheckConnectionSuccess.Add(this, &MenuManager::LoadPersonalAssets_ProfilGame_Continue);
    backend->CheckConnection();
}

void MenuManager::LoadPersonalAssets_ProfilGame_Continue() {
    BackendManager* backend = backendManager();
    // Removed as soon as it runs, so a later successful check does not request the game data
    // again.
    backend->OnCheckConnectionSuccess.Remove(this, &MenuManager::LoadPersonalAssets_ProfilGame_Continue);
    ShowLoadingScreen();
    backend->OnGetGameDataSuccess.Add(this, &MenuManager::ProfilGame_Success);
    backend->OnGetGameDataFailure.Add(this, &MenuManager::ProfilGame_Failure);
    backend->GetGameData();
}

void MenuManager::ProfilGame_Success(const std::shared_ptr<Game>& game) {
    BackendManager* backend = backendManager();
    backend->OnGetGameDataSuccess.Remove(this, &MenuManager::ProfilGame_Success);
    backend->OnGetGameDataFailure.Remove(this, &MenuManager::ProfilGame_Failure);
    PlayerProfilBackupManager* profil = playerProfilBackupManager();
    // The profile must exist before the lines below, which upload it and authorise a mission in
    // it.
    profil->CreateProfilPlayer(game, false);
    if (!game || !game->missions) {
        // A player without progress on the service: the new profile becomes it.
        backend->SetGameData(profil->GetGameFromProfilPlayer());
        trackingManager()->SetTrackingDataNewProfile();
        trackingManager()->SendTrackingData();
    }
    DataManager* data = dataManager();
    // Play mode authorises a single mission here, in addition to what the profile was created
    // with; discovery mode authorises every id.
    profil->AuthorizeMission(data->GetNextOrdonnedMission(""));
    missionIds = data->GetAllMissionIDs();
    // Kept apart from missionIds because that list shrinks as missions load, while the gauge needs
    // the starting count. It is at least 1, so the maximum is never zero.
    missionGaugeMax = static_cast<float>(std::max<std::size_t>(missionIds.size(), 1));
    backend->SetGameInGameMode();
    LoadPersonalAssets_Missions();
}

void MenuManager::ProfilGame_Failure() {
    BackendManager* backend = backendManager();
    backend->OnGetGameDataSuccess.Remove(this, &MenuManager::ProfilGame_Success);
    backend->OnGetGameDataFailure.Remove(this, &MenuManager::ProfilGame_Failure);
    ShowLoginScreen();
}

// The discovery counterpart of LoadPersonalAssets_ProfilGame, with the same clearing of both
// continuations before the check.
void MenuManager::LoadPersonalAssets_ProfilDiscovery() {
    BackendManager* backend = backendManager();
    backend->OnCheckConnectionSuccess.Remove(this, &MenuManager::LoadPersonalAssets_ProfilGame_Continue);
    backend->OnCheckConnectionSuccess.Remove(this, &MenuManager::LoadPersonalAssets_ProfilDiscovery_Continue);
    backend->OnCheckConnectionSuccess.Add(this, &MenuManager::LoadPersonalAssets_ProfilDiscovery_Continue);
    backend->CheckConnection();
}

void MenuManager::LoadPersonalAssets_ProfilDiscovery_Continue() {
    BackendManager* backend = backendManager();
    backend->OnCheckConnectionSuccess.Remove(this, &MenuManager::LoadPersonalAssets_ProfilDiscovery_Continue);
    eng::Console::Info("Click discovery");
    ShowLoadingScreen();
    PlayerProfilBackupManager* profil = playerProfilBackupManager();
    // No game data is requested in this mode: the profile is built from a null game, and the true
    // flag marks it as discovery. Loading therefore goes straight on to the missions.
    profil->CreateProfilPlayer(nullptr, true);
    trackingManager()->UpdateDiscovery_mode_attempts();
    trackingManager()->SendTrackingData();
    missionIds = dataManager()->GetAllMissionIDs();
    missionGaugeMax = static_cast<float>(std::max<std::size_t>(missionIds.size(), 1));
    // Needs both the profile created above and the fresh id list, so it has to come after them.
    for (const std::string& id : missionIds) profil->AuthorizeMission(id);
    backend->SetGameInDiscoveryMode();
    LoadPersonalAssets_Missions();
}

// ---- mission files ---------------------------------------------------------------------------------

void MenuManager::LoadPersonalAssets_Missions() {
    // An empty list means that every mission has been added, or that there were none: the menu
    // closes and the game starts. Otherwise the front id is loaded in two steps, the mission file
    // and then its texts, and control returns here with one id fewer.
    if (missionIds.empty()) {
        JLog::Info("Le jeu se lance");
        ClosePhase();
        // Opens the gate that MenuView::Update tests before it looks at the business hours chord.
        if (views::MenuView* view = View()) view->ableAddingBusinessHour = true;
        gameManager()->LaunchGame();
        return;
    }
    // The gauge counts missions, not files. With four missions it stays at "0/4" during both
    // downloads of the first and moves to "1/4" once that mission is added.
    LoadingGauge(missionGaugeMax, static_cast<float>(missionIds.size()));
    const std::string& id = missionIds.front();
    // The id becomes part of a path, so it is checked before any request is made. One unsuitable
    // id ends the whole run instead of being skipped.
    if (!IsSafeMissionId(id)) {
        JLog::Error("The mission id '" + id + "' cannot name a download path");
        Missions_Failure();
        return;
    }
    DownloadStep(EncodePathSegments(DownloadPaths::Plain(FILE_PREFIX_MISSIONS, id, EXTENSION)), true,
                 &MenuManager::Missions_Success, &MenuManager::Missions_Failure);
}

void MenuManager::Missions_Success(const Bytes& bytes) {
    SaveConnectionLost(false);
    // Kept until the texts arrive, because AddMission takes both files together. The id stays at
    // the front meanwhile, as the next step reads it again.
    missionBytes = bytes;
    const std::string path =
        DownloadPaths::Localised(FILE_PREFIX_MISSIONS, CurrentLanguageName(), missionIds.front(), EXTENSION);
    DownloadStep(EncodePathSegments(path), true, &MenuManager::MissionLocalisation_Success,
                 &MenuManager::MissionLocalisation_Failure);
}

void MenuManager::MissionLocalisation_Success(const Bytes& bytes) {
    SaveConnectionLost(false);
    const Bytes mission = missionBytes.value_or(Bytes());
    if (dataManager()->AddMission(missionIds.front(), mission, bytes)) {
        // The id is removed only after AddMission accepted it, since the call above still reads
        // the front. Dropping the held bytes keeps them from being paired with the next mission's
        // texts.
        missionIds.erase(missionIds.begin());
        missionBytes.reset();
        LoadPersonalAssets_Missions();
        return;
    }
    // Both files came in but were not accepted together, so the player goes back to the choice.
    // Choosing a mode again refills missionIds from the start.
    ShowChoiceScreen();
    if (views::MenuView* view = View()) {
        view->ShowErrorInChoice_Loc(
            localisationManager()->GetUIMenuLoc_Value(M::ERROR_DOWNLOAD_MISSIONS_OR_LOCALISATIONS));
    }
}

void MenuManager::Missions_Failure() {
    SaveConnectionLost(true);
    ShowChoiceScreen();
    if (views::MenuView* view = View()) {
        view->ShowErrorInChoice_Loc(localisationManager()->GetUIMenuLoc_Value(M::ERROR_DOWNLOAD_MISSIONS));
    }
}

// Differs from Missions_Failure only in its message, which tells a failed texts download from a
// failed mission file.
void MenuManager::MissionLocalisation_Failure() {
    SaveConnectionLost(true);
    ShowChoiceScreen();
    if (views::MenuView* view = View()) {
        view->ShowErrorInChoice_Loc(
            localisationManager()->GetUIMenuLoc_Value(M::ERROR_DOWNLOAD_MISSIONS_LOCALISATIONS));
    }
}

void MenuManager::ClosePhase() {
    loadingManager()->HideLoading();
    if (views::MenuView* view = View()) view->ClosePhase();
}

void MenuManager::FORDEBUG_AddBusinessHour() {
    PlayerProfilBackupManager* profil = playerProfilBackupManager();
    // The saved profile is changed and its time stamped first, because both the displayed value
    // and the upload below are read back from it.
    profil->UpdateSavedBusinessHourObtain(DEBUG_BUSINESS_HOURS);
    profil->UpdateSavedBusinessHour_TimeLastUpdateInSeconds_Now();
    businessHourManager()->SetCurrentBusinessHourView(profil->GetSavedBusinessHour(), OperationType::Replace);
    backendManager()->SetGameData(profil->GetGameFromProfilPlayer());
}

}  // namespace jyr::managers
