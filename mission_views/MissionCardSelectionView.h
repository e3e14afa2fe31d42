#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"

namespace eng {
class Animator;
class AnimatorStateInfo;
class Button;
class SceneObject;
class Text;
class Toggle;
}  // namespace eng

namespace jyr::model {
class Card;
}

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class BonusCardFactory;
class CardAnimations;
class ItemCardFactory;
class LocalisationView;
class ZoomCardView;

// The layouts of a selection container, each sent as the animator trigger of the same name.
enum class PositioningsCards { Wait = 0, Deal = 1, PutInDeck = 2 };

// The screen on which the player forms the deck of a mission: the cards of
// one generation dealt into a grid (item cards and bonus cards each in their
// own container), a counter of the cards selected out of the maximum and a
// validate button. It decides nothing: the deck phase drives it and learns
// of the player's actions through its events; the containers' card
// animations move the cards and the view relays their events.
class MissionCardSelectionView : public eng::Component {
public:
    static inline const std::string SCREEN = "Canvas/UI/Cards_Selection";
    static inline const std::string OVERLAY = "Canvas/UI/CardsOverlay";
    static inline const std::string ITEM_CONTAINER = SCREEN + "/Cards_Container";
    static inline const std::string BONUS_CONTAINER = SCREEN + "/BonusCards_Container";
    static inline const std::string COUNTER = SCREEN + "/SelectedCards_Indicator";
    static inline const std::string COUNTER_VALUE = COUNTER + "/Value";
    static inline const std::string COUNTER_MAX = COUNTER + "/Max";
    static inline const std::string VALIDATE_BUTTON = SCREEN + "/Validate_Button";

    MissionCardSelectionView();
    ~MissionCardSelectionView() override;

    eng::Event<> OnValidateCardsSelected;
    eng::Event<> OnEndAnimation;
    eng::Event<const std::string&> OnEndCardInDeckAnimation;
    eng::Event<const std::string&> OnEndBonusCardInDeckAnimation;
    eng::Event<bool, const std::string&> OnModifyStateSelectCard;
    eng::Event<managers::Sounds, bool> PlayFX;

    eng::Ref<eng::Animator> cardsSelectionAnimator;
    eng::Ref<eng::SceneObject> cardsOverlay;
    eng::Ref<eng::SceneObject> itemCardsContainerRootGO;
    eng::Ref<eng::Animator> cardsContainerAnimator;
    eng::Ref<CardAnimations> cardsContainerCardAnimations;
    eng::Ref<eng::SceneObject> bonusCardsContainerRootGO;
    eng::Ref<eng::Animator> bonusCardsContainerAnimator;
    eng::Ref<CardAnimations> bonusCardsContainerCardAnimations;
    eng::Ref<eng::Text> currentNumberSelectedCardsText;
    eng::Ref<eng::Text> maxNumberSelectedCardsText;
    eng::Ref<eng::Animator> selectedCardsAnimator;
    eng::Ref<eng::Button> validateSelectedCardsButton;
    std::unique_ptr<ItemCardFactory> itemCardFactory;
    std::unique_ptr<BonusCardFactory> bonusCardFactory;
    // The cards of the current generation by card id.
    std::map<std::string, eng::Ref<eng::SceneObject>> selectionGOById;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    void InitLocalisation(LocalisationView* localisationView, const LocString& frontCaracteristics,
                          const LocString& backTitle, const LocString& bonus);

    // One generation.
    void InitSelectionCards(int numberMaxCards, int currentNumberCards);
    void CleanCardsContainers();
    virtual void AddCard(ZoomCardView* zoomCardView, const model::Card* card);
    void SetCurrentNumberSelectedCards(int value);
    void SetMaxNumberSelectedCards(int value);
    void SetInteractabilitySelectedCardsButton(bool interactable);
    void SetSelectedCardsValueChanged(bool isFull);
    void SetSelectedCardsValueChangedFull();
    void EnabledSelectionAllItemCardUnselected(bool enable, const std::string& cardId);
    void EnabledSelectionAllBonusCardUnselected(bool enable, const std::string& cardId);
    void OnClickValidateCardsSelected();

