#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/model/Combo.h"
#include "core/managers/BaseManager.h"

namespace jyr::managers {

// Indexes the catalogue's combos by id and by card, finds the combos a set
// of played cards completes and orders them for play.
class ComboManager : public BaseManager {
public:
    using ComboPtr = std::shared_ptr<model::Combo>;

    // Rebuilds both indexes from the catalogue, once per mission.
    void InitCombos();

    ComboPtr GetComboByComboID(const std::string& comboID, bool verbose);
    // A copy of the index's list for that card; empty when it has no combo.
    std::vector<ComboPtr> GetCombosByCardID(const std::string& cardID, bool verbose);
    // The combos the given cards complete, counting repeated cards, in the
    // order they are first met.
    std::vector<ComboPtr> GetAllCombos(const std::vector<std::string>& cardIDs);
    // The combos by increasing number of cards, the later of two equal sizes
    // first; the given list is left empty.
    std::vector<ComboPtr> SortComboByNumberOfCards(std::vector<ComboPtr>& combos);

private:
    std::unordered_map<std::string, ComboPtr> comboByComboID;
    std::unordered_map<std::string, std::vector<ComboPtr>> comboByCardID;
};

}  // namespace jyr::managers
