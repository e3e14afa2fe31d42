// The pins of the zoom map: building pins (one per picker) and location pins.
#include <algorithm>

#include "core/input/TwoStepsControls.h"
#include "core/log/JLog.h"
#include "core/ui/AnimationHelpers.h"
#include "core/ui/DontOverlap.h"
#include "core/utils/MobilePlatform.h"
#include "core/views/LocalisedText.h"
#include "data/model/Location.h"
#include "data/model/SerializableDictionary.h"
#include "engine/anim/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/object/TreeGeneration.h"
#include "engine/object/WhileAlive.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Text.h"
#include "mission_screens/Particle2DEmitter.h"
#include "mission_views/InteractionHover.h"
#include "world/ZoomMapView.h"

namespace jyr::views {

namespace {

// Null when no emitter is found under the pin, so callers test the result before using it.
Particle2DEmitter* FirstEmitter(eng::SceneObject& pin) { return pin.GetComponentInChildren<Particle2DEmitter>(true); }

void StopSparkle(eng::SceneObject& pin) {
    if (Particle2DEmitter* emitter = FirstEmitter(pin)) emitter->StopEmitting(0.0f);
}

void SetTrigger(eng::SceneObject& pin, const char* trigger) {
    if (eng::Animator* animator = pin.GetComponent<eng::Animator>()) animator->SetTrigger(trigger);
}

// Copies the child pointers first, so a change to the container's list during the caller's loop
// does not shift the iteration. A null container gives an empty list, which is why callers may
// pass an unresolved reference.
std::vector<eng::SceneObject*> ChildrenOf(eng::SceneObject* container) {
    std::vector<eng::SceneObject*> children;
    if (container == nullptr) return children;
    for (std::size_t i = 0; i < container->ChildCount(); ++i) children.push_back(container->GetChild(i));
    return children;
}

}  // namespace

void ZoomMapView::SetPickersActive() {
    // Listeners of the last rebuild go first, so that each pin keeps exactly one of ours.
    pinListeners.clear();
    // Filled by the building pass and read by the location pass, so the building pins have to be
    // rebuilt first. With the order swapped the list would still be empty and no location would
    // get its "Unlocked" trigger.
    std::vector<std::string> newPickerIds;
    for (eng::SceneObject* pin : ChildrenOf(dioramaPinBuildingContainer.Get())) RebuildBuildingPin(*pin, newPickerIds);

    eng::Animator* locations = locationPinsAnimator.Get();
    // Without the locations animator the building pins are still fully rebuilt; only the location
    // pass is skipped.
    if (locations == nullptr) return;
    locations->SetTrigger("Show");
    for (eng::SceneObject* pin : ChildrenOf(&locations->Object())) RebuildLocationPin(*pin, newPickerIds);
}

// A pin is tied to its picker by name: the object's name must equal the picker's id. A pin that
// matches no picker returns early and keeps its active state, text and sparkle.
void ZoomMapView::RebuildBuildingPin(eng::SceneObject& pin, std::vector<std::string>& newPickerIds) {
    const auto found = std::find_if(allPickers.begin(), allPickers.end(),
                                    [&](const auto& picker) { return picker && picker->id == pin.Name(); });
    if (found == allPickers.end()) return;
    const model::Picker& picker = **found;

    LocString tooltip;
    bool isNew = false;
    const std::vector<std::string> noBuildings;
    const std::vector<std::string>& buildings = picker.buildingIdList ? *picker.buildingIdList : noBuildings;
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const std::string& buildingId = buildings[i];
        // One new building is enough to mark the whole picker, so later ones are not queried. A
        // building counts as new when some diorama is listed for it and its saved state is 0. The
        // callback is tested before the call because calling an empty std::function throws.
        if (!isNew) {
            isNew = buildingToDiorama && buildingToDiorama->ContainsKey(buildingId) && GetBuildingSavedState &&
                    GetBuildingSavedState(buildingId) == 0;
        }
        // Text and id grow in step, with the same separator in both, so each name keeps its place
        // in the two strings. Names "A" and "B" give "A", a blank line, then "B".
        if (i > 0) {
            tooltip.content += "\n\n";
            tooltip.id += "\n\n";
        }
        if (GetLocBuilding) {
            const LocString name = GetLocBuilding(buildingId);
            tooltip.content += name.content;
            tooltip.id += name.id;
        }
    }
    if (localisationView)
        SetLocalisedText(localisationView.Get(), pin.GetComponentInChildren<eng::Text>(true), tooltip);