    // Visibility and layout.
    void SetVisibilitySelectionCards(bool visible);
    void SetVisibilitySelectionItemCards(bool visible);
    void SetVisibilitySelectionBonusCards(bool visible);
    void SetVisibilityCardsOverlay(bool visible);
    void SetPositioningCardsForSelectionCards(PositioningsCards positioning);
    virtual void SetPositioningCardsForSelectionBonusCards(PositioningsCards positioning);

    // The grid following the zoomed card popup.
    void switchHoverSelectionCard(const std::string& cardId);
    void switchToggledSelectionCard(const std::string& oldId, const std::string& cardId);
    void switchChosenSelectionCard(const std::string& cardId);
    void OnZoomHide(eng::SceneObject* card);
    void RemoveFocusFromOtherCards(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo, int layerIndex);

    // Developer operations, for trying the container animations by hand.
    void DEBUG_MAKE_ANIMATION_DEAL_FOR_ITEM_CARDS();
    void DEBUG_MAKE_ANIMATION_DEAL_FOR_BONUS_CARDS();
    std::vector<std::string> DEBUG_MAKE_ANIMATION_PUTINDECK_FOR_ITEM_CARDS();
    std::vector<std::string> DEBUG_MAKE_ANIMATION_PUTINDECK_FOR_BONUS_CARDS();
    void DEBUG_MAKE_ANIMATION_PUTINDECK_FOR_ITEM_CARDS_DESTROY();
    void DEBUG_MAKE_ANIMATION_PUTINDECK_FOR_BONUS_CARDS_DESTROY();
    void ForceSelectionItemCard(const std::string& cardId, bool check);
    void ForceSelectionBonusCard(const std::string& cardId, bool check);
    void DebugForceCard();
    void ModifyStateSelectCard(bool select, const std::string& cardId);

    // The trigger a layout is sent as; "" for a value outside the enum.
    static std::string PositioningTrigger(PositioningsCards positioning);

private:
    void SelectionCardsEndAnimation() { OnEndAnimation.Invoke(); }
    void SelectionCardsEndCardInDeckAnimation(const std::string& id) { OnEndCardInDeckAnimation.Invoke(id); }
    void SelectionBonusCardsEndBonusCardInDeckAnimation(const std::string& id) {
        OnEndBonusCardInDeckAnimation.Invoke(id);
    }
    void SelectionCardsDrawCard() { RaiseFX(managers::Sounds::cardDistribution); }
    void CardsInDeck() { RaiseFX(managers::Sounds::cardPickFromProposal); }
    void RaiseFX(managers::Sounds sound);
    void SubscribeAnimations(CardAnimations* animations, bool bonus);

    void EnabledSelectionAllCardUnselected(eng::SceneObject* container, bool enable, const std::string& cardId);
    // Switches a card's toggle and its animator off after three ends of frame,
    // unless an enable of the same card came in between.
    eng::Routine SwitchOffAfterFrames(eng::Ref<eng::Toggle> toggle, unsigned serial);
    void OpenZoom(eng::Ref<ZoomCardView> zoom, eng::Ref<eng::SceneObject> card);
    eng::SceneObject* Card(const std::string& cardId) const;
    static void DealByHand(eng::SceneObject* container);
    static std::vector<std::string> SelectedNames(eng::SceneObject* container);
    static void DestroyCards(eng::SceneObject* container);
    static void ForceSelection(eng::SceneObject* container, const std::string& cardId, bool check);

    // The latest switch-off or enable asked for each card toggle; a pending
    // switch-off runs only while it is still the latest.
    std::map<const eng::Toggle*, unsigned> switchSerialByToggle;
    unsigned nextSwitchSerial = 0;
};

}  // namespace jyr::views
