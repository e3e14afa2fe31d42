#pragma once

#include <array>
#include <functional>
#include <string>

#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"

namespace eng {
class Animator;
class Button;
class Slider;
class Text;
class Toggle;
}  // namespace eng

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace Assets::Scripts::Backend {
struct Profile;
}

namespace jyr::views {
class LocalisationView;

// The fixed texts of the settings panel, as the manager gathers them.
struct SettingsTexts {
    LocString settingsTitle, profileTitle, soundsTitle, homePageTitle, logOutTitle;
    LocString statusTitle, validated, notValidated;
    LocString music, fx, homePageMessage, logOutMessage, yes, no;
    LocString firstName, lastName, userName, birthDate, city, country, agencyId, agencyName;
};

// The settings panel: the player's account read-only, the music and effect
// volumes, and two confirmed exits (home page, log out). It decides nothing:
// the settings manager answers its events.
class SettingsView : public eng::Component {
public:
    using OnPopupEvent = std::function<void()>;
    using OnChangedSliderEvent = eng::Event<float>;
    using OnInitializeSliderEvent = std::function<float()>;
    using OnQuitEvent = eng::Event<>;
    using GetManagerBool = std::function<bool()>;

    // The profile rows, in the order of the panel.
    static constexpr std::array<const char*, 9> PROFILE_ROWS = {
        "Confirmed", "FirstName", "LastName", "UserName", "BirthDate", "City", "Country", "AgenceID", "AgenceName"};
    static constexpr const char* NO_INFORMATION = "No Information";
    static constexpr const char* ERROR_FORMAT = "ERROR FORMAT";

    OnPopupEvent OnSettingsPopupOpen;
    OnPopupEvent OnSettingsPopupClose;
    OnChangedSliderEvent OnChangedMusicVolume;
    OnChangedSliderEvent OnChangedFXVolume;
    OnInitializeSliderEvent OnInitMusicVolume;
    OnInitializeSliderEvent OnInitFXVolume;
    OnQuitEvent GoBackToHomePage;
    OnQuitEvent LogOut;
    GetManagerBool IsMissionInSession;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    void InitLocalisation(LocalisationView* localisationView, const SettingsTexts& texts);
    // Fills the rows from the account record; the record keeps only the first
    // ten characters of a date of birth that has more.
    void SetProfileInfo(Assets::Scripts::Backend::Profile* profile);
    void SetVolumeSlider(float musicVolume, float fxVolume);
    void setVisibilitySettingsPopup(bool visible);
    virtual void SetSettingsButton(bool visible);
    float GetMusicValue() const;
    float GetFXValue() const;
    void OpenPopup();
    void ClosePopup();
    void OnChangeSliderMusicValue(float value);
    void OnChangeSliderFXValue(float value);

    struct ProfileRow {
        eng::Ref<eng::Text> title;
        eng::Ref<eng::Text> value;
    };
    // A confirmation row: its toggle (with an animator) and its question.
    struct ConfirmRow {
        eng::Ref<eng::Toggle> toggle;
        eng::Ref<eng::Animator> animator;
        eng::Ref<eng::Text> title, text, yesText, noText;
        eng::Ref<eng::Button> yes, no;
    };

    eng::Ref<eng::Animator> settingsPopupAnimator;
    eng::Ref<eng::Text> settingsTitle;
    eng::Ref<eng::SceneObject> overlay;
    eng::Ref<eng::Button> settingsButton;
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::Animator> profilePopupAnimator;
    eng::Ref<eng::Text> profileTitle;
    std::array<ProfileRow, PROFILE_ROWS.size()> profileRows;
    eng::Ref<eng::Text> soundsTitle;
    eng::Ref<eng::Text> musicText;
    eng::Ref<eng::Slider> musicSlider;
    eng::Ref<eng::Text> fxText;
    eng::Ref<eng::Slider> fxSlider;
    ConfirmRow homePage;
    ConfirmRow logOut;

    LocalisationView* localisationView = nullptr;
    LocString loc_validated;
    LocString loc_not_validated;

    // The row of that name ("City"); null for an unknown name.
    ProfileRow* Row(const std::string& name);

private:
    void BindConfirmRow(utils::SceneObjectHierarchy& hierarchy, const std::string& path, ConfirmRow& row,
                        OnQuitEvent& confirmed, int tag);
    void SetText(eng::Text* text, const LocString& value);
    void ShowRowValue(const std::string& row, const std::string& value);
};

}  // namespace jyr::views
