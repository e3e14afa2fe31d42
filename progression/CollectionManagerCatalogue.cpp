/*
 * Builds the catalogue lists and sets the view back to a full list when the mode changes. InitAll
 * takes the entries from DataManager, sorts the cards and quizzes, stores the lists and gives the
 * view a copy of each. OnModeToggle later copies a stored list over the view's filtered one, which
 * drops any filtering. The stored lists are therefore the source and the view's vectors the
 * working copies.
 */
#include <algorithm>
#include <utility>

#include "core/managers/GlobalViewsManager.h"
#include "core/utils/Collation.h"
#include "core/utils/MobilePlatform.h"
#include "data/managers/DataManager.h"
#include "progression/CollectionManager.h"
#include "progression/CollectionView.h"

namespace jyr::managers {

namespace {

// Passes the same shared list through, not a copy, so a change made through the result reaches the
// data's own list. The result is not null and can be dereferenced at once.
template <class T>
model::List<T> OrEmpty(model::List<T> list) {
    if (!list) return model::NewList<T>();
    return list;
}

// Orders cards by name exactly as a partition sort whose pivot is the last
// card and whose upper part takes the ties: that sort keeps the order within
// each part, so equal names come out last first. A stable sort of the
// reversed list gives the same order without recursing once per card.
template <class CardPtr, class NameOf>
std::vector<CardPtr> SortedByName(const std::vector<CardPtr>& cards, NameOf nameOf) {
    // With two cards named "A" around one named "B", in the order A1, B, A2, the reversed list is
    // A2, B, A1 and the stable sort gives A2, A1, B.
    if (cards.size() < 2) return cards;
    // Names are looked up once per card before the sort, so the comparisons only read stored
    // strings.
    std::vector<std::pair<std::string, CardPtr>> named;
    named.reserve(cards.size());
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        named.emplace_back(*it ? nameOf((*it)->id).content : std::string(), *it);
    }
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& a, const auto& b) { return utils::CollateLess(a.first, b.first); });
    std::vector<CardPtr> sorted;
    sorted.reserve(named.size());
    for (auto& entry : named) sorted.push_back(std::move(entry.second));
    return sorted;
}

// The item card filter reads its cards without a null test and relies on this. Combos, quizzes and
// videos keep their nulls, and their filters test for them.
template <class T>
void DropNulls(std::vector<std::shared_ptr<T>>& list) {
    std::erase(list, nullptr);
}

}  // namespace

std::vector<CollectionManager::ItemCardPtr> CollectionManager::SortAlphabeticallyByLocName(
    const std::vector<ItemCardPtr>& cards) const {
    // The order follows the names at the first build. InitAll does not sort again, so a later
    // change of language leaves it as it was.
    return SortedByName(cards, [this](const std::string& id) { return GetCardLoc(id); });
}

std::vector<CollectionManager::BonusCardPtr> CollectionManager::SortAlphabeticallyByLocName(
    const std::vector<BonusCardPtr>& cards) const {
    return SortedByName(cards, [this](const std::string& id) { return GetBonusCardLoc(id); });
}

