/*
 * Handles taps and hovers on the two kinds of marker in a loaded diorama, and the tooltip that
 * goes with them. The set-up code binds these handlers to touch events, which pass the marker; its
 * parent is the point, and the point's name is the key: a point of view id or the id of another
 * diorama. A tap on a point of view applies its camera settings, while a tap on a navigation point
 * goes through OpenDiorama. During a guided tour, isTutoActive and the two canClick flags decide
 * which taps count. Tooltip texts come from povToBuilding and the localisation manager.
 */
#include "world/DioramaManager.h"

#include "core/managers/SoundManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/LocalisationManager.h"
#include "data/model/Diorama.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/world3d/GraphicRaycaster.h"
#include "progression/TutorialManager.h"
#include "world/CameraSettings.h"
#include "world/CityGenerationPool.h"
#include "world/EnvironmentManager.h"

namespace jyr::managers {

namespace {

using Consts = model::LocMarevoConsts;

// Hidden markers keep their colour and only lose their alpha, so showing
// them again needs nothing remembered.
void SetMarkersVisibility(eng::SceneObject* container, bool visible) {
    // A diorama may lack this container, in which case there is nothing to show or hide.
    if (container == nullptr) return;
    for (eng::SceneObject* point : container->GetChildren()) {
        if (auto* image = point->GetComponentInChildren<eng::Image>(true)) {
            // The alpha is written as exactly 0 or 1, which is why OnPointerEnterPOV can compare
            // it with 0 to spot a hidden marker.
            eng::Color color = image->color;
            color.a = visible ? 1.0f : 0.0f;
            image->color = color;
        }
        // Switched along with the alpha, since a fully transparent marker would otherwise still
        // take taps.
        if (auto* receiver = point->GetComponentInChildren<eng::GraphicRaycaster>(true)) receiver->SetEnabled(visible);
    }
}

// The point a marker stands for is the marker's parent.
eng::SceneObject* PointOf(eng::SceneObject* marker) { return marker ? marker->Parent() : nullptr; }

views::LocString DioramaName(const LocalisationManager* texts, const std::string& dioramaId) {
    // Without a localisation manager the name is an empty LocString, so the tooltip calls still go
    // ahead.
    return texts ? texts->GetMapLoc_Value(dioramaId, Consts::Loc_Diorama::Name) : views::LocString();
}

// A diorama of a single building names that building alone in its tooltip.
bool HasSingleBuilding(const std::shared_ptr<model::Diorama>& record) {
    // A missing record or building list counts as "not single", so callers fall back to the form
    // that names the diorama.
    return record && record->buildings && record->buildings->size() == 1;
}

}  // namespace

void DioramaManager::SetPointsOfViewVisibility(bool visible) {
    SetMarkersVisibility(pointsOfViewContainer.Get(), visible);
}

void DioramaManager::SetNavPointVisibility(bool visible) { SetMarkersVisibility(navigationContainer.Get(), visible); }

void DioramaManager::OnGoOnPointOfView(eng::SceneObject* go) {
    // Both flags are needed to block: canClickPointsOfView may stay false after a tour, and has no
    // effect once isTutoActive is false.
    if (isTutoActive && !canClickPointsOfView) return;
    eng::SceneObject* point = PointOf(go);
    if (point == nullptr) return;
    // Shows the marker of the point being left, and has to come before the settings are applied,
    // or it would bring the new point's marker back.
    SetPointsOfViewVisibility(true);
    // Hides this point's own marker again: the camera now turns around it.
    if (auto* settings = point->GetComponentInChildren<world::CameraSettings>(true)) settings->SetSettings();
    // Kept for OnPointerExit, which names this point's building when no marker is hovered.
    currentPointOfViewID = point->Name();
    TutorialManager* tutorial = tutorialManager();
    // A tour step waits on this move. Raising it also gives navigation back to the player: the
    // taps are allowed and the markers, hidden when the tour began, reappear.
    if (tutorial != nullptr && !tutorial->OnPointOfViewChanged.IsEmpty()) {
        tutorial->OnPointOfViewChanged.Invoke(
            [tutorial] { tutorial->OnPointOfViewChanged.Remove(tutorial, &TutorialManager::NextTutorialStep); }, {});
        canClickNavPoints = true;
        SetNavPointVisibility(true);
    }
}

void DioramaManager::OnClickOnPointOfView(eng::SceneObject* go) {
    // Tested here as well as in OnGoOnPointOfView, so a blocked tap makes no sound and leaves the
    // tooltip alone.
    if (isTutoActive && !canClickPointsOfView) return;
    if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::clic, false);
    OnGoOnPointOfView(go);
    // Enter then exit: the tooltip ends in its resting form for the new point.
    OnPointerEnterPOV(go);
    OnPointerExit(go);
}

