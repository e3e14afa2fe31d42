// The generations of the deck phase: item cards dealt in a wanted share of
// matching and other cards, and owned bonus cards, from pools that keep a
// proposed card away until the fresh ones run out.
#include <algorithm>
#include <cstdint>

#include "core/log/JLog.h"
#include "data/managers/DataManager.h"
#include "mission/CardManager.h"
#include "mission/MissionDevices.h"

namespace jyr::managers {

using utils::JLog;

namespace {

template <class T>
T TakeAt(std::vector<T>& pool, int index) {
    T taken = pool[static_cast<std::size_t>(index)];
    pool.erase(pool.begin() + index);
    return taken;
}

}  // namespace

std::array<std::vector<CardManager::ItemCardPtr>, 2> CardManager::GetItemCardsForOneGeneration(
    ProfilTraveller profil, int numberItemCardsDeck, int numberMatchingItemCardGeneratedAtStart,
    int numberMatchingItemCardGenerated, int previousAcceptedItem, int previousAcceptedItemSelected,
    const std::vector<std::string>& previousSelectedCardIDs) {
    std::array<std::vector<ItemCardPtr>, 2> result;
    if (!cards) {
        DataManager* data = dataManager();
        cards = data ? data->GetCards() : nullptr;
        // Before the catalogue is loaded there is nothing to deal; the next call tries again.
        if (!cards) return result;
    }
    std::vector<ItemCardPtr>& matching = result[0];
    std::vector<ItemCardPtr>& others = result[1];

    // Counts in 64 bits: the deck phase's numbers are trusted only as far as
    // the checks below, and their sum must not overflow.
    std::int64_t wantedMatching = 0;
    const std::int64_t size = numberItemCardsDeck;
    if (previousAcceptedItem == 0) {
        remainingItemCards.clear();
        const model::DateTime now = LocalNowAsDateTime();
        if (cards->itemCards) {
            for (const ItemCardPtr& card : *cards->itemCards) {
                if (card && card->releaseDate <= now) remainingItemCards.push_back(card);
            }
        }
        notSelectedItemCards.clear();
        wantedMatching = numberMatchingItemCardGeneratedAtStart;
    } else {
        if (previousAcceptedItem < previousAcceptedItemSelected) {
            JLog::Error(*this, "GetItemCardsForOneGeneration - previousAcceptedItem " +
                                   std::to_string(previousAcceptedItem) +
                                   " must be superior to previousAcceptedItemSelected " +
                                   std::to_string(previousAcceptedItemSelected));
        }
        wantedMatching = std::int64_t{previousAcceptedItem} + numberMatchingItemCardGenerated -
                         previousAcceptedItemSelected;
        if (wantedMatching > size) {
            JLog::Error(*this, "GetItemCardsForOneGeneration - nbrAcceptedCards (" + std::to_string(wantedMatching) +
                                   ") is superior to numberItemCardsDeck (" + std::to_string(size) + ")");
            wantedMatching = size;
        }
        for (const std::string& id : previousSelectedCardIDs) {
            auto it = std::find_if(notSelectedItemCards.begin(), notSelectedItemCards.end(),
                                   [&id](const ItemCardPtr& card) { return card->id == id; });
            if (it != notSelectedItemCards.end()) notSelectedItemCards.erase(it);
        }
    }
    const std::int64_t wantedOthers = size - wantedMatching;

    std::vector<ItemCardPtr> dealt;
    std::vector<ItemCardPtr> matchingSetAside;
    std::vector<ItemCardPtr> othersSetAside;
    // NOTE: a wanted count below 0 can never be met exactly, so such a draw
    // runs until the pool is dry; it always ends because the not-selected
    // cards refill the pool at most once.
    while (static_cast<std::int64_t>(matching.size()) != wantedMatching ||
           static_cast<std::int64_t>(others.size()) != wantedOthers) {
        if (remainingItemCards.empty()) {
            JLog::Warning(*this, "GetItemCardsForOneGeneration - remainingItemCards is empty");
            remainingItemCards.insert(remainingItemCards.end(), notSelectedItemCards.begin(), notSelectedItemCards.end());
            notSelectedItemCards.clear();
            if (remainingItemCards.empty()) break;
        }
        ItemCardPtr card = TakeAt(remainingItemCards, RandomIndex(static_cast<int>(remainingItemCards.size())));
        if (IsItemCardAccepted(*card, profil)) {
            if (static_cast<std::int64_t>(matching.size()) < wantedMatching) {
                matching.push_back(card);
                dealt.push_back(card);
            } else {
                matchingSetAside.push_back(card);
            }
        } else {
            if (static_cast<std::int64_t>(others.size()) < wantedOthers) {
                others.push_back(card);
                dealt.push_back(card);
            } else {
                othersSetAside.push_back(card);
            }
        }
    }

    notSelectedItemCards.insert(notSelectedItemCards.end(), dealt.begin(), dealt.end());
    remainingItemCards.insert(remainingItemCards.end(), matchingSetAside.begin(), matchingSetAside.end());
    remainingItemCards.insert(remainingItemCards.end(), othersSetAside.begin(), othersSetAside.end());
    return result;
}

std::vector<std::string> CardManager::GetBonusCardsForGeneration(ProfilTraveller /*profil*/, int numberBonusCardsDeck,
                                                                 int previousSelectedBonus,
                                                                 const std::vector<std::string>& previousSelectedCardsIDs) {
    if (previousSelectedBonus == 0) {
        notSelectedBonusCards.clear();
        remainingBonusCards = GetAllBonusCardsPossesses_Unique();
    } else {
        for (const std::string& id : previousSelectedCardsIDs) {
            auto it = std::find(notSelectedBonusCards.begin(), notSelectedBonusCards.end(), id);
            if (it != notSelectedBonusCards.end()) notSelectedBonusCards.erase(it);
        }
    }

    std::vector<std::string> result;
    while (static_cast<int>(result.size()) < numberBonusCardsDeck) {
        if (remainingBonusCards.empty()) {
            if (notSelectedBonusCards.empty()) {
                JLog::Warning(*this, "GetBonusCardsForGeneration - remainingBonusCards is empty and notSelectedBonusCards too");
                break;
            }
            JLog::Warning(*this, "GetBonusCardsForGeneration - remainingBonusCards is empty");
            remainingBonusCards.insert(remainingBonusCards.end(), notSelectedBonusCards.begin(), notSelectedBonusCards.end());
            notSelectedBonusCards.clear();
        }
        result.push_back(TakeAt(remainingBonusCards, RandomIndex(static_cast<int>(remainingBonusCards.size()))));
    }
    // Dealt ids join the not-selected list only now, so none comes twice in one generation.
    notSelectedBonusCards.insert(notSelectedBonusCards.end(), result.begin(), result.end());
    return result;
}

}  // namespace jyr::managers
