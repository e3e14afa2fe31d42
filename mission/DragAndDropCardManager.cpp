/*
 * Carries a card from the start of a drag to a slot on the board or back to the hand, and keeps
 * two maps that tie bonus cards to item cards. The screens' events drive it: the drag start
 * remembers the card, a drop reads it and forgets it once placed, and the drag end acts only on a
 * card still remembered. Laying a target bonus card opens a second step, closed by the next click,
 * which makes the link or sends the card back. InitData has to come first, since it binds the
 * handlers and finds the container for dragged cards.
 */
#include "mission/DragAndDropCardManager.h"

#include <algorithm>

#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "core/managers/SceneManager.h"
#include "core/managers/SoundManager.h"
#include "core/utils/SceneObjectUtils.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "mission/CardManager.h"
#include "mission/EffectManager.h"
#include "mission/GamePhaseManager.h"
#include "mission/TutorialHooks.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/TurnScreens.h"

namespace jyr::managers {

using utils::JLog;

namespace {

// Looked up at each use, and null without turn screens. The link methods still update their maps
// in that case and leave out the visual part.
TurnScreens* Screens() { return GetMissionLinks().turnScreens; }

// A card without a CanvasGroup keeps its look.
void SetAlpha(eng::SceneObject& card, float alpha) {
    if (auto* group = card.GetComponent<eng::CanvasGroup>()) group->alpha = alpha;
}

}  // namespace

// Zero while there is no game phase or no turn, so the screens are then asked about no slots.
int DragAndDropCardManager::SlotCount() const {
    GamePhaseManager* game = gamePhaseManager();
    return game && game->turn ? game->turn->numberCardSlotAvailable : 0;
}

void DragAndDropCardManager::SettleSlots() {
    if (TurnScreens* screens = Screens()) {
        screens->SetAllContainerSlotInState(SlotCount(), SlotState::Off, SlotTaken::Unoccupied);
        screens->SetAllContainerSlotInState(SlotCount(), SlotState::Off_withCard, SlotTaken::Occupied);
    }
}

// Undoes the block StartDragCard puts on the cards. DropCard and EndDragCard both finish here
// whatever their outcome, so a refused gesture does not leave the cards deaf to the pointer.
void DragAndDropCardManager::ReleaseBoardCards() {
    if (TurnScreens* screens = Screens()) screens->EnableRaycastTargetOnAllCards(SlotCount(), true);
}

void DragAndDropCardManager::InitData() {
    cardToDragGO = nullptr;
    if (TurnScreens* screens = Screens()) {
        // Remove before Add leaves one binding for each handler when InitData runs again on the
        // same screens. Bound twice, each step of a gesture would run twice.
        screens->OnDragStart.Remove(this, &DragAndDropCardManager::StartDragCard);
        screens->OnDragStart.Add(this, &DragAndDropCardManager::StartDragCard);
        screens->OnDragEnd.Remove(this, &DragAndDropCardManager::EndDragCard);
        screens->OnDragEnd.Add(this, &DragAndDropCardManager::EndDragCard);
        screens->OnDrop.Remove(this, &DragAndDropCardManager::DropCard);
        screens->OnDrop.Add(this, &DragAndDropCardManager::DropCard);
        screens->OnEnter.Remove(this, &DragAndDropCardManager::EnterSlotCard);
        screens->OnEnter.Add(this, &DragAndDropCardManager::EnterSlotCard);
        screens->OnExit.Remove(this, &DragAndDropCardManager::ExitSlotCard);
        screens->OnExit.Add(this, &DragAndDropCardManager::ExitSlotCard);
    }
    // The two maps are cleared together, because a link left in one alone would break the pairing
    // the methods below rely on.
    itemCardIDLinkToListBonusCardGO.clear();
    bonusCardIDLinkToItemCardGO.clear();
    SceneManager* scenes = sceneManager();
    eng::SceneObject* root = scenes ? scenes->GetRootOfSceneType(ESceneType::UIScene) : nullptr;
    // Without a UI root the container is null, and StartDragCard then remembers no card, so the
    // drop and the drag end have nothing to move.
    onDragContainerGO =
        root ? utils::SceneObjectUtils::GetSceneObjectInChildrenRecursivly(root, "OnDrag_Container", true) : nullptr;
}

void DragAndDropCardManager::StartDragCard(eng::SceneObject* cardGO) {
    TurnScreens* screens = Screens();
    if (screens == nullptr) return;
    screens->EnableRaycastTargetOnAllCards(SlotCount(), false);
    if (onDragContainerGO && cardGO != nullptr) {
        // A linked bonus card dragged away loses its link.
        CleanBonusCardLink(cardGO, true);
        cardToDragGO = cardGO;
        // The card is hidden until the coroutine has moved it at the end of the frame. Its
        // position is read now, before the parent changes, so that it reappears where it was
        // picked up.
        SetAlpha(*cardGO, 0.0f);
        const auto* rect = cardGO->GetComponent<eng::RectTransform>();
        const glm::vec3 position = rect ? rect->GetPosition() : glm::vec3(0.0f);
        if (GlobalManager* registry = globalManager()) {
            registry->StartCoroutine(WaitEndOfFrameForChangePosition(cardGO, position));
        }
        screens->SetCardInDrag(cardGO);
        if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::cardFromToHand, false);
    }
    screens->SetAllContainerSlotInState(SlotCount(), SlotState::DragOut, SlotTaken::Both);
}

