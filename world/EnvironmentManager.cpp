/*
 * Runs the map screen from objects found by name in the UI scene and kept in refs. InitData has to
 * run first, since the other methods work on those refs and mostly do nothing where one is empty.
 * SetVisiblityDioramasContainer is the centre: it switches pictures, zoom, pins and music
 * together, and Show2DMap reaches it through a fade whose end calls OnFadeEnding. The area methods
 * all end in SetVisibilityArea, which turns a state into an animator trigger, and the pointer
 * handlers all end in SetTooltip.
 */
#include "world/EnvironmentManager.h"

#include "core/log/JLog.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SceneManager.h"
#include "core/managers/SoundManager.h"
#include "core/utils/HotkeysConsts.h"
#include "core/utils/MobilePlatform.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/views/FadeController.h"
#include "core/views/LocalisedText.h"
#include "data/managers/LocalisationManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/model/LocMarevoConsts.h"
#include "data/views/LocalisationView.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/SettingsView.h"
#include "mission_views/MissionPickersOnMapView.h"
#include "progression/AchievementManager.h"
#include "world/DioramaManager.h"
#include "world/ZoomMapManager.h"

namespace jyr::managers {

namespace {
using utils::SceneObjectUtils;
}

// Without a UI scene root the refs keep what they held, but Localize still runs at the end. The
// searches depend on exact object names, so renaming an object in the scene leaves its ref without
// a target.
void EnvironmentManager::InitData() {
    eng::SceneObject* root = nullptr;
    if (SceneManager* scenes = sceneManager()) root = scenes->GetRootOfSceneType(ESceneType::UIScene);
    if (root != nullptr) {
        locationsSelectionAnimator =
            SceneObjectUtils::GetComponentInChildren<eng::Animator>(root, "Map_Selection", true, true, false, 0, 0);
        map2DGO = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(root, "Map", true);
        mapZoomGO = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(root, "MapZoom", true);
        areasGO = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(root, "Areas", true);
        upperRightGO = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(root, "UpperRigth_Buttons", true);
        dioramaUIContainer = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(root, "Diorama", true);
        // The close button and the tooltip animator are searched for under the diorama container,
        // so the container has to be found before them.
        closeButton = SceneObjectUtils::GetComponentInChildren<eng::Button>(dioramaUIContainer.Get(), "Close_Button",
                                                                            true, true, false, 0, 0);
        infoAnimator = SceneObjectUtils::GetComponentInChildren<eng::Animator>(dioramaUIContainer.Get(), "Infos", true,
                                                                               false, false, 0, 0);
        // InitData runs at every launch of the game: the handler is bound once.
        if (closeButton) {
            closeButton->onClick.Remove(this, &EnvironmentManager::CloseDiorama);
            closeButton->onClick.Add(this, &EnvironmentManager::CloseDiorama);
        }
        ShowDioramaUI(false);
        // Nothing fills the tooltip before a point of view is hovered: no empty bar until then.
        ShowTooltipBar(false);
        if (upperRightGO) upperRightGO->SetActive(true);
        if (GlobalViewsManager* views = GlobalViewsManager::Instance()) fadeController = views->fadeController.Get();
    }
    Localize();
}

// Gathers what the tooltip needs: the view that SetTooltip passes on with each text, and the words
// put before a location's name. Without a localisation manager loc_goTo keeps its previous text,
// while the view is replaced in either case.
void EnvironmentManager::Localize() {
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    localisationView = views ? views->localisationView.Get() : nullptr;
    if (const LocalisationManager* texts = localisationManager()) {
        loc_goTo = texts->GetUIGameLoc_Value(model::LocMarevoConsts::Loc_UIDiorama::GOTO);
    }
}

void EnvironmentManager::Update() {
    // A developer's chord: every reward building becomes won and not yet shown.
    if (!utils::HotkeysConsts::cheatCodesEnabled) return;
    const eng::InputState& input = eng::Input::State();
    if (!(input.GetKeyDown(eng::KeyCode::B) && input.GetKey(eng::KeyCode::W) && input.GetKey(eng::KeyCode::C))) return;
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    if (profile == nullptr) return;
    const PlayerProfilBackupManager::SavedList buildings = profile->GetSavedVisualElements(-1, true);
    if (!buildings || buildings->empty()) return;
    for (const auto& building : *buildings) {
        if (building) building->state = 0;
    }
    // The pickers are refreshed once, after all the states are changed, with the same call that a
    // return to the map makes.
    if (ZoomMapManager* zoomMap = zoomMapManager()) zoomMap->SetPickersActive();
}

// Without the zoom map object nothing happens, not even to the music. The two flags give four
// cases: (true, true) goes from diorama to map, (true, false) shows the map with the diorama music
// silent, (false, true) opens a diorama, and (false, false) leaves the map without one and does
// not touch the diorama interface.
void EnvironmentManager::SetVisiblityDioramasContainer(bool visibility, bool openCloseDiorama) {
    if (!mapZoomGO) return;
    ZoomMapManager* zoomMap = zoomMapManager();
    SoundManager* sound = soundManager();
    if (locationsSelectionAnimator) locationsSelectionAnimator->SetTrigger(visibility ? "ON" : "OFF");
    mapZoomGO->SetActive(visibility);
    // Only the Image is switched, opposite to the zoom map, so the object and its children stay as
    // active as they were. SetMap2DGO is the method that switches the whole object.
    if (map2DGO) {
        if (auto* picture = map2DGO->GetComponent<eng::Image>()) picture->SetEnabled(!visibility);
    }

    if (visibility) {
        if (zoomMap) {
            zoomMap->canZoom = true;
            zoomMap->canPan = true;
            zoomMap->SetPickersActive();
        }
        ShowDioramaUI(false);
        // Only music is left to do in this branch, so a missing sound manager can end it here.
        if (sound == nullptr) return;
        if (openCloseDiorama) {
            sound->InitFadeOut(Sounds::musicDiorama, false);
            sound->InitFadeIn(Sounds::musicMenu);
        } else {
            // Under the map the diorama music plays on, silent; the zoom sets its volume.
            sound->Play(Sounds::musicDiorama, false, true);
            sound->AdjustVolume(Sounds::musicDiorama, 0.0f);
        }
        return;
    }

    // The zoom is reset before zooming and panning are turned off. Both are turned on again by the
    // branch above when the map comes back.
    if (zoomMap) {
        zoomMap->ResetZoom();
        zoomMap->canZoom = false;
        zoomMap->canPan = false;
        zoomMap->SetZoomContainerVisibility(false);
    }
    if (GlobalViewsManager* views = GlobalViewsManager::Instance()) {
        if (views->missionPickersOnMapView) views->missionPickersOnMapView->ShowAllLocationPinsInAccomodationMode();
    }
    if (openCloseDiorama) {
        if (sound) {
            sound->InitFadeOut(Sounds::musicMenu, false);
            sound->InitFadeIn(Sounds::musicDiorama);
        }
        ShowDioramaUI(true);
    } else if (sound) {
        // This ends the diorama track that the map branch keeps playing silently. With no
        // cross-fade here, the menu music goes straight to 1.0.
        sound->Stop(Sounds::musicDiorama, true);
        sound->AdjustVolume(Sounds::musicMenu, 1.0f);
    }
    // Reached only when leaving the map, since the map branch has already returned.
    if (AchievementManager* achievements = achievementManager()) achievements->CheckCompletedAchievement();
}

// On a smartphone the settings button is the inverse of the diorama interface: showing one hides
// the other. Elsewhere the button is left alone.
void EnvironmentManager::ShowDioramaUI(bool visible) {
    if (dioramaUIContainer) dioramaUIContainer->SetActive(visible);
    if (!utils::MobilePlatform::isSmartphone()) return;
    GlobalViewsManager* views = GlobalViewsManager::Instance();
    if (views && views->settingsView) views->settingsView->SetSettingsButton(!visible);
}

// The map and the upper right buttons change together; if either is missing, neither is touched.
void EnvironmentManager::SetMap2DGO(bool state) {
    if (!map2DGO || !upperRightGO) return;
    map2DGO->SetActive(state);
    upperRightGO->SetActive(state);
}

void EnvironmentManager::SetExitButton(bool state) {
    if (closeButton) closeButton->Object().SetActive(state);
}

// Bound to the close button in InitData. The diorama is exited before it is unloaded, with the
// click sound between the two; without a diorama manager only the click plays.
void EnvironmentManager::CloseDiorama() {
    DioramaManager* dioramas = dioramaManager();
    if (dioramas) dioramas->ExitDiorama();
    if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::clic, false);
    if (dioramas) dioramas->UnloadCurrentDiorama(true);
}