void DioramaManager::OnClickOnNavPoint(eng::SceneObject* go) {
    if (isTutoActive && !canClickNavPoints) return;
    eng::SceneObject* point = PointOf(go);
    if (point == nullptr) return;
    // Copied: the marker goes with the diorama it leads away from.
    const std::string destination = point->Name();
    // The old point belongs to the diorama being left; an empty id keeps it from being looked up
    // among the next one's points.
    currentPointOfViewID.clear();
    if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::clic, false);
    // Tells ApplyTourOnOpening that the next diorama was reached by navigation; cleared when its
    // set-up ends.
    loadedFromNav = true;
    if (world::CityGenerationPool* pool = cityGenerationPool.Get()) pool->ResetAllPositions();
    // With a diorama on screen, LoadScene replaces it through the empty scene.
    OpenDiorama(destination);
}

void DioramaManager::OnPointerEnterNavPoint(eng::SceneObject* go) {
    eng::SceneObject* point = PointOf(go);
    EnvironmentManager* environment = environmentManager();
    if (point == nullptr || environment == nullptr) return;
    // The name of a navigation point is the id of the diorama it leads to, so it serves directly
    // as the localisation key.
    environment->OnPointerEnterNavPoint(DioramaName(localisationManager(), point->Name()));
}

void DioramaManager::OnPointerEnterPOV(eng::SceneObject* go) {
    eng::SceneObject* point = PointOf(go);
    EnvironmentManager* environment = environmentManager();
    if (point == nullptr || environment == nullptr) return;
    // Points without an entry have no building to name, so the tooltip is left as it is.
    auto entry = povToBuilding.find(point->Name());
    if (entry == povToBuilding.end()) return;
    // A hidden marker is not there for the player.
    if (auto* image = go->GetComponentInChildren<eng::Image>(true); image && image->color.a == 0.0f) return;
    const DataManager* data = dataManager();
    std::shared_ptr<model::Diorama> record = data ? data->GetDioramaFromId(currentLocation) : nullptr;
    if (HasSingleBuilding(record)) {
        environment->OnPointerEnterPOVUnique(entry->second);
    } else {
        environment->OnPointerEnterPOV(DioramaName(localisationManager(), currentLocation), entry->second);
    }
}

// Leaving a marker does not empty the tooltip but returns it to its resting text: the single
// building's name, or the diorama's name with the building of the current point of view.
void DioramaManager::OnPointerExit(eng::SceneObject* /*go*/) {
    EnvironmentManager* environment = environmentManager();
    if (environment == nullptr) return;
    const DataManager* data = dataManager();
    const LocalisationManager* texts = localisationManager();
    std::shared_ptr<model::Diorama> record = data ? data->GetDioramaFromId(currentLocation) : nullptr;
    if (HasSingleBuilding(record)) {
        // front() is valid here because HasSingleBuilding has checked the record, the list and a
        // size of one.
        const std::string& building = record->buildings->front();
        environment->OnPointerExitPOVUnique(texts ? texts->GetCardsLoc_Value(building, Consts::Loc_Item_Card::Name)
                                                  : views::LocString());
        return;
    }
    // An empty or unknown current point gives an empty building name beside the diorama's.
    auto entry = povToBuilding.find(currentPointOfViewID);
    environment->OnPointerExitPOV(DioramaName(texts, currentLocation),
                                  entry != povToBuilding.end() ? entry->second : views::LocString());
}

}  // namespace jyr::managers
