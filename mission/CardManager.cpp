/*
 * Finds cards by id, decides whether an item card suits a traveller and lists the bonus cards the
 * player owns. Lookups use two indexes that are filled from the catalogue on first need and then
 * kept, so InitData must run after the catalogue changes or old cards keep coming back. Four
 * separate criteria feed IsItemCardAccepted, and GetSatisfactionItemCard turns the same answers
 * into a signed value. Owned cards are read from the profile on each call, not from an index.
 */
#include "mission/CardManager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "core/log/JLog.h"
#include "data/managers/DataManager.h"
#include "data/managers/PlayerProfilBackupManager.h"
#include "mission/Int32Math.h"

namespace jyr::managers {

using utils::JLog;

namespace {

// A missing list counts as an empty one and contains nothing.
bool Contains(const model::List<std::string>& ids, const std::string& id) {
    return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

// Fills an empty index from one catalogue list, the first card of an id winning.
template <class T>
void FillIndex(const CardManager& owner, std::unordered_map<std::string, std::shared_ptr<T>>& index,
               const model::List<std::shared_ptr<T>>& list, const char* kind) {
    if (!list) return;
    for (const std::shared_ptr<T>& card : *list) {
        if (!card) continue;
        // try_emplace leaves an existing entry untouched, so a repeated id is logged and its later
        // card cannot be found by id.
        if (!index.try_emplace(card->id, card).second) {
            JLog::Error(owner, std::string(kind) + " with id " + card->id + " already exists");
        }
    }
}

}  // namespace

// Only the indexes are emptied; the generation pools and the catalogue pointer they use keep their
// content.
void CardManager::InitData() {
    itemCardsByID.clear();
    bonusCardsByID.clear();
}

// --- Lookups -------------------------------------------------------------------

void CardManager::BuildItemIndex() {
    // An empty index counts as not built yet. A lookup made before the catalogue is loaded
    // therefore finds nothing, but the next one tries again.
    if (!itemCardsByID.empty()) return;
    DataManager* data = dataManager();
    std::shared_ptr<model::Cards> catalogue = data ? data->GetCards() : nullptr;
    if (catalogue) FillIndex(*this, itemCardsByID, catalogue->itemCards, "ItemCard");
}

void CardManager::BuildBonusIndex() {
    if (!bonusCardsByID.empty()) return;
    DataManager* data = dataManager();
    std::shared_ptr<model::Cards> catalogue = data ? data->GetCards() : nullptr;
    if (catalogue) FillIndex(*this, bonusCardsByID, catalogue->bonusCards, "BonusCard");
}

// verbose decides only whether a miss is logged; the result is null either way.
CardManager::ItemCardPtr CardManager::GetItemCard(const std::string& cardID, bool verbose) {
    BuildItemIndex();
    auto it = itemCardsByID.find(cardID);
    if (it != itemCardsByID.end()) return it->second;
    if (verbose) JLog::Error(*this, "No ItemCard with id " + cardID);
    return nullptr;
}

CardManager::BonusCardPtr CardManager::GetBonusCard(const std::string& cardID, bool verbose) {
    BuildBonusIndex();
    auto it = bonusCardsByID.find(cardID);
    if (it != bonusCardsByID.end()) return it->second;
    if (verbose) JLog::Error(*this, "No BonusCard with id " + cardID);
    return nullptr;
}

std::shared_ptr<model::Card> CardManager::GetCard(const std::string& cardID) {
    // An id present in both catalogues gives the item card.
    if (ItemCardPtr item = GetItemCard(cardID, false)) return item;
    return GetBonusCard(cardID, false);
}

bool CardManager::IsItemCard(const std::string& cardID) { return GetItemCard(cardID, false) != nullptr; }

bool CardManager::IsBonusCard(const std::string& cardID) { return GetBonusCard(cardID, false) != nullptr; }

int CardManager::GetNbItemCards(const std::vector<std::string>& cardIDs) {
    return static_cast<int>(std::count_if(cardIDs.begin(), cardIDs.end(), [this](const std::string& id) { return IsItemCard(id); }));
}

int CardManager::GetNbBonusCards(const std::vector<std::string>& cardIDs) {
    return static_cast<int>(std::count_if(cardIDs.begin(), cardIDs.end(), [this](const std::string& id) { return IsBonusCard(id); }));
}

// Unknown ids are dropped without a log and repeats are kept, so the result can be shorter than
// the input and positions need not match.
std::vector<CardManager::ItemCardPtr> CardManager::GetItemCards(const std::vector<std::string>& cardIDs) {
    std::vector<ItemCardPtr> result;
    for (const std::string& id : cardIDs) {
        if (ItemCardPtr card = GetItemCard(id, false)) result.push_back(card);
    }
    return result;
}

std::vector<CardManager::BonusCardPtr> CardManager::GetBonusCards(const std::vector<std::string>& cardIDs) {
    std::vector<BonusCardPtr> result;
    for (const std::string& id : cardIDs) {
        if (BonusCardPtr card = GetBonusCard(id, false)) result.push_back(card);
    }
    return result;
}

// --- Acceptance and satisfaction -------------------------------------------------

bool CardManager::ContainAll(const std::string& id) {
    // The match is exact and case-sensitive: "ALL" is a wildcard, "aLL" is not.
    static constexpr std::array<std::string_view, 7> WILDCARDS{
        "All", "ALL", "all", "Location_All", "Categories_All", "LengthOfStay_All", "Profiles_All"};
    return std::find(WILDCARDS.begin(), WILDCARDS.end(), id) != WILDCARDS.end();
}

// One wildcard among the ids is enough, despite the name.
bool CardManager::ContainAll(const model::List<std::string>& ids) {
    if (!ids) return false;
    return std::any_of(ids->begin(), ids->end(), [](const std::string& id) { return ContainAll(id); });
}

bool CardManager::IsItemCardLocationValid(const model::ItemCard& card, ProfilTraveller profil) {
    // Missing location data fails the criterion without a word: only a
    // location that lacks the traveller's appetence is worth an error.
    if (!profil.selectedLocation || !profil.selectedLocation->locationByAppetenceIds) return false;
    // The first pair with the traveller's appetence decides alone; later pairs with the same key
    // are not read. A null pair met before it ends the search with false.
    for (const auto& pair : *profil.selectedLocation->locationByAppetenceIds) {
        if (!pair) return false;
        if (pair->key != profil.appetenceToTravelId) continue;
        if (!pair->value) return false;
        // The card's wildcard is tested only once the appetence is found, so even a "Location_All"
        // card fails for a location that lacks it.
        return ContainAll(card.locationId) || Contains(pair->value, card.locationId);
    }
    JLog::Error(*this, "Cannot find appetence datas for " + profil.appetenceToTravelId);
    return false;
}

// One shared category is enough. A card with a missing or empty category list fails.
bool CardManager::IsItemCardCategoriesValid(const model::ItemCard& card, ProfilTraveller profil) {
    if (!card.categoriesIds) return false;
    for (const std::string& id : *card.categoriesIds) {
        if (ContainAll(id) || Contains(profil.travellerMotivationsIds, id)) return true;
    }
    return false;
}

bool CardManager::IsItemCardProfilValid(const model::ItemCard& card, ProfilTraveller profil) {
    return ContainAll(card.profilesIds) || Contains(card.profilesIds, profil.travellerProfilId);
}

bool CardManager::IsItemCardLengthOfStayValid(const model::ItemCard& card, ProfilTraveller profil) {
    return ContainAll(card.lengthOfStaysIds) || Contains(card.lengthOfStaysIds, profil.travellerLengthOfStayId);
}

bool CardManager::IsItemCardAccepted(const model::ItemCard& card, ProfilTraveller profil) {
    // Every criterion is evaluated, even once the answer is known, so that a
    // missing appetence is always reported.
    int holding = 0;
    if (IsItemCardLocationValid(card, profil)) ++holding;
    if (IsItemCardCategoriesValid(card, profil)) ++holding;
    if (IsItemCardProfilValid(card, profil)) ++holding;
    if (IsItemCardLengthOfStayValid(card, profil)) ++holding;
    // All four criteria weigh the same, so a card can be accepted with any single one failing, the
    // location included.
    return holding >= 3;
}

int CardManager::GetSatisfactionItemCard(const model::ItemCard& card, ProfilTraveller profil, bool& isLocation,
                                         bool& isCategories, bool& isProfil, bool& isLengthOfStay) {
    // IsItemCardAccepted keeps only its verdict, so the criteria are evaluated again below to fill
    // the four flags. A missing appetence is thus logged twice per call.
    const bool accepted = IsItemCardAccepted(card, profil);
    isLocation = IsItemCardLocationValid(card, profil);
    isCategories = IsItemCardCategoriesValid(card, profil);
    isProfil = IsItemCardProfilValid(card, profil);
    isLengthOfStay = IsItemCardLengthOfStayValid(card, profil);

    // An accepted card counts what holds; a refused one loses what fails.
    std::int64_t sum = 0;
    // Comparing with accepted selects the criteria to count. With values 10, 20, 30 and 40, a card
    // failing only the length of stay gives 60; one failing location and categories is refused and
    // gives -30.
    if (isLocation == accepted) sum += card.locationSatisfaction;
    if (isCategories == accepted) sum += card.categoriesSatisfaction;
    if (isProfil == accepted) sum += card.profilesSatisfaction;
    if (isLengthOfStay == accepted) sum += card.lengthOfStaySatisfaction;
    // The sum and its change of sign are done in 64 bits, so the value is narrowed just once, at
    // the end.
    return WrapToInt32(accepted ? sum : -sum);
}

// --- Owned bonus cards ---------------------------------------------------------

std::vector<std::string> CardManager::GetAllBonusCardsPossesses() {
    std::vector<std::string> result;
    PlayerProfilBackupManager* profile = playerProfilBackupManager();
    if (!profile) {
        JLog::Error(*this, "GetAllBonusCardsPossesses - the player profile is not available");
        return result;
    }
    const PlayerProfilBackupManager::SavedList saved = profile->GetSavedBonusCards(1, true);
    if (!saved) return result;
    for (const std::shared_ptr<model::SavedData>& entry : *saved) {
        if (!entry) continue;
        // The state of an entry is its number of copies: 3 adds the id three times, while 0 or
        // less adds nothing.
        for (int copy = 0; copy < entry->state; ++copy) result.push_back(entry->id);
    }
    return result;
}

// Keeps the first occurrence of each id, so the profile's order survives: A, B, A becomes A, B.
// The ids can be moved out because the source list is a temporary used only here.
std::vector<std::string> CardManager::GetAllBonusCardsPossesses_Unique() {
    std::vector<std::string> result;
    for (std::string& id : GetAllBonusCardsPossesses()) {
        if (std::find(result.begin(), result.end(), id) == result.end()) result.push_back(std::move(id));
    }
    return result;
}

// Counts copies, so owning A twice and B once gives 3, where the _Unique count gives 2. Both
// rebuild the list from the profile on each call.
int CardManager::GetNumberBonusCardsPossesses() { return static_cast<int>(GetAllBonusCardsPossesses().size()); }

int CardManager::GetNumberBonusCardsPossesses_Unique() {
    return static_cast<int>(GetAllBonusCardsPossesses_Unique().size());
}

}  // namespace jyr::managers
