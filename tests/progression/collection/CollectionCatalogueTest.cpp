#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/managers/DataManager.h"
#include "data/model/LocMarevoConsts.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "tests/progression/collection/CollectionFixture.h"

namespace collectiontest {
namespace {

using jyr::model::MakeDateTime;

std::vector<std::string> Prefixed(const std::string& prefix, const std::vector<std::string>& ids) {
    std::vector<std::string> full;
    for (const std::string& id : ids) full.push_back(prefix + id);
    return full;
}

class CollectionCatalogueTest : public CollectionTest {
protected:
    jyr::managers::DataManager& Data() { return *registry->dataManager; }
    std::shared_ptr<jyr::model::Card> FindCard(const std::string& id) {
        for (const auto& card : *Data().GetCards()->itemCards) {
            if (card->id == id) return card;
        }
        for (const auto& card : *Data().GetCards()->bonusCards) {
            if (card->id == id) return card;
        }
        ADD_FAILURE() << "no card " << id;
        return std::make_shared<jyr::model::ItemCard>();
    }
};

// Launching binds and hides the popup but builds nothing; the first opening
// builds the catalogue and shows the Items mode; later openings only show.
TEST_F(CollectionCatalogueTest, TheFirstOpeningBuildsTheCatalogueAndShowsTheItemsLaterOnesOnlyShow) {
    EXPECT_EQ(view->calls, (std::vector<std::string>{"InitLocalisation", "SetVisibilityPopup(false)"}));
    EXPECT_EQ(view->localisation,
              (std::vector<std::string>{"Collection", "Cards", "Combos", "Bonus", "Quizzes", "Videos",
                                        "Characteristics", "More information", "Bonus", "Reset", "Nothing here",
                                        "No item matches these filters."}));
    EXPECT_FALSE(collection->isInit);
    EXPECT_FALSE(collection->itemCards);

    view->calls.clear();
    view->OpenCollectionPopup();
    EXPECT_TRUE(collection->isInit);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"switchCollectionType(true, Items)", "Show"}));
    ASSERT_TRUE(collection->itemCards);
    EXPECT_EQ(view->filteredItemCards, *collection->itemCards);
    EXPECT_EQ(view->currentListCount, 24);
    EXPECT_EQ(view->currentMode, CollectionMode::Items);

    view->switchCollectionType(true, CollectionMode::QTE);
    const auto builtItems = collection->itemCards;
    view->calls.clear();
    view->OpenCollectionPopup();
    EXPECT_EQ(view->calls, (std::vector<std::string>{"Show"}));
    EXPECT_EQ(view->currentMode, CollectionMode::QTE);
    EXPECT_EQ(collection->itemCards, builtItems);
}

// A card released later than now stays out, also once that date has passed
// in the same run; a card released exactly now is in. (The shipped rooftop
// bar is released years ahead.)
TEST_F(CollectionCatalogueTest, ACardReleasedInTheFutureStaysOutForTheWholeRun) {
    kit.Clock().Set(eng::LocalDateTime{2024, 6, 1, 12, 0, 0, 0});
    FindCard("ItemCard_Cathedral")->releaseDate = MakeDateTime(2024, 6, 2);
    FindCard("ItemCard_Opera_House")->releaseDate = MakeDateTime(2024, 6, 1, 12, 0, 0);
    FindCard("BonusCard_Postcard")->releaseDate = MakeDateTime(2024, 6, 1, 12, 0, 1);

    collection->OpenCollectionPopup();
    auto has = [](const auto& list, const std::string& id) {
        const std::vector<std::string> ids = Ids(list);
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening == 0 ? "first opening" : "after the release dates, same run");
        view->switchCollectionType(true, CollectionMode::Items);
        EXPECT_FALSE(has(view->filteredItemCards, "ItemCard_Cathedral"));
        EXPECT_FALSE(has(view->filteredItemCards, "ItemCard_Rooftop_Bar"));
        EXPECT_TRUE(has(view->filteredItemCards, "ItemCard_Opera_House"));
        EXPECT_EQ(view->currentListCount, 23);
        view->switchCollectionType(true, CollectionMode::Bonus);
        EXPECT_FALSE(has(view->filteredBonusCards, "BonusCard_Postcard"));
        EXPECT_EQ(view->currentListCount, 4);

        kit.Clock().Set(eng::LocalDateTime{2024, 6, 3, 12, 0, 0, 0});
        collection->InitAll();
        collection->OpenCollectionPopup();
    }
}

