#pragma once

#include <string>

#include "core/managers/BaseManager.h"
#include "engine/object/Ref.h"

namespace jyr::views {
class SettingsView;
}

namespace jyr::managers {

// The settings panel's manager: it connects the view to the sound mixer, the
// player profile, the backend and the two exits (home page, log out).
class SettingsManager : public BaseManager {
public:
    eng::Ref<views::SettingsView> settingsView;

    // True while the popup is open; the zoom map does not pan meanwhile.
    bool settingPopupOpen = false;

    // At every game launch: wires the view, sets the sliders to the saved volumes.
    virtual void InitData();
    void Localize();

    void OnSettingsPopupOpen();
    void OnSettingsPopupClose();
    float OnInitMusicVolume();
    float OnInitFXVolume();
    void OnChangedMusicVolume(float value);
    void OnChangedFXVolume(float value);

    void GoBackToHomePage();
    // Leaves the game for the login screen; also the backend-failure popup's log-out.
    virtual void LogOut();
    void ClearHideAll(bool logOut);

    void SetSettingsButtonActive(bool visible);
    static std::string ReplaceBaliseByValue(const std::string& sentence, const std::string& value,
                                            const std::string& sentenceToReplace);

private:
    void DisablePause();
};

}  // namespace jyr::managers