    pin.SetActive(true);
    if (eng::Button* button = pin.GetComponent<eng::Button>()) {
        // Copied into the listener by value, so a later click does not depend on the picker still
        // being in allPickers.
        const std::string mainBuilding = picker.mainBuilding;
        pinListeners.push_back(button->onClick.Add(eng::HandlerKey::Explicit(this),
                                                   [this, mainBuilding] { ClickOnBuilding(mainBuilding); }));
        button->SetInteractable(true);
    }
    if (auto* overlap = pin.GetComponent<Assets::Scripts::IntegrationHelpers::DontOverlap>()) {
        overlap->zoomLevelAppearance = picker.zoomLevel;
        overlap->isHidden = true;
    }
    // Stopped for each matched pin before newness is looked at, so a picker that is no longer new
    // loses the sparkle of an earlier rebuild.
    StopSparkle(pin);
    if (isNew) {
        // The routine gets a Ref instead of the plain reference because the pin can be destroyed
        // during the wait.
        StartCoroutine(WaitForNextFrameBeforeEmitting(eng::Ref<eng::SceneObject>(&pin)));
        newPickerIds.push_back(pin.Name());
    }
}

void ZoomMapView::RebuildLocationPin(eng::SceneObject& pin, const std::vector<std::string>& newPickerIds) {
    // A null location does not stop the rebuild: the pin still gets its trigger and listeners, but
    // it can't count as unlocked below.
    const std::shared_ptr<model::Location> location = GetLocationFromID ? GetLocationFromID(pin.Name()) : nullptr;
    SetTrigger(pin, "Show");
    auto* toggle = pin.GetComponent<utils::TwoStepsToggle>();
    if (toggle == nullptr) return;

    if (auto* helpers = pin.GetComponent<Assets::Scripts::IntegrationHelpers::ToggleHelpers>()) helpers->AddListeners();
    const std::string name = pin.Name();
    // Only switching on is reported; the change to off passes silently. The connection goes into
    // pinListeners, so the next rebuild drops it.
    pinListeners.push_back(toggle->onValueChanged.Add(eng::HandlerKey::Explicit(this), [this, name](bool on) {
        if (on) OnClickOnLocation.Invoke(name);
    }));

    // A later rebuild finds the component added by an earlier one. Its callbacks are assigned, not
    // added, so they replace the previous pair.
    InteractionHover* hover = pin.GetComponent<InteractionHover>();
    if (hover == nullptr) hover = &pin.AddComponent<InteractionHover>();
    // The pin may outlive this view: its callbacks go quiet with the view.
    hover->OnEnterName = eng::WhileAlive(*this, [this](const std::string& id) { EnterOnLocation(id); });
    hover->OnExitName = eng::WhileAlive(*this, [this](const std::string& id) { ExitOnLocation(id); });
    // These two registrations are not held in pinListeners, so clearing that list leaves them in
    // place. Removing before adding is what keeps a single one after repeated rebuilds.
    if (utils::MobilePlatform::isSmartphone()) {
        toggle->OnEnterName.Remove(this, &ZoomMapView::EnterOnLocation);
        toggle->OnEnterName.Add(this, &ZoomMapView::EnterOnLocation);
        toggle->OnExitName.Remove(this, &ZoomMapView::ExitOnLocation);
        toggle->OnExitName.Add(this, &ZoomMapView::ExitOnLocation);
    }

    // A location is unlocked when at least one of its pickers was found new in the building pass.
    // For pickers p1 and p2 with newPickerIds holding only p2, the result is true; a missing
    // location or picker list leaves it false.
    bool unlocked = false;
    if (location && location->pickers) {
        unlocked = std::any_of(location->pickers->begin(), location->pickers->end(), [&](const auto& picker) {
            return picker && std::find(newPickerIds.begin(), newPickerIds.end(), picker->id) != newPickerIds.end();
        });
    }
    if (unlocked) {
        SetTrigger(pin, "Unlocked");
    } else {
        StopSparkle(pin);
    }
}