// Runs past the end of StartDragCard, so the position is passed by value and the card is held
// through a Ref, which is tested again after the wait.
eng::Routine DragAndDropCardManager::WaitEndOfFrameForChangePosition(eng::SceneObject* go, glm::vec3 position) {
    const eng::Ref<eng::SceneObject> card(go);
    co_await eng::WaitForEndOfFrame();
    // NOTE: the card or the container may have gone during the frame.
    eng::SceneObject* moved = card.Get();
    eng::SceneObject* container = onDragContainerGO.Get();
    if (moved == nullptr) co_return;
    if (container == nullptr) {
        // Nowhere to move it: the card is at least shown again where it is.
    } else if (auto* rect = moved->GetComponent<eng::RectTransform>()) {
        // The position is written after the parent is set, so the one taken at the drag start is
        // the one that stands.
        rect->SetParent(container, true);
        rect->SetPosition(position);
    } else {
        moved->SetParent(container);
    }
    SetAlpha(*moved, 1.0f);
}

void DragAndDropCardManager::EnterSlotCard(eng::SceneObject* containerGO) {
    TurnScreens* screens = Screens();
    // A slot lights up only for a card being dragged; the pointer passing over it at other times
    // changes nothing.
    if (screens != nullptr && cardToDragGO && containerGO != nullptr) {
        screens->SetContainerSlotState(SlotCount(), containerGO, SlotState::DragOver);
    }
}

void DragAndDropCardManager::ExitSlotCard(eng::SceneObject* containerGO) {
    TurnScreens* screens = Screens();
    // DragOut is the state StartDragCard gave the slots, so leaving a slot undoes what
    // EnterSlotCard did.
    if (screens != nullptr && cardToDragGO)
        screens->SetContainerSlotState(SlotCount(), containerGO, SlotState::DragOut);
}

