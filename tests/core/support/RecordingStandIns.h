/*
 * Supplies recording doubles for the game's managers and views, so a test can check which hooks
 * the registries and the start-up call, and in what order. Each double derives from the real class
 * and from Recorder, and its overrides append an entry to a shared journal instead of doing the
 * real work. InstallRecordingManagers puts the manager doubles into the registry's owning fields;
 * InstallRecordingViews adds the view doubles as components and stores their addresses. The caller
 * creates the journal and must keep it alive as long as a hook of a double can still be called.
 */
#pragma once

#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "data/views/LocString.h"
#include "backend/BackendFailureManager.h"
#include "backend/BackendFailureView.h"
#include "backend/BackendManager.h"
#include "core/managers/LoadingManager.h"
#include "core/managers/SoundManager.h"
#include "core/managers/TipsManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/views/LocalisationView.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/managers/TrackingManager.h"
#include "core/views/CommunElementsView.h"
#include "core/views/FadeController.h"
#include "core/views/LoadingView.h"
#include "core/views/PauseView.h"
#include "core/views/PopupView.h"
#include "core/views/TipsView.h"
#include "menus/MenuManager.h"
#include "menus/MenuView.h"
#include "menus/SettingsManager.h"
#include "menus/SettingsView.h"
#include "menus/VideoPlayerView.h"
#include "mission/BilanPhaseManager.h"
#include "mission/BusinessHourManager.h"
#include "mission/CardManager.h"
#include "mission/ComboManager.h"
#include "mission/DeckPhaseManager.h"
#include "mission/DragAndDropCardManager.h"
#include "mission/EffectManager.h"
#include "mission/GamePhaseManager.h"
#include "mission/LocationPhaseManager.h"
#include "mission/MissionGameManager.h"
#include "mission/MissionManager.h"
#include "mission/PickersOnMapPhaseManager.h"
#include "mission/PlayerManager.h"
#include "mission/QTEPhaseManager.h"
#include "mission/RewardsPhaseManager.h"
#include "mission/ZoomCardManager.h"
#include "mission_screens/MissionBilanExpandedView.h"
#include "mission_screens/MissionBilanView.h"
#include "mission_screens/MissionPopupView.h"
#include "mission_screens/MissionRewardsView.h"
#include "mission_screens/MissionSelectionPopupView.h"
#include "mission_screens/MissionSelectionView.h"
#include "mission_views/MissionCardSelectionView.h"
#include "mission_views/MissionDeckView.h"
#include "mission_views/MissionGameBoardView.h"
#include "mission_views/MissionLeftPanelView.h"
#include "mission_views/MissionLocationSelectionView.h"
#include "mission_views/MissionPickersOnMapView.h"
#include "mission_views/QteView.h"
#include "mission_views/ZoomCardView.h"
#include "progression/AchievementManager.h"
#include "progression/AchievementView.h"
#include "progression/CollectionManager.h"
#include "progression/CollectionView.h"
#include "progression/DailyRewardsManager.h"
#include "progression/DailyRewardsView.h"
#include "progression/NewsManager.h"
#include "progression/NewsView.h"
#include "progression/TournamentManager.h"
#include "progression/TournamentPopupView.h"
#include "progression/TournamentSelectionPopupView.h"
#include "progression/TutorialManager.h"
#include "world/DioramaManager.h"
#include "world/EnvironmentManager.h"
#include "world/ZoomMapManager.h"
#include "world/ZoomMapView.h"

