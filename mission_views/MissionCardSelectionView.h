#pragma once

#include <memory>
#include <string>

#include "core/sound/Sounds.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/runtime/Event.h"

namespace jyr::model {
class Card;
}

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;
class ZoomCardView;

// The card selection screen of the deck phase.
// Only the operations that the start-up calls exist so far; they do nothing
// until this subsystem is built (virtual, so tests can stand in for them).
class MissionCardSelectionView : public eng::Component {
public:
    virtual void Bind(utils::SceneObjectHierarchy& /*hierarchy*/) {}

    // filled in by the card views
    enum class PositioningsCards { Wait = 0, Deal = 1, PutInDeck = 2 };
    eng::Event<> OnValidateCardsSelected;
    eng::Event<> OnEndAnimation;
    eng::Event<const std::string&> OnEndCardInDeckAnimation;
    eng::Event<const std::string&> OnEndBonusCardInDeckAnimation;
    eng::Event<bool, const std::string&> OnModifyStateSelectCard;
    eng::Event<managers::Sounds, bool> PlayFX;
    virtual void InitLocalisation(LocalisationView* /*localisationView*/, const LocString& /*loc_frontHeaderCaracteristics*/,
                                  const LocString& /*loc_backMoreInformation*/, const LocString& /*loc_bonus*/) {}
    virtual void InitSelectionCards(int /*numberMaxCards*/, int /*currentNumberCards*/) {}
    virtual void CleanCardsContainers() {}
    virtual void AddCard(ZoomCardView* /*zoomCardView*/, const std::shared_ptr<model::Card>& /*card*/) {}
    virtual void SetCurrentNumberSelectedCards(int /*value*/) {}
    virtual void SetSelectedCardsValueChanged(bool /*isFull*/) {}
    virtual void SetInteractabilitySelectedCardsButton(bool /*interactable*/) {}
    virtual void EnabledSelectionAllItemCardUnselected(bool /*enable*/, const std::string& /*cardId*/) {}
    virtual void EnabledSelectionAllBonusCardUnselected(bool /*enable*/, const std::string& /*cardId*/) {}
    virtual void SetVisibilitySelectionCards(bool /*visible*/) {}
    virtual void SetVisibilitySelectionItemCards(bool /*visible*/) {}
    virtual void SetVisibilitySelectionBonusCards(bool /*visible*/) {}
    virtual void SetVisibilityCardsOverlay(bool /*visible*/) {}
    virtual void SetPositioningCardsForSelectionCards(PositioningsCards /*positioning*/) {}
    virtual void SetPositioningCardsForSelectionBonusCards(PositioningsCards /*positioning*/) {}
    virtual void switchHoverSelectionCard(const std::string& /*cardId*/) {}
    virtual void switchToggledSelectionCard(const std::string& /*oldId*/, const std::string& /*cardId*/) {}
    virtual void switchChosenSelectionCard(const std::string& /*cardId*/) {}
};

}  // namespace jyr::views
