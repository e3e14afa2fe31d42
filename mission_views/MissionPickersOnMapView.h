#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"

namespace eng {
class Animator;
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace eng

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;
class ZoomCardView;

// One played card shown on a location pin: the card's id (also the name of
// its scene object) and whether the traveller accepted it.
struct CardPicker {
    std::string cardID;
    bool isSelected = false;
};

// The city map after each turn: every played item card goes to the pin of its
// location, each pin counts its cards, and a tapped pin opens a paged panel of
// that location's cards stamped good or bad. It decides no rule: the review
// phase says which card goes where and when, and hears the taps through the
// events below.
class MissionPickersOnMapView : public eng::Component {
public:
    static inline const std::string MAP_SELECTION = "Canvas/UI/Map_Selection";
    static inline const std::string PINS = "Canvas/UI/Map_Selection/Pins_Container";
    static inline const std::string END_TURN = "Canvas/UI/EndTurn";
    static inline const std::string PANEL = "Canvas/UI/EndTurn/PlayedCards";
    static inline const std::string PANEL_CONTENT = PANEL + "/Mask/Content";
    static inline const std::string PANEL_HEADER_TEXT = PANEL + "/Header/Text";
    static inline const std::string PAGE_INDICATORS = PANEL + "/Page_indicators";
    static inline const std::string LAST_PAGE_INDICATOR = PAGE_INDICATORS + "/Page_Indicator3";
    static inline const std::string PREVIOUS_PAGE_BUTTON = PANEL + "/Previous_Button";
    static inline const std::string NEXT_PAGE_BUTTON = PANEL + "/Next_Button";
    static inline const std::string CLOSE_BUTTON = PANEL + "/Close_Button";
    static inline const std::string OVERLAY = "Canvas/UI/OverlayForEndTurn";
    static inline const std::string NEXT_BUTTON = END_TURN + "/Next_Button";
    static constexpr int cardsPerPage = 6;
    static constexpr int pageCount = 3;

    // Events, each raised only when it has a subscriber.
    // A pin's toggle turned on, with the pin's location id.
    eng::Event<const std::string&> OnClickLocation;
    // The panel's close button, or a pin's own button.
    eng::Event<> OnClickClosePage;
    // The end-of-turn overlay tapped.
    eng::Event<> OnClickOverlay;
    // The end-of-turn next button.
    eng::Event<> OnClickNextButton;
    // The pointer entered a pin, or a two-step pin was armed or turned on.
    eng::Event<const std::string&> OnEnterOnLocation;
    // The pointer left a pin, or a two-step pin was turned off or deselected;
    // then the same with the pin's id.
    eng::Event<> OnExitOnLocation;
    eng::Event<const std::string&> OnExitOnLocationWithID;
    // Raised by ClickOnCard and AnimationAddToLocationEnded only.
    eng::Event<const std::string&> OnClickCard;
    eng::Event<> OnAnimationAddToLocationEnded;
    // Supplied by the driver: the sound manager's PlayFX.
    std::function<void(managers::Sounds, bool)> PlayFX;

    // Widgets bound by Bind.
    ZoomCardView* zoomCardView = nullptr;
    eng::Ref<eng::Animator> mapSelectionAnimator;
    eng::Ref<eng::Animator> locationsContainerAnimator;
    eng::Ref<eng::Animator> phaseContainerAnimator;
    eng::Ref<eng::Animator> cardsContainerAnimator;
    eng::Ref<eng::SceneObject> cardsContainerGO;
    eng::Ref<eng::Text> headerPageText;
    eng::Ref<eng::SceneObject> pageIndicatorsContainerGO;
    eng::Ref<eng::SceneObject> lastPageIndicatorGO;
    eng::Ref<eng::Button> previousPageButton;
    eng::Ref<eng::Button> nextPageButton;
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::Image> overlayImage;
    eng::Ref<eng::Button> nextButton;

    // The page of the panel shown, 0 to 2.
    int numberPage = 0;
    LocalisationView* localisationView = nullptr;

    // --- Set-up ---
    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    virtual void InitLocalisation(LocalisationView* localisationView);
    virtual void InitView();

    // --- Pins ---
    virtual void CleanLocationPickers();
    virtual void CleanLocationPickersNormal();
    virtual void AddCardToLocationPicker(const std::string& locationPickerID, eng::SceneObject* cardGO, bool isSelected,
                                         int nbCards);
    virtual void SetVisibilityLocationPin_Instantly(const std::string& locationPickerID, bool visible);
    virtual void ShowAllLocationPinsInAccomodationMode();
    virtual void CleanToggleInteractionOnPickers();
    void SetCounterValue(eng::SceneObject* pin, int value);
    virtual void ShowPopup(const std::string& id, const LocString& loc_name);
    virtual void ResetEvent_OnEnterOnLocation();
    virtual void ResetEvent_OnExitOnLocation();
    void EnterOnLocation(const std::string& id);
    void ExitOnLocation(const std::string& id);
    void ClickOnLocation(bool value, const std::string& id);

    // --- Screen ---
    virtual void SetVisibilityEndTurnPhase(bool visibility);
    virtual void SetVisibilityMapSelection(bool visibility);
    virtual void SetVisibilityLocationPinsContainer(bool visibility);
    virtual void SetActiveOverlayImage(bool active);
    virtual void SetActiveNextButton(bool active);
    virtual void SetInteractableNextButton(bool interactable);

    // --- Played-cards panel ---
    virtual void ShowCards(const LocString& locationName, const std::vector<CardPicker>& cardPickers);
    virtual void SetVisibilityCardsContainerAnimator(bool visibility);
    void ClickOnNextPage();
    void ClickOnPreviousPage();
    int GetNumberCardsActiveInCardsContainer() const;
    void SetCardInPlayedMode(eng::SceneObject* cardGO, bool isSelected);
    void ClickForZoom(eng::SceneObject* card);
    void ClickOnClosePage();
    void ClickOnOverlay();
    void ClickOnNextButton();
    eng::SceneObject* GetLocationsContainerAnimatorGO();
    eng::Animator* GetCardsContainerAnimator();
    void ClickOnCard(const std::string& id);
    void AnimationAddToLocationEnded();

private:
    // The pins: the children of the pins container.
    std::vector<eng::SceneObject*> Pins();
    // The first descendant of the pins container with that name and an animator.
    eng::SceneObject* FindPin(const std::string& locationPickerID);
    void PlayClick();
    // Shows the paging buttons and indicators for the page on screen.
    void RefreshPaging();

    // True while the close of the panel sends its synthetic taps to the pins,
    // so a pin's own close button does not close the panel again for that tap.
    bool cleaningToggles = false;
};

}  // namespace jyr::views
