#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/runtime/Event.h"

namespace eng {
class SceneObject;
}

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;

// filled in by the review map of played cards: one played card shown on a
// location pin, and whether the traveller accepted it.
struct CardPicker {
    std::string cardID;
    bool isSelected = false;
};

// The end-of-turn map of played cards.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MissionPickersOnMapView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the review map of played cards
    virtual void ShowAllLocationPinsInAccomodationMode() {}
    virtual void InitLocalisation(LocalisationView* localisationView) { this->localisationView = localisationView; }
    virtual void InitView() {}
    virtual void CleanLocationPickers() {}
    virtual void CleanLocationPickersNormal() {}
    virtual void CleanToggleInteractionOnPickers() {}
    virtual void AddCardToLocationPicker(const std::string& /*locationPickerID*/, eng::SceneObject* /*cardGO*/,
                                         bool /*isSelected*/, int /*nbCards*/) {}
    virtual void SetVisibilityLocationPin_Instantly(const std::string& /*locationPickerID*/, bool /*visible*/) {}
    virtual void ShowPopup(const std::string& /*id*/, const LocString& /*loc_name*/) {}
    virtual void ShowCards(const LocString& /*locationName*/, const std::vector<CardPicker>& /*cardPickers*/) {}
    virtual void SetVisibilityEndTurnPhase(bool /*visibility*/) {}
    virtual void SetVisibilityMapSelection(bool /*visibility*/) {}
    virtual void SetVisibilityLocationPinsContainer(bool /*visibility*/) {}
    virtual void SetVisibilityCardsContainerAnimator(bool /*visibility*/) {}
    virtual void SetActiveOverlayImage(bool /*active*/) {}
    virtual void SetActiveNextButton(bool /*active*/) {}
    virtual void SetInteractableNextButton(bool /*interactable*/) {}
    void ResetEvent_OnEnterOnLocation() { OnEnterOnLocation.Clear(); }
    void ResetEvent_OnExitOnLocation() {
        OnExitOnLocation.Clear();
        OnExitOnLocationWithID.Clear();
    }

    // filled in by the review map of played cards: the view's delegate events.
    eng::Event<const std::string&> OnClickLocation;
    eng::Event<> OnClickClosePage;
    eng::Event<> OnClickOverlay;
    eng::Event<> OnClickNextButton;
    eng::Event<const std::string&> OnEnterOnLocation;
    eng::Event<> OnExitOnLocation;
    eng::Event<const std::string&> OnExitOnLocationWithID;
    std::function<void(managers::Sounds, bool)> PlayFX;
    LocalisationView* localisationView = nullptr;
};

}  // namespace jyr::views
