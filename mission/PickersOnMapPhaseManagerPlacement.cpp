/*
 * Places a turn's cards on the map one after another, then hands the map to the player.
 * LaunchPhase sets up the screens, takes in the turn's records and starts a timer; when it runs
 * out, OnWaitTime calls AddCardToLocation, which places one card and starts the next wait. Once
 * the list is empty, either OnEndAnimationPicker is raised or AuthorizeInteraction unlocks the
 * map. The cards are taken out of the caller's own vector, which must therefore outlive the whole
 * sequence.
 */
#include "core/log/JLog.h"
#include "core/managers/GlobalManager.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Waits.h"
#include "mission/CardManager.h"
#include "mission/PickersOnMapPhaseManager.h"
#include "mission/seams/MissionLinks.h"

namespace jyr::managers {

using utils::JLog;

void PickersOnMapPhaseManager::LaunchPhase(std::vector<eng::Ref<eng::SceneObject>>& cardGOs,
                                           const model::List<std::shared_ptr<DetailledCard>>& turnDetailledCards) {
    ReviewScreens* screens = Screens();
    GlobalManager* registry = globalManager();
    if (screens != nullptr) {
        // Clicks on a location stay without effect during the placement; AuthorizeInteraction
        // subscribes ShowCards again.
        screens->OnClickLocation.Remove(this, &PickersOnMapPhaseManager::ShowCards);
        screens->CleanLocationPickers();
    }
    if (registry != nullptr) registry->StartCoroutine(WaitForNormalPickers());
    CloseCardsContainer();
    if (screens != nullptr) {
        // The map is up, Next is shown but locked until the cards are placed.
        screens->SetVisibilityEndTurnPhase(true);
        screens->SetVisibilityMapSelection(true);
        screens->SetVisibilityLocationPinsContainer(true);
        screens->SetActiveOverlayImage(true);
        screens->SetActiveNextButton(true);
        screens->SetInteractableNextButton(false);
        screens->OnEnterOnLocation.Add(this, &PickersOnMapPhaseManager::SetLocationData);
    }
    ForceSelectedAreas();
    ShowPinsHoldingCards();

    // A pointer, not a copy: AddCardToLocation erases from the caller's vector until it is empty.
    cardGOsToAdd = &cardGOs;
    detailledCards = turnDetailledCards;
    // A new list is built instead of growing the old one, so a holder of the earlier list sees no
    // change. With 4 earlier records and 3 for this turn it holds 7, the oldest first.
    auto all = model::NewList<std::shared_ptr<DetailledCard>>();
    if (allDetailledCards) *all = *allDetailledCards;
    if (detailledCards) all->insert(all->end(), detailledCards->begin(), detailledCards->end());
    allDetailledCards = all;
    detailledCardsAreInit = true;

    if (!cardGOs.empty()) {
        OnWaitTime.Add(this, &PickersOnMapPhaseManager::AddCardToLocation);
        if (registry != nullptr) registry->StartCoroutine(WaitACertainTime(WAIT_BEFORE_FIRST_CARD));
        return;
    }
    JLog::Error(*this, "There are no card to add for this turn. It's a game over by no card playable !!!");
    if (!OnNoCardsPlayed.IsEmpty()) OnNoCardsPlayed.Invoke();
}

void PickersOnMapPhaseManager::AddCardToLocation() {
    // Each call uses up its subscription. It is renewed only when another wait starts, so a later
    // OnWaitTime does not come back here after the last card.
    OnWaitTime.Remove(this, &PickersOnMapPhaseManager::AddCardToLocation);
    CardManager* cards = cardManager();
    while (cardGOsToAdd != nullptr && !cardGOsToAdd->empty()) {
        // Copied before the erase, which destroys the element in the vector.
        eng::Ref<eng::SceneObject> cardGO = cardGOsToAdd->front();
        cardGOsToAdd->erase(cardGOsToAdd->begin());
        if (!cardGO) {
            JLog::Error(*this, "CardGO is empty");
            // A card that cannot be placed costs no wait: the loop goes straight to the next one.
            continue;
        }
        const std::string cardID = cardGO->Name();
        std::shared_ptr<model::ItemCard> itemCard = cards ? cards->GetItemCard(cardID, true) : nullptr;
        if (!itemCard) {
            JLog::Error(*this, cardID + " not found in itemCard");
            continue;
        }
        // The first record with this id decides; a card without a record counts as not selected.
        bool isSelected = false;
        if (detailledCards) {
            for (const std::shared_ptr<DetailledCard>& record : *detailledCards) {
                if (record && record->card && record->card->id == cardID) {
                    isSelected = record->isSelected;
                    break;
                }
            }
        }
        const std::string pinID =
            CardManager::ContainAll(itemCard->locationId) ? SelectedLocationID() : itemCard->locationId;
        std::vector<CardPicker>* pin = CardsOfPin(pinID);
        if (pin == nullptr) pin = &locationPickerIDToCardID.emplace_back(pinID, std::vector<CardPicker>{}).second;
        pin->push_back(CardPicker{cardID, isSelected});
        // Counted after the insertion, so the third card of a pin passes 3.
        const int nbCards = static_cast<int>(pin->size());

        // The wait also follows the last card. Two cards give: first wait, card, wait, card, wait,
        // and then the empty list ends the placement.
        OnWaitTime.Add(this, &PickersOnMapPhaseManager::AddCardToLocation);
        if (GlobalManager* registry = globalManager()) registry->StartCoroutine(WaitACertainTime(WAIT_BETWEEN_CARDS));
        if (ReviewScreens* screens = Screens())
            screens->AddCardToLocationPicker(pinID, cardGO.Get(), isSelected, nbCards);
        return;
    }
    // Every card is placed: the end of the mission goes first when the game-board phase waits for it.
    if (!OnEndAnimationPicker.IsEmpty()) {
        // With a listener the map stays locked here; unlocking it is left to a later call of
        // AuthorizeInteraction.
        OnEndAnimationPicker.Invoke();
        return;
    }
    AuthorizeInteraction();
}

void PickersOnMapPhaseManager::AuthorizeInteraction() {
    ReviewScreens* screens = Screens();
    if (screens == nullptr) return;
    // Subscribed once, however often the game-board phase authorises the map.
    screens->OnClickLocation.Remove(this, &PickersOnMapPhaseManager::ShowCards);
    screens->OnClickLocation.Add(this, &PickersOnMapPhaseManager::ShowCards);
    screens->SetInteractableNextButton(true);
}

eng::Routine PickersOnMapPhaseManager::WaitACertainTime(float seconds) {
    co_await eng::WaitForSeconds(seconds);
    if (!OnWaitTime.IsEmpty()) OnWaitTime.Invoke();
}

eng::Routine PickersOnMapPhaseManager::WaitForNormalPickers() {
    co_await eng::WaitForFixedUpdate();
    if (ReviewScreens* screens = Screens()) screens->CleanLocationPickersNormal();
}

}  // namespace jyr::managers