// Places the remembered card in a slot or refuses it. Both ways end with cardToDragGO cleared, a
// refusal through EndDragCard, so the drag end of the same gesture does not move the card a second
// time.
void DragAndDropCardManager::DropCard(eng::SceneObject* containerGO) {
    TurnScreens* screens = Screens();
    CardManager* cards = cardManager();
    GamePhaseManager* game = gamePhaseManager();
    eng::SceneObject* card = cardToDragGO.Get();
    if (card != nullptr && screens != nullptr && cards != nullptr && game != nullptr) {
        // The name of a card's object is its id. The link maps and the lookups in CardManager
        // depend on this.
        const std::string cardID = card->Name();
        const bool isTargetBonus = [&] {
            CardManager::BonusCardPtr bonus = cards->GetBonusCard(cardID, false);
            return bonus && cards->IsBonusCardTargetType(bonus);
        }();
        // Read before the new card is placed, while the slot still holds its former card; null
        // means the slot was free.
        eng::SceneObject* occupant = screens->GetCardGOInContainer(containerGO);
        // The bonus card would take the place of the only item card it could be linked to.
        const bool takesOnlyItem = isTargetBonus &&
                                   cards->GetNbItemCards(screens->GetSelectedCardIDs(SlotCount(), false)) == 1 &&
                                   occupant != nullptr && cards->IsItemCard(occupant->Name());
        // With one item card on the board and a target bonus card dropped onto it, the count is 1
        // and the drop is refused. With two item cards this test lets it pass, as one remains to
        // be linked.
        if (takesOnlyItem || !game->IsValidCard(cardID)) {
            if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::invalid, false);
            EndDragCard(card);
        } else {
            if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::cardPlace, false);
            SettleSlots();
            if (occupant != nullptr) {
                // Both cleanings are called without asking for the kind of card, since each
                // returns at once for the other kind. A displaced item card also sends its linked
                // bonus cards back to the hand.
                CleanItemCardLink(occupant);
                CleanBonusCardLink(occupant, true);
                screens->SetCardInDeck(occupant);
            }
            CleanBonusCardLink(card, true);
            screens->SetCardInGameBoardContainer(card, containerGO);
            // Does nothing for a bonus card. An item card needs its entry now, because
            // AddItemCardLink refuses a target without one.
            CreateItemCardLink(cardID);
            game->ApplyModificationForPositioningCard();
            if (isTargetBonus) {
                // The card is on the board but not linked yet. The overlay, the two click handlers
                // and the blocked interaction set below hold until ClickOnCard takes them back.
                bonusCardWaitingForLinkGO = card;
                screens->EnableOverlay(true);
                screens->SetCardInLetsFloat(card);
                for (eng::SceneObject* onBoard : screens->GetSelectedCardGOs(SlotCount(), true)) {
                    // Only item cards are shown as choices, in line with the test in
                    // AddItemCardLink.
                    if (cards->IsItemCard(onBoard->Name())) screens->SetCardInBonusLinkWait(onBoard);
                }
                screens->OnClick.Add(this, &DragAndDropCardManager::ClickOnCard);
                screens->OnClickOverlay.Add(this, &DragAndDropCardManager::ClickOnCard);
                screens->SetInteractabilityValidateGameboardButton(false);
                game->EnabledInteractionWithGame(false);
            }
            cardToDragGO = nullptr;
        }
    }
    ReleaseBoardCards();
}

// The card that goes back is the one remembered at the drag start, so a drag
// end that follows an accepted drop finds nothing to send back.
void DragAndDropCardManager::EndDragCard(eng::SceneObject* /*cardGO*/) {
    TurnScreens* screens = Screens();
    if (eng::SceneObject* card = cardToDragGO.Get(); card != nullptr && screens != nullptr) {
        if (SoundManager* sound = soundManager()) sound->PlayFX(Sounds::cardFromToHand, false);
        screens->SetCardInDeck(card);
        // Cleared before the calls below, which work on the local pointer, so a drag end raised
        // again in the meantime finds no card.
        cardToDragGO = nullptr;
        // An item card taken off the board gives up its linked bonus cards too. A bonus card needs
        // no cleaning here, as StartDragCard has already cut its link.
        CleanItemCardLink(card);
        if (GamePhaseManager* game = gamePhaseManager()) game->ApplyModificationForPositioningCard();
        // Takes the slots out of the DragOut state set at the drag start.
        SettleSlots();
    }
    ReleaseBoardCards();
}