namespace testing_support {

using Journal = std::vector<std::string>;

// Writes "<name>.<operation>" into a shared journal.
struct Recorder {
    // The journal is kept by address, so recorders given the same one interleave their entries in
    // call order. Inside the initialisers the bare names mean the parameters: &journal is the
    // address of the caller's vector, and the text is moved out of the by-value copy.
    Recorder(Journal& journal, std::string name) : journal(&journal), name(std::move(name)) {}
    // A recorder named "Menu" that notes "Start" appends "Menu.Start". Arguments of the hook are
    // not part of the entry, and repeated calls give repeated entries.
    void Note(const std::string& operation) { journal->push_back(name + "." + operation); }
    // Not owned. It is set from a reference, so it starts out non-null, but the vector must stay
    // at its address while the recorder is in use.
    Journal* journal;
    // Prefix of this recorder's entries. Nothing checks that it is unique: two recorders given one
    // name could not be told apart in the journal.
    std::string name;
};

// Stand-ins for every manager and view of other subsystems that note each
// call the registries and the start-up make. Managers are named without their
// "Manager" suffix ("Data.Initialize"), views by their class ("MenuView.Bind").
struct RecordingMenuManager : jyr::managers::MenuManager, Recorder {
    using Recorder::Recorder;
    // The inherited constructor passes the journal and the name to Recorder, while the manager
    // base is default-constructed before it. The override does not call the base, so state that
    // the real Initialize would set up stays unset.
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void InitData() override { Note("InitData"); }
    // The entry repeats the method name as spelled, "Menu.Launch_LoadSeverFile", so a test's
    // expected string must use that spelling as well.
    void Launch_LoadSeverFile() override { Note("Launch_LoadSeverFile"); }
    void LaunchPhase_Login() override { Note("LaunchPhase_Login"); }
};
// The game data's manager is the real one: its InitData is no hook and is
// seen only by its effect.
struct RecordingDataManager : jyr::managers::DataManager, Recorder {
    using Recorder::Recorder;
    // Silencing Initialize does not silence the rest of the class: a call to InitData runs the
    // real code on a manager whose real Initialize was skipped.
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
};
// Three hooks are replaced here. Other members reached through this double run the real manager's
// code and leave no entry, so a gap in the journal does not prove that they were not called.
struct RecordingLocalisationManager : jyr::managers::LocalisationManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }

};
struct RecordingPlayerProfilBackupManager : jyr::managers::PlayerProfilBackupManager, Recorder {
    using Recorder::Recorder;
    // The override keyword makes the compiler reject the double when a hook in the base is renamed
    // or changes its parameters. Without it the function would become an unrelated one and the
    // journal would silently lose entries.
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }

};
struct RecordingBackendManager : jyr::managers::BackendManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    // Noted instead of run, so data that the real InitData would supply is absent in the test.
    void InitData() override { Note("InitData"); }
};
struct RecordingBackendFailureManager : jyr::managers::BackendFailureManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    // This hook is spelled IniData, unlike the InitData of other managers, so the entry is
    // "BackendFailure.IniData". A search of the journal for "InitData" does not find it.
    void IniData() override { Note("IniData"); }
};
struct RecordingTrackingManager : jyr::managers::TrackingManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    // One entry is added per call, so a test that runs several frames sees "Tracking.Update"
    // repeated and may want to clear the journal before the part it compares.
    void Update() override { Note("Update"); }

};
struct RecordingBusinessHourManager : jyr::managers::BusinessHourManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    // The entry reads "BusinessHour.InitData", because the prefix is the text handed over by the
    // installer and is not derived from the type.
    void InitData() override { Note("InitData"); }
};
// Note is looked up in both bases. If the real manager gained a member of that name, the
// unqualified calls here would turn ambiguous and stop compiling.
struct RecordingDailyRewardsManager : jyr::managers::DailyRewardsManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void InitData() override { Note("InitData"); }
};
struct RecordingMissionManager : jyr::managers::MissionManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void InitData() override { Note("InitData"); }
    // InitData and this hook give separate entries, so a test can tell which of the two was called
    // and in which order.
    void TEMPORAIRE_LaunchInitDataAfterLoadingData() override { Note("TEMPORAIRE_LaunchInitDataAfterLoadingData"); }
    // The journal shows that the phase was requested, while the mission state stays as it was
    // because the base is not called.
    void StartPhase_FirstTime_AfterPopup() override { Note("StartPhase_FirstTime_AfterPopup"); }
};
struct RecordingMissionGameManager : jyr::managers::MissionGameManager, Recorder {
    using Recorder::Recorder;
    // Being virtual, the hook is reached even when the caller handles the object as a plain
    // MissionGameManager.
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }

};
// A hook called from the base class's constructor would not be noted: the manager part is built
// first, and at that time virtual calls do not reach this struct.
struct RecordingLocationPhaseManager : jyr::managers::LocationPhaseManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }

};
struct RecordingQTEPhaseManager : jyr::managers::QTEPhaseManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void InitData() override { Note("InitData"); }
};
struct RecordingDeckPhaseManager : jyr::managers::DeckPhaseManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }

};
struct RecordingGamePhaseManager : jyr::managers::GamePhaseManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }

};
struct RecordingPickersOnMapPhaseManager : jyr::managers::PickersOnMapPhaseManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }

};
struct RecordingBilanPhaseManager : jyr::managers::BilanPhaseManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }

};
struct RecordingRewardsPhaseManager : jyr::managers::RewardsPhaseManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    // Among the phase doubles, this one and QTEPhase also note InitData; LocationPhase, DeckPhase,
    // GamePhase, PickersOnMapPhase and BilanPhase note just Initialize, Start and Update.
    void InitData() override { Note("InitData"); }
};
struct RecordingCardManager : jyr::managers::CardManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    // Compare whole entries: "Card.Update" is also the tail of "ZoomCard.Update" and
    // "DragAndDropCard.Update", so a substring search for it would match all three.
    void Update() override { Note("Update"); }
    void InitData() override { Note("InitData"); }
};
struct RecordingComboManager : jyr::managers::ComboManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }

};
struct RecordingEffectManager : jyr::managers::EffectManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }

};
struct RecordingAchievementManager : jyr::managers::AchievementManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    // Manager and view are told apart by prefix: "Achievement.InitData" comes from here,
    // "AchievementView.Bind" from the view double.
    void InitData() override { Note("InitData"); }
};
// The prefix "Player" also begins "PlayerProfilBackup.Start", so a filter on this manager has to
// include the dot, as in "Player.".
struct RecordingPlayerManager : jyr::managers::PlayerManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }

};
struct RecordingEnvironmentManager : jyr::managers::EnvironmentManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void InitData() override { Note("InitData"); }
};
struct RecordingZoomCardManager : jyr::managers::ZoomCardManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    // The set-up hook is called Init here and yields "ZoomCard.Init", so a test that looks for
    // InitData entries has to treat this manager apart.
    void Init() override { Note("Init"); }
};
struct RecordingDragAndDropCardManager : jyr::managers::DragAndDropCardManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }

};
struct RecordingTutorialManager : jyr::managers::TutorialManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }

};
struct RecordingDioramaManager : jyr::managers::DioramaManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void InitData() override { Note("InitData"); }
    // No other double has an OnGUI hook. It is noted apart from Update, so a frame that calls both
    // leaves two entries for this manager.
    void OnGUI() override { Note("OnGUI"); }
};
struct RecordingCollectionManager : jyr::managers::CollectionManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void InitData() override { Note("InitData"); }
};
struct RecordingSoundManager : jyr::managers::SoundManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    // Playback methods such as Play are not overridden and still run the real code. With InitData
    // merely noted, the manager stays uninitialised, a state in which SoundManagerTest expects
    // Play and PlayFX to start no voice.
    void InitData() override { Note("InitData"); }
};
struct RecordingZoomMapManager : jyr::managers::ZoomMapManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void InitData() override { Note("InitData"); }
};
struct RecordingSettingsManager : jyr::managers::SettingsManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void InitData() override { Note("InitData"); }
};
struct RecordingNewsManager : jyr::managers::NewsManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void InitData() override { Note("InitData"); }
};
struct RecordingTournamentManager : jyr::managers::TournamentManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void InitData() override { Note("InitData"); }
};
struct RecordingLoadingManager : jyr::managers::LoadingManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    // Returns at once after noting. A caller that waits for a state the real InitData would set
    // has to get that state from the test.
    void InitData() override { Note("InitData"); }
};
struct RecordingTipsManager : jyr::managers::TipsManager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void InitData() override { Note("InitData"); }
};

