/*
 * Gathers, from the turns still held in detailledTurns, the ids of the cards, bonus cards, quizzes
 * and combos that were played. Each collector returns a new list in turn order, keeps duplicates,
 * and skips null lists, so the result may be empty but is never null. They have to run before the
 * rows are added, because that empties detailledTurns.
 */
#include "mission/BilanPhaseManager.h"

namespace jyr::managers {

model::List<std::string> BilanPhaseManager::GetAllSelectedPlayedItemCards() {
    model::List<std::string> ids = model::NewList<std::string>();
    for (const DetailledTurn& turn : detailledTurns) {
        if (!turn.detailledCards) continue;
        for (const std::shared_ptr<DetailledCard>& card : *turn.detailledCards) {
            // Both the record and the card inside it may be null; cards that were not selected are
            // left out.
            if (card && card->isSelected && card->card) ids->push_back(card->card->id);
        }
    }
    return ids;
}

model::List<std::string> BilanPhaseManager::GetAllPlayedBonusCards() {
    model::List<std::string> ids = model::NewList<std::string>();
    // A mission that hands out starting bonus cards charges none of them to the profile.
    if (mission && mission->startingBonusCardsIds && !mission->startingBonusCardsIds->empty()) return ids;
    for (const DetailledTurn& turn : detailledTurns) {
        if (turn.bonusCards) ids->insert(ids->end(), turn.bonusCards->begin(), turn.bonusCards->end());
    }
    return ids;
}

// One pass serves both outcomes: answers of right, wrong, right give two ids for success and one
// for failure.
model::List<std::string> BilanPhaseManager::GetAllPlayedQtes(const std::vector<DetailledTurn>& turns, bool success) {
    model::List<std::string> ids = model::NewList<std::string>();
    for (const DetailledTurn& turn : turns) {
        if (!turn.qte) continue;
        for (const std::shared_ptr<model::Qte>& qte : *turn.qte) {
            if (qte && qte->goodAnswer == success) ids->push_back(qte->id);
        }
    }
    return ids;
}

model::List<std::string> BilanPhaseManager::GetAllPlayedCombos(const std::vector<DetailledTurn>& turns) {
    model::List<std::string> ids = model::NewList<std::string>();
    for (const DetailledTurn& turn : turns) {
        if (!turn.combos) continue;
        for (const std::shared_ptr<model::Combo>& combo : *turn.combos) {
            if (combo) ids->push_back(combo->id);
        }
    }
    return ids;
}

}  // namespace jyr::managers