// An empty currentLocation means there is no diorama to leave, so the call does nothing. When the
// fade controller is missing the location is kept, and a later call can still try again.
void EnvironmentManager::Show2DMap() {
    if (currentLocation.empty()) return;
    if (!fadeController) {
        utils::JLog::Error(*this, "Show2DMap - no fade controller");
        return;
    }
    // Cleared before the fade starts, so a second call during the fade stops at the first test and
    // does not add the handler again.
    currentLocation = "";
    // The handler is added before the fade starts, so even a fade that ended at once would reach
    // it.
    fadeController->OnFadeEnded.Add(this, &EnvironmentManager::OnFadeEnding);
    fadeController->StartFadeIn(true);
}

// The handler takes itself off first; otherwise the fade out started below, or a later fade by
// another caller, could bring it back here. The switch happens between the two fades, and its
// second argument is false, so the diorama music goes on silently instead of cross-fading.
void EnvironmentManager::OnFadeEnding() {
    if (fadeController) fadeController->OnFadeEnded.Remove(this, &EnvironmentManager::OnFadeEnding);
    if (map2DGO) map2DGO->SetActive(true);
    SetVisiblityDioramasContainer(true, false);
    if (fadeController) fadeController->StartFadeOut(true);
}

// --- Areas ---------------------------------------------------------------------------

