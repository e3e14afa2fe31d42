#pragma once

#include <string>
#include <vector>

#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SoundManager.h"
#include "menus/SettingsView.h"
#include "mission_screens/Particle2DEmitter.h"
#include "mission_views/MissionLocationSelectionView.h"
#include "mission_views/MissionPickersOnMapView.h"
#include "progression/AchievementManager.h"
#include "tests/kit/ShellFixture.h"
#include "world/DioramaManager.h"
#include "world/EnvironmentManager.h"
#include "world/ZoomMapManager.h"
#include "world/ZoomMapView.h"

namespace mapscreen {

using Journal = std::vector<std::string>;

// Stand-ins that write each call into the fixture's journal.
struct RecordingSound : jyr::managers::SoundManager {
    explicit RecordingSound(Journal& journal) : journal(journal) {}
    using SoundManager::InitFadeIn;
    void PlayFX(jyr::managers::Sounds id, bool loop) override;
    void Play(jyr::managers::Sounds id, bool fadeIn, bool loop) override;
    void Stop(jyr::managers::Sounds id, bool fadeOut) override;
    void AdjustVolume(jyr::managers::Sounds id, float volume) override;
    void InitFadeIn(jyr::managers::Sounds id) override;
    void InitFadeOut(jyr::managers::Sounds id, bool stop) override;
    Journal& journal;
};

struct RecordingDioramas : jyr::managers::DioramaManager {
    explicit RecordingDioramas(Journal& journal) : journal(journal) {}
    void ChangeCenterOnload(const std::string& idBuilding, const std::string& dioramaID) override;
    void ExitDiorama() override;
    void UnloadCurrentDiorama(bool backToMap) override;
    Journal& journal;
};

struct RecordingAchievements : jyr::managers::AchievementManager {
    explicit RecordingAchievements(Journal& journal) : journal(journal) {}
    void CheckCompletedAchievement() override { journal.push_back("Achievement.CheckCompletedAchievement"); }
    Journal& journal;
};

// The zoom map manager, its calls from the map screen noted.
struct RecordingZoomMap : jyr::managers::ZoomMapManager {
    explicit RecordingZoomMap(Journal& journal) : journal(journal) {}
    void ResetZoom() override;
    void SetZoomContainerVisibility(bool value) override;
    void SetPickersActive() override;
    Journal& journal;
};

// The location popups of the mission's location selection view.
struct RecordingLocationPopup : jyr::views::MissionLocationSelectionView {
    void SetLocation(jyr::views::MissionLeftPanelView* leftPanelView, std::shared_ptr<jyr::model::Location> location,
                     const jyr::views::LocString& title, const jyr::views::LocString& description,
                     bool isZoomView) override;
    void ShowPopup() override { journal->push_back("Popup.ShowPopup"); }
    void ClosePopup() override { journal->push_back("Popup.ClosePopup"); }
    void ClosePopupNoSFX() override { journal->push_back("Popup.ClosePopupNoSFX"); }
    void HideAllPinLocationsButOne(const std::string& locationID) override {
        journal->push_back("Popup.HideAllPinLocationsButOne " + locationID);
    }
    void InitLocalisation(jyr::views::LocalisationView*, const jyr::views::LocString& explore) override {
        journal->push_back("Popup.InitLocalisation " + explore.content);
    }
    Journal* journal = nullptr;
};

struct RecordingSettingsView : jyr::views::SettingsView {
    void SetSettingsButton(bool value) override {
        journal->push_back(std::string("Settings.SetSettingsButton ") + (value ? "true" : "false"));
    }
    Journal* journal = nullptr;
};

struct RecordingReviewMap : jyr::views::MissionPickersOnMapView {
    void ShowAllLocationPinsInAccomodationMode() override {
        journal->push_back("ReviewMap.ShowAllLocationPinsInAccomodationMode");
    }
    Journal* journal = nullptr;
};

struct RecordingEmitter : jyr::views::Particle2DEmitter {
    void StartEmitting(float duration) override;
    void StopEmitting(float delay) override;
    std::vector<std::string> calls;
};

// The shipped user-interface scene with the sample city's data, a fresh
// profile and the registries, the zoom map view bound to the scene and wired
// by its manager's InitData; sound, dioramas, achievements and the location
// popup are stand-ins.
class MapScreenTest : public testing_support::ShellFixture {
protected:
    MapScreenTest();
    void TearDown() override;

    eng::SceneObject& At(const std::string& path);
    eng::Animator& AnimatorAt(const std::string& path);
    // The animator's state once the pending triggers have played.
    std::string StateAfterFrames(const std::string& path);
    eng::SceneObject& LocationPin(const std::string& id) { return At("Canvas/UI/Map_Selection/Pins_Container/" + id); }
    eng::SceneObject& BuildingPin(const std::string& id) { return At("Canvas/UI/Map/MapZoom/Pins_Diorama/" + id); }
    // A recording emitter on the pin itself, so that it is the pin's first emitter.
    RecordingEmitter& EmitterOn(eng::SceneObject& pin) { return pin.AddComponent<RecordingEmitter>(); }
    // Writes the building's saved state in the profile.
    void SetBuildingState(const std::string& buildingId, int state);
    std::string Name(const std::string& buildingId);
    Journal Taken();

    Journal journal;
    jyr::managers::GlobalManager* registry = nullptr;
    jyr::managers::GlobalViewsManager* views = nullptr;
    eng::SceneObject* ui = nullptr;
    RecordingZoomMap* zoomMap = nullptr;
    jyr::managers::EnvironmentManager* environment = nullptr;
    jyr::views::ZoomMapView* mapView = nullptr;
    RecordingLocationPopup* popup = nullptr;
};

}  // namespace mapscreen
