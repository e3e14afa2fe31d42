#pragma once

#include <string>
#include <vector>

#include "core/sound/Sounds.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "mission_views/MissionGameBoardOrderedMap.h"
#include "mission_views/MissionGameBoardSlots.h"

namespace eng {
class Animator;
class Button;
class Image;
class RectTransform;
class SceneObject;
}  // namespace eng

namespace jyr::utils {
class SceneObjectHierarchy;
}

namespace jyr::views {
class CardComboAnimations;

// The game boards "Canvas/UI/GameBoards": one board per number of card slots
// a turn offers ("GameBoardx" + N), only the current turn's shown. The view
// reports drops and the pointer on slots, sets the slots' looks, places the
// dropped cards, lists the cards lying on a board, shows a card's matching
// feedbacks, plays the combo animation and holds the validate-turn button.
// The turn's rules call it and listen to its events; it decides no rule.
class MissionGameBoardView : public eng::Component {
public:
    static inline const std::string GAMEBOARDS = "Canvas/UI/GameBoards";
    static inline const std::string CARDS_OVERLAY = "Canvas/UI/CardsOverlay";
    static inline const std::string CARD_DRAG_SETTINGS = GAMEBOARDS + "/CardDrag_Settings";
    static inline const std::string VALIDATE_BUTTON = GAMEBOARDS + "/Validate_Button";
    static inline const std::string GAMEBOARD_PREFIX = "GameBoardx";
    static inline const std::string CARDS_CONTAINER = "CardsContainer";
    static inline const std::string CARD_CONTAINER_PREFIX = "CardContainer";
    static inline const std::string DROPPED_ANIME = "DroppedAnime";
    static inline const std::string FEEDBACK = "Feedback";
    static constexpr float COMBO_SOUND_DELAY = 0.25f;

    using SlotMap = InsertionOrderedMap<eng::Ref<eng::SceneObject>>;

    eng::Event<> OnValidateTurn;
    eng::Event<eng::SceneObject*> OnDrop;
    eng::Event<eng::SceneObject*> OnEnter;
    eng::Event<eng::SceneObject*> OnExit;
    eng::Event<> OnAddScoreDuringCombo;
    eng::Event<> OnAnimationComboEnded;
    eng::Event<managers::Sounds, float, bool> PlayFXDelayed;

    eng::Ref<eng::Animator> gameboardsAnimator;
    eng::Ref<CardComboAnimations> cardComboAnimations;
    eng::Ref<eng::RectTransform> cardDragSettings;
    eng::Ref<eng::SceneObject> cardsOverlay;
    InsertionOrderedMap<eng::Ref<eng::SceneObject>> gameboardGOByNumber;
    InsertionOrderedMap<SlotMap> cardContainerGOByNumberByGameBoardNumber;
    eng::Ref<eng::Button> validateGameboardButton;

    virtual void Bind(utils::SceneObjectHierarchy& hierarchy);

    // --- Board set-up and visibility ------------------------------------------------
    virtual void InitGameBoard(int numberCardOnGameboard);
    virtual void ClearGameBoard(int numberCardOnGameboard);
    virtual void SetVisibilityGameBoard(bool visibility, int numberBoard);
    virtual void SetVisibilityGameBoards(bool visibility);
    virtual void SetVisibilityGameBoardsButKeepCardsVisible(bool visibility);
    virtual void SetVisibilityCardsOverlay(bool visibility);
    virtual void SetVisibilityValidateGameboardButton(bool visibility);
    virtual void SetInteractabilityValidateGameboardButton(bool interactable);

    // --- Slots and cards ------------------------------------------------------------------
    virtual eng::SceneObject* GetCardGOInContainer(eng::SceneObject* containerGO);
    virtual void SetAllContainerSlotInState(int numberCardOnGameboard, SlotState state, SlotTaken taken);
    virtual void SetContainerSlotState(int numberCardOnGameboard, eng::SceneObject* containerGO, SlotState state);
    virtual void SetContainerSlotState(int numberCardOnGameboard, int numberSlot, SlotState state);
    virtual std::vector<eng::SceneObject*> GetSelectedCardGOs(int numberCardSlotAvailable, bool isSortedByPosition);
    virtual std::vector<std::string> GetSelectedCardIDs(int numberCardSlotAvailable, bool isSortedByPosition);
    virtual void SetCardInGameBoardContainer(eng::SceneObject* cardGO, eng::SceneObject* cardContainerGO);
    virtual void EnableDragGameBoard(bool enable, int numberCardSlotAvailable);
    virtual void EnableRaycastTargetOnAllCards(int numberCardSlotAvailable, bool enable);
    virtual void SetCardMatchingFeedbacks(eng::SceneObject* cardGO, bool isAccepted, bool bLocation, bool bCategories,
                                          bool bProfil, bool bLengthOfStay);
    virtual void PlayCombo(eng::SceneObject* cardGO1, eng::SceneObject* cardGO2);
    // The board shown for the current turn: the one SetVisibilityGameBoard
    // last showed while it is still active, else the first active bound
    // board; -1 when none is.
    virtual int FindActualGameboard();

    // --- What the slots, the button and the combo animation call ------------------
    void DropCard(eng::SceneObject* slot) { OnDrop.Invoke(slot); }
    void EnterSlot(eng::SceneObject* slot) { OnEnter.Invoke(slot); }
    void ExitSlot(eng::SceneObject* slot) { OnExit.Invoke(slot); }
    void ValidateTurn() { OnValidateTurn.Invoke(); }
    void AddScoreDuringCombo() { OnAddScoreDuringCombo.Invoke(); }
    void AnimationComboEnded() { OnAnimationComboEnded.Invoke(); }

    // Whether a slot's children make it count as occupied.
    static bool IsOccupied(const eng::SceneObject& slot);
    // The image that takes the pointer for a card: its "Card_Toggle" child's, else its own.
    static eng::Image* CardHitImage(eng::SceneObject& card);
    static inline const std::string CARD_TOGGLE = "Card_Toggle";

private:
    void BindBoards(eng::SceneObject& boards);
    // The slots are the direct children of the board's "CardsContainer".
    void BindSlots(const eng::SceneObject& board, const eng::SceneObject& container, SlotMap& slots);
    // Destroys every card of board N at once; false when N is not bound.
    bool EmptyGameBoard(int numberCardOnGameboard);
    // The cards lying in one slot, in child order.
    static std::vector<eng::SceneObject*> CardsIn(const eng::SceneObject& slot);

    int shownGameboardNumber = -1;
};

}  // namespace jyr::views