void EnvironmentManager::SetVisibilityArea(VisibilityArea visibilityArea, const std::string& areaID) {
    if (!areasGO) {
        utils::JLog::Error(*this, "SetVisibilityArea - areaRootGO is emtpy");
        return;
    }
    if (areaID.empty()) {
        utils::JLog::Error(*this, "SetVisibilityArea - areaID is empty");
        return;
    }
    // The area's ID doubles as the name of the object that carries its animator.
    eng::Animator* area =
        SceneObjectUtils::GetComponentInChildren<eng::Animator>(areasGO.Get(), areaID, true, true, false, 0, 0);
    // An ID with no matching animator is passed over without a log line, unlike an empty ID.
    if (area == nullptr) return;
    // A state for which VisibilityAreaTrigger gives null leaves the animator as it is.
    if (const char* trigger = VisibilityAreaTrigger(visibilityArea)) area->SetTrigger(trigger);
}

void EnvironmentManager::ShowLocationArea(const std::string& locationID) {
    SetVisibilityArea(VisibilityArea::LightArea, locationID);
}

// Each ID is handled on its own: an empty or unknown one does not stop those after it.
void EnvironmentManager::ShowLocationsArea(const std::vector<std::string>& locationIDs) {
    for (const std::string& id : locationIDs) SetVisibilityArea(VisibilityArea::LightArea, id);
}

void EnvironmentManager::ShowLocationAreaInRollover(const std::string& locationID) {
    SetVisibilityArea(VisibilityArea::Rollover, locationID);
}

void EnvironmentManager::ShowLocationsAreaInRollover(const std::vector<std::string>& locationIDs) {
    for (const std::string& id : locationIDs) SetVisibilityArea(VisibilityArea::Rollover, id);
}

void EnvironmentManager::ShowLocationAreaInRollout(const std::string& locationID) {
    SetVisibilityArea(VisibilityArea::Rollout, locationID);
}

void EnvironmentManager::HideLocationArea(const std::string& locationID) {
    SetVisibilityArea(VisibilityArea::Off, locationID);
}

void EnvironmentManager::ShowLocationAreaInMainArea(const std::string& areaID) {
    SetVisibilityArea(VisibilityArea::MainArea, areaID);
}

void EnvironmentManager::ShowLocationAreaInAppetenceArea(const std::string& areaID) {
    SetVisibilityArea(VisibilityArea::AppetenceArea, areaID);
}

