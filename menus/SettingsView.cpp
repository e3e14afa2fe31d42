/*
 * Presents the settings popup and turns its clicks and slider moves into events that a manager
 * answers. Bind looks up the widgets by scene path and connects them; InitLocalisation then
 * supplies the texts, including the two status wordings that SetProfileInfo later chooses between.
 * Opening and closing are requests: a click runs a callback, and the popup changes only when
 * setVisibilitySettingsPopup is called in reply. Widget references are checked before use, so a
 * missing widget is skipped. A date of birth is validated as a real calendar day before it is
 * shown.
 */
#include "menus/SettingsView.h"

#include <cctype>

#include "backend/wire/records/Profile.h"
#include "core/log/JLog.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/views/LocalisedText.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace jyr::views {

namespace {
const std::string ROOT = "Canvas/UI/Settings";
const std::string TITLE = "Canvas/UI/Settings/Popup/Header/Text";
const std::string OVERLAY = "Canvas/UI/Settings/Overlay";
const std::string SETTINGS_BUTTON = "Canvas/UI/Settings_Button";
const std::string CLOSE_BUTTON = "Canvas/UI/Settings/Popup/Close_Button";
const std::string CONTENT = "Canvas/UI/Settings/Popup/Content";

void Trigger(eng::Animator* animator, const char* trigger) {
    if (animator != nullptr) animator->SetTrigger(trigger);
}

// The caller must make sure the range lies inside the text; nothing here checks the length. The
// cast to unsigned char is needed because isdigit is undefined for negative char values.
bool Digits(const std::string& text, std::size_t from, std::size_t count) {
    for (std::size_t i = from; i < from + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

// Centuries count only when divisible by 400: 2000 is a leap year, 1900 is not, 2024 is.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// "yyyy-MM-dd" shown as "dd/MM/yyyy"; the reason it is not a date otherwise.
bool FormatDate(const std::string& date, std::string& shown, std::string& failure) {
    // The length test must stay first, because the checks after it index fixed positions up to the
    // tenth character.
    if (date.size() != 10 || !Digits(date, 0, 4) || date[4] != '-' || !Digits(date, 5, 2) || date[7] != '-' ||
        !Digits(date, 8, 2)) {
        failure = "the text is not of the form yyyy-MM-dd";
        return false;
    }
    // The conversions cannot throw, as each piece has just been found to be two or four digits.
    const int year = std::stoi(date.substr(0, 4));
    const int month = std::stoi(date.substr(5, 2));
    const int day = std::stoi(date.substr(8, 2));
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1 to 12 gets a last day of 0, so every day in it is refused below. For
    // 2023-02-29 the last day is 28 and the date fails; for 2024-02-29 it is 29 and the result is
    // "29/02/2024".
    const int lastDay = month == 2 && IsLeapYear(year) ? 29 : (month >= 1 && month <= 12 ? DAYS[month - 1] : 0);
    if (year < 1 || day < 1 || day > lastDay) {
        failure = "the text is not a day of the calendar";
        return false;
    }
    // Built from the original characters rather than the numbers, which keeps leading zeros.
    shown = date.substr(8, 2) + "/" + date.substr(5, 2) + "/" + date.substr(0, 4);
    return true;
}
}  // namespace

// PROFILE_ROWS and profileRows share their index, so the position of the name is the position of
// the widgets. The pointer leads into this view's own array.
SettingsView::ProfileRow* SettingsView::Row(const std::string& name) {
    for (std::size_t i = 0; i < PROFILE_ROWS.size(); ++i) {
        if (name == PROFILE_ROWS[i]) return &profileRows[i];
    }
    return nullptr;
}

void SettingsView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    settingsPopupAnimator = hierarchy.GetComponent<eng::Animator>(ROOT, true);
    settingsTitle = hierarchy.GetComponent<eng::Text>(TITLE, true);
    overlay = hierarchy.GetSceneObject(OVERLAY, true);
    settingsButton = hierarchy.GetComponent<eng::Button>(SETTINGS_BUTTON, true);
    closeButton = hierarchy.GetComponent<eng::Button>(CLOSE_BUTTON, true);
    profilePopupAnimator = hierarchy.GetComponent<eng::Animator>(CONTENT + "/Profile", true);
    profileTitle = hierarchy.GetComponent<eng::Text>(CONTENT + "/Profile/Title", true);
    // The row name is also the scene object's name, so renaming an entry of PROFILE_ROWS means
    // renaming the object and the names passed to Row.
    for (std::size_t i = 0; i < PROFILE_ROWS.size(); ++i) {
        const std::string row = CONTENT + "/Profile/Content/" + PROFILE_ROWS[i];
        profileRows[i].title = hierarchy.GetComponent<eng::Text>(row + "/Title", true);
        profileRows[i].value = hierarchy.GetComponent<eng::Text>(row + "/Text", true);
    }
    soundsTitle = hierarchy.GetComponent<eng::Text>(CONTENT + "/Sound/Title", true);
    musicText = hierarchy.GetComponent<eng::Text>(CONTENT + "/Sound/Content/MusicSlider/Label/Text", true);
    musicSlider = hierarchy.GetComponent<eng::Slider>(CONTENT + "/Sound/Content/MusicSlider/Slider", true);
    fxText = hierarchy.GetComponent<eng::Text>(CONTENT + "/Sound/Content/FXSlider/Label/Text", true);
    fxSlider = hierarchy.GetComponent<eng::Slider>(CONTENT + "/Sound/Content/FXSlider/Slider", true);

    // An overlay that already has a button is the scene's to wire.
    if (eng::SceneObject* scrim = overlay.Get(); scrim != nullptr && scrim->GetComponent<eng::Button>() == nullptr) {
        // The click handler is added only together with a new button. A second Bind on the same
        // overlay finds that button and adds nothing, so one click closes once.
        scrim->AddComponent<eng::Button>().onClick.Add(eng::HandlerKey::Explicit(this), *this, [this] {
            if (OnSettingsPopupClose) OnSettingsPopupClose();
        });
    }
    if (eng::Button* button = settingsButton.Get()) {
        // Removing first keeps a repeated Bind from connecting the same handler twice; the close
        // button and the sliders follow the same pattern.
        button->onClick.Remove(this, &SettingsView::OpenPopup);
        button->onClick.Add(this, &SettingsView::OpenPopup);
        button->Object().SetActive(true);
    }
    if (eng::Button* button = closeButton.Get()) {
        button->onClick.Remove(this, &SettingsView::ClosePopup);
        button->onClick.Add(this, &SettingsView::ClosePopup);
    }
    if (eng::Slider* slider = musicSlider.Get()) {
        // Volumes run from 0 to 1, and the slider's value is passed on without any scaling.
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(1.0f);
        slider->onValueChanged.Remove(this, &SettingsView::OnChangeSliderMusicValue);
        slider->onValueChanged.Add(this, &SettingsView::OnChangeSliderMusicValue);
    }
    if (eng::Slider* slider = fxSlider.Get()) {
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(1.0f);
        slider->onValueChanged.Remove(this, &SettingsView::OnChangeSliderFXValue);
        slider->onValueChanged.Add(this, &SettingsView::OnChangeSliderFXValue);
    }
    // The tags 1 and 2 tell the handlers of the two rows apart, since both are keyed on this same
    // view.
    BindConfirmRow(hierarchy, CONTENT + "/HomePage", homePage, GoBackToHomePage, 1);
    BindConfirmRow(hierarchy, CONTENT + "/Deconnexion", logOut, LogOut, 2);
}

// Connects one exit row, whose question must be answered with yes before its event fires. Yes and
// no can share a tag because each button has its own click list.
void SettingsView::BindConfirmRow(utils::SceneObjectHierarchy& hierarchy, const std::string& path, ConfirmRow& row,
                                  OnQuitEvent& confirmed, int tag) {
    row.toggle = hierarchy.GetComponent<eng::Toggle>(path, true);
    row.animator = hierarchy.GetComponent<eng::Animator>(path, true);
    row.title = hierarchy.GetComponent<eng::Text>(path + "/Title", true);
    row.text = hierarchy.GetComponent<eng::Text>(path + "/Content/Text", true);
    row.yes = hierarchy.GetComponent<eng::Button>(path + "/Content/Yes_Button", true);
    row.no = hierarchy.GetComponent<eng::Button>(path + "/Content/No_Button", true);
    row.yesText = hierarchy.GetComponent<eng::Text>(path + "/Content/Yes_Button/Text", true);
    row.noText = hierarchy.GetComponent<eng::Text>(path + "/Content/No_Button/Text", true);
    // The handlers outlive this call, so they capture pointers to the row and the event, both
    // members of the view. The event is read at click time, so whoever subscribes after Bind is
    // still reached.
    ConfirmRow* target = &row;
    OnQuitEvent* event = &confirmed;
    // The question folds away; its toggle goes back to off with it, so one
    // click on the row asks again.
    const auto fold = [target] {
        Trigger(target->animator.Get(), "Hide");
        // Set without notification so that the toggle's own listeners do not react to the reset as
        // if the player had clicked.
        if (eng::Toggle* toggle = target->toggle.Get()) toggle->SetIsOnWithoutNotify(false);
    };
    if (eng::Button* yes = row.yes.Get()) {
        yes->onClick.Remove(eng::HandlerKey::Explicit(this, tag));
        // Yes raises the event and then folds the question; no only folds it.
        yes->onClick.Add(eng::HandlerKey::Explicit(this, tag), *this, [event, fold] {
            event->Invoke();
            fold();
        });
        yes->Object().SetActive(true);
    }
    if (eng::Button* no = row.no.Get()) {
        no->onClick.Remove(eng::HandlerKey::Explicit(this, tag));
        no->onClick.Add(eng::HandlerKey::Explicit(this, tag), *this, fold);
        no->Object().SetActive(true);
    }
}

void SettingsView::SetText(eng::Text* text, const LocString& value) { SetLocalisedText(localisationView, text, value); }

void SettingsView::InitLocalisation(LocalisationView* view, const SettingsTexts& texts) {
    // Must be stored before the first SetText, which passes it on with every text.
    localisationView = view;
    SetText(settingsTitle.Get(), texts.settingsTitle);
    SetText(profileTitle.Get(), texts.profileTitle);
    SetText(soundsTitle.Get(), texts.soundsTitle);
    SetText(homePage.title.Get(), texts.homePageTitle);
    SetText(logOut.title.Get(), texts.logOutTitle);
    // Row results are used without a null check here, so each name must match an entry of
    // PROFILE_ROWS exactly.
    SetText(Row("Confirmed")->title.Get(), texts.statusTitle);
    // Kept rather than shown: which of the two applies is known only when a profile arrives.
    // SetProfileInfo therefore needs this method to have run first.
    loc_validated = texts.validated;
    loc_not_validated = texts.notValidated;
    SetText(musicText.Get(), texts.music);
    SetText(fxText.Get(), texts.fx);
    SetText(homePage.text.Get(), texts.homePageMessage);
    SetText(logOut.text.Get(), texts.logOutMessage);
    for (ConfirmRow* row : {&homePage, &logOut}) {
        SetText(row->yesText.Get(), texts.yes);
        SetText(row->noText.Get(), texts.no);
    }
    SetText(Row("FirstName")->title.Get(), texts.firstName);
    SetText(Row("LastName")->title.Get(), texts.lastName);
    SetText(Row("UserName")->title.Get(), texts.userName);
    SetText(Row("BirthDate")->title.Get(), texts.birthDate);
    SetText(Row("City")->title.Get(), texts.city);
    SetText(Row("Country")->title.Get(), texts.country);
    SetText(Row("AgenceID")->title.Get(), texts.agencyId);
    SetText(Row("AgenceName")->title.Get(), texts.agencyName);
}

void SettingsView::ShowRowValue(const std::string& row, const std::string& value) {
    if (eng::Text* text = Row(row)->value.Get()) text->text = value;
}

void SettingsView::SetProfileInfo(Assets::Scripts::Backend::Profile* profile) {
    // Without an account record every row reads as absent.
    Assets::Scripts::Backend::Profile none;
    Assets::Scripts::Backend::Profile& record = profile != nullptr ? *profile : none;
    SetText(Row("Confirmed")->value.Get(), record.validated ? loc_validated : loc_not_validated);
    // Only an absent value becomes NO_INFORMATION; one that is present but empty shows as an empty
    // row. The date of birth below treats both as absent.
    const auto show = [this](const std::string& row, const std::optional<std::string>& value) {
        ShowRowValue(row, value ? *value : NO_INFORMATION);
    };
    show("FirstName", record.firstname);
    show("LastName", record.lastname);
    show("UserName", record.username);
    show("City", record.city);
    show("Country", record.country);
    show("AgenceID", record.agency_id);
    show("AgenceName", record.agency_name);

    if (!record.dob || record.dob->empty()) {
        ShowRowValue("BirthDate", NO_INFORMATION);
        return;
    }
    if (record.dob->size() < 10) {
        ShowRowValue("BirthDate", ERROR_FORMAT);
        // The player's date of birth itself stays out of the log.
        utils::JLog::Error(*this, "Error parsing date the text has fewer than ten characters");
        return;
    }
    // Cuts off a time part, in the caller's record as well as here: "1990-05-17T00:00:00" becomes
    // "1990-05-17" and is shown as "17/05/1990".
    record.dob = record.dob->substr(0, 10);
    std::string shown, failure;
    if (!FormatDate(*record.dob, shown, failure)) {
        ShowRowValue("BirthDate", ERROR_FORMAT);
        utils::JLog::Error(*this, "Error parsing date " + failure);
        return;
    }
    ShowRowValue("BirthDate", shown);
}

// Called by the manager with the saved volumes, whereas opening the popup sets the sliders from
// the callbacks instead.
void SettingsView::SetVolumeSlider(float musicVolume, float fxVolume) {
    if (eng::Slider* slider = musicSlider.Get()) slider->SetValue(musicVolume);
    if (eng::Slider* slider = fxSlider.Get()) slider->SetValue(fxVolume);
}

void SettingsView::setVisibilitySettingsPopup(bool visible) {
    eng::Animator* animator = settingsPopupAnimator.Get();
    // Without the animator nothing changes at all, neither the settings button nor the overlay.
    if (animator == nullptr) return;
    if (visible) {
        animator->SetTrigger("Show");
        // The sliders are refreshed at each opening, and keep their position if no callback has
        // been assigned.
        if (eng::Slider* slider = musicSlider.Get(); slider != nullptr && OnInitMusicVolume) {
            slider->SetValue(OnInitMusicVolume());
        }
        if (eng::Slider* slider = fxSlider.Get(); slider != nullptr && OnInitFXVolume) {
            slider->SetValue(OnInitFXVolume());
        }
        // Both exits are hidden during a mission. A missing callback counts as not being in one.
        const bool inMission = IsMissionInSession && IsMissionInSession();
        for (ConfirmRow* row : {&homePage, &logOut}) {
            if (row->toggle) row->toggle->Object().SetActive(!inMission);
        }
    } else {
        animator->SetTrigger("Hide");
    }
    // The button that opens the popup and the popup itself take turns, while the overlay is active
    // just as long as the popup is.
    SetSettingsButton(!visible);
    if (eng::SceneObject* scrim = overlay.Get()) scrim->SetActive(visible);
}

void SettingsView::SetSettingsButton(bool visible) {
    if (eng::Button* button = settingsButton.Get()) button->Object().SetActive(visible);
}

float SettingsView::GetMusicValue() const { return musicSlider ? musicSlider->GetValue() : 0.0f; }

float SettingsView::GetFXValue() const { return fxSlider ? fxSlider->GetValue() : 0.0f; }

void SettingsView::OpenPopup() {
    if (OnSettingsPopupOpen) OnSettingsPopupOpen();
}

void SettingsView::ClosePopup() {
    if (OnSettingsPopupClose) OnSettingsPopupClose();
}

// The event's own value is ignored and the slider is read again, so the manager hears the same
// figure that GetMusicValue gives it on closing.
void SettingsView::OnChangeSliderMusicValue(float /*value*/) { OnChangedMusicVolume.Invoke(GetMusicValue()); }

void SettingsView::OnChangeSliderFXValue(float /*value*/) { OnChangedFXVolume.Invoke(GetFXValue()); }

}  // namespace jyr::views
