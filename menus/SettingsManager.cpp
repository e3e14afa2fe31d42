/*
 * Runs the settings popup on behalf of its view: it hands the view its texts, volumes and player
 * record, and answers the events the view raises. InitData must come first, since it finds the
 * view and connects the callbacks; the methods that use the view do nothing while that reference
 * is empty. Slider moves go straight to the sound mixer, but the profile is written only when the
 * popup closes. Both exits share one teardown, which closes the popup before the profile is reset,
 * and differ in the screen they end on.
 */
#include "menus/SettingsManager.h"

#include "backend/BackendManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SoundManager.h"
#include "core/utils/MobilePlatform.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "core/views/PauseView.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/object/WhileAlive.h"
#include "menus/MenuView.h"
#include "menus/SettingsView.h"
#include "mission/MissionGameManager.h"
#include "mission/PlayerManager.h"
#include "progression/TournamentManager.h"
#include "world/DioramaManager.h"

namespace jyr::managers {

namespace {
using Settings = model::LocMarevoConsts::Loc_Settings;
using Register = model::LocMarevoConsts::Loc_Register;

GlobalViewsManager* Views() { return GlobalViewsManager::Instance(); }
}  // namespace

void SettingsManager::InitData() {
    GlobalViewsManager* views = Views();
    // Without a views manager the reference is cleared rather than left on an earlier view.
    settingsView = views != nullptr ? views->settingsView.Get() : nullptr;
    if (views::SettingsView* view = settingsView.Get()) {
        // The view keeps these callbacks, so the open and close handlers are tied to this
        // manager's lifetime.
        view->OnSettingsPopupOpen = eng::WhileAlive(*this, [this] { OnSettingsPopupOpen(); });
        view->OnSettingsPopupClose = eng::WhileAlive(*this, [this] { OnSettingsPopupClose(); });
        view->OnInitMusicVolume = [this] { return OnInitMusicVolume(); };
        view->OnInitFXVolume = [this] { return OnInitFXVolume(); };
        // InitData runs at every game launch. These events hold a list of handlers, so each is
        // removed before it is added; otherwise a second launch would run it twice per change. The
        // callbacks assigned above are simply replaced. The volume handlers must be in place
        // before the sliders are set below, or the mixer would miss the saved values.
        view->OnChangedMusicVolume.Remove(this, &SettingsManager::OnChangedMusicVolume);
        view->OnChangedMusicVolume.Add(this, &SettingsManager::OnChangedMusicVolume);
        view->OnChangedFXVolume.Remove(this, &SettingsManager::OnChangedFXVolume);
        view->OnChangedFXVolume.Add(this, &SettingsManager::OnChangedFXVolume);
        view->GoBackToHomePage.Remove(this, &SettingsManager::GoBackToHomePage);
        view->GoBackToHomePage.Add(this, &SettingsManager::GoBackToHomePage);
        view->LogOut.Remove(this, &SettingsManager::LogOut);
        view->LogOut.Add(this, &SettingsManager::LogOut);
        view->IsMissionInSession = [this] { return missionGameManager()->IsInMission(); };
        // A slider that moves runs its handler, so the mixer follows the saved volume.
        view->SetVolumeSlider(playerProfilBackupManager()->GetSavedDataSettingsMusicVolume(),
                              playerProfilBackupManager()->GetSavedDataSettingsFXVolume());
        settingPopupOpen = false;
    }
    Localize();
}

// Needs the view found by InitData, which calls this last. Texts come from two tables: the panel's
// own from the game table, the account labels from the menu table.
void SettingsManager::Localize() {
    views::SettingsView* view = settingsView.Get();
    GlobalViewsManager* views = Views();
    if (view == nullptr || views == nullptr) return;
    const LocalisationManager& loc = *localisationManager();
    views::SettingsTexts texts;
    texts.settingsTitle = loc.GetUIGameLoc_Value(Settings::TITLE);
    texts.profileTitle = loc.GetUIGameLoc_Value(Settings::PROFILE);
    texts.soundsTitle = loc.GetUIGameLoc_Value(Settings::SOUNDS);
    texts.homePageTitle = loc.GetUIGameLoc_Value(Settings::HOME_PAGE);
    texts.logOutTitle = loc.GetUIGameLoc_Value(Settings::LOG_OUT);
    texts.statusTitle = loc.GetUIGameLoc_Value(Settings::STATUS);
    texts.validated = loc.GetUIGameLoc_Value(Settings::VALIDATED);
    texts.notValidated = loc.GetUIGameLoc_Value(Settings::NOT_VALIDATED);
    texts.music = loc.GetUIGameLoc_Value(Settings::MUSIC);
    texts.fx = loc.GetUIGameLoc_Value(Settings::FX);
    texts.homePageMessage = loc.GetUIGameLoc_Value(Settings::HOME_PAGE_MESSAGE);
    texts.logOutMessage = loc.GetUIGameLoc_Value(Settings::LOG_OUT_MESSAGE);
    texts.yes = loc.GetUIGameLoc_Value(Settings::YES);
    texts.no = loc.GetUIGameLoc_Value(Settings::NO);
    texts.firstName = loc.GetUIMenuLoc_Value(Register::FIRSTNAME);
    texts.lastName = loc.GetUIMenuLoc_Value(Register::LASTNAME);
    texts.userName = loc.GetUIMenuLoc_Value(Register::USERNAME);
    if (utils::MobilePlatform::isSmartphone()) {
        texts.birthDate = loc.GetUIMenuLoc_Value(Register::BIRTHDATE_DEFAULT);
    } else {
        texts.birthDate = loc.GetUIMenuLoc_Value(Register::BIRTHDATE);
        // The marker "XXX" gives way to the date format, then each line break marker becomes ": ".
        // That marker is the two characters backslash and n, not a real newline. With the format
        // DD/MM, the text Born\nXXX first becomes Born\nDD/MM and then "Born: DD/MM".
        texts.birthDate.content = ReplaceBaliseByValue(
            texts.birthDate.content, loc.GetUIMenuLoc_Value(Register::FORMAT_DATE_DEFAULT).content, "XXX");
        texts.birthDate.content = ReplaceBaliseByValue(texts.birthDate.content, ": ", "\\n");
    }
    texts.city = loc.GetUIMenuLoc_Value(Register::CITY);
    texts.country = loc.GetUIMenuLoc_Value(Register::COUNTRY);
    texts.agencyId = loc.GetUIMenuLoc_Value(Register::AGENCEID);
    texts.agencyId.content = ReplaceBaliseByValue(texts.agencyId.content, "/", "\\n");
    texts.agencyName = loc.GetUIMenuLoc_Value(Register::AGENCENAME);
    view->InitLocalisation(views->localisationView.Get(), texts);
}

// The profile rows are filled before the popup shows, and again at each opening, so they follow
// the current player record.
void SettingsManager::OnSettingsPopupOpen() {
    views::SettingsView* view = settingsView.Get();
    if (view == nullptr) return;
    view->SetProfileInfo(playerManager()->player.get());
    view->setVisibilitySettingsPopup(true);
    settingPopupOpen = true;
}

// Also serves as the first step of both exits, so it may run when the popup is not open.
void SettingsManager::OnSettingsPopupClose() {
    views::SettingsView* view = settingsView.Get();
    if (view == nullptr) return;
    PlayerProfilBackupManager& profile = *playerProfilBackupManager();
    const float music = view->GetMusicValue();
    const float fx = view->GetFXValue();
    // Sliders left where the profile has them cause neither a save nor an upload. If either
    // differs, both are stored.
    if (music != profile.GetSavedDataSettingsMusicVolume() || fx != profile.GetSavedDataSettingsFXVolume()) {
        profile.UpdateSavedDataSettingsMusicVolume(music);
        profile.UpdateSavedDataSettingsFXVolume(fx);
        // During a mission the volumes travel with the mission's own upload.
        if (!tournamentManager()->IsInTournamentMode() && !missionGameManager()->IsInMission()) {
            // The game data is taken from the profile only after both updates above, so it is
            // built from the new volumes.
            backendManager()->SetGameData(profile.GetGameFromProfilPlayer());
        }
    }
    view->setVisibilitySettingsPopup(false);
    settingPopupOpen = false;
}

// Asked by the view each time the popup opens. The answer comes from the mixer, not the profile,
// so the slider starts at the volume in force.
float SettingsManager::OnInitMusicVolume() { return soundManager()->GetMixerVolume(AudioGroup::Music); }

float SettingsManager::OnInitFXVolume() { return soundManager()->GetMixerVolume(AudioGroup::FX); }

// Applies the volume while the slider is still moving; storing it is left to OnSettingsPopupClose.
void SettingsManager::OnChangedMusicVolume(float value) { soundManager()->SetMixerVolume(AudioGroup::Music, value); }

void SettingsManager::OnChangedFXVolume(float value) { soundManager()->SetMixerVolume(AudioGroup::FX, value); }

// Common part of both exits. The flag reaches only the final reset, which is told whether the
// player is logging out or just going home.
void SettingsManager::ClearHideAll(bool logOut) {
    // Closed through its close path first, while the profile still exists:
    // volumes moved just before are stored (and uploaded) and the panel
    // counts as closed again.
    if (settingsView) OnSettingsPopupClose();
    dioramaManager()->ExitDiorama();
    dioramaManager()->UnloadCurrentDiorama(true);
    dataManager()->ResetLocAndProfileValues(logOut);
}

void SettingsManager::GoBackToHomePage() {
    ClearHideAll(false);
    DisablePause();
    if (GlobalViewsManager* views = Views()) {
        if (views::MenuView* menu = views->menuView.Get()) menu->ShowChoiceScreen();
    }
}

// Beyond what the home page exit does, this deletes the stored login preferences, and it ends on
// the login screen instead of the choice screen.
void SettingsManager::LogOut() {
    ClearHideAll(true);
    if (utils::PlayerPreferencesManager* preferences = utils::PlayerPreferencesManager::Instance()) {
        preferences->DeleteLoginPrefs();
    }
    DisablePause();
    if (GlobalViewsManager* views = Views()) {
        if (views::MenuView* menu = views->menuView.Get()) menu->ShowLoginScreen();
    }
}

void SettingsManager::DisablePause() {
    if (GlobalViewsManager* views = Views()) {
        if (views::PauseView* pause = views->pauseView.Get()) pause->enabledPause = false;
    }
}

void SettingsManager::SetSettingsButtonActive(bool visible) {
    if (views::SettingsView* view = settingsView.Get()) view->SetSettingsButton(visible);
}

// Replaces every occurrence in one pass over the original sentence. The search resumes behind each
// match and never looks at inserted text, so a value that contains the marker cannot cause an
// endless replacement: "a" to "aa" turns "bab" into "baab".
std::string SettingsManager::ReplaceBaliseByValue(const std::string& sentence, const std::string& value,
                                                  const std::string& sentenceToReplace) {
    // An empty marker would be found at the same position forever, since the search would not
    // advance.
    if (sentenceToReplace.empty()) return sentence;
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = sentence.find(sentenceToReplace); at != std::string::npos;
         at = sentence.find(sentenceToReplace, from)) {
        result.append(sentence, from, at - from).append(value);
        from = at + sentenceToReplace.size();
    }
    // Adds what follows the last match; with no match at all, that is the whole sentence.
    return result.append(sentence, from, std::string::npos);
}

}  // namespace jyr::managers
