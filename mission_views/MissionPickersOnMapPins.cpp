// The location pins of the review map: their reset for a mission, their card
// and accommodation looks, their counters and labels, and the played card
// put on a pin.
#include <string>

#include "core/input/TwoStepsControls.h"
#include "core/log/JLog.h"
#include "core/ui/AnimationHelpers.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/views/LocalisedText.h"
#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/HandlerKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "mission_views/InteractionCardView.h"
#include "mission_views/InteractionHover.h"
#include "mission_views/MissionPickersOnMapView.h"

namespace jyr::views {

using utils::SceneObjectUtils;
using ToggleHelpers = Assets::Scripts::IntegrationHelpers::ToggleHelpers;

eng::SceneObject* MissionPickersOnMapView::GetLocationsContainerAnimatorGO() {
    eng::Animator* container = locationsContainerAnimator.Get();
    if (container == nullptr) {
        utils::JLog::Error(*this, "LocationsContainerGO is empty");
        return nullptr;
    }
    return &container->Object();
}

std::vector<eng::SceneObject*> MissionPickersOnMapView::Pins() {
    eng::SceneObject* container = GetLocationsContainerAnimatorGO();
    return container ? container->GetChildren() : std::vector<eng::SceneObject*>{};
}

// Looks for an animator of that name below the container, so a pin without one counts as not found
// and gives null. Whatever is returned therefore carries an animator, which lets the callers use
// it without a test of their own.
eng::SceneObject* MissionPickersOnMapView::FindPin(const std::string& locationPickerID) {
    eng::SceneObject* container = GetLocationsContainerAnimatorGO();
    if (container == nullptr) return nullptr;
    eng::Animator* animator =
        SceneObjectUtils::GetComponentInChildren<eng::Animator>(container, locationPickerID, true, true, false, 0, 0);
    return animator ? &animator->Object() : nullptr;
}

// Puts the pins back to their state before a mission: toggles off and locked, hover and close
// handlers wired, counters at 0, old cards destroyed. Handlers are cleared, replaced or removed
// before they are set, so running this again for the next mission does not make one hover or click
// report twice.
void MissionPickersOnMapView::InitView() {
    for (eng::SceneObject* pin : Pins()) {
        const std::string name = pin->Name();
        if (auto* toggle = pin->GetComponent<utils::TwoStepsToggle>()) {
            // The pin stays locked until AddCardToLocationPicker gives it its first card or
            // ShowAllLocationPinsInAccomodationMode opens it.
            toggle->SetInteractable(false);
            toggle->SetIsOn(false);
            toggle->OnEnterName.Clear();
            toggle->OnEnterName.Add(this, &MissionPickersOnMapView::EnterOnLocation);
            toggle->OnExitName.Clear();
            toggle->OnExitName.Add(this, &MissionPickersOnMapView::ExitOnLocation);
        }
        auto* hover = pin->GetComponent<InteractionHover>();
        if (hover == nullptr) {
            utils::JLog::Error(*this, "Pin " + name + " doesn't have a component InteractionHover");
            // Leaves this pin altogether, so the button wiring and the counter reset below are
            // passed over for it too.
            continue;
        }
        // The hover component keeps these callbacks and may outlive the view, so they hold a
        // reference that is tested at each call instead of a bare this.
        const eng::Ref<MissionPickersOnMapView> self(this);
        hover->OnEnterName = [self](const std::string& id) {
            if (self) self->EnterOnLocation(id);
        };
        hover->OnExitName = [self](const std::string& id) {
            if (self) self->ExitOnLocation(id);
        };
        if (auto* button = pin->GetComponent<eng::Button>()) {
            // Only this view's own handler is taken off; other listeners on the button stay.
            button->onClick.Remove(this, &MissionPickersOnMapView::ClickOnClosePage);
            button->onClick.Add(this, &MissionPickersOnMapView::ClickOnClosePage);
            button->SetInteractable(true);
        }
        SetCounterValue(pin, 0);
    }
    // The played cards of the previous mission go.
    if (GetCardsContainerAnimator() != nullptr) {
        if (eng::SceneObject* content = cardsContainerGO.Get()) {
            // Only the children go; the content object itself stays as the parent for the next
            // cards.
            for (eng::SceneObject* card : content->GetChildren()) eng::Destroy(*card);
        } else {
            utils::JLog::Error(*this, "cardsContainerGO is empty");
        }
    }
}

namespace {

// Every pin gets the trigger and its toggle is turned off.
void CleanPins(MissionPickersOnMapView& view, const std::vector<eng::SceneObject*>& pins, const char* trigger) {
    for (eng::SceneObject* pin : pins) {
        // A pin without an animator is logged, but its toggle is still turned off below.
        if (eng::Animator* animator = pin->GetComponent<eng::Animator>()) {
            animator->SetTrigger(trigger);
        } else {
            utils::JLog::Error(view, "Component animator is missing for " + pin->Name());
        }
        if (auto* toggle = pin->GetComponent<eng::Toggle>()) toggle->SetIsOn(false);
    }
}

}  // namespace

// OFF is the trigger that SetVisibilityLocationPin_Instantly sends to hide a pin; the Normal
// variant below sends the one that ends the accommodation look.
void MissionPickersOnMapView::CleanLocationPickers() { CleanPins(*this, Pins(), "OFF"); }

void MissionPickersOnMapView::CleanLocationPickersNormal() { CleanPins(*this, Pins(), "Normal"); }

// Wires the pin's toggle to its location, prepares the card and then updates the pin's look and
// counter. nbCards is the number the pin is to show, with 1 meaning its first card. An unknown
// pin, or one without a toggle, leaves everything unchanged, the card included.
void MissionPickersOnMapView::AddCardToLocationPicker(const std::string& locationPickerID, eng::SceneObject* cardGO,
                                                      bool isSelected, int nbCards) {
    eng::SceneObject* pin = FindPin(locationPickerID);
    if (pin == nullptr) return;
    auto* toggle = pin->GetComponent<eng::Toggle>();
    if (toggle == nullptr) return;

    // This drops the listeners of ToggleHelpers as well, so they have to be put back before ours
    // is added. Without the reset, a second card on the same pin could stack a second click
    // handler.
    toggle->onValueChanged.RemoveAllListeners();
    if (auto* helpers = pin->GetComponent<ToggleHelpers>()) helpers->AddListeners();
    // The id is captured by copy because the tap comes long after this call has returned. The
    // handler runs when the toggle goes off too: ClickOnLocation ignores that case, but the click
    // sound is played both ways.
    toggle->onValueChanged.Add(eng::HandlerKey::Explicit(this), *this, [this, locationPickerID](bool value) {
        ClickOnLocation(value, locationPickerID);
        PlayClick();
    });

    if (GetCardsContainerAnimator() != nullptr) {
        if (cardGO != nullptr) {
            if (auto* input = cardGO->GetComponent<InteractionCardView>()) {
                // Handlers from the card's earlier use go first, and only then is the zoom handler
                // added.
                input->CleanAllEvents();
                input->OnClickForZoom.Add(this, &MissionPickersOnMapView::ClickForZoom);
            }
        }
        SetCardInPlayedMode(cardGO, isSelected);
    }

    eng::Animator* animator = pin->GetComponent<eng::Animator>();
    animator->SetTrigger("Type_Cards");
    // The first card unlocks the pin and sends Show. With nbCards at 2 the pin gets AddCard
    // instead, its toggle is left as it was, and the counter below reads 2.
    if (nbCards == 1) {
        toggle->SetInteractable(true);
        animator->SetTrigger("Show");
    } else {
        animator->SetTrigger("AddCard");
    }
    SetCounterValue(pin, nbCards);
}

// Touches the animator only: the counter, the toggle and its listeners keep their state.
void MissionPickersOnMapView::SetVisibilityLocationPin_Instantly(const std::string& locationPickerID, bool visible) {
    eng::SceneObject* pin = FindPin(locationPickerID);
    if (pin == nullptr) return;
    eng::Animator* animator = pin->GetComponent<eng::Animator>();
    animator->SetTrigger("Type_Cards");
    animator->SetTrigger(visible ? "ON" : "OFF");
}

void MissionPickersOnMapView::ShowAllLocationPinsInAccomodationMode() {
    for (eng::SceneObject* pin : Pins()) {
        if (eng::SceneObject* group = pin->FindChild("Group")) {
            // The children of Group are switched by hand to the OFF look; a pin without them is
            // passed over silently.
            if (eng::SceneObject* on = group->FindChild("ON")) on->SetActive(false);
            if (eng::SceneObject* off = group->FindChild("OFF")) off->SetActive(true);
        }
        if (eng::Animator* animator = pin->GetComponent<eng::Animator>()) {
            animator->SetTrigger("Type_Accomodation");
            animator->SetTrigger("ON");
            animator->SetTrigger("Normal");
        } else {
            utils::JLog::Error(*this, "Component animator is missing for " + pin->Name());
        }
        // Only a locked toggle loses its listeners here. A pin that was already unlocked by its
        // first card keeps its handler and still reports its location when tapped.
        if (auto* toggle = pin->GetComponent<eng::Toggle>(); toggle != nullptr && !toggle->IsInteractable()) {
            toggle->onValueChanged.RemoveAllListeners();
            toggle->SetInteractable(true);
        }
    }
}

void MissionPickersOnMapView::CleanToggleInteractionOnPickers() {
    // The old value is put back at the end instead of plain false, so a nested call cannot lift
    // the guard while the outer loop is still tapping pins.
    const bool wasCleaning = cleaningToggles;
    cleaningToggles = true;
    for (eng::SceneObject* pin : Pins()) {
        auto* toggle = pin->GetComponent<eng::Toggle>();
        // A tap flips the toggle, so a pin that is already off must be left out or it would be
        // turned on.
        if (toggle == nullptr || !toggle->IsOn()) continue;
        // As if tapped: the toggle's own tap handling turns it off.
        eng::PointerEventData click;
        eng::ExecuteEvents::Execute(pin, click, &eng::IPointerClickHandler::OnPointerClick);
    }
    cleaningToggles = wasCleaning;
}

void MissionPickersOnMapView::SetCounterValue(eng::SceneObject* pin, int value) {
    if (pin == nullptr) return;
    // The label is the Text object somewhere below Counter. A pin that lacks either one simply
    // shows no number, without a log entry.
    eng::SceneObject* counter = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(pin, "Counter", false);
    if (counter == nullptr) return;
    eng::SceneObject* text = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(counter, "Text", false);
    if (eng::Text* label = text ? text->GetComponent<eng::Text>() : nullptr) label->text = std::to_string(value);
}

// Writes the location's name into the pin's text through localisationView, so InitLocalisation
// belongs before it. Unlike FindPin it matches the names of direct children only and does not need
// an animator on the pin.
void MissionPickersOnMapView::ShowPopup(const std::string& id, const LocString& loc_name) {
    eng::SceneObject* pin = nullptr;
    if (eng::Animator* container = locationsContainerAnimator.Get()) {
        for (eng::SceneObject* child : container->Object().GetChildren()) {
            if (child->Name() == id) {
                pin = child;
                break;
            }
        }
    }
    if (pin == nullptr) {
        utils::JLog::Error(*this, "The pin for " + id + " does not exist !");
        return;
    }
    SetLocalisedText(localisationView, pin->GetComponentInChildren<eng::Text>(true), loc_name);
}

}  // namespace jyr::views
