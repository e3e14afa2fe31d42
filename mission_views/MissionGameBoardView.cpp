/*
 * Manages the game boards of a mission, their card slots and the cards lying in them. Bind scans
 * the scene once, reads board and slot numbers out of the object names, and fills two maps: number
 * to board, and number to that board's slots. Later calls take a board number, under parameter
 * names such as numberBoard, numberCardOnGameboard or numberCardSlotAvailable, and look it up in
 * these maps. What counts as a card is settled by IsOccupied and CardsIn, which leave out the
 * dropped-anime child. Input from slots, the validate button and the combo animation is subscribed
 * to here.
 */
#include "mission_views/MissionGameBoardView.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "core/log/JLog.h"
#include "core/utils/NumberText.h"
#include "core/utils/SceneObjectHierarchy.h"
#include "core/utils/SceneObjectUtils.h"
#include "core/utils/UIConsts.h"
#include "engine/anim/Animator.h"
#include "engine/object/Lifetime.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "mission_screens/CardComboAnimations.h"
#include "mission_views/InteractionCardView.h"
#include "mission_views/InteractionSlotView.h"

namespace jyr::views {

using utils::JLog;
using utils::SceneObjectUtils;
using utils::UIConsts;

namespace {

// The text with every occurrence of `part` taken out.
std::string Without(std::string text, const std::string& part) {
    // The search goes on from the place of the last removal: "xaxb" without "x" gives "ab". Text
    // that only joins up across a gap is not checked again, so "aabb" without "ab" leaves "ab".
    // The part must not be empty, or the loop would find it forever.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

// This child may lie in a slot beside a card and is not a card itself, so counting and listing
// cards both have to leave it out.
bool IsDroppedAnime(const eng::SceneObject& child) { return child.Name() == MissionGameBoardView::DROPPED_ANIME; }

}  // namespace

// --- Binding ----------------------------------------------------------------------------

void MissionGameBoardView::Bind(utils::SceneObjectHierarchy& hierarchy) {
    gameboardsAnimator = hierarchy.GetComponent<eng::Animator>(GAMEBOARDS, true);
    if (eng::Animator* animator = gameboardsAnimator.Get()) {
        cardComboAnimations = animator->Object().GetComponent<CardComboAnimations>();
        if (CardComboAnimations* combo = cardComboAnimations.Get()) {
            // Remove before add, so that a second Bind on the same object does not count a combo
            // score or report its end twice.
            combo->OnAddScore.Remove(this, &MissionGameBoardView::AddScoreDuringCombo);
            combo->OnAddScore.Add(this, &MissionGameBoardView::AddScoreDuringCombo);
            combo->OnEndAnimation.Remove(this, &MissionGameBoardView::AnimationComboEnded);
            combo->OnEndAnimation.Add(this, &MissionGameBoardView::AnimationComboEnded);
        }
    }
    cardsOverlay = hierarchy.GetSceneObject(CARDS_OVERLAY, true);
    // Done before the animator check, so the overlay is hidden even when no boards are found.
    SetVisibilityCardsOverlay(false);

    eng::Animator* animator = gameboardsAnimator.Get();
    if (animator == nullptr) return;
    // Add refuses a key that is already present, so without clearing, a second Bind would keep the
    // handles of the old scene and log each board as a duplicate.
    gameboardGOByNumber.Clear();
    cardContainerGOByNumberByGameBoardNumber.Clear();
    // -1 stands for no board shown, the same value FindActualGameboard returns when it finds none.
    shownGameboardNumber = -1;
    BindBoards(animator->Object());
    // This rectangle is the template for a card in a slot: SetCardInGameBoardContainer copies its
    // place, size and scale.
    cardDragSettings = hierarchy.GetComponent<eng::RectTransform>(CARD_DRAG_SETTINGS, true);
    validateGameboardButton = hierarchy.GetComponent<eng::Button>(VALIDATE_BUTTON, true);
}

void MissionGameBoardView::BindBoards(eng::SceneObject& boards) {
    for (eng::SceneObject* board : boards.GetChildren()) {
        const std::string& name = board->Name();
        // Children without the prefix are passed over silently, since other objects may sit beside
        // the boards. The text is accepted anywhere in the name.
        if (name.find(GAMEBOARD_PREFIX) == std::string::npos) continue;
        // Once the prefix is taken out, what remains must parse as an integer; that number is the
        // key for the board everywhere else.
        const std::optional<std::int32_t> number = utils::ParseInt32(Without(name, GAMEBOARD_PREFIX));
        if (!number) {
            JLog::Error(*this, "Bind - " + name + " contains GameBoardx but suffixe is not an int");
            continue;
        }
        // The first board with a number wins. A later one is logged and skipped before it is
        // hidden or bound.
        if (gameboardGOByNumber.Contains(*number)) {
            JLog::Error(*this, "Bind - Index " + std::to_string(*number) + " for " + name +
                                   " already exists in dico gameboardGOByNumber");
            continue;
        }
        gameboardGOByNumber.Add(*number, eng::Ref<eng::SceneObject>(board));
        // Boards start inactive; SetVisibilityGameBoard switches on the one that is needed.
        board->SetActive(false);

        eng::SceneObject* container =
            SceneObjectUtils::GetSceneObjectInChildrenRecursivly(board, CARDS_CONTAINER, false);
        // Such a board stays known in gameboardGOByNumber but has no entry in the slot map. Later
        // methods therefore look in both maps to tell an unknown board from one without slots.
        if (container == nullptr) continue;
        SlotMap slots;
        BindSlots(*board, *container, slots);
        if (!cardContainerGOByNumberByGameBoardNumber.Add(*number, std::move(slots))) {
            JLog::Error(*this,
                        "Bind - You try to add an existing key to dico cardContainerGOByNumberByGameBoardNumber");
        }
    }
}

void MissionGameBoardView::BindSlots(const eng::SceneObject& board, const eng::SceneObject& container, SlotMap& slots) {
    const std::string& boardName = board.Name();
    for (eng::SceneObject* slot : container.GetChildren()) {
        // Unlike the boards, every child of the container is expected to be a slot, so a name
        // without a number is logged and not just skipped.
        const std::optional<std::int32_t> number = utils::ParseInt32(Without(slot->Name(), CARD_CONTAINER_PREFIX));
        if (!number) {
            JLog::Error(*this, "Bind - " + boardName + " contains CardContainer but suffixe is not an int");
            continue;
        }
        if (slots.Contains(*number)) {
            JLog::Error(*this, "Bind - Index " + std::to_string(*number) + " for " + boardName +
                                   " already exists in dico cardContainerGOByNumberByGameBoardNumber");
            continue;
        }
        // Only logged: the slot is still bound and can hold cards, but SetContainerSlotState has
        // no effect on it.
        if (slot->GetComponent<eng::Animator>() == nullptr) {
            JLog::Error(*this,
                        "Bind - Object " + slot->Name() + " in " + boardName + " doesn't have a component Animator");
        }
        auto* input = slot->GetComponent<InteractionSlotView>();
        if (input == nullptr) input = &slot->AddComponent<InteractionSlotView>();
        // NOTE: a binding again (a new user-interface scene) must not double the forwarding.
        input->OnDropObject.Remove(this, &MissionGameBoardView::DropCard);
        input->OnDropObject.Add(this, &MissionGameBoardView::DropCard);
        input->OnEnterPointer.Remove(this, &MissionGameBoardView::EnterSlot);
        input->OnEnterPointer.Add(this, &MissionGameBoardView::EnterSlot);
        input->OnExitPointer.Remove(this, &MissionGameBoardView::ExitSlot);
        input->OnExitPointer.Add(this, &MissionGameBoardView::ExitSlot);
        slots.Add(*number, eng::Ref<eng::SceneObject>(slot));
    }
}

// --- Board set-up and visibility ------------------------------------------------------

void MissionGameBoardView::InitGameBoard(int numberCardOnGameboard) {
    // The result is not used: an unknown board number is logged there, and the button is still
    // prepared.
    EmptyGameBoard(numberCardOnGameboard);
    if (eng::Button* button = validateGameboardButton.Get()) {
        // InitGameBoard may run many times on the same button; removing first keeps one press from
        // validating the turn several times.
        button->onClick.Remove(this, &MissionGameBoardView::ValidateTurn);
        button->onClick.Add(this, &MissionGameBoardView::ValidateTurn);
        // The button starts blocked and is opened through
        // SetInteractabilityValidateGameboardButton.
        button->SetInteractable(false);
    }
}

// Empties the slots only; the validate button keeps its state, unlike in InitGameBoard.
void MissionGameBoardView::ClearGameBoard(int numberCardOnGameboard) { EmptyGameBoard(numberCardOnGameboard); }

// Destroys the cards of one board and returns false only when the number is unknown. A board
// without slots has nothing to remove and counts as emptied.
bool MissionGameBoardView::EmptyGameBoard(int numberCardOnGameboard) {
    const SlotMap* slots = cardContainerGOByNumberByGameBoardNumber.Find(numberCardOnGameboard);
    if (!gameboardGOByNumber.Contains(numberCardOnGameboard)) {
        JLog::Error(*this, "InitGameBoard - You try to use an non-existent gameBoard with value " +
                               std::to_string(numberCardOnGameboard));
        return false;
    }
    if (slots == nullptr) return true;
    for (const auto& [number, slot] : *slots) {
        if (eng::SceneObject* slotGO = slot.Get()) {
            // CardsIn returns its own list, so destroying the cards at once does not disturb the
            // loop. The dropped-anime child stays in the slot.
            for (eng::SceneObject* card : CardsIn(*slotGO)) eng::DestroyImmediate(*card);
        }
    }
    return true;
}

void MissionGameBoardView::SetVisibilityGameBoard(bool visibility, int numberBoard) {
    eng::Animator* animator = gameboardsAnimator.Get();
    if (animator == nullptr) {
        JLog::Error(*this, "SetVisibilityGameBoards - gameboardsAnimator is empty");
        return;
    }
    // Hiding sets only the trigger: the board stays active and shownGameboardNumber is kept, so
    // FindActualGameboard still names it afterwards.
    if (!visibility) {
        animator->SetTrigger(UIConsts::TRIGGER_ANIMATOR_HIDE);
        return;
    }
    animator->SetTrigger(UIConsts::TRIGGER_ANIMATOR_SHOW);
    for (const auto& [number, board] : gameboardGOByNumber) {
        // Leaves at most one board active. With boards 2, 3 and 4, asking for 3 switches 2 and 4
        // off; a number that no board has switches them all off.
        if (eng::SceneObject* boardGO = board.Get()) boardGO->SetActive(number == numberBoard);
    }
    shownGameboardNumber = numberBoard;
}

void MissionGameBoardView::SetVisibilityGameBoards(bool visibility) {
    eng::Animator* animator = gameboardsAnimator.Get();
    if (animator == nullptr) {
        JLog::Error(*this, "SetVisibilityGameBoards - gameboardsAnimator is empty");
        return;
    }
    // Plays the same triggers as SetVisibilityGameBoard but leaves the choice of the active board
    // as it was.
    animator->SetTrigger(visibility ? UIConsts::TRIGGER_ANIMATOR_SHOW : UIConsts::TRIGGER_ANIMATOR_HIDE);
}

void MissionGameBoardView::SetVisibilityGameBoardsButKeepCardsVisible(bool visibility) {
    eng::Animator* animator = gameboardsAnimator.Get();
    if (animator == nullptr) {
        JLog::Error(*this, "SetVisibilityGameBoards - gameboardsAnimator is empty");
        return;
    }
    // Uses the triggers for the backgrounds instead of show and hide, which is why the cards can
    // remain in view.
    animator->SetTrigger(visibility ? UIConsts::TRIGGER_ANIMATOR_BACKGROUNDS_ON
                                    : UIConsts::TRIGGER_ANIMATOR_BACKGROUNDS_OFF);
}

void MissionGameBoardView::SetVisibilityCardsOverlay(bool visibility) {
    eng::SceneObject* overlay = cardsOverlay.Get();
    if (overlay == nullptr) {
        JLog::Error(*this, "cardsOverlay is empty");
        return;
    }
    overlay->SetActive(visibility);
}

void MissionGameBoardView::SetVisibilityValidateGameboardButton(bool visibility) {
    eng::Button* button = validateGameboardButton.Get();
    if (button == nullptr) {
        JLog::Error(*this, "validateGameboardButton is empty");
        return;
    }
    button->Object().SetActive(visibility);
}

void MissionGameBoardView::SetInteractabilityValidateGameboardButton(bool interactable) {
    eng::Button* button = validateGameboardButton.Get();
    if (button == nullptr) {
        JLog::Error(*this, "SetInteractabilityValidateGameboardButton - validateGameboardButton is empty");
        return;
    }
    button->SetInteractable(interactable);
}

// --- Slots and cards --------------------------------------------------------------------

bool MissionGameBoardView::IsOccupied(const eng::SceneObject& slot) {
    // No child means free, and so does the dropped-anime child alone; a single other child is a
    // card. From two children on the slot counts as occupied without a look at the names, as it
    // should hold at most one dropped anime beside the card.
    const std::size_t count = slot.ChildCount();
    return count >= 2 || (count == 1 && !IsDroppedAnime(*slot.GetChild(0)));
}

// Builds a new list in child order, so callers may destroy or move the cards while they go through
// it.
std::vector<eng::SceneObject*> MissionGameBoardView::CardsIn(const eng::SceneObject& slot) {
    std::vector<eng::SceneObject*> cards;
    for (eng::SceneObject* child : slot.GetChildren()) {
        if (!IsDroppedAnime(*child)) cards.push_back(child);
    }
    return cards;
}

eng::SceneObject* MissionGameBoardView::GetCardGOInContainer(eng::SceneObject* containerGO) {
    if (containerGO == nullptr) {
        JLog::Error(*this, "GetCardInContainer - containerGO is empty");
        return nullptr;
    }
    // Two children are normal, a card and the dropped anime. More are logged, and the first card
    // is still returned.
    if (containerGO->ChildCount() > 2) {
        JLog::Error(*this, "GetCardInContainer - There are more than one card in container");
    }
    const std::vector<eng::SceneObject*> cards = CardsIn(*containerGO);
    return cards.empty() ? nullptr : cards.front();
}

void MissionGameBoardView::SetAllContainerSlotInState(int numberCardOnGameboard, SlotState state, SlotTaken taken) {
    const SlotMap* slots = cardContainerGOByNumberByGameBoardNumber.Find(numberCardOnGameboard);
    if (slots == nullptr) return;
    for (const auto& [number, slot] : *slots) {
        const eng::SceneObject* slotGO = slot.Get();
        if (slotGO == nullptr) continue;
        const bool chosen = taken == SlotTaken::Both || (taken == SlotTaken::Occupied && IsOccupied(*slotGO)) ||
                            (taken == SlotTaken::Unoccupied && !IsOccupied(*slotGO));
        // The state is set by slot number, so a missing slot animator is handled in the one method
        // that sets the triggers.
        if (chosen) SetContainerSlotState(numberCardOnGameboard, number, state);
    }
}

void MissionGameBoardView::SetContainerSlotState(int numberCardOnGameboard, eng::SceneObject* containerGO,
                                                 SlotState state) {
    if (containerGO == nullptr) return;
    // Only the number is taken from the container; the slot is then looked up on the given board.
    // A container from another board would thus address the slot with the same number on this one.
    const std::optional<std::int32_t> number = utils::ParseInt32(Without(containerGO->Name(), CARD_CONTAINER_PREFIX));
    if (!number) {
        JLog::Error(*this, "SetContainerSlotState - containerGO " + containerGO->Name() + " is not a valable slot");
        return;
    }
    SetContainerSlotState(numberCardOnGameboard, *number, state);
}

void MissionGameBoardView::SetContainerSlotState(int numberCardOnGameboard, int numberSlot, SlotState state) {
    const SlotMap* slots = cardContainerGOByNumberByGameBoardNumber.Find(numberCardOnGameboard);
    // Each step passes a missing result on as null, so the single test before the trigger covers
    // an unknown board, an unknown slot, a destroyed slot and a missing animator.
    const eng::Ref<eng::SceneObject>* slot = slots ? slots->Find(numberSlot) : nullptr;
    eng::SceneObject* slotGO = slot ? slot->Get() : nullptr;
    eng::Animator* animator = slotGO ? slotGO->GetComponent<eng::Animator>() : nullptr;
    if (animator == nullptr) return;
    const std::string trigger = SlotStateTrigger(state);
    // A state outside the enum has no trigger, and the slot then keeps its look.
    if (!trigger.empty()) animator->SetTrigger(trigger);
}

std::vector<eng::SceneObject*> MissionGameBoardView::GetSelectedCardGOs(int numberCardSlotAvailable,
                                                                        bool isSortedByPosition) {
    std::vector<eng::SceneObject*> cards;
    if (!gameboardGOByNumber.Contains(numberCardSlotAvailable)) {
        JLog::Error(*this, "GetSelectedCardByPosition - You try to access to a unexistant gameBoard " +
                               std::to_string(numberCardSlotAvailable));
        return cards;
    }
    // A board without "CardsContainer" is bound without slots: it holds no card.
    const SlotMap* slots = cardContainerGOByNumberByGameBoardNumber.Find(numberCardSlotAvailable);
    if (slots == nullptr) return cards;
    std::vector<std::pair<int, eng::SceneObject*>> ordered;
    // The slots are copied into a list of their own because the map keeps scene order and must not
    // be rearranged.
    for (const auto& [number, slot] : *slots) ordered.emplace_back(number, slot.Get());
    // Slots found in the scene as 3, 1, 2 give their cards in that order when unsorted, and as 1,
    // 2, 3 when sorted by position.
    if (isSortedByPosition) {
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    for (const auto& [number, slotGO] : ordered) {
        if (slotGO == nullptr) continue;
        for (eng::SceneObject* card : CardsIn(*slotGO)) cards.push_back(card);
    }
    return cards;
}

std::vector<std::string> MissionGameBoardView::GetSelectedCardIDs(int numberCardSlotAvailable,
                                                                  bool isSortedByPosition) {
    std::vector<std::string> ids;
    for (eng::SceneObject* card : GetSelectedCardGOs(numberCardSlotAvailable, isSortedByPosition)) {
        // The name of a card object serves as its ID, as it does in
        // MissionDeckView::IsCardNotInDeck.
        ids.push_back(card->Name());
    }
    return ids;
}

void MissionGameBoardView::SetCardInGameBoardContainer(eng::SceneObject* cardGO, eng::SceneObject* cardContainerGO) {
    if (cardGO == nullptr || cardContainerGO == nullptr) return;
    if (auto* slotAnimator = cardContainerGO->GetComponent<eng::Animator>()) {
        slotAnimator->SetTrigger(UIConsts::TRIGGER_ANIMATOR_CARD_DROP);
    }
    auto* cardRect = cardGO->GetComponent<eng::RectTransform>();
    if (cardRect != nullptr) {
        // The parent has to change before the placement below, because the local position and
        // anchors are relative to the slot.
        cardRect->SetParent(cardContainerGO, true);
    } else {
        cardGO->SetParent(cardContainerGO);
    }
    if (auto* cardAnimator = cardGO->GetComponent<eng::Animator>()) {
        // A card in a slot must not open the enlarged hover copy. Hover comes back when
        // MissionDeckView puts the card into the InDeck position.
        if (auto* input = cardGO->GetComponent<InteractionCardView>()) input->canHover = false;
        // Sets the trigger directly and subscribes to no animation end, unlike
        // MissionDeckView::SetCardInGameBoard.
        cardAnimator->SetTrigger(UIConsts::TRIGGER_ANIMATOR_ONDGAMEBOARD);
    }
    if (cardRect == nullptr) return;
    // Fallback for a missing settings rectangle: the card sits at the local origin of its slot.
    cardRect->SetLocalPosition(glm::vec3(0.0f));
    if (const eng::RectTransform* settings = cardDragSettings.Get()) {
        cardRect->SetPosition(settings->GetPosition());
        cardRect->SetLocalPosition(settings->GetLocalPosition());
        cardRect->localScale = settings->localScale;
        // The hand's layout leaves its own anchors on the card: the slot's place is the settings' one.
        cardRect->anchorMin = settings->anchorMin;
        cardRect->anchorMax = settings->anchorMax;
        cardRect->pivot = settings->pivot;
        cardRect->sizeDelta = settings->sizeDelta;
        // This offset is measured from the anchors and the pivot, so it fits only together with
        // the values copied just before it.
        cardRect->anchoredPosition = settings->anchoredPosition;
    }
}

void MissionGameBoardView::EnableDragGameBoard(bool enable, int numberCardSlotAvailable) {
    // The order of the cards does not matter here, so the sorting is left out.
    for (eng::SceneObject* card : GetSelectedCardGOs(numberCardSlotAvailable, false)) {
        if (auto* input = card->GetComponent<InteractionCardView>()) {
            input->canDrag = enable;
        } else {
            JLog::Error(*this, "EnableDrag - No component InteractionCardView on " + card->Name());
        }
    }
}

void MissionGameBoardView::EnableRaycastTargetOnAllCards(int numberCardSlotAvailable, bool enable) {
    for (eng::SceneObject* card : GetSelectedCardGOs(numberCardSlotAvailable, false)) {
        // With the flag off, the image no longer catches the pointer, which can then reach what
        // lies behind the card.
        if (eng::Image* image = CardHitImage(*card)) image->raycastTarget = enable;
    }
}

eng::Image* MissionGameBoardView::CardHitImage(eng::SceneObject& card) {
    // A hand card takes the pointer on its toggle laid over the visuals.
    if (eng::SceneObject* toggle = card.FindChild(CARD_TOGGLE)) {
        // A toggle without an image does not end the search; the card's own image is tried next.
        if (auto* image = toggle->GetComponent<eng::Image>()) return image;
    }
    return card.GetComponent<eng::Image>();
}

void MissionGameBoardView::SetCardMatchingFeedbacks(eng::SceneObject* cardGO, bool /*isAccepted*/, bool bLocation,
                                                    bool bCategories, bool bProfil, bool bLengthOfStay) {
    // The overall verdict is not used: each mark shows just its own criterion.
    if (cardGO == nullptr) return;
    eng::SceneObject* feedback = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(cardGO, FEEDBACK, false);
    if (feedback == nullptr) return;
    // The strings are the names of the mark objects below the feedback object. With bLocation true
    // and bProfil false, "Localisation" gets the good trigger and "Profil" the disabled one.
    const std::pair<const char*, bool> criteria[] = {
        {"Localisation", bLocation}, {"Flag", bCategories}, {"Profil", bProfil}, {"Stopover", bLengthOfStay}};
    for (const auto& [name, met] : criteria) {
        eng::SceneObject* mark = SceneObjectUtils::GetSceneObjectInChildrenRecursivly(feedback, name, false);
        auto* animator = mark ? mark->GetComponent<eng::Animator>() : nullptr;
        // A mark that is missing or has no animator is skipped, so the remaining criteria are
        // still shown.
        if (animator == nullptr) continue;
        animator->SetTrigger(met ? UIConsts::TRIGGER_ANIMATOR_GOOD : UIConsts::TRIGGER_ANIMATOR_DISABLED);
    }
}

void MissionGameBoardView::PlayCombo(eng::SceneObject* cardGO1, eng::SceneObject* cardGO2) {
    CardComboAnimations* combo = cardComboAnimations.Get();
    if (combo == nullptr) {
        JLog::Error(*this, "CardComboAnimations is empty");
        return;
    }
    // The pair has to be set before the start, so that the animation runs on these two cards.
    // Scores and the end come back through the handlers subscribed in Bind.
    combo->SetComboCards(cardGO1, cardGO2);
    combo->StartComboAnimation();
    // Requested only when an animation was started, and delayed by COMBO_SOUND_DELAY from this
    // moment.
    PlayFXDelayed.Invoke(managers::Sounds::cardCombo, COMBO_SOUND_DELAY, false);
}

int MissionGameBoardView::FindActualGameboard() {
    // The board shown last is tried first: if several boards are active, the scan below would
    // return the first one in scene order instead.
    if (const eng::Ref<eng::SceneObject>* shown = gameboardGOByNumber.Find(shownGameboardNumber)) {
        if (shown->Get() != nullptr && shown->Get()->IsActiveSelf()) return shownGameboardNumber;
    }
    // Covers boards that were switched on without SetVisibilityGameBoard. Destroyed boards are
    // passed over, and -1 means that none is active.
    for (const auto& [number, board] : gameboardGOByNumber) {
        if (board.Get() != nullptr && board.Get()->IsActiveSelf()) return number;
    }
    return -1;
}

}  // namespace jyr::views
