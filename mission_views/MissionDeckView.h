/*
 * Gives the mission logic one call for each change to a card or to the whole hand, and holds the
 * scene handles and card lists behind those calls. Bind fills the handles and creates the
 * factories, so InitLocalisation and AddCardInDeck have to come after it. Requests enter through
 * the public methods, and player input and finished animations leave through the public events,
 * which the private handlers invoke. The short SetCard... methods each name one CardPosition and
 * end in SetCardInVisualPosition, so overriding that one affects them all.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "data/model/Enums.h"
#include "data/views/LocString.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "mission_views/BonusCardFactory.h"
#include "mission_views/CardPosition.h"
#include "mission_views/ItemCardFactory.h"

namespace eng {
class Animator;
class Image;
class SceneObject;
class ToggleGroup;
}  // namespace eng

namespace jyr::model {
class Card;
}

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {

class LocalisationView;
class ZoomCardView;

// The player's hand during a mission: builds each card's visual, keeps the
// hand in the order the cards were added, shows an enlarged copy of the card
// under the finger, drives each card through its visual positions by animator
// triggers and reports the ends of those animations, shows the bonus link
// indicators, and switches what the player may do with the cards. The rules
// call it and subscribe to its events; it decides nothing.
class MissionDeckView : public eng::Component {
public:
    using OnDoEvent = eng::Event<eng::SceneObject*>;
    using OnAnimationEvent = eng::Event<>;
    using OnSoundEvent = std::function<void(managers::Sounds toPlay, bool loop)>;

    MissionDeckView();
    ~MissionDeckView() override;

    // May be called again for a new scene: handles and factories are replaced, and the overlay
    // click stays subscribed once.
    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);
    virtual void InitLocalisation(LocalisationView* localisationView, const LocString& loc_frontHeaderCaracteristics,
                                  const LocString& loc_backMoreInformation, const LocString& loc_bonus);

    // Hand content.
    virtual void AddCardInDeck(const model::Card* card);
    virtual bool IsCardNotInDeck(const std::string& cardID) const;
    // For a card that comes back from a drag or a board; a new card goes through AddCardInDeck,
    // which also wires and registers it.
    virtual void SetCardInDeck(eng::SceneObject* cardGO);
    virtual void RemoveInDeck(eng::SceneObject* cardGO);
    virtual void ClearDeck();

    // Visual positions.
    virtual void SetCardInVisualPosition(eng::SceneObject* cardGO, CardPosition position);
    virtual void SetCardInDrag(eng::SceneObject* cardGO) { SetCardInVisualPosition(cardGO, CardPosition::OnDrag); }
    // For a card with an animator, this is answered by one OnAnimationOnGameBoardEnded, which may
    // be raised before the call returns.
    virtual void SetCardInGameBoard(eng::SceneObject* cardGO) {
        SetCardInVisualPosition(cardGO, CardPosition::OnGameBoard);
    }
    // Answered by OnAnimationMatchingFeedbacksEnded, at once if the animator has no
    // FeedbackStateMachine.
    virtual void SetCardInFeedback(eng::SceneObject* cardGO) {
        SetCardInVisualPosition(cardGO, CardPosition::Feedback);
    }
    virtual void SetCardWithStampGood(eng::SceneObject* cardGO) {
        SetCardInVisualPosition(cardGO, CardPosition::StampGood);
    }
    virtual void SetCardWithStampBad(eng::SceneObject* cardGO) {
        SetCardInVisualPosition(cardGO, CardPosition::StampBad);
    }
    virtual void SetCardWithStampNone(eng::SceneObject* cardGO) {
        SetCardInVisualPosition(cardGO, CardPosition::StampNone);
    }
    virtual void SetCardInBonusLinkWait(eng::SceneObject* cardGO) {
        SetCardInVisualPosition(cardGO, CardPosition::BonusLinkWait);
    }
    // Unlike the other positions, the two float calls act on the animator of the card's toggle
    // child.
    virtual void SetCardInLetsFloat(eng::SceneObject* cardGO) {
        SetCardInVisualPosition(cardGO, CardPosition::LetsFloat);
    }
    virtual void SetCardInDontFloat(eng::SceneObject* cardGO) {
        SetCardInVisualPosition(cardGO, CardPosition::DontFloat);
    }
    virtual void SetCardInCombo(eng::SceneObject* cardGO) { SetCardInVisualPosition(cardGO, CardPosition::Combo); }
    virtual void SetCardDisappear(eng::SceneObject* cardGO) {
        SetCardInVisualPosition(cardGO, CardPosition::Disappear);
    }

    // Permissions and visibility.
    virtual void SetInteractabilityCard(const std::string& cardID, bool interactable);
    virtual void EnableDragDeck(bool enable);
    virtual void EnableZoomDeck(bool enable);
    virtual void EnableToggleOnAllCard(bool enable);
    virtual void EnableOverlay(bool enable);
    virtual void SetVisibilityDeck(bool visibility);

    // Bonus link indicators.
    virtual void AddBonusLinkIndicatorToCard(eng::SceneObject* cardGO, const std::string& bonusCardID,
                                             const std::string& value, model::Target_Property targetProperty);
    virtual void RemoveBonusLinkIndicator(eng::SceneObject* cardGO, const std::string& bonusCardID);
    virtual void RemoveAllBonusLinkIndicator(eng::SceneObject* cardGO);
    virtual void LaunchBonusLinkIndicatorAnimation(eng::SceneObject* cardGO, const std::string& bonusCardID);

    // The drag events carry the dragged card. The toggles of the hand are switched off and on
    // around a drag only if the start and end events have a subscriber.
    OnDoEvent OnDragStart;
    OnDoEvent OnDragMaintain;
    OnDoEvent OnDragEnd;
    OnDoEvent OnClick;
    OnDoEvent OnClickOverlay;
    // The three animation events carry no card, so a subscriber that waits for several cards has
    // to count the ends.
    OnAnimationEvent OnAnimationOnGameBoardEnded;
    OnAnimationEvent OnAnimationMatchingFeedbacksEnded;
    OnAnimationEvent OnAnimationBonusLinkEnded;
    // A single function, not an event: assigning a new one replaces the old. It may be empty.
    OnSoundEvent PlayFX;

    // These handles can become empty when their object is destroyed, so users fetch the pointer
    // with Get() and test it each time instead of keeping it.
    eng::Ref<eng::Animator> deckAnimator;
    eng::Ref<eng::ToggleGroup> deckToggleGroup;
    eng::Ref<eng::SceneObject> deckGO;
    // Separate layer that holds the enlarged copy of the hovered card.
    eng::Ref<eng::SceneObject> deckOverGO;
    eng::Ref<eng::Image> overlayImage;
    // Destroyed cards stay until the hand is cleared; every user skips them.
    std::vector<eng::Ref<eng::SceneObject>> allCardInDeck;
    // Card names in the order of adding. Names of removed or played cards stay in it; it is
    // emptied by ClearDeck and when a card is added to an empty deck.
    std::vector<std::string> sortedCards;
    // Both factories are null until Bind has run.
    std::unique_ptr<ItemCardFactory> itemCardFactory;
    std::unique_ptr<BonusCardFactory> bonusCardFactory;
    // Found on the same object as this view, not through the hierarchy.
    eng::Ref<ZoomCardView> zoomCardView;

private:
    // Card component handlers.
    void OnCardClickForZoom(eng::SceneObject* cardGO);
    void OnCardClick(eng::SceneObject* cardGO);
    void OnCardDragStart(eng::SceneObject* cardGO);
    void OnCardDrag(eng::SceneObject* cardGO);
    void OnCardDragEnd(eng::SceneObject* cardGO);
    void ShowHoverCopy(eng::SceneObject* cardGO);
    void HideHoverCopy(eng::SceneObject* cardGO);
    void ClickOnOverlay(eng::SceneObject* overlay);

    // Animation ends.
    void RaiseOnGameBoardEnded() { OnAnimationOnGameBoardEnded.Invoke(); }
    void RaiseMatchingFeedbacksEnded() { OnAnimationMatchingFeedbacksEnded.Invoke(); }
    void RaiseBonusLinkEnded() { OnAnimationBonusLinkEnded.Invoke(); }
    void SetOnGameBoard(eng::Animator& animator);
    void SetInFeedback(eng::Animator& animator);

    // Call it after the card has been put under the deck; it sees only direct children.
    void ApplyHandOrder();
    void SetHoverLayerVisible(bool visible);
    // The live cards of allCardInDeck.
    std::vector<eng::SceneObject*> LiveCards() const;
};

}  // namespace jyr::views