// Uses each direct child's name as its area ID, so the names under the areas object have to match
// the IDs callers pass. Unlike SetVisibilityAreas(false), it sends the Off state to each animator
// and does not restart them.
void EnvironmentManager::HideAllLocationArea() {
    if (!areasGO) return;
    for (std::size_t i = 0; i < areasGO->ChildCount(); ++i) {
        SetVisibilityArea(VisibilityArea::Off, areasGO->GetChild(i)->Name());
    }
}

// The ID is ignored: all areas are hidden, not just the one named.
void EnvironmentManager::HideAllLocationArea(const std::string& /*id*/) { HideAllLocationArea(); }

void EnvironmentManager::SetVisibilityAreas(bool visibility, const std::string& mainAreaID,
                                            const std::vector<std::string>& areaIDs) {
    if (!areasGO) return;
    if (!visibility) {
        // Going inactive and back puts every area animator in its first state.
        areasGO->SetActive(false);
        areasGO->SetActive(true);
        return;
    }
    // Earlier highlights are cleared first, so areas missing from the new lists do not stay lit.
    // The call is virtual, so an override's handling of false runs here too.
    SetVisibilityAreas(false, "", {});
    ShowLocationAreaInMainArea(mainAreaID);
    for (const std::string& id : areaIDs) {
        // The main area may also be in the list. With main "A" and the list "A", "B", A gets only
        // the MainArea state and B the AppetenceArea state; without this test A would receive
        // both.
        if (id != mainAreaID) ShowLocationAreaInAppetenceArea(id);
    }
}

// --- The tooltip of the diorama user interface -----------------------------------------

void EnvironmentManager::SetTooltip(const char* state, const views::LocString& text) {
    // The animator stands for the whole tooltip: its object holds the bar's Image and, at or below
    // it, the Text. An empty content still sends the trigger and sets the text, but hides the bar.
    if (!infoAnimator) return;
    infoAnimator->SetTrigger(state);
    views::SetLocalisedText(localisationView.Get(), infoAnimator->Object().GetComponentInChildren<eng::Text>(true),
                            text);
    ShowTooltipBar(!text.content.empty());
}

void EnvironmentManager::ShowTooltipBar(bool visible) {
    // Only the bar's picture goes: the tooltip object stays active, so that its
    // animator still takes the state triggers.
    if (!infoAnimator) return;
    if (eng::Image* bar = infoAnimator->Object().GetComponent<eng::Image>()) bar->SetEnabled(visible);
}

// The contents are joined without a space, the IDs with one. "Go to " and "Market" give "Go to
// Market", so any gap between the words has to come from the localised text itself.
void EnvironmentManager::OnPointerEnterNavPoint(const views::LocString& loc_location) {
    SetTooltip("State2",
               views::LocString(loc_goTo.content + loc_location.content, loc_goTo.id + " " + loc_location.id));
}

void EnvironmentManager::OnPointerEnterPOV(const views::LocString& loc_currentLocation,
                                           const views::LocString& loc_buildingName) {
    SetTooltip("State3", views::LocString(loc_currentLocation.content + " - " + loc_buildingName.content,
                                          loc_currentLocation.id + " - " + loc_buildingName.id));
}

void EnvironmentManager::OnPointerEnterPOVUnique(const views::LocString& loc_currentLocation) {
    SetTooltip("State3", views::LocString(loc_currentLocation));
}

// Leaving a point of view goes back to State1 but keeps a text on show. "Paris" and "Louvre" give
// "Paris - Louvre"; an empty building name gives just "Paris", with no dash left hanging. Content
// and ID are extended together so that they keep the same parts in the same order.
void EnvironmentManager::OnPointerExitPOV(const views::LocString& loc_currentLocation,
                                          const views::LocString& loc_buildingName) {
    views::LocString text(loc_currentLocation);
    if (!loc_buildingName.content.empty()) {
        text.content += " - " + loc_buildingName.content;
        text.id += " - " + loc_buildingName.id;
    }
    SetTooltip("State1", text);
}

void EnvironmentManager::OnPointerExitPOVUnique(const views::LocString& loc_currentLocation) {
    SetTooltip("State1", views::LocString(loc_currentLocation));
}

}  // namespace jyr::managers