struct RecordingMenuView : jyr::views::MenuView, Recorder {
    using Recorder::Recorder;
    // The hierarchy parameter is unnamed because it is not read: the double looks up no scene
    // objects, so an incomplete hierarchy cannot make Bind fail.
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
    // Bind and BindUI are noted separately, which lets a test check their relative order. No other
    // view double has this second binding step.
    void BindUI(jyr::utils::SceneObjectHierarchy&) override { Note("BindUI"); }
};
struct RecordingMissionSelectionView : jyr::views::MissionSelectionView, Recorder {
    using Recorder::Recorder;
    // References that the real Bind would fill in stay unfilled, so view methods that are not
    // overridden should not be expected to work on this double.
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingMissionSelectionPopupView : jyr::views::MissionSelectionPopupView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingMissionPopupView : jyr::views::MissionPopupView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingMissionLeftPanelView : jyr::views::MissionLeftPanelView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
// A binding pass leaves one entry per call, so the order in which the mission views are bound can
// be read straight from the journal.
struct RecordingMissionLocationSelectionView : jyr::views::MissionLocationSelectionView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingMissionCardSelectionView : jyr::views::MissionCardSelectionView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingMissionDeckView : jyr::views::MissionDeckView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingMissionGameBoardView : jyr::views::MissionGameBoardView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingMissionPickersOnMapView : jyr::views::MissionPickersOnMapView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingMissionBilanView : jyr::views::MissionBilanView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
// Neither this double nor the one for MissionBilanView derives from the other, so one Bind call
// gives one entry, under the prefix of the view it was made on.
struct RecordingMissionBilanExpandedView : jyr::views::MissionBilanExpandedView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingMissionRewardsView : jyr::views::MissionRewardsView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingZoomCardView : jyr::views::ZoomCardView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingZoomMapView : jyr::views::ZoomMapView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
// The view's prefix is "QteView" while the manager's is "QTEPhase"; string comparison is
// case-sensitive, so the two spellings must not be mixed.
struct RecordingQteView : jyr::views::QteView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
// "PopupView.Bind" is also the tail of "MissionPopupView.Bind" and "TournamentPopupView.Bind", so
// match the entry as a whole.
struct RecordingPopupView : jyr::views::PopupView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingVideoPlayerView : jyr::views::VideoPlayerView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
    // The localisation view is ignored, null included, and the entry does not tell which one was
    // passed. The OnShow and OnHide events come from the real base class and are not recorded
    // here.
    void InitLocalisation(jyr::views::LocalisationView*) override { Note("InitLocalisation"); }
};
struct RecordingPauseView : jyr::views::PauseView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
    // This override has a second parameter, the text, and must keep both to match the base. The
    // text does not reach the journal: calls with different texts give the same entry.
    void InitLocalisation(jyr::views::LocalisationView*, const jyr::views::LocString&) override { Note("InitLocalisation"); }
};
struct RecordingBackendFailureView : jyr::views::BackendFailureView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingCommunElementsView : jyr::views::CommunElementsView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingCollectionView : jyr::views::CollectionView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingAchievementView : jyr::views::AchievementView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingDailyRewardsView : jyr::views::DailyRewardsView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingTipsView : jyr::views::TipsView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingLoadingView : jyr::views::LoadingView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingSettingsView : jyr::views::SettingsView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingNewsView : jyr::views::NewsView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingTournamentSelectionPopupView : jyr::views::TournamentSelectionPopupView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
struct RecordingTournamentPopupView : jyr::views::TournamentPopupView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
// Fades requested through methods other than Bind run the real controller, on which Bind has done
// no work. The prefix is the class name, so its entry is "FadeController.Bind", without a View
// ending.
struct RecordingFadeController : jyr::views::FadeController, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};
// The InitLocalisation hooks of the video player and pause doubles take a pointer to this double's
// base type, so this object can be passed to them; they do not read it.
struct RecordingLocalisationView : jyr::views::LocalisationView, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};

