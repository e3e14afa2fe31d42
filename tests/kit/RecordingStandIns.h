#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/managers/AllManagers.h"
#include "core/managers/AllViews.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/ManagerList.h"
#include "core/managers/ViewList.h"
#include "data/views/LocString.h"

namespace testing_support {

using Journal = std::vector<std::string>;

// Writes "<name>.<operation>" into a shared journal.
struct Recorder {
    Recorder(Journal& journal, std::string name) : journal(&journal), name(std::move(name)) {}
    void Note(const std::string& operation) { journal->push_back(name + "." + operation); }
    Journal* journal;
    std::string name;
};

// Stand-ins for every manager and view of other subsystems that note each
// call the registries and the start-up make. Managers are named without their
// "Manager" suffix ("Data.Initialize"), views by their class ("MenuView.Bind").

// The life-cycle trio every manager has.
template <class Manager>
struct RecordingManager : Manager, Recorder {
    using Recorder::Recorder;
    void Initialize() override { Note("Initialize"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
};

// The trio and the InitData hook most managers have.
template <class Manager>
struct RecordingInitDataManager : RecordingManager<Manager> {
    using RecordingManager<Manager>::RecordingManager;
    void InitData() override { this->Note("InitData"); }
};

// Every view binds to its scene.
template <class View>
struct RecordingView : View, Recorder {
    using Recorder::Recorder;
    void Bind(jyr::utils::SceneObjectHierarchy&) override { Note("Bind"); }
};

// The stand-in of each class: the plain template unless a class has more hooks
// to note, and then the specialisation below names its own.
template <class Manager>
struct RecordingManagerFor {
    using type = RecordingManager<Manager>;
};
template <class View>
struct RecordingViewFor {
    using type = RecordingView<View>;
};

#define MAREVO_RECORDING_MANAGER(Manager, StandIn) \
    template <>                                    \
    struct RecordingManagerFor<Manager> {          \
        using type = StandIn;                      \
    };
#define MAREVO_RECORDING_INIT_DATA(Manager) MAREVO_RECORDING_MANAGER(Manager, RecordingInitDataManager<Manager>)
#define MAREVO_RECORDING_VIEW(View, StandIn) \
    template <>                              \
    struct RecordingViewFor<View> {          \
        using type = StandIn;                \
    };

MAREVO_RECORDING_INIT_DATA(jyr::managers::BackendManager)
MAREVO_RECORDING_INIT_DATA(jyr::managers::BusinessHourManager)
MAREVO_RECORDING_INIT_DATA(jyr::managers::DailyRewardsManager)
MAREVO_RECORDING_INIT_DATA(jyr::managers::QTEPhaseManager)
MAREVO_RECORDING_INIT_DATA(jyr::managers::RewardsPhaseManager)
MAREVO_RECORDING_INIT_DATA(jyr::managers::CardManager)
MAREVO_RECORDING_INIT_DATA(jyr::managers::AchievementManager)
MAREVO_RECORDING_INIT_DATA(jyr::managers::EnvironmentManager)
MAREVO_RECORDING_INIT_DATA(jyr::managers::CollectionManager)
MAREVO_RECORDING_INIT_DATA(jyr::managers::SoundManager)
MAREVO_RECORDING_INIT_DATA(jyr::managers::ZoomMapManager)
MAREVO_RECORDING_INIT_DATA(jyr::managers::SettingsManager)
MAREVO_RECORDING_INIT_DATA(jyr::managers::NewsManager)
MAREVO_RECORDING_INIT_DATA(jyr::managers::TournamentManager)
MAREVO_RECORDING_INIT_DATA(jyr::managers::LoadingManager)
MAREVO_RECORDING_INIT_DATA(jyr::managers::TipsManager)

// NOTE: the game data's manager is the real one apart from the trio: its
// InitData is no hook and is seen only by its effect.

struct RecordingMenuManager : RecordingInitDataManager<jyr::managers::MenuManager> {
    using RecordingInitDataManager::RecordingInitDataManager;
    void Launch_LoadSeverFile() override { Note("Launch_LoadSeverFile"); }
    void LaunchPhase_Login() override { Note("LaunchPhase_Login"); }
};
MAREVO_RECORDING_MANAGER(jyr::managers::MenuManager, RecordingMenuManager)

struct RecordingBackendFailureManager : RecordingManager<jyr::managers::BackendFailureManager> {
    using RecordingManager::RecordingManager;
    void IniData() override { Note("IniData"); }
};
MAREVO_RECORDING_MANAGER(jyr::managers::BackendFailureManager, RecordingBackendFailureManager)

struct RecordingMissionManager : RecordingInitDataManager<jyr::managers::MissionManager> {
    using RecordingInitDataManager::RecordingInitDataManager;
    void TEMPORAIRE_LaunchInitDataAfterLoadingData() override { Note("TEMPORAIRE_LaunchInitDataAfterLoadingData"); }
    void StartPhase_FirstTime_AfterPopup() override { Note("StartPhase_FirstTime_AfterPopup"); }
};
MAREVO_RECORDING_MANAGER(jyr::managers::MissionManager, RecordingMissionManager)

struct RecordingZoomCardManager : RecordingManager<jyr::managers::ZoomCardManager> {
    using RecordingManager::RecordingManager;
    void Init() override { Note("Init"); }
};
MAREVO_RECORDING_MANAGER(jyr::managers::ZoomCardManager, RecordingZoomCardManager)

struct RecordingDioramaManager : RecordingInitDataManager<jyr::managers::DioramaManager> {
    using RecordingInitDataManager::RecordingInitDataManager;
    void OnGUI() override { Note("OnGUI"); }
};
MAREVO_RECORDING_MANAGER(jyr::managers::DioramaManager, RecordingDioramaManager)

struct RecordingMenuView : RecordingView<jyr::views::MenuView> {
    using RecordingView::RecordingView;
    void BindUI(jyr::utils::SceneObjectHierarchy&) override { Note("BindUI"); }
};
MAREVO_RECORDING_VIEW(jyr::views::MenuView, RecordingMenuView)

struct RecordingVideoPlayerView : RecordingView<jyr::views::VideoPlayerView> {
    using RecordingView::RecordingView;
    void InitLocalisation(jyr::views::LocalisationView*) override { Note("InitLocalisation"); }
};
MAREVO_RECORDING_VIEW(jyr::views::VideoPlayerView, RecordingVideoPlayerView)

struct RecordingPauseView : RecordingView<jyr::views::PauseView> {
    using RecordingView::RecordingView;
    void InitLocalisation(jyr::views::LocalisationView*, const jyr::views::LocString&) override {
        Note("InitLocalisation");
    }
};
MAREVO_RECORDING_VIEW(jyr::views::PauseView, RecordingPauseView)

#undef MAREVO_RECORDING_MANAGER
#undef MAREVO_RECORDING_INIT_DATA
#undef MAREVO_RECORDING_VIEW

// A manager's journal name: its class name without the "Manager" suffix.
inline std::string RecorderName(std::string_view typeName) {
    constexpr std::string_view suffix = "Manager";
    if (typeName.ends_with(suffix)) typeName.remove_suffix(suffix.size());
    return std::string(typeName);
}

// The start-up and scene loading stay real: the tests drive them.
template <class Manager>
constexpr bool KeepsRealManager =
    std::is_same_v<Manager, ::GameManager> || std::is_same_v<Manager, jyr::managers::SceneManager>;

template <class Manager>
void InstallRecordingManager(std::unique_ptr<Manager>& field, Journal& journal, std::string_view typeName) {
    if constexpr (!KeepsRealManager<Manager>) {
        field = std::make_unique<typename RecordingManagerFor<Manager>::type>(journal, RecorderName(typeName));
    }
}

template <class View>
void InstallRecordingView(eng::Ref<View>& field, eng::SceneObject& object, Journal& journal, std::string_view typeName) {
    field = &object.AddComponent<typename RecordingViewFor<View>::type>(journal, std::string(typeName));
}

// Replaces every manager of the registry but GameManager and SceneManager by its recording stand-in.
inline void InstallRecordingManagers(jyr::managers::GlobalManager& registry, Journal& journal) {
#define MAREVO_INSTALL_MANAGER(scope, Type, field) InstallRecordingManager(registry.field, journal, #Type);
    MAREVO_MANAGERS(MAREVO_INSTALL_MANAGER)
#undef MAREVO_INSTALL_MANAGER
}

// Adds a recording stand-in of every view to "Views" and points the registry at them.
inline void InstallRecordingViews(jyr::managers::GlobalViewsManager& views, Journal& journal) {
    eng::SceneObject& object = views.Object();
#define MAREVO_INSTALL_VIEW(Type, field) InstallRecordingView(views.field, object, journal, #Type);
    MAREVO_VIEWS(MAREVO_INSTALL_VIEW)
#undef MAREVO_INSTALL_VIEW
}

}  // namespace testing_support