// Item cards sort by their names in collation order (case and accents
// aside), not byte order; two cards of one name come out last first.
TEST_F(CollectionCatalogueTest, CardsSortByNameInCollationOrderWithTiesLastFirst) {
    Data().GetCards()->itemCards = jyr::model::NewList<std::shared_ptr<jyr::model::ItemCard>>();
    struct Named {
        const char* id;
        const char* name;
    };
    for (const Named& card : {Named{"Card_1", "Zoo"}, Named{"Card_2", "eagle"}, Named{"Card_3", "Twin"},
                              Named{"Card_4",
                                    "\xC3\x89"
                                    "clair"},
                              Named{"Card_5", "Alpha"}, Named{"Card_6", "Twin"}}) {
        AddItemCard(card.id, card.name);
    }
    collection->OpenCollectionPopup();
    EXPECT_EQ(Ids(*collection->itemCards),
              (std::vector<std::string>{"Card_5", "Card_2", "Card_4", "Card_6", "Card_3", "Card_1"}));
}

// The shipped cards in name order; bonus cards by their bonus names, which
// the item name lookup would not find.
TEST_F(CollectionCatalogueTest, TheShippedCardsSortByTheirOwnNames) {
    auto extra = std::make_shared<jyr::model::BonusCard>();
    extra->id = "BonusCard_Aaa";
    Data().GetCards()->bonusCards->push_back(extra);
    Data().GetCardsLoc()->AddLocalizableElement("BonusCard_Aaa", jyr::model::LocMarevoConsts::Loc_Bonus_Card::Name,
                                                "Zeppelin ride");
    collection->OpenCollectionPopup();
    EXPECT_EQ(Ids(*collection->itemCards),
              Prefixed("ItemCard_", {"Harbour_Cruise", "Beach_Club",     "Wine_Bar",
                                     "Cooking_Class",  "Covered_Market", "Craft_Street",
                                     "Beach_Day",      "Fish_Market",    "Seafood_Restaurant",
                                     "Hill_Hike",      "Monastery",      "City_Museum",
                                     "Night_Market",   "Old_Town_Walk",  "Opera_House",
                                     "Paragliding",    "Lighthouse",     "Diving",
                                     "Sailing_School", "Cathedral",      "Spa",
                                     "Observatory",    "Vineyard_Tour",  "Water_Park"}));
    EXPECT_EQ(Ids(*collection->bonusCards),
              Prefixed("BonusCard_", {"City_Pass", "Discount", "Happy_Hour", "Local_Guide", "Postcard", "Aaa"}));
    EXPECT_EQ(view->filteredBonusCards, *collection->bonusCards);
}

// Combos and videos are the data's own lists in data order; quizzes the
// data's own list sorted in place by id in collation order; the cards of the
// combos listed once each, in id order.
TEST_F(CollectionCatalogueTest, CombosQuizzesAndVideosAreTheDataListsInTheirOrders) {
    auto quiz = std::make_shared<jyr::model::QteText>();
    quiz->id = "qte_Alpha";
    Data().GetMisc()->qtes->push_back(quiz);
    collection->OpenCollectionPopup();

    EXPECT_EQ(collection->combos, Data().GetCards()->combos);
    EXPECT_EQ(Ids(*collection->combos),
              Prefixed("Combo_", {"Old_Town_Evening", "Sea_Food", "Hill_Day", "Old_Town_Tasting", "Beach_Life"}));
    EXPECT_EQ(collection->cardsInCombo, Prefixed("ItemCard_", {"Beach_Club", "Beach_Day", "Cathedral", "Fish_Market",
                                                               "Hill_Hike", "Monastery", "Old_Town_Walk", "Opera_House",
                                                               "Seafood_Restaurant", "Vineyard_Tour", "Wine_Bar"}));
    EXPECT_EQ(collection->qtes, Data().GetMisc()->qtes);
    EXPECT_EQ(Ids(*collection->qtes),
              (std::vector<std::string>{"qte_Alpha", "Qte_Bay_Animals", "Qte_Cathedral_Steps", "Qte_Fish_Market_Time",
                                        "Qte_Harvest_Month", "Qte_Local_Dish", "Qte_Workshops_Closed"}));
    EXPECT_EQ(Ids(*collection->videos),
              (std::vector<std::string>{"Video_OldTown", "Video_Harbour", "Video_Hills", "Video_Market"}));
    EXPECT_EQ(view->filteredCombos, *collection->combos);
    EXPECT_EQ(view->filteredQtes, *collection->qtes);
    EXPECT_EQ(view->filteredVideos, *collection->videos);
}

