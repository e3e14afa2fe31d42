#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "core/ui/TypePicto.h"
#include "data/model/Enums.h"
#include "data/views/LocString.h"
#include "engine/runtime/Event.h"
#include "mission/records/DetailledCard.h"

namespace eng {
class SceneObject;
}

namespace jyr::managers {

// The look of one board slot.
enum class SlotState { Off = 0, DragOut = 1, DragOver = 2, DragDrop = 3, Off_withCard = 4 };
// Which slots of a board an operation addresses.
enum class SlotTaken { Unoccupied = 0, Occupied = 1, Both = 2 };

// The screens of a turn as the turn rules drive them: the hand, the game
// boards with the validate-turn button, the mission panel's turn, budget and
// gauge, the shared popup with its instruction bar and the top bar's map
// toggle. Cards are the views' scene objects, named by their card id. The
// view side implements the face over the real views; tests link recording
// faces.
class TurnScreens {
public:
    virtual ~TurnScreens() = default;

    // --- The hand -------------------------------------------------------------
    virtual void SetVisibilityDeck(bool visible) = 0;
    virtual void SetCardInDeck(eng::SceneObject* card) = 0;
    virtual void SetCardInDrag(eng::SceneObject* card) = 0;
    virtual void SetCardInGameBoard(eng::SceneObject* card) = 0;
    virtual void SetCardInLetsFloat(eng::SceneObject* card) = 0;
    virtual void SetCardInBonusLinkWait(eng::SceneObject* card) = 0;
    // The overlay that catches taps beside the cards while a bonus card waits for its item card.
    virtual void EnableOverlay(bool enable) = 0;
    virtual void SetInteractabilityCard(const std::string& cardID, bool interactable) = 0;
    virtual void EnableDragDeck(bool enable) = 0;
    virtual void EnableZoomDeck(bool enable) = 0;
    virtual void AddBonusLinkIndicatorToCard(eng::SceneObject* card, const std::string& bonusCardID,
                                             const std::string& value, model::Target_Property targetProperty) = 0;
    virtual void RemoveBonusLinkIndicator(eng::SceneObject* card, const std::string& bonusCardID) = 0;
    virtual void RemoveAllBonusLinkIndicator(eng::SceneObject* card) = 0;

    // --- The game boards (each call names the board by its slot count) -------
    virtual void InitGameBoard(int slotCount) = 0;
    virtual void SetVisibilityGameBoard(bool visible, int slotCount) = 0;
    // Every board at once, while the map is shown instead.
    virtual void SetVisibilityGameBoards(bool visible) = 0;
    virtual void SetVisibilityGameBoardsButKeepCardsVisible(bool visible) = 0;
    virtual void SetVisibilityCardsOverlay(bool visible) = 0;
    virtual void SetVisibilityValidateGameboardButton(bool visible) = 0;
    virtual void SetInteractabilityValidateGameboardButton(bool interactable) = 0;
    // The card lying in the slot, or null.
    virtual eng::SceneObject* GetCardGOInContainer(eng::SceneObject* slot) = 0;
    virtual void SetAllContainerSlotInState(int slotCount, SlotState state, SlotTaken taken) = 0;
    virtual void SetContainerSlotState(int slotCount, eng::SceneObject* slot, SlotState state) = 0;
    virtual std::vector<eng::SceneObject*> GetSelectedCardGOs(int slotCount, bool isSortedByPosition) = 0;
    virtual std::vector<std::string> GetSelectedCardIDs(int slotCount, bool isSortedByPosition) = 0;
    virtual void SetCardInGameBoardContainer(eng::SceneObject* card, eng::SceneObject* slot) = 0;
    virtual void EnableDragGameBoard(bool enable, int slotCount) = 0;
    virtual void EnableRaycastTargetOnAllCards(int slotCount, bool enable) = 0;

    // --- The mission panel ------------------------------------------------------
    virtual void SetBudget(int value, bool animate) = 0;
    virtual void SetVisibilityTurns(bool visible) = 0;
    virtual void SetVisualNumberOfTurns(int turn, int maxTurn) = 0;
    virtual void SetLengthOfStayLogo(int value) = 0;
    virtual void SetActiveSatisfactionGauge(bool active) = 0;
    virtual void SetApertureSatisfactionGauge(bool open) = 0;
    virtual void SetMultiplierSatisfaction(int multiplier) = 0;
    virtual void SetSatisfactionGauge(int value) = 0;
    virtual void InitGaugeHatching() = 0;

    // --- The shared popup and its instruction bar -------------------------------
    // A time of -1 never closes by itself.
    virtual void ShowPopup(const views::LocString& title, const views::LocString& content, float closeAfterTime,
                           bool isWithDiamond, views::TypePicto typePicto, int turn, int maxTurn) = 0;
    virtual void ShowConsigne(const views::LocString& content, float closeAfterTime) = 0;
    virtual void HideConsigne() = 0;
    // The review-area instruction while the map is shown, the phase's otherwise.
    virtual void SetConsigneText(bool visibility, const views::LocString& currentPhaseConsigne) = 0;

    // --- The top bar's map toggle -------------------------------------------------
    virtual void SetVisibilityMapToggle(bool visible) = 0;
    virtual void SetInteractibilityMapToggle(bool interactable) = 0;

