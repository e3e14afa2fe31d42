/*
 * Keeps two lookups over the combos, one by combo id and one by card id, and answers from them.
 * InitCombos has to run before the queries, which otherwise find nothing. GetAllCombos takes its
 * candidates from the card lookup and checks them against the played cards, while
 * SortComboByNumberOfCards works on the list handed to it and reads neither lookup.
 */
#include "mission/ComboManager.h"

#include <algorithm>

#include "core/log/JLog.h"
#include "data/managers/DataManager.h"

namespace jyr::managers {

using utils::JLog;

namespace {

// A null combo and a combo without a card list both count as 0, so the sort needs no test of its
// own.
std::size_t CardCount(const ComboManager::ComboPtr& combo) {
    return combo && combo->cardsIds ? combo->cardsIds->size() : 0;
}

}  // namespace

void ComboManager::InitCombos() {
    // Emptied before the catalogue is read, so a missing catalogue leaves both lookups empty
    // rather than stale.
    comboByComboID.clear();
    comboByCardID.clear();
    DataManager* data = dataManager();
    model::List<ComboPtr> combos = data ? data->GetCombos() : nullptr;
    if (!combos) return;
    for (const ComboPtr& combo : *combos) {
        if (!combo) {
            JLog::Error(*this, "InitCombos - a combo is empty !!!");
            continue;
        }
        if (!comboByComboID.try_emplace(combo->id, combo).second) {
            JLog::Error(*this, "InitCombos - Combo with id " + combo->id + "already exists");
        }
        // A combo whose id was refused can still be found through its cards.
        if (!combo->cardsIds) continue;
        // A combo naming the same card twice is pushed twice under it; GetAllCombos drops the
        // repeat by id.
        for (const std::string& cardID : *combo->cardsIds) comboByCardID[cardID].push_back(combo);
    }
}

ComboManager::ComboPtr ComboManager::GetComboByComboID(const std::string& comboID, bool verbose) {
    if (comboID.empty()) {
        if (verbose) JLog::Warning(*this, "GetCombo - comboID is empty");
        return nullptr;
    }
    auto it = comboByComboID.find(comboID);
    if (it != comboByComboID.end()) return it->second;
    if (verbose) JLog::Warning(*this, "Combo " + comboID + " doesn't exist in dico");
    return nullptr;
}

std::vector<ComboManager::ComboPtr> ComboManager::GetCombosByCardID(const std::string& cardID, bool verbose) {
    if (cardID.empty()) {
        if (verbose) JLog::Error(*this, "GetCombos - cardID is empty");
        return {};
    }
    auto it = comboByCardID.find(cardID);
    if (it != comboByCardID.end()) return it->second;
    if (verbose) JLog::Info(*this, "No combo with card " + cardID);
    return {};
}

std::vector<ComboManager::ComboPtr> ComboManager::GetAllCombos(const std::vector<std::string>& cardIDs) {
    std::vector<ComboPtr> result;
    std::vector<std::string> examined;
    for (const std::string& cardID : cardIDs) {
        for (const ComboPtr& combo : GetCombosByCardID(cardID, false)) {
            if (std::find(examined.begin(), examined.end(), combo->id) != examined.end()) continue;
            // Noted before the test, so a combo reached through several of its cards is tested
            // once, whether it passes or not.
            examined.push_back(combo->id);
            // Each played card covers one occurrence, so a combo naming a card
            // twice needs it played twice.
            std::vector<std::string> missing = combo->cardsIds ? *combo->cardsIds : std::vector<std::string>{};
            // For a combo of A, A, B and played A, B, one A is left and the combo is refused; a
            // second A played empties the list.
            for (const std::string& played : cardIDs) {
                auto it = std::find(missing.begin(), missing.end(), played);
                if (it != missing.end()) missing.erase(it);
            }
            if (missing.empty()) result.push_back(combo);
        }
    }
    return result;
}

std::vector<ComboManager::ComboPtr> ComboManager::SortComboByNumberOfCards(std::vector<ComboPtr>& combos) {
    std::vector<ComboPtr> result;
    std::size_t largest = 0;
    for (const ComboPtr& combo : combos) largest = std::max(largest, CardCount(combo));

    for (std::size_t n = 2; n <= largest && !combos.empty(); ++n) {
        // Going down from the end keeps the indexes still to visit valid after an erase. Sizes 2,
        // 3, 2, 1 at places 0 to 3 come out as places 2, 0, 1, then 3.
        for (std::size_t i = combos.size(); i-- > 0;) {
            if (CardCount(combos[i]) != n) continue;
            result.push_back(combos[i]);
            combos.erase(combos.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // NOTE: combos of fewer than two cards match no size; they follow the
    // others in the order they came, so the ordering always ends.
    result.insert(result.end(), combos.begin(), combos.end());
    combos.clear();
    return result;
}

}  // namespace jyr::managers
