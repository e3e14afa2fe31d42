/*
 * Works out what the player can still afford during a turn and lets or refuses card placement
 * accordingly. The costs of the cards on the board are taken off the current budget, and the
 * remainder decides whether a card is accepted and which deck cards respond. The cards on the
 * board also decide whether it can be validated. The stored budget is left untouched: the
 * remainder is recomputed from the screens' selected ids each time, so the board is the only
 * record of what has been placed.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "core/log/JLog.h"
#include "data/managers/LocalisationManager.h"
#include "mission/CardManager.h"
#include "mission/GamePhaseManager.h"
#include "mission/Int32Math.h"
#include "mission/MissionGameManager.h"
#include "mission/TutorialHooks.h"
#include "mission/seams/MissionLinks.h"
#include "mission/seams/TurnScreens.h"

namespace jyr::managers {

using model::LocMarevoConsts;
using utils::JLog;

namespace {

TurnScreens* Screens() { return GetMissionLinks().turnScreens; }

}  // namespace

int GamePhaseManager::GetCurrentCostPlayedCards() {
    TurnScreens* screens = Screens();
    CardManager* cards = cardManager();
    if (screens == nullptr || cards == nullptr) return 0;
    // Summed in 64 bits and clamped on return, so a huge total stops at the int limit instead of
    // overflowing. An id without a card adds nothing.
    std::int64_t cost = 0;
    for (const std::string& id : screens->GetSelectedCardIDs(SlotCount(), false)) {
        if (std::shared_ptr<model::Card> card = cards->GetCard(id)) cost += card->cost;
    }
    return SaturateToInt32(cost);
}

int GamePhaseManager::BudgetLeft() {
    MissionGameManager* game = missionGameManager();
    const std::int64_t budget = game ? game->GetCurrentBudget() : 0;
    // A budget of 100 with cards worth 30 on the board leaves 70. The result goes below zero when
    // the board costs more than the budget.
    return SaturateToInt32(budget - GetCurrentCostPlayedCards());
}

void GamePhaseManager::ShowRefusal(LocMarevoConsts::Loc_Consigne text) {
    TurnScreens* screens = Screens();
    LocalisationManager* loc = localisationManager();
    if (screens != nullptr && loc != nullptr)
        screens->ShowConsigne(loc->GetUIGameLoc_Value(text), REFUSAL_WARNING_TIME);
}

// Accepts when it cannot judge: without a card manager, or for an id that is neither kind of card,
// the answer is true. The card's cost is compared with what the selected cards leave, so a card
// already among them would be counted twice.
bool GamePhaseManager::IsValidCard(const std::string& cardID) {
    CardManager* cards = cardManager();
    if (cards == nullptr) return true;
    const int left = BudgetLeft();
    if (std::shared_ptr<model::ItemCard> item = cards->GetItemCard(cardID, false)) {
        if (left >= item->cost) return true;
        ShowRefusal(LocMarevoConsts::Loc_Consigne::NOT_ENOUGH_BUDGET);
        return false;
    }
    std::shared_ptr<model::BonusCard> bonus = cards->GetBonusCard(cardID, true);
    if (!bonus) {
        JLog::Error(*this, "This card " + cardID + " is not an itemCard or a bonusCard");
        return true;
    }
    if (left < bonus->cost) {
        ShowRefusal(LocMarevoConsts::Loc_Consigne::NOT_ENOUGH_BUDGET);
        return false;
    }
    // A bonus of the target type needs an item card on the board first. Without screens the count
    // is 0, so such a bonus is refused.
    if (!cards->IsBonusCardTargetType(bonus)) return true;
    TurnScreens* screens = Screens();
    const int items = screens ? cards->GetNbItemCards(screens->GetSelectedCardIDs(SlotCount(), false)) : 0;
    if (items > 0) return true;
    ShowRefusal(LocMarevoConsts::Loc_Consigne::ATTRACTION_FIRST);
    return false;
}

void GamePhaseManager::ApplyModificationForPositioningCard() {
    TurnScreens* screens = Screens();
    CardManager* cards = cardManager();
    if (screens == nullptr || cards == nullptr) return;
    const int left = BudgetLeft();
    screens->SetBudget(left, true);
    if (deckItemCards) {
        for (const std::shared_ptr<model::ItemCard>& card : *deckItemCards) {
            if (card) screens->SetInteractabilityCard(card->id, left >= card->cost);
        }
    }
    const std::vector<std::string> onBoard = screens->GetSelectedCardIDs(SlotCount(), false);
    const int nItem = cards->GetNbItemCards(onBoard);
    const int nBonus = cards->GetNbBonusCards(onBoard);
    if (deckBonusCards) {
        for (const std::shared_ptr<model::BonusCard>& card : *deckBonusCards) {
            if (!card) continue;
            // Spending the exact remainder is allowed: with 20 left, a card costing 20 stays
            // active and one costing 21 does not.
            const bool affordable = left >= card->cost;
            screens->SetInteractabilityCard(card->id,
                                            cards->IsBonusCardTargetType(card) ? nItem > 0 && affordable : affordable);
        }
    }
    // With a minimum of 3, one item and two bonus cards can be validated, while three bonus cards
    // cannot, because at least one item is required.
    const int minimum = mission ? mission->minNumberCardsPerTurn : 0;
    screens->SetInteractabilityValidateGameboardButton(nItem > 0 && static_cast<int>(onBoard.size()) >= minimum);
    TutorialManager* tutorial = tutorialManager();
    // The thresholds add up: with two bonus cards on the board, both bonus hooks are raised.
    if (nItem >= 1) RaiseTutorialHook(&TutorialManager::OnItemCardDropped, tutorial);
    if (nBonus >= 1) RaiseTutorialHook(&TutorialManager::OnBonusCardDropped, tutorial);
    if (nBonus >= 2) RaiseTutorialHook(&TutorialManager::OnSecondBonusCardDropped, tutorial);
}

void GamePhaseManager::EnabledInteractionWithGame(bool enabled) {
    if (TurnScreens* screens = Screens()) {
        screens->EnableDragDeck(enabled);
        screens->EnableZoomDeck(enabled);
        screens->EnableDragGameBoard(enabled, SlotCount());
    }
}

}  // namespace jyr::managers