// Replaces every manager of the registry but GameManager and SceneManager by its recording stand-in.
inline void InstallRecordingManagers(jyr::managers::GlobalManager& registry, Journal& journal) {
    // Assigning to a registry field destroys the manager it held before. A raw pointer taken
    // earlier, such as the one SoundManagerTest keeps in its sound member, would dangle, so
    // install the doubles before fetching pointers.
    registry.menuManager = std::make_unique<RecordingMenuManager>(journal, "Menu");
    registry.dataManager = std::make_unique<RecordingDataManager>(journal, "Data");
    registry.localisationManager = std::make_unique<RecordingLocalisationManager>(journal, "Localisation");
    registry.playerProfilBackupManager = std::make_unique<RecordingPlayerProfilBackupManager>(journal, "PlayerProfilBackup");
    registry.backendManager = std::make_unique<RecordingBackendManager>(journal, "Backend");
    // The literal is not checked against the type: a wrong one would compile and file the entries
    // under another manager's name.
    registry.backendFailureManager = std::make_unique<RecordingBackendFailureManager>(journal, "BackendFailure");
    registry.trackingManager = std::make_unique<RecordingTrackingManager>(journal, "Tracking");
    registry.businessHourManager = std::make_unique<RecordingBusinessHourManager>(journal, "BusinessHour");
    registry.dailyRewardsManager = std::make_unique<RecordingDailyRewardsManager>(journal, "DailyRewards");
    registry.missionManager = std::make_unique<RecordingMissionManager>(journal, "Mission");
    registry.missionGameManager = std::make_unique<RecordingMissionGameManager>(journal, "MissionGame");
    registry.locationPhaseManager = std::make_unique<RecordingLocationPhaseManager>(journal, "LocationPhase");
    registry.qtePhaseManager = std::make_unique<RecordingQTEPhaseManager>(journal, "QTEPhase");
    registry.deckPhaseManager = std::make_unique<RecordingDeckPhaseManager>(journal, "DeckPhase");
    registry.gamePhaseManager = std::make_unique<RecordingGamePhaseManager>(journal, "GamePhase");
    registry.pickersOnMapPhaseManager = std::make_unique<RecordingPickersOnMapPhaseManager>(journal, "PickersOnMapPhase");
    registry.bilanPhaseManager = std::make_unique<RecordingBilanPhaseManager>(journal, "BilanPhase");
    registry.rewardsPhaseManager = std::make_unique<RecordingRewardsPhaseManager>(journal, "RewardsPhase");
    // Constructing a double notes nothing; its entries begin with the first call of a hook.
    registry.cardManager = std::make_unique<RecordingCardManager>(journal, "Card");
    registry.comboManager = std::make_unique<RecordingComboManager>(journal, "Combo");
    registry.effectManager = std::make_unique<RecordingEffectManager>(journal, "Effect");
    registry.achievementManager = std::make_unique<RecordingAchievementManager>(journal, "Achievement");
    registry.playerManager = std::make_unique<RecordingPlayerManager>(journal, "Player");
    registry.environmentManager = std::make_unique<RecordingEnvironmentManager>(journal, "Environment");
    registry.zoomCardManager = std::make_unique<RecordingZoomCardManager>(journal, "ZoomCard");
    registry.dragAndDropCardManager = std::make_unique<RecordingDragAndDropCardManager>(journal, "DragAndDropCard");
    registry.tutorialManager = std::make_unique<RecordingTutorialManager>(journal, "Tutorial");
    registry.dioramaManager = std::make_unique<RecordingDioramaManager>(journal, "Diorama");
    registry.collectionManager = std::make_unique<RecordingCollectionManager>(journal, "Collection");
    registry.soundManager = std::make_unique<RecordingSoundManager>(journal, "Sound");
    registry.zoomMapManager = std::make_unique<RecordingZoomMapManager>(journal, "ZoomMap");
    registry.settingsManager = std::make_unique<RecordingSettingsManager>(journal, "Settings");
    registry.newsManager = std::make_unique<RecordingNewsManager>(journal, "News");
    registry.tournamentManager = std::make_unique<RecordingTournamentManager>(journal, "Tournament");
    registry.loadingManager = std::make_unique<RecordingLoadingManager>(journal, "Loading");
    // A manager added to the registry needs a double and a line here as well; without them it
    // keeps running its real code and stays out of the journal.
    registry.tipsManager = std::make_unique<RecordingTipsManager>(journal, "Tips");
}