// Each mode opens on a fresh copy of its whole list, in its own container,
// with the phone layout's page size.
TEST_F(CollectionCatalogueTest, AModeOpensOnItsWholeListInItsContainerWithItsPageSize) {
    collection->OpenCollectionPopup();
    struct Case {
        CollectionMode mode;
        eng::Ref<eng::SceneObject> jyr::views::CollectionView::*container;
        int count;
        int pageSize;
    };
    using View = jyr::views::CollectionView;
    const std::vector<Case> cases = {
        {CollectionMode::Items, &View::itemCardsContentContainer, 24, 10},
        {CollectionMode::Bonus, &View::bonusCardsContentContainer, 5, 10},
        {CollectionMode::QTE, &View::qtesContentContainer, 6, 10},
        {CollectionMode::Videos, &View::videosContentContainer, 4, 10},
        {CollectionMode::Combos, &View::combosContentContainer, 5, 6},
    };
    for (const Case& c : cases) {
        (view->*c.container) = eng::Ref<eng::SceneObject>(eng::CreateObject("Content"));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        view->filteredItemCards.clear();
        view->currentListCount = -1;
        view->OnModeToggle(c.mode);
        EXPECT_EQ(view->currentListCount, c.count);
        EXPECT_EQ(view->elementsPerPage, c.pageSize);
        EXPECT_EQ(view->currentContentContainer.Get(), (view->*c.container).Get());
    }
    view->OnModeToggle(static_cast<CollectionMode>(9));
    EXPECT_EQ(view->currentListCount, 0);
}

// Game data whose lists are absent (no combos, no quizzes, no locations) and
// a combo without cards give empty lists and options, never a failure; a
// choice past a filter's options is no test.
TEST_F(CollectionCatalogueTest, AbsentDataListsGiveEmptyBooksAndOptions) {
    Data().GetCards()->combos = nullptr;
    Data().GetMisc()->qtes = nullptr;
    Data().GetMap()->locations = nullptr;
    collection->OpenCollectionPopup();
    ASSERT_TRUE(collection->combos && collection->qtes);
    EXPECT_TRUE(collection->combos->empty());
    EXPECT_TRUE(collection->qtes->empty());
    EXPECT_TRUE(collection->cardsInCombo.empty());
    EXPECT_EQ(view->Options(0), (std::vector<std::string>{"Area"}));
    view->listFilters[0]->AddOptions(std::vector<std::string>{"Stale option"});
    view->Choose(0, 1);
    EXPECT_EQ(view->currentListCount, 24);

    view->switchCollectionType(true, CollectionMode::Combos);
    EXPECT_EQ(view->Options(0), (std::vector<std::string>{"All"}));
    EXPECT_EQ(view->currentListCount, 0);
    view->switchCollectionType(true, CollectionMode::QTE);
    EXPECT_EQ(view->currentListCount, 0);
}

// A combo whose card list is absent is kept in the book but adds no card to
// the combo filter, and no card choice keeps it.
TEST_F(CollectionCatalogueTest, AComboWithoutCardsStaysButOffersNoCard) {
    auto empty = std::make_shared<jyr::model::Combo>();
    empty->id = "Combo_Empty";
    Data().GetCards()->combos->push_back(empty);
    collection->OpenCollectionPopup();
    EXPECT_EQ(collection->cardsInCombo.size(), 11u);
    view->switchCollectionType(true, CollectionMode::Combos);
    EXPECT_EQ(view->currentListCount, 6);
    view->Choose(0, 1);
    EXPECT_EQ(Ids(view->filteredCombos), (std::vector<std::string>{"Combo_Beach_Life"}));
}

}  // namespace
}  // namespace collectiontest