// Option sources are taken afresh at each call, but a catalogue list is built only while its
// pointer is null. OrEmpty makes even an empty result non-null, so that list is not built a second
// time.
void CollectionManager::InitAll() {
    DataManager* data = dataManager();
    views::CollectionView* view = collectionView.Get();
    std::shared_ptr<model::Cards> cards = data != nullptr ? data->GetCards() : nullptr;
    std::shared_ptr<model::Map> map = data != nullptr ? data->GetMap() : nullptr;
    std::shared_ptr<model::Miscellaneous> misc = data != nullptr ? data->GetMisc() : nullptr;

    // The option sources are the data's own lists; a missing one offers no option.
    allProfiles = OrEmpty(cards ? cards->profiles : nullptr);
    allLenghtOfStays = OrEmpty(cards ? cards->lengthOfStays : nullptr);
    allItemCardsCategories = OrEmpty(cards ? cards->categories : nullptr);
    allLocations = OrEmpty(map ? map->locations : nullptr);
    allQteCategories = OrEmpty(misc ? misc->categoriesQte : nullptr);
    allMissionsID = OrEmpty(data != nullptr ? data->GetOrdonnedMissionIDs() : nullptr);

    // The card queries keep only the cards released by now; the catalogue is
    // built once, so a card released later in the run stays out of it.
    if (!itemCards) {
        // A copy of the list, so removing nulls and sorting leave the data's own list alone.
        std::vector<ItemCardPtr> released = *OrEmpty(data != nullptr ? data->GetItemCards() : nullptr);
        DropNulls(released);
        itemCards = std::make_shared<std::vector<ItemCardPtr>>(SortAlphabeticallyByLocName(released));
        if (view != nullptr) view->filteredItemCards = *itemCards;
    }
    if (!bonusCards) {
        std::vector<BonusCardPtr> released = *OrEmpty(data != nullptr ? data->GetBonusCards() : nullptr);
        DropNulls(released);
        bonusCards = std::make_shared<std::vector<BonusCardPtr>>(SortAlphabeticallyByLocName(released));
        if (view != nullptr) view->filteredBonusCards = *bonusCards;
    }
    if (!combos) {
        // Shared with the data and kept in its order; nothing here changes it.
        combos = OrEmpty(cards ? cards->combos : nullptr);
        if (view != nullptr) view->filteredCombos = *combos;
        cardsInCombo.clear();
        for (const std::shared_ptr<model::Combo>& combo : *combos) {
            if (!combo || !combo->cardsIds) continue;
            for (const std::string& cardId : *combo->cardsIds) {
                // A card that belongs to three combos is listed once.
                if (std::find(cardsInCombo.begin(), cardsInCombo.end(), cardId) == cardsInCombo.end()) {
                    cardsInCombo.push_back(cardId);
                }
            }
        }
        // Sorted by id and not by localised name, so the options of the combo filter, which show
        // names, follow the order of the ids.
        std::stable_sort(cardsInCombo.begin(), cardsInCombo.end(),
                         [](const std::string& a, const std::string& b) { return utils::CollateLess(a, b); });
        // This list has to match the dropdown's options one for one, so it stays empty until
        // fillFiltersData writes both.
        comboCardAListIds.clear();
    }
    if (!qtes) {
        // Sorted in place: the data's own list.
        qtes = OrEmpty(data != nullptr ? data->GetAllQtes() : nullptr);
        std::stable_sort(qtes->begin(), qtes->end(),
                         [](const std::shared_ptr<model::Qte>& a, const std::shared_ptr<model::Qte>& b) {
                             // Puts nulls at the end. Two nulls compare as equal, which the sort
                             // requires of a consistent order.
                             if (!a || !b) return a != nullptr && b == nullptr;
                             return a->CompareTo(*b) < 0;
                         });
        if (view != nullptr) view->filteredQtes = *qtes;
    }
    if (!videos) {
        // Shared with the data and left unsorted, so videos appear in the data's order.
        videos = OrEmpty(data != nullptr ? data->GetAllVideos() : nullptr);
        if (view != nullptr) view->filteredVideos = *videos;
    }
    // From here on OpenCollectionPopup skips this method.
    isInit = true;
}

// Replaces the view's working list with the full one, then sets the count and the container to
// match. A list that has not been built yet counts as empty.
void CollectionManager::OnModeToggle(views::CollectionMode mode) {
    views::CollectionView* view = collectionView.Get();
    if (view == nullptr) return;
    const bool phone = utils::MobilePlatform::isSmartphone();
    // Set before the switch so that the Combos case can replace it: 13 entries fill two pages of
    // 10 on a phone, but 13 combos fill three pages of 6.
    view->elementsPerPage = phone ? 10 : 12;
    switch (mode) {
        case views::CollectionMode::Items:
            view->filteredItemCards = itemCards ? *itemCards : std::vector<ItemCardPtr>();
            view->currentListCount = static_cast<int>(view->filteredItemCards.size());
            view->currentContentContainer = view->itemCardsContentContainer;
            break;
        case views::CollectionMode::Bonus:
            view->filteredBonusCards = bonusCards ? *bonusCards : std::vector<BonusCardPtr>();
            view->currentListCount = static_cast<int>(view->filteredBonusCards.size());
            view->currentContentContainer = view->bonusCardsContentContainer;
            break;
        case views::CollectionMode::QTE:
            view->filteredQtes = qtes ? *qtes : std::vector<std::shared_ptr<model::Qte>>();
            view->currentListCount = static_cast<int>(view->filteredQtes.size());
            view->currentContentContainer = view->qtesContentContainer;
            break;
        case views::CollectionMode::Videos:
            view->filteredVideos = videos ? *videos : std::vector<std::shared_ptr<model::MediaVideo>>();
            view->currentListCount = static_cast<int>(view->filteredVideos.size());
            view->currentContentContainer = view->videosContentContainer;
            break;
        case views::CollectionMode::Combos:
            view->filteredCombos = combos ? *combos : std::vector<std::shared_ptr<model::Combo>>();
            view->currentListCount = static_cast<int>(view->filteredCombos.size());
            view->currentContentContainer = view->combosContentContainer;
            view->elementsPerPage = phone ? 6 : 9;
            break;
        // The count of 0 leaves nothing to page through; the container and the filtered lists stay
        // as they were.
        default: view->currentListCount = 0; break;
    }
}

}  // namespace jyr::managers
