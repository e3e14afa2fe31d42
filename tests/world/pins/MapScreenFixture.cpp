/*
 * Supplies the map-screen tests with a loaded scene whose collaborators write down the calls they
 * receive. The recording classes append one line of text per call, so a test can compare both the
 * calls and their order with a literal list. The zoom map differs from the sound and diorama
 * recorders: it notes the call and then runs the real manager. The fixture's constructor installs
 * the recorders, loads data, profile and scene, wires the zoom map and empties the journal; after
 * that, a test acts and drains the journal through Taken.
 */
#include "tests/world/pins/MapScreenFixture.h"

#include <memory>

#include "core/managers/SceneManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/model/Location.h"
#include "engine/anim/Animator.h"
#include "mission_views/MissionLeftPanelView.h"
#include "tests/kit/SampleContent.h"

namespace mapscreen {

using jyr::managers::Sounds;
using jyr::managers::SoundTable;

namespace {
std::string Flag(bool value) { return value ? "true" : "false"; }
}  // namespace

// The line is the call name followed by its arguments, separated by spaces: PlayFX(Sounds::clic,
// false) gives "Sound.PlayFX clic false". Tests compare these strings exactly, so changing the
// format breaks their expectations.
void RecordingSound::PlayFX(Sounds id, bool loop) {
    journal.push_back("Sound.PlayFX " + SoundTable::Name(id) + " " + Flag(loop));
}
void RecordingSound::Play(Sounds id, bool fadeIn, bool loop) {
    journal.push_back("Sound.Play " + SoundTable::Name(id) + " " + Flag(fadeIn) + " " + Flag(loop));
}
void RecordingSound::Stop(Sounds id, bool fadeOut) {
    journal.push_back("Sound.Stop " + SoundTable::Name(id) + " " + Flag(fadeOut));
}
// The cast drops the fraction, so a volume of 0.7 is recorded as 0.
void RecordingSound::AdjustVolume(Sounds id, float volume) {
    journal.push_back("Sound.AdjustVolume " + SoundTable::Name(id) + " " + std::to_string(static_cast<int>(volume)));
}
void RecordingSound::InitFadeIn(Sounds id) { journal.push_back("Sound.InitFadeIn " + SoundTable::Name(id)); }
void RecordingSound::InitFadeOut(Sounds id, bool stop) {
    journal.push_back("Sound.InitFadeOut " + SoundTable::Name(id) + " " + Flag(stop));
}

void RecordingDioramas::ChangeCenterOnload(const std::string& idBuilding, const std::string& dioramaID) {
    journal.push_back("Diorama.ChangeCenterOnload " + idBuilding + " " + dioramaID);
}
void RecordingDioramas::ExitDiorama() { journal.push_back("Diorama.ExitDiorama"); }
void RecordingDioramas::UnloadCurrentDiorama(bool backToMap) {
    journal.push_back("Diorama.UnloadCurrentDiorama " + Flag(backToMap));
}

// The entry goes in before the real reset runs, so it precedes whatever that reset records in
// turn.
void RecordingZoomMap::ResetZoom() {
    journal.push_back("ZoomMap.ResetZoom");
    ZoomMapManager::ResetZoom();
}
void RecordingZoomMap::SetZoomContainerVisibility(bool value) {
    journal.push_back("ZoomMap.SetZoomContainerVisibility " + Flag(value));
    ZoomMapManager::SetZoomContainerVisibility(value);
}
void RecordingZoomMap::SetPickersActive() {
    journal.push_back("ZoomMap.SetPickersActive");
    ZoomMapManager::SetPickersActive();
}

// Only records: a null location is written as "none", and the panel argument is left out of the
// line.
void RecordingLocationPopup::SetLocation(jyr::views::MissionLeftPanelView*,
                                         std::shared_ptr<jyr::model::Location> location,
                                         const jyr::views::LocString& title, const jyr::views::LocString& description,
                                         bool isZoomView) {
    journal->push_back("Popup.SetLocation " + (location ? location->id : std::string("none")) + " " + title.content +
                       " | " + description.content + " | " + Flag(isZoomView));
}

// Goes to the emitter's own list rather than the shared journal, so a test can tell which pin
// sparkled. The duration is truncated: 0.5 gives "Start 0" and 1.5 gives "Start 1".
void RecordingEmitter::StartEmitting(float duration) {
    calls.push_back("Start " + std::to_string(static_cast<int>(duration)));
}
void RecordingEmitter::StopEmitting(float delay) { calls.push_back("Stop " + std::to_string(static_cast<int>(delay))); }

MapScreenTest::MapScreenTest() {
    CreateMainRoot();
    registry = jyr::managers::GlobalManager::Instance();
    views = jyr::managers::GlobalViewsManager::Instance();

    registry->soundManager = std::make_unique<RecordingSound>(journal);
    registry->dioramaManager = std::make_unique<RecordingDioramas>(journal);
    registry->achievementManager = std::make_unique<RecordingAchievements>(journal);
    auto zoomMapManager = std::make_unique<RecordingZoomMap>(journal);
    // The raw pointer is taken before the move, which leaves the local unique_ptr empty; the
    // registry owns the manager from then on.
    zoomMap = zoomMapManager.get();
    registry->zoomMapManager = std::move(zoomMapManager);
    environment = registry->environmentManager.get();

    eng::SceneObject& viewsObject = views->Object();
    popup = &viewsObject.AddComponent<RecordingLocationPopup>();
    // SetLocation writes through this pointer, so it must be set before the popup is used.
    popup->journal = &journal;
    views->missionLocationSelectionView = popup;
    auto& settings = viewsObject.AddComponent<RecordingSettingsView>();
    settings.journal = &journal;
    views->settingsView = &settings;
    auto& review = viewsObject.AddComponent<RecordingReviewMap>();
    review.journal = &journal;
    views->missionPickersOnMapView = &review;

    datatest::LoadSampleGameData(*registry->dataManager);
    registry->playerProfilBackupManager->CreateProfilPlayer(nullptr, false);
    EXPECT_TRUE(registry->playerProfilBackupManager->IsPlayerProfilBackupExist());

    ui = &LoadScene("UIScene_Mobile");
    registry->sceneManager->sceneRootBySceneType[jyr::managers::ESceneType::UIScene] = ui;

    // The zoom map bound to the scene and wired by its manager, as the start-up does.
    mapView = views->zoomMapView.Get();
    mapView->Bind(*Snapshot(*ui));
    zoomMap->InitData();
    environment->InitData();
    // Drops what the setup itself recorded, so a test's first Taken holds only later calls.
    journal.clear();
}

// The global registry is reset last, after the base class has finished its own teardown.
void MapScreenTest::TearDown() {
    ShellFixture::TearDown();
    jyr::managers::GlobalManager::Reset();
}

// The path starts below the scene root. The expectation reports a missing path, and the throw then
// ends the test, since a reference cannot stand for a missing object.
eng::SceneObject& MapScreenTest::At(const std::string& path) {
    eng::SceneObject* object = ui->FindChild(path);
    EXPECT_NE(object, nullptr) << path;
    if (object == nullptr) throw std::logic_error("no object at " + path);
    return *object;
}

eng::Animator& MapScreenTest::AnimatorAt(const std::string& path) {
    eng::Animator* animator = At(path).GetComponent<eng::Animator>();
    if (animator == nullptr) throw std::logic_error("no animator at " + path);
    return *animator;
}

// Runs two frames first, so the state read is the one after pending changes have had frames to
// take effect.
std::string MapScreenTest::StateAfterFrames(const std::string& path) {
    kit.Frames(2);
    return StateOf(AnimatorAt(path));
}

// ASSERT_TRUE and FAIL return from this helper only: the test is marked failed but its body
// carries on.
void MapScreenTest::SetBuildingState(const std::string& buildingId, int state) {
    auto elements =
        registry->playerProfilBackupManager->GetSavedDataByType(jyr::managers::SavedDataType::VisualElements);
    ASSERT_TRUE(elements);
    for (const auto& element : *elements) {
        if (element->id == buildingId) {
            element->state = state;
            return;
        }
    }
    FAIL() << "no saved building " << buildingId;
}

std::string MapScreenTest::Name(const std::string& buildingId) { return zoomMap->GetBuildingLoc(buildingId).content; }

// Swapping empties the journal in place, so the recorders keep writing to the same object. A
// second call straight after the first returns an empty list.
Journal MapScreenTest::Taken() {
    Journal taken;
    taken.swap(journal);
    return taken;
}

}  // namespace mapscreen
