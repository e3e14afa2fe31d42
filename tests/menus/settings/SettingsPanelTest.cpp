/*
 * Drives the settings panel with taps and drags through the booted scenes and checks what reaches
 * the mixer, the saved profile, the backend and the screens shown on leaving. The fixture first
 * swaps four collaborators for subclasses: two answer from a flag the test can flip, two write
 * into one shared journal. Texts, profile and account record are then put in place, and the
 * settings are initialised last because they read from them. Tests open the panel, act on it, let
 * a few frames pass and compare the stored values, the upload count and the journal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendFailureManager.h"
#include "backend/BackendManager.h"
#include "core/managers/SoundManager.h"
#include "core/utils/PlayerPreferencesManager.h"
#include "core/views/PauseView.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/MenuView.h"
#include "menus/SettingsManager.h"
#include "menus/SettingsView.h"
#include "mission/MissionGameManager.h"
#include "mission/PlayerManager.h"
#include "progression/TournamentManager.h"
#include "tests/kit/DataTestKit.h"
#include "tests/menus/settings/SettingsFixture.h"
#include "world/DioramaManager.h"

namespace {

using Assets::Scripts::Backend::Profile;
using jyr::managers::AudioGroup;
using jyr::views::SettingsView;

// Answers from a plain flag, so a test can move the player in or out of a mission after SetUp
// without loading one.
struct MissionState : jyr::managers::MissionGameManager {
    bool inMission = false;
    bool IsInMission() const override { return inMission; }
};
struct TournamentState : jyr::managers::TournamentManager {
    bool inTournament = false;
    bool IsInTournamentMode() const override { return inTournament; }
};

// Notes whether the player's profile still exists when each step is reached,
// so the journal shows the order of the exits.
struct ExitJournal {
    std::vector<std::string> lines;
    jyr::managers::PlayerProfilBackupManager* profile = nullptr;
    // The pointer must be set before the first step, as it is dereferenced unchecked. The profile
    // is looked up at the moment of the call, so a step noted before the profile is dropped reads
    // "(profile)" and one noted after it reads "(no profile)".
    void Note(const std::string& step) {
        lines.push_back(step + (profile->GetGameFromProfilPlayer() ? " (profile)" : " (no profile)"));
    }
};
// Neither override calls the base class, so leaving a diorama does nothing here but add journal
// lines.
struct RecordingDiorama : jyr::managers::DioramaManager {
    explicit RecordingDiorama(ExitJournal& journal) : journal(journal) {}
    void ExitDiorama() override { journal.Note("ExitDiorama"); }
    void UnloadCurrentDiorama(bool backToMap) override {
        journal.Note(std::string("UnloadCurrentDiorama ") + (backToMap ? "true" : "false"));
    }
    ExitJournal& journal;
};
struct RecordingMenu : jyr::views::MenuView {
    explicit RecordingMenu(ExitJournal& journal) : journal(journal) {}
    // Adds " login" while a username is still stored and " pausing" while the pause flag is still
    // set. A bare "ShowLoginScreen" in the journal therefore proves that both were cleared before
    // the screen was asked for, not merely by the end of the test.
    void ShowLoginScreen() override {
        const bool remembered = jyr::utils::PlayerPreferencesManager::Instance()->GetPrefValue("username").has_value();
        const bool pausing = jyr::managers::GlobalViewsManager::Instance()->pauseView->enabledPause;
        journal.Note(std::string("ShowLoginScreen") + (remembered ? " login" : "") + (pausing ? " pausing" : ""));
    }
    void ShowChoiceScreen() override { journal.Note("ShowChoiceScreen"); }
    ExitJournal& journal;
};

class SettingsPanelTest : public settings_test::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function only. Without this check
        // the code below would go on to use a null registry.
        if (HasFatalFailure()) return;
        auto mission = std::make_unique<MissionState>();
        // The raw pointer is taken before the move, which leaves the unique_ptr empty. The
        // registry owns the object from then on, so the pointer is good only while the registry
        // keeps it.
        missionState = mission.get();
        Registry().missionGameManager = std::move(mission);
        auto tournament = std::make_unique<TournamentState>();
        tournamentState = tournament.get();
        Registry().tournamentManager = std::move(tournament);
        // Set before any test can trigger an exit, since the journal reads through this pointer at
        // each step.
        journal.profile = Registry().playerProfilBackupManager.get();
        Registry().dioramaManager = std::make_unique<RecordingDiorama>(journal);
        // From here on the login and choice screens requested through the views are noted in the
        // journal instead of being shown.
        Views().menuView = &Views().Object().AddComponent<RecordingMenu>(journal);

        const auto english = datatest::SourceDir() / "content/Game/English";
        ASSERT_TRUE(Registry().dataManager->SetData_LocUIGame(datatest::ReadFileBytes(english / "UIGame_English.xml")));
        ASSERT_TRUE(Registry().dataManager->SetData_LocMap(datatest::ReadFileBytes(english / "Map_English.xml")));
        // Gives the journal a profile to find; the log-out tests rely on it being there at first
        // and gone later.
        Registry().playerProfilBackupManager->CreateProfilPlayer(nullptr, false);
        // The last name is left unset on purpose of the row test, which expects the "no
        // information" text for it.
        auto player = std::make_shared<Profile>();
        player->firstname = "Ana";
        player->validated = true;
        player->dob = "1990-05-07T00:00:00";
        Registry().playerManager->player = player;

        // Uploads are counted on the backend's success event: in discovery
        // mode each upload the panel asks for answers at once.
        Registry().backendManager->SetGameInDiscoveryMode();
        Registry()
            .backendManager->OnSetGameDataSuccess.Add(eng::HandlerKey::Explicit(this), [this] { ++uploads; })
            .Release();

        settings = Registry().settingsManager.get();
        // Runs after the profile has been created, because it carries the saved volumes over to
        // the sliders and the mixer.
        settings->InitData();
        view = Views().settingsView.Get();
        ASSERT_NE(view, nullptr);
    }

    jyr::managers::PlayerProfilBackupManager& Profil() { return *Registry().playerProfilBackupManager; }
    float MixerDecibels(AudioGroup group) {
        return Registry().soundManager->GetMixerParameter(jyr::managers::SoundTable::ExposedParameter(group));
    }
    std::string RowValue(const std::string& row) { return view->Row(row)->value->text; }
    void Open() {
        ASSERT_TRUE(ui.Tap(UI("Settings_Button")));
        kit.Frames(2);
    }
    // Drags the slider's handle past its left end.
    void DragToZero(const std::string& slider) {
        // The drag starts at the middle of the slider. Ending well beyond the left end lets the
        // value stop at exactly 0, which the tests compare with.
        const glm::vec2 centre = ui.ScreenCentre(UI("Settings/Popup/Content/Sound/Content/" + slider + "/Slider"));
        ui.DragBetween(centre, centre - glm::vec2(400.0f, 0.0f));
    }
    // Activity is asked for the whole chain of parents, so a row inside a closed panel counts as
    // hidden. Open the panel before calling this.
    bool RowShown(const std::string& row) {
        return ui.Find(UI("Settings/Popup/Content/" + row))->IsActiveInHierarchy();
    }

    MissionState* missionState = nullptr;
    TournamentState* tournamentState = nullptr;
    ExitJournal journal;
    jyr::managers::SettingsManager* settings = nullptr;
    SettingsView* view = nullptr;
    int uploads = 0;
};

// Follows one volume through its three holders. The slider and the mixer change during the drag,
// while the profile keeps 0.5 until the panel closes.
TEST_F(SettingsPanelTest, ASliderIsHeardAtOnceAndTheProfileChangesOnlyWhenClosingWithANewValue) {
    Open();
    EXPECT_TRUE(settings->settingPopupOpen);
    EXPECT_FALSE(ui.Find(UI("Settings_Button"))->IsActiveSelf());
    EXPECT_TRUE(ui.Find(UI("Settings/Overlay"))->IsActiveSelf());

    DragToZero("MusicSlider");
    EXPECT_FLOAT_EQ(view->musicSlider->GetValue(), 0.0f);
    // A slider value of 0 is expected as -80 decibels in the mixer.
    EXPECT_FLOAT_EQ(MixerDecibels(AudioGroup::Music), -80.0f) << "heard at once";
    EXPECT_FLOAT_EQ(Profil().GetSavedDataSettingsMusicVolume(), 0.5f) << "not stored before closing";

    ASSERT_TRUE(ui.Tap(UI("Settings/Popup/Close_Button")));
    kit.Frames(2);
    EXPECT_FALSE(settings->settingPopupOpen);
    EXPECT_TRUE(ui.Find(UI("Settings_Button"))->IsActiveSelf());
    EXPECT_FALSE(ui.Find(UI("Settings/Overlay"))->IsActiveSelf());
    EXPECT_FLOAT_EQ(Profil().GetSavedDataSettingsMusicVolume(), 0.0f);
    // The FX slider was never moved, yet closing stores its volume too, so the saved value must
    // equal the one the mixer is using.
    EXPECT_FLOAT_EQ(Profil().GetSavedDataSettingsFXVolume(), Registry().soundManager->GetMixerVolume(AudioGroup::FX))
        << "what the player heard";
    // Both volumes travel in a single upload.
    EXPECT_EQ(uploads, 1);

    // Opened again, the sliders show the mixer; closing without a change stores and uploads nothing.
    Open();
    EXPECT_FLOAT_EQ(view->musicSlider->GetValue(), 0.0f);
    // On the 1920 x 1080 screen this point is at half height, close to the left edge. Closing this
    // way goes without a second upload because the values match the stored ones.
    ui.TapAt(glm::vec2(100.0f, 540.0f));  // on the overlay, beside the panel
    kit.Frames(2);
    EXPECT_FALSE(settings->settingPopupOpen);
    EXPECT_EQ(uploads, 1);
}

// SetUp has already initialised the settings once, so this saves a new FX volume and initialises
// again. Music keeps the 0.5 of the fresh profile, which shows that each slider takes its own
// saved value.
TEST_F(SettingsPanelTest, AtLaunchTheSlidersTakeTheSavedVolumesAndSetTheMixer) {
    Profil().UpdateSavedDataSettingsFXVolume(0.0f);
    settings->InitData();
    EXPECT_FLOAT_EQ(view->fxSlider->GetValue(), 0.0f);
    EXPECT_FLOAT_EQ(MixerDecibels(AudioGroup::FX), -80.0f);
    EXPECT_FLOAT_EQ(view->musicSlider->GetValue(), 0.5f);
    EXPECT_FALSE(settings->settingPopupOpen);
}

// One place to close the panel in: the two flags go in, the number of uploads and the visibility
// of the two exit rows are expected back.
struct CloseCase {
    const char* name;
    bool inMission;
    bool inTournament;
    int uploads;
    bool exitRowsShown;
};

class SettingsCloseTest : public SettingsPanelTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(SettingsCloseTest, ChangedVolumesAreStoredAndUploadedOnlyOutsideAMission) {
    const CloseCase& c = GetParam();
    // Both flags are set before opening, because the visibility of the rows is checked as soon as
    // the panel is up.
    missionState->inMission = c.inMission;
    tournamentState->inTournament = c.inTournament;
    Open();
    EXPECT_EQ(RowShown("HomePage"), c.exitRowsShown);
    EXPECT_EQ(RowShown("Deconnexion"), c.exitRowsShown);
    DragToZero("FXSlider");
    ASSERT_TRUE(ui.Tap(UI("Settings/Popup/Close_Button")));
    kit.Frames(2);
    // The profile is expected to hold the new volume in all four places; only the upload depends
    // on where the player is.
    EXPECT_FLOAT_EQ(Profil().GetSavedDataSettingsFXVolume(), 0.0f);
    EXPECT_EQ(uploads, c.uploads);
}

// The last case separates the two conditions. On the map in tournament mode the exit rows are
// shown, so they follow the mission flag alone, but nothing is uploaded, so an upload needs both
// flags to be false.
INSTANTIATE_TEST_SUITE_P(Places, SettingsCloseTest,
                         ::testing::Values(CloseCase{"OnTheMap", false, false, 1, true},
                                           CloseCase{"InAMission", true, false, 0, false},
                                           CloseCase{"InATournamentMission", true, true, 0, false},
                                           CloseCase{"TournamentModeOnTheMap", false, true, 0, true}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// The optional fields tell an absent value from an empty one, and the rows treat the two
// differently for the city. The kept date is what the record must hold after the panel has been
// opened.
struct RowCase {
    const char* name;
    std::optional<std::string> dob;
    std::optional<std::string> city;
    std::string shownDate;
    std::optional<std::string> keptDob;
    std::string shownCity;
    bool errorLogged;
};

class SettingsProfileRowsTest : public SettingsPanelTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(SettingsProfileRowsTest, TheRowsShowTheAccountRecord) {
    const RowCase& c = GetParam();
    // The record is changed in place before opening, since the rows are expected to show what it
    // holds at that moment.
    Profile& player = *Registry().playerManager->player;
    player.dob = c.dob;
    player.city = c.city;
    Open();
    EXPECT_EQ(RowValue("BirthDate"), c.shownDate);
    // Opening the panel may rewrite the record: "1990-05-07T00:00:00" is shown as "07/05/1990" and
    // kept as "1990-05-07". A date that cannot be read is kept unchanged.
    EXPECT_EQ(player.dob, c.keptDob);
    EXPECT_EQ(RowValue("City"), c.shownCity);
    EXPECT_EQ(RowValue("FirstName"), "Ana");
    EXPECT_EQ(RowValue("LastName"), SettingsView::NO_INFORMATION);
    EXPECT_EQ(RowValue("Confirmed"), "Validated");
    EXPECT_EQ(kit.Log().ContainsError("Error parsing date"), c.errorLogged);
    // An absent date gives nothing to search for, and an empty one would be found in any text, so
    // both are left out of the log check.
    if (c.dob && !c.dob->empty()) {
        EXPECT_FALSE(kit.Log().Contains(*c.dob)) << "the date of birth stays out of the log";
    }
}

// "1990-5-7" fails for its missing zeros and "1990-13-07" for its month 13, and both log an error.
// A missing or empty date is no error and shows "No Information". A missing city shows the same
// text, but an empty city stays empty.
INSTANTIATE_TEST_SUITE_P(
    Records, SettingsProfileRowsTest,
    ::testing::Values(RowCase{"FullDate", "1990-05-07T00:00:00", "Lyon", "07/05/1990", "1990-05-07", "Lyon", false},
                      RowCase{"ShortDate", "1990-5-7", std::nullopt, "ERROR FORMAT", "1990-5-7", "No Information",
                              true},
                      RowCase{"NoDay", "1990-13-07", "", "ERROR FORMAT", "1990-13-07", "", true},
                      RowCase{"NoDate", std::nullopt, "Lyon", "No Information", std::nullopt, "Lyon", false},
                      RowCase{"EmptyDate", "", "Lyon", "No Information", "", "Lyon", false}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsPanelTest, LogOutLeavesTheGameForTheLoginScreenWithoutTheProfileTextsOrLogin) {
    jyr::utils::PlayerPreferencesManager& preferences = *jyr::utils::PlayerPreferencesManager::Instance();
    preferences.SavePrefs("username", "ana@example.com");
    preferences.SavePrefs("password", "Secret-Pass-41");
    // Set so that the test can see log-out clear it; the recording menu would otherwise have no
    // pause to report.
    Views().pauseView->enabledPause = true;

    Open();
    DragToZero("MusicSlider");
    // The first tap only unfolds the question; leaving needs the second tap on its Yes button.
    ASSERT_TRUE(ui.Tap(UI("Settings/Popup/Content/Deconnexion")));
    kit.Frames(2);
    ASSERT_TRUE(ui.Find(UI("Settings/Popup/Content/Deconnexion/Content"))->IsActiveInHierarchy());
    ASSERT_TRUE(ui.Tap(UI("Settings/Popup/Content/Deconnexion/Content/Yes_Button")));
    kit.Frames(2);

    // The order is the point here: the diorama is left while the profile still exists, and the
    // login screen comes after it is gone. The missing " login" and " pausing" marks show that
    // those were cleared earlier as well.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"ExitDiorama (profile)", "UnloadCurrentDiorama true (profile)",
                                                       "ShowLoginScreen (no profile)"}));
    EXPECT_EQ(uploads, 1) << "the moved volume went up with the profile before it was dropped";
    EXPECT_FALSE(settings->settingPopupOpen);
    EXPECT_EQ(Registry().dataManager->GetMapLoc(), nullptr);
    EXPECT_EQ(Registry().dataManager->GetMiscLoc(), nullptr);
    EXPECT_EQ(preferences.GetPrefValue("username"), std::nullopt);
    EXPECT_EQ(preferences.GetPrefValue("password"), std::nullopt);
    EXPECT_FALSE(Views().pauseView->enabledPause);
    EXPECT_FALSE(ui.Find(UI("Settings/Popup/Content/Deconnexion/Content"))->IsActiveInHierarchy())
        << "the question folds away";
}

TEST_F(SettingsPanelTest, TheFailurePopupsLogOutLeavesTheGameTheSameWay) {
    // Called directly, with the panel never opened, and still expected to give the same three
    // steps in the same order.
    Registry().backendFailureManager->LogOut();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"ExitDiorama (profile)", "UnloadCurrentDiorama true (profile)",
                                                       "ShowLoginScreen (no profile)"}));
    EXPECT_EQ(Registry().dataManager->GetMapLoc(), nullptr);
}

TEST_F(SettingsPanelTest, BackToTheHomePageKeepsTheProfileAndShowsTheModeChoice) {
    Views().pauseView->enabledPause = true;
    Open();
    DragToZero("MusicSlider");
    ASSERT_TRUE(ui.Tap(UI("Settings/Popup/Content/HomePage")));
    kit.Frames(2);
    ASSERT_TRUE(ui.Tap(UI("Settings/Popup/Content/HomePage/Content/Yes_Button")));
    kit.Frames(2);

    // The first two steps equal those of a log-out. The difference is the last one, where the
    // choice screen is reached with the profile still loaded; the map texts stay loaded too.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"ExitDiorama (profile)", "UnloadCurrentDiorama true (profile)",
                                                       "ShowChoiceScreen (profile)"}));
    EXPECT_FALSE(settings->settingPopupOpen);
    EXPECT_FLOAT_EQ(Profil().GetSavedDataSettingsMusicVolume(), 0.0f) << "closed through its close path";
    EXPECT_EQ(uploads, 1);
    EXPECT_NE(Registry().dataManager->GetMapLoc(), nullptr);
    EXPECT_FALSE(Views().pauseView->enabledPause);
}

TEST_F(SettingsPanelTest, NoOnTheQuestionFoldsItAwayAndTheRowAsksAgainAtTheNextClick) {
    Open();
    ASSERT_TRUE(ui.Tap(UI("Settings/Popup/Content/Deconnexion")));
    kit.Frames(2);
    ASSERT_TRUE(ui.Tap(UI("Settings/Popup/Content/Deconnexion/Content/No_Button")));
    kit.Frames(2);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(settings->settingPopupOpen);
    EXPECT_FALSE(ui.Find(UI("Settings/Popup/Content/Deconnexion/Content"))->IsActiveInHierarchy());

    // A single tap must be enough. If the row still took itself for unfolded after No, this tap
    // would fold it and a second one would be needed.
    ASSERT_TRUE(ui.Tap(UI("Settings/Popup/Content/Deconnexion")));
    kit.Frames(2);
    EXPECT_TRUE(ui.Find(UI("Settings/Popup/Content/Deconnexion/Content"))->IsActiveInHierarchy())
        << "one click asks again";
}

TEST_F(SettingsPanelTest, TheTitlesComeFromTheGameAndMenuTexts) {
    EXPECT_EQ(view->settingsTitle->text, "Settings");
    // In the source, "\\n" is a backslash followed by the letter n, not a line break. The
    // arguments are the text, the replacement and the marker, and both markers in the text are
    // replaced.
    EXPECT_EQ(jyr::managers::SettingsManager::ReplaceBaliseByValue("Agency\\nID\\n", "/", "\\n"), "Agency/ID/");
    EXPECT_EQ(jyr::managers::SettingsManager::ReplaceBaliseByValue("XXX", "dd/mm", "XXX"), "dd/mm");
}

}  // namespace
