/*
 * Checks how the dropdowns of the collection popup narrow its lists of items, combos, quizzes and
 * videos. Each test starts from a catalogue that is already built and open, picks options by
 * dropdown and option index, then reads back the mode's filtered list and `currentListCount`,
 * which have to agree. Option 0 is the label and means no test, so choice n is the nth name after
 * it. Switching the mode replaces the set of dropdowns, so an index has a meaning only within the
 * current mode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/managers/DataManager.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "tests/progression/collection/CollectionFixture.h"

namespace collectiontest {
namespace {

// Returns a set, so the order in which a test lists its ids doesn't matter and a repeated id
// counts once. The expected order comes from InCatalogueOrder instead.
std::set<std::string> Prefixed(const std::string& prefix, const std::vector<std::string>& ids) {
    std::set<std::string> full;
    for (const std::string& id : ids) full.insert(prefix + id);
    return full;
}

// The filters work on the shipped catalogue plus one card whose location id
// is a longer id that begins with the old town's, and one quiz whose
// category id does the same with the food category's.
class CollectionFiltersTest : public CollectionTest {
protected:
    // The extra card and quiz must be in the data before the popup opens, because the first
    // opening builds the catalogue from it. They bring the items from 24 to 25 and the quizzes
    // from 6 to 7.
    void SetUp() override {
        CollectionTest::SetUp();
        auto north = AddItemCard("ItemCard_Old_Town_North", "Northern lanes", "Location_OldTown_North");
        // These ids put the card into the family, weekend and culture results as well, so it is
        // expected in combined cases such as "old town and family", not just in the area case.
        north->profilesIds->push_back("Profil_Family");
        north->lengthOfStaysIds->push_back("LengthOfStay_Weekend");
        north->categoriesIds->push_back("Category_Culture");
        auto quiz = std::make_shared<jyr::model::QteText>();
        quiz->id = "Qte_Street_Food";
        quiz->idCategory = "QteCategory_Food_Street";
        registry->dataManager->GetMisc()->qtes->push_back(quiz);
        collection->OpenCollectionPopup();
    }

    // The catalogue's ids that are in `kept`, in catalogue order.
    template <class T>
    static std::vector<std::string> InCatalogueOrder(const std::vector<std::shared_ptr<T>>& catalogue,
                                                     const std::set<std::string>& kept) {
        // Walks the catalogue rather than `kept`, so the result has the catalogue's order. An id
        // that the catalogue lacks drops out silently here; the item test notices it by comparing
        // the count with the size of `kept`.
        std::vector<std::string> ids;
        for (const auto& entry : catalogue) {
            if (kept.count(entry->id) != 0) ids.push_back(entry->id);
        }
        return ids;
    }
};

// Option 0 of every dropdown is the filter's label, shown on the caption and
// on the list's item row; the other options are the source entries' names in
// data order. The combo filter's dropdown is named for the filter.
TEST_F(CollectionFiltersTest, EveryDropdownOffersItsLabelThenTheNamesOfItsSource) {
    // `options[i]` is the full content of dropdown i, label included, so its outer size is also
    // the number of dropdowns the mode must have.
    struct Case {
        CollectionMode mode;
        std::vector<std::vector<std::string>> options;
    };
    // The areas stay at three although the added card has a location id of its own, because the
    // options come from the data's locations and not from the cards. Bonus is left out, having no
    // dropdowns.
    const std::vector<Case> cases = {
        {CollectionMode::Items,
         {{"Area", "Old town", "Harbour", "Pine hills"},
          {"Profile", "Family", "Couple", "Friends", "Business traveller", "Senior"},
          {"Length of stay", "Weekend", "One week", "Two weeks"},
          {"Motivation", "Culture", "Nature", "Gastronomy", "Nightlife", "Shopping", "Relaxation"}}},
        {CollectionMode::Combos,
         {{"All", "Beach club", "Day at Golden Beach", "Saint Aurel Cathedral", "Fish market", "Hike to the pines",
           "Hilltop monastery", "Old town walk", "Opera house", "Harbour seafood restaurant", "Vineyard tour",
           "Cellar wine bar"}}},
        {CollectionMode::QTE, {{"Motivation", "History", "Geography", "Food", "Practical tips"}}},
        {CollectionMode::Videos,
         {{"Area", "Old town", "Harbour", "Pine hills"},
          {"Mission", "First steps in Marevo", "A weekend by the sea", "Friends on the move", "A business weekend"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        view->switchCollectionType(true, c.mode);
        // Must stop the test on a mismatch, as the loop below indexes `listFilters` by the
        // expected size.
        ASSERT_EQ(view->listFilters.size(), c.options.size());
        for (std::size_t i = 0; i < c.options.size(); ++i) {
            EXPECT_EQ(view->Options(i), c.options[i]) << "dropdown " << i;
            eng::Dropdown& dropdown = *view->listFilters[i];
            EXPECT_EQ(dropdown.GetValue(), 0);
            EXPECT_EQ(dropdown.captionText->text, c.options[i][0]);
            const auto* itemText =
                dropdown.listTemplate->FindChild(eng::Dropdown::ITEM_NAME)->GetComponentInChildren<eng::Text>(true);
            EXPECT_EQ(itemText->text, c.options[i][0]);
        }
    }
    // The loop ends on Videos, so the combo dropdown has to be brought back before it can be read.
    view->switchCollectionType(true, CollectionMode::Combos);
    EXPECT_EQ(view->listFilters[0]->Object().Name(), "ComboCardA");
    // The ids run parallel to the options without the label, so option n stands for id n - 1:
    // option 3, "Saint Aurel Cathedral", is entry 2, "ItemCard_Cathedral".
    EXPECT_EQ(collection->comboCardAListIds, collection->cardsInCombo);
}

// The item filters: the area by text search, the others by exact id (so a
// card for every traveller, "Profiles_All", is no family card), all active
// ones together.
TEST_F(CollectionFiltersTest, ItemCardsPassEveryActiveFilterAreaByTextTheOthersByExactId) {
    // The four numbers are option indexes for dropdowns 0 to 3, in that order, with 0 leaving a
    // filter off. "All four" is 1, 2, 1, 4: old town, couple, weekend and nightlife, which three
    // cards pass.
    struct Case {
        const char* name;
        int area, profile, stay, category;
        std::set<std::string> kept;
    };
    const std::vector<Case> cases = {
        {"old town, a longer location id included", 1, 0, 0, 0,
         Prefixed("ItemCard_", {"Cathedral", "Old_Town_Walk", "City_Museum", "Opera_House", "Wine_Bar",
                                "Covered_Market", "Craft_Street", "Night_Market", "Cooking_Class", "Old_Town_North"})},
        {"pine hills", 3, 0, 0, 0,
         Prefixed("ItemCard_", {"Hill_Hike", "Vineyard_Tour", "Monastery", "Paragliding", "Observatory"})},
        {"family, exact ids only", 0, 1, 0, 0,
         Prefixed("ItemCard_", {"Cathedral", "City_Museum", "Harbour_Cruise", "Fish_Market", "Lighthouse",
                                "Sailing_School", "Hill_Hike", "Observatory", "Beach_Day", "Water_Park", "Night_Market",
                                "Cooking_Class", "Old_Town_North"})},
        {"old town and family", 1, 1, 0, 0,
         Prefixed("ItemCard_", {"Cathedral", "City_Museum", "Night_Market", "Cooking_Class", "Old_Town_North"})},
        {"harbour and nature", 2, 0, 0, 2,
         Prefixed("ItemCard_", {"Harbour_Cruise", "Lighthouse", "Sailing_School", "Beach_Day", "Diving"})},
        {"friends for two weeks", 0, 3, 3, 0,
         Prefixed("ItemCard_", {"Sailing_School", "Hill_Hike", "Vineyard_Tour", "Paragliding", "Diving"})},
        {"a weekend of culture", 0, 0, 1, 1,
         Prefixed("ItemCard_",
                  {"Cathedral", "Old_Town_Walk", "Opera_House", "Craft_Street", "Observatory", "Old_Town_North"})},
        {"all four", 1, 2, 1, 4, Prefixed("ItemCard_", {"Opera_House", "Wine_Bar", "Night_Market"})},
        {"nothing matches", 3, 0, 0, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the choices of the case before. The four choices then filter one after another,
        // and only the result after the last one is checked.
        view->PutFiltersOnLabels();
        view->Choose(0, c.area);
        view->Choose(1, c.profile);
        view->Choose(2, c.stay);
        view->Choose(3, c.category);
        EXPECT_EQ(Ids(view->filteredItemCards), InCatalogueOrder(*collection->itemCards, c.kept));
        // Also guards the table itself: a mistyped id would be missing from the expected list
        // above but still count in `kept`.
        EXPECT_EQ(view->currentListCount, static_cast<int>(c.kept.size()));
    }
    // The last case left the list empty, so this shows that the labels bring back all 25 cards
    // from nothing.
    view->PutFiltersOnLabels();
    EXPECT_EQ(view->filteredItemCards, *collection->itemCards);
    EXPECT_EQ(view->currentListCount, 25);
}

// Back on its label a dropdown's test goes and the others stay; a new choice
// filters the whole list again, not the last result.
TEST_F(CollectionFiltersTest, ALabelDropsOnlyItsTestAndEachChoiceFiltersTheWholeList) {
    // Harbour and nature together leave 5 cards. Putting the area back on its label must then give
    // the 9 nature cards: those 5 and the 4 in the hills.
    view->Choose(0, 2);
    view->Choose(3, 2);
    EXPECT_EQ(view->currentListCount, 5);
    view->Choose(0, 0);
    const std::set<std::string> nature =
        Prefixed("ItemCard_", {"Harbour_Cruise", "Lighthouse", "Sailing_School", "Hill_Hike", "Vineyard_Tour",
                               "Paragliding", "Observatory", "Beach_Day", "Diving"});
    EXPECT_EQ(Ids(view->filteredItemCards), InCatalogueOrder(*collection->itemCards, nature));

    view->Choose(3, 0);
    // No card is in both the old town and the hills, so filtering the last result again would give
    // 0 here instead of 5.
    view->Choose(0, 1);
    view->Choose(0, 3);
    EXPECT_EQ(view->currentListCount, 5) << "the hills, not the hills within the old town";
}

// Leaving a mode and coming back opens it unfiltered, its dropdowns on their labels.
TEST_F(CollectionFiltersTest, SwitchingToAnotherModeAndBackDropsTheFilters) {
    view->Choose(0, 2);
    view->Choose(1, 1);
    // Makes sure the two choices did narrow the list; otherwise finding 25 cards after the return
    // would prove nothing.
    ASSERT_LT(view->currentListCount, 25);
    view->switchCollectionType(true, CollectionMode::Combos);
    // Leaves a filter set in Combos too, so the second return, at the end of the test, checks the
    // reset for that mode as well.
    view->Choose(0, 3);
    EXPECT_EQ(Ids(view->filteredCombos), (std::vector<std::string>{"Combo_Old_Town_Evening"}));

    view->switchCollectionType(true, CollectionMode::Items);
    EXPECT_EQ(view->filteredItemCards, *collection->itemCards);
    EXPECT_EQ(view->currentListCount, 25);
    for (const auto& dropdown : view->listFilters) EXPECT_EQ(dropdown->GetValue(), 0);
    view->switchCollectionType(true, CollectionMode::Combos);
    EXPECT_EQ(view->filteredCombos, *collection->combos);
}

// Combos by one of their cards, quizzes by category text, videos by area and
// mission ids; the Bonus mode has no filter, so nothing re-filters it.
TEST_F(CollectionFiltersTest, CombosQuizzesAndVideosFilterByTheirOwnRules) {
    // `choices[i]` goes to dropdown i. `kept` is a vector here, so the order counts: data order
    // for combos and videos, id order for quizzes.
    struct Case {
        const char* name;
        CollectionMode mode;
        std::vector<int> choices;
        std::vector<std::string> kept;
    };
    // Each case sets every dropdown of its mode, so no choice from the case before can leak in.
    // The last one is empty because the fourth mission's two videos, seen two cases earlier, do
    // not include one from the hills.
    const std::vector<Case> cases = {
        {"combos with the cathedral", CollectionMode::Combos, {3}, {"Combo_Old_Town_Evening"}},
        {"combos with the golden beach day", CollectionMode::Combos, {2}, {"Combo_Beach_Life"}},
        {"combos with the monastery", CollectionMode::Combos, {6}, {"Combo_Hill_Day"}},
        {"every combo",
         CollectionMode::Combos,
         {0},
         {"Combo_Old_Town_Evening", "Combo_Sea_Food", "Combo_Hill_Day", "Combo_Old_Town_Tasting", "Combo_Beach_Life"}},
        {"food quizzes, a longer category id included",
         CollectionMode::QTE,
         {3},
         {"Qte_Harvest_Month", "Qte_Local_Dish", "Qte_Street_Food"}},
        {"practical quizzes", CollectionMode::QTE, {4}, {"Qte_Fish_Market_Time", "Qte_Workshops_Closed"}},
        {"old town videos", CollectionMode::Videos, {1, 0}, {"Video_OldTown", "Video_Market"}},
        {"videos of the fourth mission", CollectionMode::Videos, {0, 4}, {"Video_OldTown", "Video_Market"}},
        {"harbour videos of the second mission", CollectionMode::Videos, {2, 2}, {"Video_Harbour"}},
        {"hills videos of the fourth mission", CollectionMode::Videos, {3, 4}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->switchCollectionType(true, c.mode);
        for (std::size_t i = 0; i < c.choices.size(); ++i) view->Choose(i, c.choices[i]);
        // Each mode fills a typed list of its own, so the ids are taken from the one that belongs
        // to the case; Videos is what remains after the two tests.
        const std::vector<std::string> ids = c.mode == CollectionMode::Combos ? Ids(view->filteredCombos)
                                             : c.mode == CollectionMode::QTE  ? Ids(view->filteredQtes)
                                                                              : Ids(view->filteredVideos);
        EXPECT_EQ(ids, c.kept);
        EXPECT_EQ(view->currentListCount, static_cast<int>(c.kept.size()));
    }

    view->switchCollectionType(true, CollectionMode::Bonus);
    EXPECT_TRUE(view->listFilters.empty());
    // Cuts the list and its count to 2 by hand as a marker. Had the call below filtered the Bonus
    // mode again, the 5 shipped bonus cards would be back.
    view->filteredBonusCards.resize(2);
    view->currentListCount = 2;
    view->DropDownValueChanged(CollectionMode::Bonus);
    EXPECT_EQ(view->filteredBonusCards.size(), 2u);
    EXPECT_EQ(view->currentListCount, 2);
}

}  // namespace
}  // namespace collectiontest
