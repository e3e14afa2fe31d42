/*
 * Turns a freshly loaded diorama scene into a playable one. SetUpLoadedDiorama takes the roots of
 * the diorama, UI and building scenes, reads the building slots into maps keyed by id, copies
 * marker templates from the building scene under the diorama's points, and binds their touches to
 * the navigation handlers. It then applies the guided tour's limits, hides the buildings and
 * starts the card pass. The order matters: the tour hides markers that must already exist, and the
 * loadedFromMap and loadedFromNav flags are cleared after the tour has read them.
 */
#include "world/DioramaManager.h"

#include <functional>
#include <string_view>

#include <glm/vec3.hpp>

#include "core/input/InteractionTouch.h"
#include "core/log/JLog.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/utils/UIConsts.h"
#include "core/views/PauseView.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/model/Diorama.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/world3d/Camera.h"
#include "engine/world3d/GraphicRaycaster.h"
#include "engine/world3d/Transform.h"
#include "mission_views/ItemCardFactory.h"
#include "progression/TutorialManager.h"
#include "world/BillboardObject.h"
#include "world/CameraSettings.h"
#include "world/EnvironmentManager.h"
#include "world/MouseOrbitImproved.h"
#include "world/ZoomMapView.h"

namespace jyr::managers {

using utils::JLog;
using utils::SceneObjectUtils;

namespace {

using MarkerHandler = void (DioramaManager::*)(eng::SceneObject*);

// Strips blanks at both ends and keeps inner ones. For "  Dock_1 " first is 2 and last is 7, so
// substr(2, 6) gives "Dock_1". Blank-only text returns early, so last is a valid index below.
std::string Trimmed(const std::string& text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    const std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// A copy of the marker template under the point, at its origin. The template
// may be kept inactive in the building scene so that the map screen neither
// draws nor taps it; its copies are the markers and are shown.
eng::SceneObject& PlaceMarker(const eng::SceneObject& markerTemplate, eng::SceneObject& point) {
    eng::SceneObject& marker = eng::Instantiate(markerTemplate, &point);
    marker.SetActive(true);
    // Cancels any offset copied from the template; the point of view pass may then set its own.
    eng::Transform::Of(marker).localPosition = glm::vec3(0.0f);
    return marker;
}

void EnableReceiver(eng::SceneObject& point) {
    // Searches from the point, so it finds the receiver brought by the marker copy as well as one
    // already in the scene.
    if (auto* receiver = point.GetComponentInChildren<eng::GraphicRaycaster>(true)) receiver->SetEnabled(true);
}

// Each handler is taken off before it is put on: a touch component the scene
// already carried may have been bound by an earlier set-up.
void BindTouch(DioramaManager& manager, eng::SceneObject& point, eng::SceneObject& marker, MarkerHandler tap,
               MarkerHandler hoverEnter) {
    // A touch component already under the point is reused; otherwise one is added to the marker,
    // so that a tap is not handled by two components.
    auto* touch = point.GetComponentInChildren<utils::InteractionTouch>(true);
    if (touch == nullptr) touch = &marker.AddComponent<utils::InteractionTouch>();
    touch->OnTouchGO.Remove(&manager, tap);
    touch->OnTouchGO.Add(&manager, tap);
    touch->OnTouchStayEnterGO.Remove(&manager, hoverEnter);
    touch->OnTouchStayEnterGO.Add(&manager, hoverEnter);
    touch->OnTouchStayExitGo.Remove(&manager, &DioramaManager::OnPointerExit);
    touch->OnTouchStayExitGo.Add(&manager, &DioramaManager::OnPointerExit);
}

// The template's billboard is replaced by one that stays upright, so the
// marker turns with the orbit camera without leaning.
void ReplaceBillboard(eng::SceneObject& marker, world::BillboardObject* old) {
    if (old == nullptr) return;
    // Removed before the new one is added, so two billboards do not both turn the marker. A marker
    // without a billboard gets none.
    eng::Destroy(*old);
    marker.AddComponent<world::BillboardObject>().forceYAxis = true;
}

std::shared_ptr<model::PointOfView> FindPointOfView(const std::shared_ptr<model::Diorama>& record,
                                                    const std::string& id) {
    if (!record || !record->pointsOfView) return nullptr;
    for (const std::shared_ptr<model::PointOfView>& pointOfView : *record->pointsOfView) {
        // Null entries in the list are skipped, and the first match wins.
        if (pointOfView && pointOfView->id == id) return pointOfView;
    }
    return nullptr;
}

// A tour step is raised once: its continuation takes the step off its hook,
// then does what the step lets go.
void RaiseAndUnbind(TutorialManager& tutorial, TutorialManager::OnNextTutorialStep TutorialManager::*hook,
                    std::function<void()> afterStep = {}) {
    (tutorial.*hook)
        .Invoke(
            [&tutorial, hook, afterStep = std::move(afterStep)] {
                (tutorial.*hook).Remove(&tutorial, &TutorialManager::NextTutorialStep);
                // Runs after the step has left the hook, and an empty function, the default, is
                // skipped.
                if (afterStep) afterStep();
            },
            {});
}

void ReadBuildingSlots(DioramaManager& self, eng::SceneObject& root) {
    // The maps are emptied before the early return below, so a scene without an "Interactive"
    // object does not keep the previous diorama's buildings.
    self.buildingGObyID.clear();
    self.buildingMaterialByID.clear();
    self.dummyGObyID.clear();
    eng::SceneObject* interactive = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(&root, "Interactive", false);
    if (interactive == nullptr) return;
    const DataManager* data = self.dataManager();
    std::shared_ptr<model::SerializableDictionary<std::string>> buildingToDiorama =
        data ? data->GetBuildingToDiorama() : nullptr;
    for (eng::SceneObject* slot : interactive->GetChildren()) {
        // Slot names are typed in the scene and may carry stray blanks, while the data is looked
        // up by exact id.
        const std::string id = Trimmed(slot->Name());
        // Keyed by the trimmed id: "X " after "X" is the same building.
        if (self.buildingGObyID.count(id) != 0) {
            JLog::Error(self, "Duplicate ID : " + id);
            // The first slot keeps the id. The test looks at buildingGObyID, so a slot in which no
            // "Building" was found does not reserve its id.
            continue;
        }
        if (eng::SceneObject* building =
                SceneObjectUtils::GetSceneObjectInChildrenRecursivly(slot, "Building", false)) {
            self.buildingGObyID[id] = building;
            if (auto* renderer = building->GetComponent<eng::MeshRenderer>()) {
                // Stored for buildings with a mesh renderer; one without it is still shown and
                // hidden, but has no entry marking it as constructible.
                self.buildingMaterialByID[id] = renderer->GetMaterial();
            }
        }
        const std::string* assigned = buildingToDiorama ? buildingToDiorama->Find(id) : nullptr;
        // A card holder is wanted just for buildings assigned to this diorama. If "X" belongs to
        // another one, its object and material are kept above but it gets no dummy and logs no
        // error.
        if (assigned == nullptr || *assigned != self.currentLocation) continue;
        if (eng::SceneObject* dummy = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(slot, "Dummy_Card", false)) {
            self.dummyGObyID[id] = dummy;
        } else {
            JLog::Error(self, "No dummy card gameobject for " + id);
        }
    }
}

void PlaceNavigationMarkers(DioramaManager& self, eng::SceneObject& root, eng::SceneObject* buildingRoot) {
    // Kept on the manager so that SetNavPointVisibility can reach the markers later.
    self.navigationContainer = root.FindChild("Navigation");
    eng::SceneObject* container = self.navigationContainer.Get();
    if (container == nullptr) return;
    const std::string& templateName = utils::UIConsts::NAVPOINT_TEMPLATE;
    // The templates live in the building scene, not in the diorama, so without that scene's root
    // there is none to copy.
    eng::SceneObject* markerTemplate =
        buildingRoot ? SceneObjectUtils::GetSceneObjectInChildrenRecursivly(buildingRoot, templateName, false)
                     : nullptr;
    for (eng::SceneObject* point : container->GetChildren()) {
        // Tested inside the loop so that the warning names the point left without a marker.
        if (markerTemplate == nullptr) {
            JLog::Warning(self, "No marker template " + templateName + " for navigation point " + point->Name());
            continue;
        }
        eng::SceneObject& marker = PlaceMarker(*markerTemplate, *point);
        EnableReceiver(*point);
        BindTouch(self, *point, marker, &DioramaManager::OnClickOnNavPoint, &DioramaManager::OnPointerEnterNavPoint);
        // The template may hold its billboard on a child, so the search goes below the marker; the
        // upright one is added to the marker itself.
        ReplaceBillboard(marker, marker.GetComponentInChildren<world::BillboardObject>(true));
    }
}

void ConnectOrbitCamera(DioramaManager& self, eng::SceneObject& root) {
    // Remembered so that ExitDiorama and UnloadCurrentDiorama can take this camera off the pause
    // event.
    self.currentOrbitScript = root.GetComponentInChildren<world::MouseOrbitImproved>(true);
    // The diorama's own animation and ears would fight the orbit camera's.
    if (auto* animator = root.GetComponent<eng::Animator>()) animator->SetEnabled(false);
    for (eng::AudioListener* listener : root.GetComponentsInChildren<eng::AudioListener>(true)) {
        listener->SetEnabled(false);
    }
    world::MouseOrbitImproved* orbit = self.currentOrbitScript.Get();
    if (orbit == nullptr) {
        JLog::Error(self, "No orbit camera in diorama " + self.currentLocation);
        return;
    }
    // Both ways out of a diorama remove this binding, which must not outlive the scene that owns
    // the camera.
    if (self.pauseView) self.pauseView->OnPause.Add(orbit, &world::MouseOrbitImproved::OnPause);
}

void PlacePointOfViewMarkers(DioramaManager& self, eng::SceneObject& root, eng::SceneObject* buildingRoot,
                             const std::shared_ptr<model::Diorama>& record) {
    self.pointsOfViewContainer = root.FindChild("PointOfView");
    eng::SceneObject* container = self.pointsOfViewContainer.Get();
    if (container == nullptr) return;
    const std::string& templateName = utils::UIConsts::POINT_OF_VIEW_TEMPLATE;
    eng::SceneObject* markerTemplate =
        buildingRoot ? SceneObjectUtils::GetSceneObjectInChildrenRecursivly(buildingRoot, templateName, false)
                     : nullptr;
    for (eng::SceneObject* point : container->GetChildren()) {
        // Null when the record is missing or does not list this point; both cases are treated like
        // the centred point below.
        std::shared_ptr<model::PointOfView> pointOfView = FindPointOfView(record, point->Name());
        auto* settings = point->GetComponent<world::CameraSettings>();
        eng::SceneObject* marker = nullptr;
        if (markerTemplate != nullptr) {
            marker = &PlaceMarker(*markerTemplate, *point);
            // Replaces the origin set by PlaceMarker with the offset chosen for this point.
            if (settings != nullptr) eng::Transform::Of(*marker).localPosition = settings->pointOfViewOffset;
        } else {
            JLog::Warning(self, "No marker template " + templateName + " for point of view " + point->Name());
        }
        // The centred point of view, and any point the data does not know,
        // is turned around rather than offered: the last one applied wins.
        if (pointOfView && pointOfView->id != self.idPoVCentered) {
            // Left out for the centred point, whose marker is not offered for a tap while the
            // camera is on it.
            if (marker != nullptr) EnableReceiver(*point);
        } else if (settings != nullptr) {
            // With children A, B and C, B centred and C absent from the data, A becomes tappable,
            // B's settings are applied, then C's, and the camera ends on C.
            settings->SetSettings();
        }
        // Without a template the camera settings above have still been applied; there is just
        // nothing to bind.
        if (marker == nullptr) continue;
        BindTouch(self, *point, *marker, &DioramaManager::OnClickOnPointOfView, &DioramaManager::OnPointerEnterPOV);
        ReplaceBillboard(*marker, marker->GetComponent<world::BillboardObject>());
    }
}

void ApplyTourOnOpening(DioramaManager& self) {
    TutorialManager* tutorial = self.tutorialManager();
    if (tutorial == nullptr) return;
    // An opening from the map locks the diorama if a tour step is waiting for it; otherwise the
    // flags are left alone.
    if (self.loadedFromMap && !tutorial->OnDioramaOpen.IsEmpty()) {
        GlobalViewsManager* views = GlobalViewsManager::Instance();
        if (views::ZoomMapView* zoom = views ? views->zoomMapView.Get() : nullptr) {
            zoom->isInTutoBetweenZoomAndPicker = false;
        }
        RaiseAndUnbind(*tutorial, &TutorialManager::OnDioramaOpen);
        // With isTutoActive set and both canClick flags false, the tap handlers return at once;
        // the markers are hidden as well, so nothing invites a tap.
        self.isTutoActive = true;
        self.canClickPointsOfView = false;
        self.canClickNavPoints = false;
        self.SetNavPointVisibility(false);
        self.SetPointsOfViewVisibility(false);
    }
    // Once isTutoActive is false, the canClick flags no longer block anything, so they need no
    // reset here.
    if (self.loadedFromNav && !tutorial->OnNavBetweenDioramas.IsEmpty()) {
        // Only the end of this step gives the diorama back to the player.
        RaiseAndUnbind(*tutorial, &TutorialManager::OnNavBetweenDioramas, [&self] { self.isTutoActive = false; });
    }
}

}  // namespace

void DioramaManager::SetUpLoadedDiorama() {
    SceneManager* scenes = sceneManager();
    // With no scene manager the three roots are null, and the steps that need them are skipped.
    eng::SceneObject* root = scenes ? scenes->GetRootOfSceneType(ESceneType::Diorama) : nullptr;
    eng::SceneObject* uiRoot = scenes ? scenes->GetRootOfSceneType(ESceneType::UIScene) : nullptr;
    eng::SceneObject* buildingRoot = scenes ? scenes->GetRootOfSceneType(ESceneType::Building) : nullptr;

    if (uiRoot != nullptr) {
        // A new factory is made for each loaded diorama, before the card pass starts.
        factory = std::make_shared<views::ItemCardFactory>(uiRoot);
        using Card = model::LocMarevoConsts::Loc_Card;
        const LocalisationManager* texts = localisationManager();
        factory->InitLocalisation(
            localisationView.Get(),
            texts ? texts->GetUIGameLoc_Value(Card::FRONT_HEADER_CARACTERISTICS) : views::LocString(),
            texts ? texts->GetUIGameLoc_Value(Card::BACK_HEADER_MORE_INFORMATION) : views::LocString());
    } else {
        JLog::Error(*this, "Cannot get uiroot !!!!!");
    }

    if (root == nullptr) {
        JLog::Error(*this, "Cannot get Gamescene !!!");
    } else {
        ReadBuildingSlots(*this, *root);
        PlaceNavigationMarkers(*this, *root, buildingRoot);
        const DataManager* data = dataManager();
        // The record may be missing: the markers are still placed, but with no known point of view
        // each one counts as a point to turn around.
        std::shared_ptr<model::Diorama> record = data ? data->GetDioramaFromId(currentLocation) : nullptr;
        if (!record) JLog::Error(*this, "No diorama record for " + currentLocation);
        ConnectOrbitCamera(*this, *root);
        PlacePointOfViewMarkers(*this, *root, buildingRoot, record);
    }

    // Comes after the markers are placed, because placing them enables receivers and would undo
    // the tour's hiding.
    ApplyTourOnOpening(*this);

    // Starts from a state with all buildings hidden, so the card pass that follows decides which
    // ones appear.
    SetBatimentActive(false);
    ActiveAvailableBuild();
    if (EnvironmentManager* environment = environmentManager()) environment->SetMap2DGO(false);
    // Each flag describes a single opening; left set, it could raise a tour step for the wrong
    // kind of arrival next time.
    loadedFromMap = false;
    loadedFromNav = false;
    // Raised last, so listeners find the maps, markers and camera in place.
    if (!OnSceneCompletelyLoaded.IsEmpty()) OnSceneCompletelyLoaded.Invoke();
}

void DioramaManager::SetBatimentActive(bool state) {
    for (auto& [id, building] : buildingGObyID) {
        // The reference is tested because a building's object may be gone while its id is still in
        // the map.
        if (eng::SceneObject* object = building.Get()) object->SetActive(state);
    }
}

}  // namespace jyr::managers
