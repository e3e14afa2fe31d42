// The review map's binding, its screen (end-of-turn screen, map, pins
// container, overlay, next button) and the events it raises.
#include "mission_views/MissionPickersOnMapView.h"

#include "core/input/InteractionTouch.h"
#include "core/input/TwoStepsControls.h"
#include "core/log/JLog.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mission_views/ZoomCardView.h"

namespace jyr::views {

namespace {

// Each listener of ours is removed before it is added, so binding again never
// doubles a handler.
void Wire(eng::Button* button, MissionPickersOnMapView* view, void (MissionPickersOnMapView::*handler)()) {
    // A button that the hierarchy did not deliver is passed over, so the rest of the binding still
    // goes through.
    if (button == nullptr) return;
    button->onClick.Remove(view, handler);
    button->onClick.Add(view, handler);
}

}  // namespace

// Looks the widgets up by path and keeps references to them. It has to run before the other
// methods, which test each reference when they use it, so a missing widget costs only its own
// function. Calling it again is allowed, since handlers are removed before they are added.
void MissionPickersOnMapView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    // Taken from this component's own object, not from the hierarchy that is passed in.
    zoomCardView = Object().GetComponent<ZoomCardView>();
    mapSelectionAnimator = hierarchy.GetComponent<eng::Animator>(MAP_SELECTION, true);
    locationsContainerAnimator = hierarchy.GetComponent<eng::Animator>(PINS, true);
    phaseContainerAnimator = hierarchy.GetComponent<eng::Animator>(END_TURN, true);
    cardsContainerAnimator = hierarchy.GetComponent<eng::Animator>(PANEL, true);
    cardsContainerGO = hierarchy.GetSceneObject(PANEL_CONTENT, true);
    headerPageText = hierarchy.GetComponent<eng::Text>(PANEL_HEADER_TEXT, true);
    pageIndicatorsContainerGO = hierarchy.GetSceneObject(PAGE_INDICATORS, true);
    lastPageIndicatorGO = hierarchy.GetSceneObject(LAST_PAGE_INDICATOR, true);
    previousPageButton = hierarchy.GetComponent<eng::Button>(PREVIOUS_PAGE_BUTTON, true);
    nextPageButton = hierarchy.GetComponent<eng::Button>(NEXT_PAGE_BUTTON, true);
    closeButton = hierarchy.GetComponent<eng::Button>(CLOSE_BUTTON, true);
    overlayImage = hierarchy.GetComponent<eng::Image>(OVERLAY, true);
    nextButton = hierarchy.GetComponent<eng::Button>(NEXT_BUTTON, true);

    Wire(previousPageButton.Get(), this, &MissionPickersOnMapView::ClickOnPreviousPage);
    Wire(nextPageButton.Get(), this, &MissionPickersOnMapView::ClickOnNextPage);
    Wire(closeButton.Get(), this, &MissionPickersOnMapView::ClickOnClosePage);
    if (eng::Image* overlay = overlayImage.Get()) {
        eng::SceneObject& object = overlay->Object();
        auto* touch = object.GetComponent<utils::InteractionTouch>();
        // An existing touch component is reused, so a second binding does not put another one on
        // the overlay.
        if (touch == nullptr) touch = &object.AddComponent<utils::InteractionTouch>();
        touch->OnTouch.Remove(this, &MissionPickersOnMapView::ClickOnOverlay);
        touch->OnTouch.Add(this, &MissionPickersOnMapView::ClickOnOverlay);
        // The overlay starts hidden and appears only through SetActiveOverlayImage.
        object.SetActive(false);
    }
    Wire(nextButton.Get(), this, &MissionPickersOnMapView::ClickOnNextButton);
}

// Only the bare pointer is kept, so the localisation view must live as long as pins are being
// labelled through it.
void MissionPickersOnMapView::InitLocalisation(LocalisationView* view) { localisationView = view; }

// Calling an empty std::function throws, so without a sound callback the click stays silent.
void MissionPickersOnMapView::PlayClick() {
    if (PlayFX) PlayFX(managers::Sounds::clic, false);
}

// --- Screen ------------------------------------------------------------------

void MissionPickersOnMapView::SetVisibilityEndTurnPhase(bool visibility) {
    eng::Animator* animator = phaseContainerAnimator.Get();
    if (animator == nullptr) {
        utils::JLog::Error(*this, "PhaseContainerAnimator is empty");
        return;
    }
    animator->SetTrigger(visibility ? "Show" : "Hide");
}