// Adds a recording stand-in of every view to "Views" and points the registry at them.
inline void InstallRecordingViews(jyr::managers::GlobalViewsManager& views, Journal& journal) {
    // The doubles become components of the registry's own scene object, and the fields below
    // receive their addresses without taking ownership.
    eng::SceneObject& object = views.Object();
    // AddComponent passes the two arguments on to the component's constructor and returns a
    // reference to the new component, whose address is stored as the base type.
    views.menuView = &object.AddComponent<RecordingMenuView>(journal, "MenuView");
    views.missionSelectionView = &object.AddComponent<RecordingMissionSelectionView>(journal, "MissionSelectionView");
    views.missionSelectionPopupView = &object.AddComponent<RecordingMissionSelectionPopupView>(journal, "MissionSelectionPopupView");
    views.missionPopupView = &object.AddComponent<RecordingMissionPopupView>(journal, "MissionPopupView");
    views.missionLeftPanelView = &object.AddComponent<RecordingMissionLeftPanelView>(journal, "MissionLeftPanelView");
    views.missionLocationSelectionView = &object.AddComponent<RecordingMissionLocationSelectionView>(journal, "MissionLocationSelectionView");
    views.missionCardSelectionView = &object.AddComponent<RecordingMissionCardSelectionView>(journal, "MissionCardSelectionView");
    // Unlike the manager installer, these assignments delete nothing: a view component that was on
    // the object before is replaced in the registry's field but not removed by this function.
    views.missionDeckView = &object.AddComponent<RecordingMissionDeckView>(journal, "MissionDeckView");
    views.missionGameBoardView = &object.AddComponent<RecordingMissionGameBoardView>(journal, "MissionGameBoardView");
    views.missionPickersOnMapView = &object.AddComponent<RecordingMissionPickersOnMapView>(journal, "MissionPickersOnMapView");
    views.missionBilanView = &object.AddComponent<RecordingMissionBilanView>(journal, "MissionBilanView");
    views.missionBilanExpandedView = &object.AddComponent<RecordingMissionBilanExpandedView>(journal, "MissionBilanExpandedView");
    views.missionRewardsView = &object.AddComponent<RecordingMissionRewardsView>(journal, "MissionRewardsView");
    views.zoomCardView = &object.AddComponent<RecordingZoomCardView>(journal, "ZoomCardView");
    views.zoomMapView = &object.AddComponent<RecordingZoomMapView>(journal, "ZoomMapView");
    views.qteView = &object.AddComponent<RecordingQteView>(journal, "QteView");
    views.popupView = &object.AddComponent<RecordingPopupView>(journal, "PopupView");
    // The sound manager's InitData subscribes to OnShow of the view found in this field, so
    // swapping the view after that call leaves the listener on the old one.
    views.videoPlayerView = &object.AddComponent<RecordingVideoPlayerView>(journal, "VideoPlayerView");
    views.pauseView = &object.AddComponent<RecordingPauseView>(journal, "PauseView");
    views.backendFailureView = &object.AddComponent<RecordingBackendFailureView>(journal, "BackendFailureView");
    views.communElementsView = &object.AddComponent<RecordingCommunElementsView>(journal, "CommunElementsView");
    views.collectionView = &object.AddComponent<RecordingCollectionView>(journal, "CollectionView");
    views.achievementView = &object.AddComponent<RecordingAchievementView>(journal, "AchievementView");
    views.dailyRewardsView = &object.AddComponent<RecordingDailyRewardsView>(journal, "DailyRewardsView");
    views.tipsView = &object.AddComponent<RecordingTipsView>(journal, "TipsView");
    views.loadingView = &object.AddComponent<RecordingLoadingView>(journal, "LoadingView");
    views.settingsView = &object.AddComponent<RecordingSettingsView>(journal, "SettingsView");
    views.newsView = &object.AddComponent<RecordingNewsView>(journal, "NewsView");
    views.tournamentSelectionPopupView = &object.AddComponent<RecordingTournamentSelectionPopupView>(journal, "TournamentSelectionPopupView");
    views.tournamentPopupView = &object.AddComponent<RecordingTournamentPopupView>(journal, "TournamentPopupView");
    views.fadeController = &object.AddComponent<RecordingFadeController>(journal, "FadeController");
    // A view field that gets no line here keeps what it held before, so a new view needs its
    // double and its assignment together.
    views.localisationView = &object.AddComponent<RecordingLocalisationView>(journal, "LocalisationView");
}

}  // namespace testing_support