void DragAndDropCardManager::ClickOnCard(eng::SceneObject* cardGO) {
    TurnScreens* screens = Screens();
    if (screens == nullptr) return;
    const std::vector<std::string> onBoard = screens->GetSelectedCardIDs(SlotCount(), false);
    const bool onTheBoard =
        cardGO != nullptr && std::find(onBoard.begin(), onBoard.end(), cardGO->Name()) != onBoard.end();
    // A click on the waiting bonus card itself ends in the else branch, because AddItemCardLink
    // accepts only an item card as the target. So does a click that brings no card.
    if (onTheBoard && AddItemCardLink(cardGO, bonusCardWaitingForLinkGO.Get())) {
        // The slot is reached as the parent of the clicked card's object.
        screens->SetContainerSlotState(SlotCount(), cardGO->Parent(), SlotState::DragDrop);
        RaiseTutorialHook(&TutorialManager::OnEffectApplied, tutorialManager());
    } else {
        screens->SetCardInDeck(bonusCardWaitingForLinkGO.Get());
    }
    // Ends the floating and link-waiting looks that DropCard gave to the cards.
    for (eng::SceneObject* card : screens->GetSelectedCardGOs(SlotCount(), true)) screens->SetCardInGameBoard(card);
    screens->EnableOverlay(false);
    // The click handlers serve this one wait. Left bound, they would run on later clicks with no
    // bonus card waiting.
    screens->OnClick.Remove(this, &DragAndDropCardManager::ClickOnCard);
    screens->OnClickOverlay.Remove(this, &DragAndDropCardManager::ClickOnCard);
    bonusCardWaitingForLinkGO = nullptr;
    if (GamePhaseManager* game = gamePhaseManager()) {
        game->EnabledInteractionWithGame(true);
        // DropCard made the same call before the link existed; this one lets the game phase take
        // the outcome of the click into account.
        game->ApplyModificationForPositioningCard();
    }
}

// Writes both sides of the link or neither: the refusals all come before the first write. The item
// card must have its entry from CreateItemCardLink, and a bonus card can be linked to one item
// card at a time.
bool DragAndDropCardManager::AddItemCardLink(eng::SceneObject* cardGO, eng::SceneObject* bonusCardToLinkGO) {
    CardManager* cards = cardManager();
    if (cards == nullptr || cardGO == nullptr || bonusCardToLinkGO == nullptr) return false;
    const std::string itemID = cardGO->Name();
    const std::string bonusID = bonusCardToLinkGO->Name();
    if (!cards->IsItemCard(itemID)) return false;
    auto entry = itemCardIDLinkToListBonusCardGO.find(itemID);
    if (entry == itemCardIDLinkToListBonusCardGO.end()) {
        JLog::Error(*this, "AddItemCardLink - itemCard " + itemID +
                               " doesn't have an entry in dico bonusCardGOLinkByItemCardID");
        return false;
    }
    if (bonusCardIDLinkToItemCardGO.count(bonusID) != 0) {
        JLog::Error(*this, "AddItemCardLink - bonusCard already exists in dico itemCardIDByBonusCardID");
        return false;
    }
    entry->second.emplace_back(bonusCardToLinkGO);
    // The link stands from here on. A bonus card without exactly one operator effect merely gets
    // no indicator, and the result is still true.
    bonusCardIDLinkToItemCardGO[bonusID] = cardGO;
    CardManager::BonusCardPtr bonus = cards->GetBonusCard(bonusID, true);
    EffectManager* effects = effectManager();
    std::shared_ptr<model::OperatorEffect> effect =
        bonus && effects ? effects->GetOneOperatorEffet(bonus->effectsIds) : nullptr;
    if (effect) {
        // A factor of 3 reads "+ 3" for Add and "x 3" otherwise.
        const std::string text =
            (effect->operatorType == model::Operator_Type::Add ? "+ " : "x ") + std::to_string(effect->factor);
        if (TurnScreens* screens = Screens()) {
            screens->AddBonusLinkIndicatorToCard(cardGO, bonusID, text, effect->targetProperty);
        }
    }
    return true;
}