// Switches the map on or off and changes how its pins take taps along with it. A missing animator
// is logged and leaves the pins' tap mode as it was.
void MissionPickersOnMapView::SetVisibilityMapSelection(bool visibility) {
    eng::Animator* animator = mapSelectionAnimator.Get();
    if (animator == nullptr) {
        utils::JLog::Error(*this, "LocationsSelectionAnimator is empty");
        return;
    }
    // During the review one tap turns a pin on; elsewhere pins keep their two steps.
    const auto setTwoSteps = [&animator](bool twoSteps) {
        eng::SceneObject& map = animator->Object();
        // The pins are the children of the map's first child; a map without children has nothing
        // to switch.
        if (map.ChildCount() == 0) return;
        for (eng::SceneObject* pin : map.GetChild(0)->GetChildren()) {
            if (auto* toggle = pin->GetComponent<utils::TwoStepsToggle>()) toggle->SetTwoSteps(twoSteps);
        }
    };
    if (visibility) {
        // Single-tap mode is set before the map is turned on, and in the other branch it is taken
        // back only after OFF is sent, so the two-step mode is not in force while the map is on.
        setTwoSteps(false);
        animator->SetTrigger("ON");
    } else {
        animator->SetTrigger("OFF");
        setTwoSteps(true);
    }
}

void MissionPickersOnMapView::SetVisibilityLocationPinsContainer(bool visibility) {
    // A missing container is passed over without a log entry here.
    if (eng::Animator* animator = locationsContainerAnimator.Get()) animator->SetTrigger(visibility ? "Show" : "Hide");
}

void MissionPickersOnMapView::SetActiveOverlayImage(bool active) {
    eng::Image* overlay = overlayImage.Get();
    if (overlay == nullptr) {
        utils::JLog::Error(*this, "OverlayImage is emtpy");
        return;
    }
    // Switches the whole object, so the touch component that Bind put on it stops and starts
    // together with the picture.
    overlay->Object().SetActive(active);
}

// Shows or hides the button only. Whether it can be pressed is set apart from this, by
// SetInteractableNextButton.
void MissionPickersOnMapView::SetActiveNextButton(bool active) {
    eng::Button* button = nextButton.Get();
    if (button == nullptr) {
        utils::JLog::Error(*this, "NextButton is empty");
        return;
    }
    button->Object().SetActive(active);
}

void MissionPickersOnMapView::SetInteractableNextButton(bool interactable) {
    eng::Button* button = nextButton.Get();
    if (button == nullptr) {
        utils::JLog::Error(*this, "NextButton is empty");
        return;
    }
    button->SetInteractable(interactable);
}

// --- Events ------------------------------------------------------------------

void MissionPickersOnMapView::ClickOnClosePage() {
    // NOTE: closing the panel taps the pin that is on; when that pin's own
    // button is wired here too, that tap must not close the panel once more.
    if (cleaningToggles) return;
    // Reached from the panel's close button and also from the pins' own buttons, which InitView
    // wires to it.
    if (!OnClickClosePage.IsEmpty()) OnClickClosePage.Invoke();
}

void MissionPickersOnMapView::ClickOnOverlay() {
    if (!OnClickOverlay.IsEmpty()) OnClickOverlay.Invoke();
}

void MissionPickersOnMapView::ClickOnNextButton() {
    if (!OnClickNextButton.IsEmpty()) OnClickNextButton.Invoke();
}

void MissionPickersOnMapView::ClickOnCard(const std::string& id) {
    if (!OnClickCard.IsEmpty()) OnClickCard.Invoke(id);
}

void MissionPickersOnMapView::AnimationAddToLocationEnded() {
    if (!OnAnimationAddToLocationEnded.IsEmpty()) OnAnimationAddToLocationEnded.Invoke();
}

// InitView wires both the pin's two-step toggle and its hover component to this, so the event can
// come from either of them.
void MissionPickersOnMapView::EnterOnLocation(const std::string& id) {
    if (!OnEnterOnLocation.IsEmpty()) OnEnterOnLocation.Invoke(id);
}

void MissionPickersOnMapView::ExitOnLocation(const std::string& id) {
    // One exit raises two events, first the plain one and then the one with the id. A listener
    // that subscribes to both is called twice for each exit.
    if (!OnExitOnLocation.IsEmpty()) OnExitOnLocation.Invoke();
    if (!OnExitOnLocationWithID.IsEmpty()) OnExitOnLocationWithID.Invoke(id);
}

void MissionPickersOnMapView::ClickOnLocation(bool value, const std::string& id) {
    // Only turning a pin on counts as choosing it. When CleanToggleInteractionOnPickers taps a pin
    // off, value is false and the location is not opened again.
    if (value && !OnClickLocation.IsEmpty()) OnClickLocation.Invoke(id);
}

void MissionPickersOnMapView::ResetEvent_OnEnterOnLocation() { OnEnterOnLocation.Clear(); }

// Both exit events are cleared together because ExitOnLocation raises them as a pair; clearing one
// alone would leave half of the listeners in place.
void MissionPickersOnMapView::ResetEvent_OnExitOnLocation() {
    OnExitOnLocation.Clear();
    OnExitOnLocationWithID.Clear();
}

}  // namespace jyr::views