    // --- What the card evaluation drives ---------------------------------------------
    // Empty by default, so that a face built for the set-up alone need not carry them.
    // The hand.
    virtual void EnableToggleOnAllCard(bool /*enable*/) {}
    virtual void SetCardInFeedback(eng::SceneObject* /*card*/) {}
    virtual void SetCardWithStampGood(eng::SceneObject* /*card*/) {}
    virtual void SetCardWithStampBad(eng::SceneObject* /*card*/) {}
    virtual void SetCardInCombo(eng::SceneObject* /*card*/) {}
    virtual void LaunchBonusLinkIndicatorAnimation(eng::SceneObject* /*card*/, const std::string& /*bonusCardID*/) {}
    // The boards.
    virtual void SetCardMatchingFeedbacks(eng::SceneObject* /*card*/, bool /*isAccepted*/, bool /*bLocation*/,
                                          bool /*bCategories*/, bool /*bProfil*/, bool /*bLengthOfStay*/) {}
    virtual void PlayCombo(eng::SceneObject* /*card1*/, eng::SceneObject* /*card2*/) {}
    // The mission panel's score, flights and gauge.
    virtual void SetScore(int /*score*/, bool /*animate*/) {}
    virtual void LaunchScoreTurnFeedback(eng::SceneObject* /*card*/, const std::string& /*value*/) {}
    virtual void LaunchSatisfactionFeedbackGood(eng::SceneObject* /*card*/, int /*satisfactionPoint*/,
                                                int /*coefficientForParticle*/) {}
    virtual void LaunchSatisfactionFeedbackBad(int /*satisfactionPoint*/, int /*coefficientForParticle*/) {}
    virtual void LaunchFeedbackDiamond(eng::SceneObject* /*card*/, int /*budget*/) {}
    virtual void SetGaugeHatchingWithLerp(int /*targetValue*/, float /*deltaSpeed*/) {}
    virtual void SetSatisfactionGaugeWithLerp(int /*targetValue*/) {}

    // --- What the end of turn and of play drives -----------------------------------------
    // The hand: an item card leaves the board; a card's own animator gets the trigger.
    virtual void SetCardDisappear(eng::SceneObject* /*card*/) {}
    virtual void SetCardTrigger(eng::SceneObject* /*card*/, const std::string& /*trigger*/) {}
    // The mission panel, its client popup and the translators' aid.
    virtual void SetVisibilityLeftPanel(bool /*visible*/) {}
    virtual void SetVisibilityConsigne(bool /*visible*/) {}
    virtual void SetContentClientPopup(const views::LocString& /*content*/) {}
    virtual void SetVisibilityClientPopup(bool /*visible*/) {}
    virtual void SetVisibilityClientPopupOverlay(bool /*visible*/) {}
    virtual void SetInterractibilityProfileButton(bool /*interactable*/) {}
    virtual void SetInterractibilityTravellerProfileButton(bool /*interactable*/) {}
    virtual void SetEnableDebugForTrad(bool /*enable*/) {}
    // Raises OnClientPopupAnimationEnd when the client popup's animation next leaves its
    // appearance's end state (at once when the popup has no such state).
    virtual void ListenToClientPopupEnd() {}
    // The zoomed card's question for a played card's record; an empty function takes it away.
    virtual void SetCurrentCardFeedback(
        std::function<std::shared_ptr<DetailledCard>(const std::string&)> /*getCardFeedback*/) {}

    // Of the hand: a card's drag start and end, a tap on a card, a tap on the overlay.
    eng::Event<eng::SceneObject*> OnDragStart;
    eng::Event<eng::SceneObject*> OnDragEnd;
    eng::Event<eng::SceneObject*> OnClick;
    eng::Event<eng::SceneObject*> OnClickOverlay;
    // Of the boards: a drop on, the pointer entering and leaving a slot (the slot object).
    eng::Event<eng::SceneObject*> OnDrop;
    eng::Event<eng::SceneObject*> OnEnter;
    eng::Event<eng::SceneObject*> OnExit;
    eng::Event<> OnValidateTurn;
    eng::Event<Sounds, float, bool> PlayFXDelayed;
    // Of the hand: the ends of a card's move onto the board, of its matching feedbacks and of a bonus link.
    eng::Event<> OnAnimationOnGameBoardEnded;
    eng::Event<> OnAnimationMatchingFeedbacksEnded;
    eng::Event<> OnAnimationBonusLinkEnded;
    // Of the boards' combo animation.
    eng::Event<> OnAddScoreDuringCombo;
    eng::Event<> OnAnimationComboEnded;
    // Of the mission panel: the gauge's and hatching's lerps, the score feedback and the particle flights.
    eng::Event<> OnEndLerpSatisfactionGauge;
    eng::Event<> OnEndLerpSatisfactionHatching;
    eng::Event<> OnEndAnimationScoreTurn;
    eng::Event<> OnStartAnimation;
    eng::Event<> OnFirstDestroyAnimation;
    eng::Event<> OnEndAnimation;
    // Of the shared popup.
    eng::Event<> OnPopupIsHided;
    // Of the map toggle: true while the map is shown.
    eng::Event<bool> OnSwitch;
    // Of the client popup: its appearance ended (see ListenToClientPopupEnd).
    eng::Event<> OnClientPopupAnimationEnd;

    // The hand's sound requests; the turn rules supply the sound manager's player.
    std::function<void(Sounds, bool)> PlayFX;
    // The panel's translator aid asks for the next feedback text.
    std::function<void()> OnPassFeedback;
};

}  // namespace jyr::managers