void DragAndDropCardManager::CreateItemCardLink(const std::string& cardID) {
    CardManager* cards = cardManager();
    // try_emplace leaves an existing entry alone, so an item card moved from one slot to another
    // keeps its linked bonus cards.
    if (cards != nullptr && cards->IsItemCard(cardID)) itemCardIDLinkToListBonusCardGO.try_emplace(cardID);
}

void DragAndDropCardManager::CleanItemCardLink(eng::SceneObject* itemCardGO) {
    CardManager* cards = cardManager();
    if (cards == nullptr || itemCardGO == nullptr || !cards->IsItemCard(itemCardGO->Name())) return;
    auto entry = itemCardIDLinkToListBonusCardGO.find(itemCardGO->Name());
    if (entry == itemCardIDLinkToListBonusCardGO.end()) return;
    TurnScreens* screens = Screens();
    // The list is moved out first: sending a card back may reach these links again.
    const std::vector<eng::Ref<eng::SceneObject>> linked = std::move(entry->second);
    itemCardIDLinkToListBonusCardGO.erase(entry);
    for (const eng::Ref<eng::SceneObject>& bonus : linked) {
        eng::SceneObject* bonusGO = bonus.Get();
        if (bonusGO == nullptr) continue;
        if (screens != nullptr) screens->SetCardInDeck(bonusGO);
        // Nothing to erase means the two maps disagreed. This is logged, and the remaining cards
        // are still sent back.
        if (bonusCardIDLinkToItemCardGO.erase(bonusGO->Name()) == 0) {
            JLog::Error(
                *this, "CleanItemCardLink - bonusCard " + bonusGO->Name() + "doesn't exist in itemCardIDByBonusCardID");
        }
    }
    // Takes off the indicators in one call, so the loop does not remove them card by card.
    if (screens != nullptr) screens->RemoveAllBonusLinkIndicator(itemCardGO);
}

// Cuts a single link from the bonus card's side and does not move the card, which is left to the
// caller. A bonus card without a link is an ordinary case and returns without a log. Where the
// maps disagree, the error is logged and both stay as they were.
void DragAndDropCardManager::CleanBonusCardLink(eng::SceneObject* bonusCardGO, bool removeVisual) {
    CardManager* cards = cardManager();
    if (cards == nullptr || bonusCardGO == nullptr) return;
    const std::string bonusID = bonusCardGO->Name();
    if (!cards->IsBonusCard(bonusID)) return;
    auto link = bonusCardIDLinkToItemCardGO.find(bonusID);
    if (link == bonusCardIDLinkToItemCardGO.end()) return;
    eng::SceneObject* itemGO = link->second.Get();
    if (itemGO == nullptr) {
        JLog::Error(*this, "CleanBonusCardLink - itemCardGO is empty");
        return;
    }
    auto entry = itemCardIDLinkToListBonusCardGO.find(itemGO->Name());
    if (entry == itemCardIDLinkToListBonusCardGO.end()) {
        JLog::Error(*this, "An existing link exists in bonusCard dico but not in itemCard dico b: " + bonusID +
                               " i: " + itemGO->Name());
        return;
    }
    std::vector<eng::Ref<eng::SceneObject>>& linked = entry->second;
    // Compares the objects themselves, so a Ref whose object is gone does not match.
    auto found = std::find_if(linked.begin(), linked.end(), [bonusCardGO](const eng::Ref<eng::SceneObject>& ref) {
        return ref.Get() == bonusCardGO;
    });
    if (found == linked.end()) {
        JLog::Error(*this, "BonusCardGO is empty in dico bonusCardGOLinkByItemCardID b: " + bonusID);
        return;
    }
    // Both sides are erased together to keep the maps in step. The link iterator is still valid
    // after the first erase, which touches only the item card's list, and itemGO was read out
    // beforehand for the indicator call.
    linked.erase(found);
    bonusCardIDLinkToItemCardGO.erase(link);
    if (removeVisual) {
        if (TurnScreens* screens = Screens()) screens->RemoveBonusLinkIndicator(itemGO, bonusID);
    }
}

}  // namespace jyr::managers
