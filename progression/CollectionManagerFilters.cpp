/*
 * Fills the dropdowns of the collection popup and turns the chosen options back into a filtered
 * list. fillFiltersData writes a label as option 0 and then one name per source entry, in source
 * order. OnDropDownValueChanged runs the filter of the mode, which maps each selected option to
 * its source entry, tests the full catalogue list and stores the kept entries and their count in
 * the view. Options and entries are matched by position alone, so a source list must not change
 * order between filling and filtering.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/views/LocalisedText.h"
#include "data/managers/LocalisationManager.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "progression/CollectionManager.h"
#include "progression/CollectionView.h"

namespace jyr::managers {

namespace {

using views::CollectionMode;
using views::Filter;
using Loc = model::LocMarevoConsts;

// The name the combo filter's dropdown object takes.
constexpr const char* COMBO_FILTER_NAME = "ComboCardA";

// A missing list holds nothing, so an entry without ids fails any test that is switched on.
bool Holds(const model::List<std::string>& list, const std::string& id) {
    return list && std::find(list->begin(), list->end(), id) != list->end();
}

// Matches anywhere in the text: "north" is found in "north_coast".
bool ContainsText(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The dropdown at a filter's position among the mode's, or null.
eng::Dropdown* DropdownAt(const CollectionManager::Dropdowns& dropdowns, Filter filter, int modeOffset) {
    // With an offset of 5, a filter of value 6 is at position 1, while one of value 4 gives -1 and
    // so no dropdown.
    const int position = static_cast<int>(filter) - modeOffset;
    if (position < 0 || position >= static_cast<int>(dropdowns.size())) return nullptr;
    // The reference at that position can itself be empty, so callers test the result too.
    return dropdowns[static_cast<std::size_t>(position)].Get();
}

// The source entry chosen in a filter's dropdown: the selected option minus
// the label. -1 (no test) for the label, a missing dropdown, or an option
// beyond the source.
int ChosenEntry(const CollectionManager::Dropdowns& dropdowns, Filter filter, int modeOffset, std::size_t sourceSize) {
    const eng::Dropdown* dropdown = DropdownAt(dropdowns, filter, modeOffset);
    if (dropdown == nullptr) return -1;
    // Option 3 becomes entry 2, and the label at option 0 becomes -1.
    const int entry = dropdown->GetValue() - 1;
    // The sign is tested before the cast, because -1 as an unsigned size would be a huge number.
    // The upper bound covers a source that is shorter than the options on show.
    return entry >= 0 && static_cast<std::size_t>(entry) < sourceSize ? entry : -1;
}

// A source list's entries; none before the catalogue has set the sources.
template <class T>
const std::vector<T>& Entries(const model::List<T>& list) {
    // Static, so the returned reference is still valid after the function ends.
    static const std::vector<T> none;
    return list ? *list : none;
}

template <class T>
std::size_t SizeOf(const model::List<T>& list) {
    // A missing list counts as 0, which makes ChosenEntry answer -1, so IdAt is not called on a
    // null list.
    return list ? list->size() : 0;
}

// The entry must come from ChosenEntry for the same list, as neither the pointer nor the range is
// tested here. A null item gives an empty id.
template <class T>
std::string IdAt(const model::List<std::shared_ptr<T>>& list, int entry) {
    const std::shared_ptr<T>& item = (*list)[static_cast<std::size_t>(entry)];
    return item ? item->id : std::string();
}

// Refills a dropdown: the label as option 0, shown in the language's font on
// the caption and on the item template, then one option per text.
void FillDropdown(views::LocalisationView* localisationView, eng::Dropdown& dropdown, const views::LocString& label,
                  const std::vector<std::string>& options) {
    // Options are appended, so the old ones must go first or they would stay in front of the
    // label.
    dropdown.ClearOptions();
    dropdown.AddOptions(std::vector<std::string>{label.content});
    views::SetLocalisedText(localisationView, dropdown.captionText.Get(), label);
    eng::SceneObject* list = dropdown.listTemplate.Get();
    eng::SceneObject* item = list != nullptr ? list->FindChild(eng::Dropdown::ITEM_NAME) : nullptr;
    if (item != nullptr)
        views::SetLocalisedText(localisationView, item->GetComponentInChildren<eng::Text>(true), label);
    // Added after the label, which puts source entry 0 at option 1. ChosenEntry subtracts that one
    // again.
    dropdown.AddOptions(options);
}

}  // namespace

// Without LocalisationManager the dropdowns keep the options they have.
void CollectionManager::fillFiltersData(CollectionMode mode, const Dropdowns& dropdowns) {
    LocalisationManager* loc = localisationManager();
    if (loc == nullptr) return;
    views::LocalisationView* texts = localisationView.Get();

    // Serves both the area filter of the item cards and the zone filter of the videos.
    auto locationNames = [&] {
        std::vector<std::string> names;
        for (const auto& location : Entries(allLocations)) {
            // A null location still gets an option. Leaving it out would shift every later option
            // away from its source entry.
            names.push_back(loc->GetMapLoc_Value(location ? location->id : "", Loc::Loc_Location::Name).content);
        }
        return names;
    };
    // Generic because profiles, stay lengths and categories are lists of different types, though
    // their names are all found under the same key.
    auto characteristicNames = [&](const auto& source) {
        std::vector<std::string> names;
        for (const auto& entry : Entries(source)) {
            names.push_back(loc->GetCardsLoc_Value(entry ? entry->id : "", Loc::Loc_Characteristics::Name).content);
        }
        return names;
    };
    // A dropdown the view does not have is skipped, and the others are still filled.
    auto fill = [&](Filter filter, int offset, const views::LocString& label, const std::vector<std::string>& options) {
        if (eng::Dropdown* dropdown = DropdownAt(dropdowns, filter, offset))
            FillDropdown(texts, *dropdown, label, options);
    };

    switch (mode) {
        case CollectionMode::Items:
            fill(Filter::Area, itemCardFilterOffset, loc_area_filter, locationNames());
            fill(Filter::Profile, itemCardFilterOffset, loc_profile_filter, characteristicNames(allProfiles));
            fill(Filter::StayLenght, itemCardFilterOffset, loc_staylength_filter,
                 characteristicNames(allLenghtOfStays));
            fill(Filter::ItemCategory, itemCardFilterOffset, loc_category_filter,
                 characteristicNames(allItemCardsCategories));
            break;
        case CollectionMode::Combos: {
            // Rebuilt together with the names: the id at index n belongs to option n + 1.
            // applyComboFilter reads the choice from this list, so the two must be filled in the
            // same loop.
            comboCardAListIds.clear();
            std::vector<std::string> names;
            for (const std::string& cardId : cardsInCombo) {
                comboCardAListIds.push_back(cardId);
                names.push_back(GetCardLoc(cardId).content);
            }
            fill(Filter::ComboCardA, comboFilterOffset, loc_combo_card_all, names);
            // Looked up a second time because fill does not return the dropdown.
            if (eng::Dropdown* dropdown = DropdownAt(dropdowns, Filter::ComboCardA, comboFilterOffset)) {
                dropdown->Object().SetName(COMBO_FILTER_NAME);
            }
            break;
        }
        case CollectionMode::QTE: {
            std::vector<std::string> names;
            for (const auto& category : Entries(allQteCategories)) {
                names.push_back(
                    loc->GetMiscLoc_Value(category ? category->id : "", Loc::Loc_Qte_Category::Name).content);
            }
            fill(Filter::QteCategory, qteFilterOffset, loc_category_filter, names);
            break;
        }
        case CollectionMode::Videos: {
            fill(Filter::videoZone, videoFilterOffset, loc_video_zone, locationNames());
            std::vector<std::string> names;
            // Mission entries are plain ids and not pointers, so there is no null entry to cover.
            for (const std::string& missionId : Entries(allMissionsID)) {
                names.push_back(loc->GetMissionLoc_Value(missionId, Loc::Loc_Mission::Name, "").content);
            }
            fill(Filter::videoMission, videoFilterOffset, loc_video_mission, names);
            break;
        }
        default: break;
    }
}

// Only the view's filtered list and its count change here; nothing is redrawn. Bonus has no case,
// as that mode has no filters.
void CollectionManager::OnDropDownValueChanged(CollectionMode mode) {
    switch (mode) {
        case CollectionMode::Items: applyItemCardFilter(); break;
        case CollectionMode::Combos: applyComboFilter(); break;
        case CollectionMode::QTE: applyQteFilter(); break;
        case CollectionMode::Videos: applyVideoFilter(); break;
        default: break;
    }
}

// Each filter starts again from the whole catalogue list of its mode; every
// dropdown off its label adds one test, and an entry must pass them all.

void CollectionManager::applyItemCardFilter() {
    views::CollectionView* view = collectionView.Get();
    // Before the catalogue exists the view's list is left as it is, not emptied.
    if (view == nullptr || !itemCards) return;
    const Dropdowns& dropdowns = view->listFilters;
    // Each choice is read once, before the loop. With the area dropdown on option 2 this is entry
    // 1, the second location.
    const int area = ChosenEntry(dropdowns, Filter::Area, itemCardFilterOffset, SizeOf(allLocations));
    const int profile = ChosenEntry(dropdowns, Filter::Profile, itemCardFilterOffset, SizeOf(allProfiles));
    const int stay = ChosenEntry(dropdowns, Filter::StayLenght, itemCardFilterOffset, SizeOf(allLenghtOfStays));
    const int category =
        ChosenEntry(dropdowns, Filter::ItemCategory, itemCardFilterOffset, SizeOf(allItemCardsCategories));
    // The index and not the id tells whether a test applies, so the empty text for an unused
    // filter is not compared with anything.
    const std::string areaId = area >= 0 ? IdAt(allLocations, area) : "";
    const std::string profileId = profile >= 0 ? IdAt(allProfiles, profile) : "";
    const std::string stayId = stay >= 0 ? IdAt(allLenghtOfStays, stay) : "";
    const std::string categoryId = category >= 0 ? IdAt(allItemCardsCategories, category) : "";

    std::vector<ItemCardPtr> kept;
    // InitAll has removed the null cards, so they are read without a test. Kept cards stay in
    // catalogue order, which is by name.
    for (const ItemCardPtr& card : *itemCards) {
        // The area is a text search, so a longer location id that includes the chosen one passes too.
        if (area >= 0 && !ContainsText(card->locationId, areaId)) continue;
        // Profiles, stay lengths and categories are lists of ids, so these tests need an exact
        // match, unlike the area.
        if (profile >= 0 && !Holds(card->profilesIds, profileId)) continue;
        if (stay >= 0 && !Holds(card->lengthOfStaysIds, stayId)) continue;
        if (category >= 0 && !Holds(card->categoriesIds, categoryId)) continue;
        kept.push_back(card);
    }
    view->filteredItemCards = std::move(kept);
    // Counted from the view's list, because kept has been moved from by now.
    view->currentListCount = static_cast<int>(view->filteredItemCards.size());
}

void CollectionManager::applyComboFilter() {
    views::CollectionView* view = collectionView.Get();
    if (view == nullptr || !combos) return;
    // Bounded by the ids behind the options, not by cardsInCombo. Until fillFiltersData has run
    // there are none, so every combo is kept.
    const int card = ChosenEntry(view->listFilters, Filter::ComboCardA, comboFilterOffset, comboCardAListIds.size());
    const std::string cardId = card >= 0 ? comboCardAListIds[static_cast<std::size_t>(card)] : "";

    std::vector<std::shared_ptr<model::Combo>> kept;
    for (const std::shared_ptr<model::Combo>& combo : *combos) {
        // With no card chosen even a null combo is kept, so the result equals the catalogue list;
        // a choice removes the nulls.
        if (card >= 0 && (!combo || !Holds(combo->cardsIds, cardId))) continue;
        kept.push_back(combo);
    }
    view->filteredCombos = std::move(kept);
    view->currentListCount = static_cast<int>(view->filteredCombos.size());
}

void CollectionManager::applyQteFilter() {
    views::CollectionView* view = collectionView.Get();
    if (view == nullptr || !qtes) return;
    // The only test in this mode; with the label selected, the view gets the whole sorted list
    // back.
    const int category = ChosenEntry(view->listFilters, Filter::QteCategory, qteFilterOffset, SizeOf(allQteCategories));
    const std::string categoryId = category >= 0 ? IdAt(allQteCategories, category) : "";

    std::vector<std::shared_ptr<model::Qte>> kept;
    for (const std::shared_ptr<model::Qte>& qte : *qtes) {
        // A text search, like the area of the item cards.
        if (category >= 0 && (!qte || !ContainsText(qte->idCategory, categoryId))) continue;
        kept.push_back(qte);
    }
    view->filteredQtes = std::move(kept);
    view->currentListCount = static_cast<int>(view->filteredQtes.size());
}

// A video must pass both tests. With the zone on option 1 and the mission on option 3, it has to
// list the ids of allLocations[0] and allMissionsID[2].
void CollectionManager::applyVideoFilter() {
    views::CollectionView* view = collectionView.Get();
    if (view == nullptr || !videos) return;
    const Dropdowns& dropdowns = view->listFilters;
    const int zone = ChosenEntry(dropdowns, Filter::videoZone, videoFilterOffset, SizeOf(allLocations));
    const int mission = ChosenEntry(dropdowns, Filter::videoMission, videoFilterOffset, SizeOf(allMissionsID));
    const std::string zoneId = zone >= 0 ? IdAt(allLocations, zone) : "";
    const std::string missionId = mission >= 0 ? (*allMissionsID)[static_cast<std::size_t>(mission)] : "";

    std::vector<std::shared_ptr<model::MediaVideo>> kept;
    for (const std::shared_ptr<model::MediaVideo>& video : *videos) {
        // A video can belong to several zones and missions, and one exact match in each list is
        // enough.
        if (zone >= 0 && (!video || !Holds(video->locationIdList, zoneId))) continue;
        if (mission >= 0 && (!video || !Holds(video->missionIdList, missionId))) continue;
        kept.push_back(video);
    }
    view->filteredVideos = std::move(kept);
    // Renewed together with the list, so that the count does not still describe the previous
    // choice.
    view->currentListCount = static_cast<int>(view->filteredVideos.size());
}

}  // namespace jyr::managers