void ZoomMapView::StopParticleEmitting() {
    for (const eng::Ref<Particle2DEmitter>& emitter : CurrentPinEmitters()) {
        if (emitter) emitter->StopEmitting(0.0f);
    }
}

// Returns a reference to the cached member, so its contents change when a later call finds another
// container or tree generation. Both containers and the generation must match for the list to be
// reused.
const std::vector<eng::Ref<Particle2DEmitter>>& ZoomMapView::CurrentPinEmitters() {
    const eng::SceneObject* locations = locationPinsAnimator ? &locationPinsAnimator->Object() : nullptr;
    const eng::SceneObject* buildings = dioramaPinBuildingContainer.Get();
    const std::uint64_t generation = eng::TreeGeneration::Current();
    if (pinEmitters.locations == locations && pinEmitters.buildings == buildings &&
        pinEmitters.generation == generation) {
        return pinEmitters.emitters;
    }
    pinEmitters.locations = locations;
    pinEmitters.buildings = buildings;
    pinEmitters.generation = generation;
    pinEmitters.emitters.clear();
    // Location emitters come first, then building emitters. Pins without an emitter add no entry,
    // so an index in this list is not a child index.
    for (const eng::SceneObject* container : {locations, buildings}) {
        if (container == nullptr) continue;
        for (std::size_t i = 0; i < container->ChildCount(); ++i) {
            if (Particle2DEmitter* emitter = FirstEmitter(*container->GetChild(i))) pinEmitters.emitters.emplace_back(emitter);
        }
    }
    return pinEmitters.emitters;
}

void ZoomMapView::ShowAllPinLocations() {
    if (!locationPinsAnimator) return;
    for (eng::SceneObject* pin : ChildrenOf(&locationPinsAnimator->Object())) {
        if (eng::Animator* animator = pin->GetComponent<eng::Animator>()) {
            animator->SetTrigger("Type_Accomodation");
            animator->SetTrigger("Show");
        } else {
            utils::JLog::Error(*this, "Component animator is missing on pin " + pin->Name());
        }
        auto* toggle = pin->GetComponent<eng::Toggle>();
        if (toggle == nullptr) continue;
        toggle->SetInteractable(true);
        // A toggle that is still on gets a pointer click through its own handler instead of having
        // its value written here. It is made interactable before that click.
        if (toggle->IsOn()) {
            eng::PointerEventData click;
            eng::ExecuteEvents::Execute(pin, click, &eng::IPointerClickHandler::OnPointerClick);
        }
    }
}

void ZoomMapView::ClickOnBuilding(const std::string& id) {
    // Tested before the lookup, so with no handler set an unknown building is not logged either.
    if (!OnClickOnBuilding) return;
    // A building missing from the table, or shown by no diorama, opens nothing.
    const std::string* diorama = buildingToDiorama ? buildingToDiorama->Find(id) : nullptr;
    if (diorama == nullptr || diorama->empty()) {
        utils::JLog::Error(*this, "ClickOnBuilding - no diorama for building " + id);
        return;
    }
    OnClickOnBuilding(id, *diorama);
}

// Shared end point of the hover callbacks and, on smartphones, of the toggle's own enter event.
void ZoomMapView::EnterOnLocation(const std::string& locationID) { OnEnterOnLocation.Invoke(locationID); }

void ZoomMapView::ExitOnLocation(const std::string& locationID) { OnExitOnLocation.Invoke(locationID); }

void ZoomMapView::ClickOnLocation(bool value, const std::string& locationID) {
    if (value) OnClickOnLocation.Invoke(locationID);
}

eng::Routine ZoomMapView::WaitForNextFrameBeforeEmitting(eng::Ref<eng::SceneObject> pin) {
    co_await eng::WaitForSeconds(1.0);
    // The pin is tested after the wait, since it may have gone in that second. The emitter is also
    // looked up only now, so no pointer to it is held across the suspension.
    if (!pin) co_return;
    if (Particle2DEmitter* emitter = FirstEmitter(*pin)) emitter->StartEmitting(0.0f);
}

}  // namespace jyr::views
