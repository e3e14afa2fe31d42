/*
 * Turns pointer input into map drags and runs the automatic zoom and two tutorial steps from a set
 * of flags. Event handlers and the delay coroutine mostly leave a flag behind, and Update acts on
 * it in a fixed order: zoom click, pending drag step, slider release, drag, automatic zoom. A
 * tutorial step locks the map, fires a hook of the tutorial manager and passes it a continuation
 * that ends the step. InitData has to find the view first; until then Update does no map work.
 */
#include "world/ZoomMapManager.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/GlobalViewsManager.h"
#include "core/managers/SoundManager.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "data/model/Location.h"
#include "data/model/SavedData.h"
#include "data/views/LocalisationView.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "menus/SettingsManager.h"
#include "mission_views/MissionLeftPanelView.h"
#include "mission_views/MissionLocationSelectionView.h"
#include "progression/TutorialManager.h"
#include "world/MapPointer.h"
#include "world/ZoomMapView.h"

namespace jyr::managers {

namespace {
// The halves are whole pixels: a width of 1125 gives 562.
glm::vec2 ScreenCentre() {
    return {static_cast<float>(eng::Screen::Width() / 2), static_cast<float>(eng::Screen::Height() / 2)};
}

// An empty name gives null without a search, so a caller may pass an id that its own lookup failed
// to find.
eng::SceneObject* ChildNamed(eng::SceneObject* container, const std::string& name) {
    return container && !name.empty() ? container->FindChild(name) : nullptr;
}
// The location pins are children of the object that carries their animator, so the animator
// reference is also the way to the container.
eng::SceneObject* LocationPinsContainer(views::ZoomMapView& view) {
    eng::Animator* pins = view.locationPinsAnimator.Get();
    return pins ? &pins->Object() : nullptr;
}
}  // namespace

void ZoomMapManager::InitData() {
    if (GlobalViewsManager* views = GlobalViewsManager::Instance()) {
        zoomMapView = views->zoomMapView.Get();
        missionLocationSelectionView = views->missionLocationSelectionView.Get();
        missionLeftPanelView = views->missionLeftPanelView.Get();
    }
    if (views::ZoomMapView* view = zoomMapView.Get()) {
        // Has to come after the views are fetched above, since it wires the location popup as well
        // as the map view.
        BindPinCallbacks();
        view->OnChangeValueOnZoomSlider.Remove(this, &ZoomMapManager::OnChangeValueOnZoomSlider);
        view->OnChangeValueOnZoomSlider.Add(this, &ZoomMapManager::OnChangeValueOnZoomSlider);
        view->StartZoom.Remove(this, &ZoomMapManager::StartZoom);
        view->StartZoom.Add(this, &ZoomMapManager::StartZoom);
        if (SoundManager* sound = soundManager()) {
            view->PlayFX.Remove(sound, &SoundManager::PlayFX);
            view->PlayFX.Add(sound, &SoundManager::PlayFX);
            // Removed first too: a second InitData would otherwise set each volume twice per zoom.
            view->AdjustVolume.Remove(sound, &SoundManager::AdjustVolume);
            view->AdjustVolume.Add(sound, &SoundManager::AdjustVolume);
        }
    }
    // These callbacks are assigned, so a second InitData replaces them. The sound manager is
    // looked up at each call and not captured, so one that appears later is still found.
    if (views::MissionLocationSelectionView* popup = missionLocationSelectionView.Get()) {
        popup->PlayFX = [this](Sounds sound, bool loop) {
            if (SoundManager* sounds = soundManager()) sounds->PlayFX(sound, loop);
        };
        popup->GetLocTitle = [this](const std::string& id) { return GetVideoTitleLoc(id); };
    }
    SetPickersActive();
    Localize();
    ResetZoom();
    if (TutorialManager* tutorial = tutorialManager()) {
        tutorial->OnTutorialMap1HasChanged.Remove(this, &ZoomMapManager::ActivateZoomTuto);
        tutorial->OnTutorialMap1HasChanged.Add(this, &ZoomMapManager::ActivateZoomTuto);
    }
}

void ZoomMapManager::Update() {
    // First in every frame, so a sparkle started by a pin refresh is one burst.
    StopParticleEmitting();
    views::ZoomMapView* view = zoomMapView.Get();
    // Stops here while there is no view; PanTutorialStep and AutomaticZoomStep dereference the
    // view without a test and rely on this one.
    if (view == nullptr) {
        Initialize();
        return;
    }
    // A click made while the tutorial mode is on stays pending and is handled in the first frame
    // after tutoIsOn drops.
    if (zoomButtonWasClicked && !view->tutoIsOn) {
        OnTutoZoomedIn();
        zoomButtonWasClicked = false;
    }
    if (waitedForTutorial) PanTutorialStep();

    bool mayDrag = true;
    if (sliderInUse) {
        if (MapPointer::Up()) {
            sliderInUse = false;
        } else {
            mayDrag = false;
        }
    }
    if (mayDrag && canPan && !IsSettingsPopupOpen() && view->currentZoom >= views::ZoomMapView::ZOOM_MIN) {
        // A press stores just the starting point, so that a new drag does not count from where the
        // last one ended. The return also skips the automatic zoom for this frame.
        if (MapPointer::Down()) {
            view->preVMousePos = MapPointer::Position();
            return;
        }
        if (MapPointer::Held()) {
            TutorialManager* tutorial = tutorialManager();
            // The first held frame with a handler on OnMapPan starts the delay. The flag keeps the
            // following frames of the drag from starting a second one, and OnMapPanContinuation
            // clears it.
            if (tutorial != nullptr && !tutorial->OnMapPan.IsEmpty() && !waitForTutorialStarted) {
                waitForTutorialStarted = true;
                if (GlobalManager* registry = globalManager()) (void)registry->StartCoroutine(WaitForFewSeconds());
            }
            view->Pan(MapPointer::Position());
            view->preVMousePos = MapPointer::Position();
        }
    }
    if (zoomAuto) AutomaticZoomStep();
}

// Takes one zoom step per frame while zoomAuto is set.
void ZoomMapManager::AutomaticZoomStep() {
    views::ZoomMapView& view = *zoomMapView;
    eng::SceneObject* target = targetPin.Get();
    if (target == nullptr) {
        // Nothing to zoom onto: end as a finished zoom would.
        utils::JLog::Error(*this, "AutomaticZoom - the target pin is missing");
        zoomAuto = false;
        if (!isTutoActive) canZoom = canPan = true;
        return;
    }
    const float z = view.Zoom(true, eng::RectTransform::Of(*target).GetPosition(), views::ZoomMapView::ZOOM_FORCE);
    // The slider and its stored previous value both follow the zoom just reached, so they agree
    // with the map during the zoom.
    view.ChangeValueOnZoomSlider(z);
    view.prevSliderValue = z;
    // Locked again on each step and not just at the start, because ZoomOnPicker sets zoomAuto and
    // then opens both flags through OnLeaveLocation.
    canZoom = false;
    canPan = false;
    // A zoom of 3.9 runs for another frame, 4.0 ends it. In the tutorial the map stays locked at
    // that point, until the continuation of the step opens dragging.
    if (z >= ZOOM_AUTO_MAX) {
        zoomAuto = false;
        if (!isTutoActive) canZoom = canPan = true;
    }
}

// InitData calls this, which is what turns canZoom on from its default of false. The flags are
// opened even when there is no view to reset.
void ZoomMapManager::ResetZoom() {
    if (views::ZoomMapView* view = zoomMapView.Get()) {
        view->ResetZoom();
        view->ResetMapZoomPosition();
    }
    canZoom = true;
    canPan = true;
}

void ZoomMapManager::SetZoomContainerVisibility(bool value) {
    if (views::ZoomMapView* view = zoomMapView.Get()) view->SetZoomContainerVisibility(value);
}

// Just notes the click, as the view's event may come at a moment when the tutorial mode is on;
// Update decides when to act.
void ZoomMapManager::StartZoom() { zoomButtonWasClicked = true; }

void ZoomMapManager::OnChangeValueOnZoomSlider() {
    views::ZoomMapView* view = zoomMapView.Get();
    if (view == nullptr) return;
    // A change with no pointer held is not taken for a drag of the slider. The flag is set before
    // the call because OnTutoZoomedIn clears it again when it starts the tutorial zoom.
    if (MapPointer::Held() && !view->tutoIsOn) {
        sliderInUse = true;
        OnTutoZoomedIn();
    }
}

void ZoomMapManager::OnTutoZoomedIn() {
    TutorialManager* tutorial = tutorialManager();
    views::ZoomMapView* view = zoomMapView.Get();
    // With no handler on OnZoomedIn there is no zoom step to run, so an ordinary zoom ends here
    // and changes nothing.
    if (tutorial == nullptr || tutorial->OnZoomedIn.IsEmpty() || view == nullptr) return;
    // The map enters its tutorial mode before the hook fires, so a step that
    // runs the continuation at once finds the state it undoes.
    targetPin = ChildNamed(LocationPinsContainer(*view), TUTORIAL_LOCATION_ID);
    // A missing pin costs just the automatic zoom: the hook below still fires, so the tutorial can
    // go on.
    if (targetPin) {
        zoomAuto = true;
    } else {
        utils::JLog::Error(*this, std::string("OnTutoZoomedIn - no location pin ") + TUTORIAL_LOCATION_ID);
    }
    isTutoActive = true;
    canZoom = false;
    canPan = false;
    sliderInUse = false;
    view->tutoIsOn = true;
    view->isInTutoBetweenZoomAndPicker = true;
    tutorial->OnZoomedIn.Invoke([this] { OnZoomedInContinuation(); }, {});
}

void ZoomMapManager::OnZoomedInContinuation() {
    if (TutorialManager* tutorial = tutorialManager()) {
        // With the tutorial's handler gone, and no other on the hook, later zooms return early in
        // OnTutoZoomedIn and the step does not repeat.
        tutorial->OnZoomedIn.Remove(tutorial, &TutorialManager::NextTutorialStep);
    }
    isPanTutoDone = true;
    // If the automatic zoom is still running, its next step shuts this again and its end opens
    // both flags.
    canPan = true;
    // The tutorial mode ends here, so a later automatic zoom gives the map back.
    isTutoActive = false;
}

void ZoomMapManager::ActivateZoomTuto(bool value) { isZoomTutoDone = value; }

// Update starts this during the first drag. After the wait it leaves a flag instead of running the
// step itself, so that PanTutorialStep runs inside Update, right after the view was tested.
eng::Routine ZoomMapManager::WaitForFewSeconds() {
    co_await eng::WaitForSeconds(PAN_TUTORIAL_WAIT_SECONDS);
    canZoom = false;
    waitedForTutorial = true;
    canPan = false;
}

// Brings the building pin of the player's first saved card to the middle of the screen. The way
// there is card id, then the picker whose building list holds that id, then the child pin named
// after the picker. A link that is missing leaves the id empty, and the pin lookup then gives
// null.
void ZoomMapManager::PanTutorialStep() {
    waitedForTutorial = false;
    views::ZoomMapView& view = *zoomMapView;

    std::string cardId;
    if (PlayerProfilBackupManager* profile = playerProfilBackupManager()) {
        const auto cards = profile->GetSavedItemCards(1, false);
        if (cards && !cards->empty() && cards->front()) cardId = cards->front()->id;
    }
    std::string pickerId;
    if (DataManager* data = dataManager(); data != nullptr && !cardId.empty()) {
        // The first picker that lists the card wins; null pickers and pickers without a list are
        // passed over.
        for (const std::shared_ptr<model::Picker>& picker : data->GetAllPickers()) {
            const auto& buildings = picker ? picker->buildingIdList : nullptr;
            if (buildings && std::find(buildings->begin(), buildings->end(), cardId) != buildings->end()) {
                pickerId = picker->id;
                break;
            }
        }
    }

    if (TutorialManager* tutorial = tutorialManager()) {
        // Fired before the pan and also when no picker was found. The lambda holds its own copy of
        // pickerId, as it may run after this method has returned.
        tutorial->OnMapPan.Invoke([this, pickerId] { OnMapPanContinuation(pickerId); }, {});
    }
    eng::SceneObject* pin = ChildNamed(view.dioramaPinBuildingContainer.Get(), pickerId);
    if (pin != nullptr) {
        // Played as a drag from the pin to the centre: on a 1280 by 720 screen a pin at (900, 300)
        // is dragged to (640, 360), a step of (-260, 60).
        view.preVMousePos = glm::vec2(eng::RectTransform::Of(*pin).GetPosition());
        view.Pan(ScreenCentre());
    } else {
        utils::JLog::Error(*this, "PanTutorial - no building pin for the first built card '" + cardId + "'");
    }
    // Ends the mode that OnTutoZoomedIn turned on, so zoom clicks and slider drags are handled
    // again.
    view.tutoIsOn = false;
}

// Leaves one building pin to tap, the one of the step, by making the buttons of its siblings not
// interactable. Children without a button are skipped.
void ZoomMapManager::OnMapPanContinuation(const std::string& pickerId) {
    if (TutorialManager* tutorial = tutorialManager()) {
        tutorial->OnMapPan.Remove(tutorial, &TutorialManager::NextTutorialStep);
    }
    // Lets a later drag start the delay again, should OnMapPan have a handler by then.
    waitForTutorialStarted = false;
    views::ZoomMapView* view = zoomMapView.Get();
    eng::SceneObject* container = view ? view->dioramaPinBuildingContainer.Get() : nullptr;
    // Without the pin to keep, no pin is locked: the map would have none to tap.
    if (ChildNamed(container, pickerId) == nullptr) return;
    for (eng::SceneObject* pin : container->GetChildren()) {
        if (pin->Name() == pickerId) continue;
        if (eng::Button* button = pin->GetComponent<eng::Button>()) button->SetInteractable(false);
    }
}

bool ZoomMapManager::IsSettingsPopupOpen() const {
    const SettingsManager* settings = settingsManager();
    // Without a settings manager the popup counts as closed, and the map can be dragged.
    return settings != nullptr && settings->settingPopupOpen;
}

}  // namespace jyr::managers
