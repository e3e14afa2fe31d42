#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/sound/Sounds.h"
#include "core/ui/TypePicto.h"
#include "data/views/LocString.h"
#include "engine/runtime/Event.h"

namespace eng {
class SceneObject;
}

namespace jyr::model {
class Card;
}

namespace jyr::managers {

// The screens of the deck phase as its rules drive them: the card selection
// grid, the hand, the zoomed card popup, and the shared popup, instruction
// bar and map toggle. Each is implemented over the real view in the view
// links; tests link recording faces.

// The layouts of a selection container; each starts the animation of that name.
enum class SelectionLayout { Wait = 0, Deal = 1, PutInDeck = 2 };

// The grid on which one generation of cards is proposed.
class CardSelectionScreen {
public:
    virtual ~CardSelectionScreen() = default;

    virtual void InitLocalisation(const views::LocString& frontHeaderCaracteristics,
                                  const views::LocString& backMoreInformation, const views::LocString& bonus) = 0;
    // Empties the grid and writes the counter; the validate button starts off.
    virtual void InitSelectionCards(int numberMaxCards, int currentNumberCards) = 0;
    virtual void CleanCardsContainers() = 0;
    // Into the item container for an item card, else the bonus container.
    virtual void AddCard(const std::shared_ptr<model::Card>& card) = 0;
    virtual void SetCurrentNumberSelectedCards(int value) = 0;
    virtual void SetSelectedCardsValueChanged(bool isFull) = 0;
    virtual void SetInteractabilitySelectedCardsButton(bool interactable) = 0;
    // Every unselected card but cardId becomes selectable (true) or not.
    virtual void EnabledSelectionAllItemCardUnselected(bool enable, const std::string& cardId) = 0;
    virtual void EnabledSelectionAllBonusCardUnselected(bool enable, const std::string& cardId) = 0;
    virtual void SetVisibilitySelectionCards(bool visible) = 0;
    virtual void SetVisibilitySelectionItemCards(bool visible) = 0;
    virtual void SetVisibilitySelectionBonusCards(bool visible) = 0;
    virtual void SetVisibilityCardsOverlay(bool visible) = 0;
    virtual void SetPositioningCardsForSelectionCards(SelectionLayout layout) = 0;
    virtual void SetPositioningCardsForSelectionBonusCards(SelectionLayout layout) = 0;
    // The grid mirrors the zoomed card: hover, move of the hover, click.
    virtual void switchHoverSelectionCard(const std::string& cardId) = 0;
    virtual void switchToggledSelectionCard(const std::string& oldId, const std::string& cardId) = 0;
    virtual void switchChosenSelectionCard(const std::string& cardId) = 0;

    eng::Event<> OnValidateCardsSelected;
    // The deal or the put-in-deck animation of either container ended.
    eng::Event<> OnEndAnimation;
    eng::Event<const std::string&> OnEndCardInDeckAnimation;
    eng::Event<const std::string&> OnEndBonusCardInDeckAnimation;
    // A card's toggle changed: now on, card id.
    eng::Event<bool, const std::string&> OnModifyStateSelectCard;
    eng::Event<Sounds, bool> PlayFX;
};

// The hand of cards.
class HandScreen {
public:
    virtual ~HandScreen() = default;

    virtual void InitLocalisation(const views::LocString& frontHeaderCaracteristics,
                                  const views::LocString& backMoreInformation, const views::LocString& bonus) = 0;
    virtual void AddCardInDeck(const std::shared_ptr<model::Card>& card) = 0;
    virtual bool IsCardNotInDeck(const std::string& cardID) = 0;
    virtual void EnableZoomDeck(bool enable) = 0;
    virtual void EnableToggleOnAllCard(bool enable) = 0;
    virtual void SetVisibilityDeck(bool visible) = 0;
};

// The zoomed card popup.
class ZoomCardScreen {
public:
    virtual ~ZoomCardScreen() = default;

    virtual void SetCard(const std::shared_ptr<model::Card>& card) = 0;
    virtual void Show() = 0;
    // Closes the popup and forgets its card.
    virtual void Clear() = 0;
    virtual void ActivateSelect() = 0;
    virtual void DeactivateSelect() = 0;
    // The popup's questions, supplied by the deck phase while it runs; an
    // empty function takes a question away.
    virtual void SetIsCardSelected(std::function<bool(const std::string&)> isCardSelected) = 0;
    virtual void SetCanSelect(std::function<bool()> canSelect) = 0;

    // The previous or next arrow chose another card: old id, new id.
    eng::Event<const std::string&, const std::string&> OnPrevious;
    eng::Event<const std::string&, const std::string&> OnNext;
    // The same choice with the new id alone.
    eng::Event<const std::string&> OnClickOnPreviousID;
    eng::Event<const std::string&> OnClickOnNextID;
    // The select toggle was switched: on, card id.
    eng::Event<bool, const std::string&> OnSelectCurrent;
    // A small card asked to be zoomed; its name is the card id.
    eng::Event<eng::SceneObject*> OnClickOnCardGO;
    eng::Event<> OnEndAnimation;
    eng::Event<> OnEndTurnCardEvent;
    eng::Event<eng::SceneObject*> OnHide;
};

// The shared popup, the instruction bar and the top bar's map toggle.
class DeckShellScreens {
public:
    virtual ~DeckShellScreens() = default;

    // A time of -1 never closes; the popup's hiding is MissionShellScreens::OnPopupIsHided.
    virtual void ShowPopup(const views::LocString& title, const views::LocString& content, float closeAfterTime,
                           bool isWithDiamond, views::TypePicto typePicto, int turn, int maxTurn) = 0;
    virtual void ShowConsigne(const views::LocString& content, float closeAfterTime) = 0;
    virtual void SetConsigneText(bool visibility, const views::LocString& content) = 0;
    virtual void HideConsigne() = 0;
    virtual void SetVisibilityMapToggle(bool visible) = 0;
    virtual void SetInteractibilityMapToggle(bool interactable) = 0;

    // The map toggle: true shows the city map.
    eng::Event<bool> OnSwitch;
};

}  // namespace jyr::managers
