#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "data/views/LocString.h"
#include "engine/runtime/Event.h"

namespace eng {
class SceneObject;
}

namespace jyr::managers {

// One card placed on a location pin during the mission's reviews, and
// whether it suited the traveller.
struct CardPicker {
    std::string cardID;
    bool isSelected = false;

    bool operator==(const CardPicker&) const = default;
};

// The end-of-turn map as the review rules drive it: the location pins with
// their counters and looks, the played-cards panel, the overlay and Next.
// Pins are named by location id, cards by card id. The view side implements
// the face over the real view; tests link recording faces.
class ReviewScreens {
public:
    virtual ~ReviewScreens() = default;

    // Hands the registry's localisation view to the map.
    virtual void InitLocalisation() = 0;
    // Every pin reset and the played cards of the previous mission destroyed.
    virtual void InitView() = 0;

    // --- The pins -----------------------------------------------------------------
    // Every pin off; the Normal form puts them back in their normal look.
    virtual void CleanLocationPickers() = 0;
    virtual void CleanLocationPickersNormal() = 0;
    // The pin switched on, if any, is switched off as if tapped.
    virtual void CleanToggleInteractionOnPickers() = 0;
    virtual void ShowAllLocationPinsInAccomodationMode() = 0;
    virtual void SetVisibilityLocationPin_Instantly(const std::string& locationPickerID, bool visible) = 0;
    // The card flies to its pin with its stamp; the pin's counter shows nbCards.
    virtual void AddCardToLocationPicker(const std::string& locationPickerID, eng::SceneObject* cardGO, bool isSelected,
                                         int nbCards) = 0;
    // Writes the location's name on its pin.
    virtual void ShowPopup(const std::string& id, const views::LocString& loc_name) = 0;

    // --- The screen and its panel ------------------------------------------------------
    virtual void ShowCards(const views::LocString& locationName, const std::vector<CardPicker>& cardPickers) = 0;
    virtual void SetVisibilityEndTurnPhase(bool visibility) = 0;
    virtual void SetVisibilityMapSelection(bool visibility) = 0;
    virtual void SetVisibilityLocationPinsContainer(bool visibility) = 0;
    virtual void SetVisibilityCardsContainerAnimator(bool visibility) = 0;
    virtual void SetActiveOverlayImage(bool active) = 0;
    virtual void SetActiveNextButton(bool active) = 0;
    virtual void SetInteractableNextButton(bool interactable) = 0;

    // The rules are the only subscribers of the pointer events, so forgetting
    // theirs forgets every one.
    void ResetEvent_OnEnterOnLocation() { OnEnterOnLocation.Clear(); }
    void ResetEvent_OnExitOnLocation() {
        OnExitOnLocation.Clear();
        OnExitOnLocationWithID.Clear();
    }

    // A pin holding cards was switched on (its location id).
    eng::Event<const std::string&> OnClickLocation;
    // The panel's close button or a pin's button, the overlay, Next.
    eng::Event<> OnClickClosePage;
    eng::Event<> OnClickOverlay;
    eng::Event<> OnClickNextButton;
    // The pointer entering and leaving a pin (its location id).
    eng::Event<const std::string&> OnEnterOnLocation;
    eng::Event<> OnExitOnLocation;
    eng::Event<const std::string&> OnExitOnLocationWithID;

    // The map's sound requests; the review rules supply the sound manager's player.
    std::function<void(Sounds, bool)> PlayFX;
};

}  // namespace jyr::managers
