/*
 * Checks the card rules against a traveller: whether an item card is accepted, what satisfaction
 * it brings, and how cards are looked up and counted. Acceptance and satisfaction rest on the same
 * four criteria (location, categories, profile and length of stay), which are also tested one by
 * one with wildcards and missing data. The lookup tests load a catalogue and then query the index
 * that CardManager builds from it and keeps until InitData. Owned bonus cards come from the
 * profile instead and are read again on each call.
 */
#include "mission/CardManager.h"

#include <gtest/gtest.h>

#include "tests/kit/MissionTestKit.h"

namespace {

using jyr::managers::CardManager;
using jyr::managers::ProfilTraveller;
using jyr::model::ItemCard;
using jyr::model::Location;
using jyr::model::NewList;
using missiontest::ItemCardValues;
using missiontest::ItemXml;
using missiontest::Strings;

// Builds a location with a single pair, from one appetence to its areas. A traveller with any
// other appetence finds no pair, which the missing-data test relies on. The areas are copied into
// a new list, so each location owns its own.
std::shared_ptr<Location> LocationWith(const std::string& appetence, const Strings& areas) {
    auto location = std::make_shared<Location>();
    location->locationByAppetenceIds = NewList<std::shared_ptr<Location::AreasByAppetence>>();
    auto pair = std::make_shared<Location::AreasByAppetence>();
    pair->key = appetence;
    pair->value = std::make_shared<std::vector<std::string>>(areas);
    location->locationByAppetenceIds->push_back(pair);
    return location;
}

// A traveller who likes culture, travels as a family for a weekend, and
// whose appetence finds the harbour in the selected location.
ProfilTraveller Traveller() {
    ProfilTraveller traveller;
    traveller.appetenceToTravelId = "Appetence_Sea";
    traveller.selectedLocation = LocationWith("Appetence_Sea", {"Area_Harbour"});
    traveller.travellerLengthOfStayId = "Stay_Weekend";
    traveller.travellerMotivationsIds = std::make_shared<std::vector<std::string>>(Strings{"Cat_Culture"});
    traveller.travellerProfilId = "Profil_Family";
    return traveller;
}

// Each flag picks an id that either matches Traveller() or does not, so a case states directly
// which criteria hold. The numbers are the satisfaction weights of the four criteria in the same
// order; the defaults 2, 3, 1 and 4 add up to 10.
ItemCard Card(bool location, bool categories, bool profile, bool stay, int l = 2, int c = 3, int p = 1, int s = 4) {
    ItemCard card;
    card.locationId = location ? "Area_Harbour" : "Area_Elsewhere";
    card.categoriesIds = std::make_shared<std::vector<std::string>>(Strings{categories ? "Cat_Culture" : "Cat_Sport"});
    card.profilesIds = std::make_shared<std::vector<std::string>>(Strings{profile ? "Profil_Family" : "Profil_Solo"});
    card.lengthOfStaysIds = std::make_shared<std::vector<std::string>>(Strings{stay ? "Stay_Weekend" : "Stay_Long"});
    card.locationSatisfaction = l;
    card.categoriesSatisfaction = c;
    card.profilesSatisfaction = p;
    card.lengthOfStaySatisfaction = s;
    return card;
}

class CardManagerTest : public missiontest::MissionRulesTest {};

TEST_F(CardManagerTest, SatisfactionCountsWhatHoldsWhenAcceptedAndLosesWhatFailsWhenRefused) {
    struct Case {
        const char* name;
        bool location, categories, profile, stay;
        int l, c, p, s;
        bool accepted;
        int satisfaction;
    };
    // Three matching criteria are enough to be accepted, two are not. An accepted card earns the
    // weights that hold, 2 + 3 + 1 = 6, without losing the failed 4. A refused card loses the
    // weights that fail, 3 + 1 + 4 = 8, without gaining the 2 that holds. In the last case
    // 2147483647 twice is 4294967294, which wraps to -2 in 32 bits.
    const std::vector<Case> cases{
        {"three of four hold", true, true, true, false, 2, 3, 1, 4, true, 6},
        {"only the location holds", true, false, false, false, 2, 3, 1, 4, false, -8},
        {"all four hold", true, true, true, true, 2, 3, 1, 4, true, 10},
        {"two of four hold", false, true, false, true, 2, 3, 1, 4, false, -3},
        {"none holds", false, false, false, false, 2, 3, 1, 4, false, -10},
        {"zero values, accepted", true, true, true, true, 0, 0, 0, 0, true, 0},
        {"zero values, refused", false, false, false, false, 0, 0, 0, 0, false, 0},
        {"no overflow on huge values", true, true, true, true, 2147483647, 2147483647, 0, 0, true, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ItemCard card = Card(c.location, c.categories, c.profile, c.stay, c.l, c.c, c.p, c.s);
        EXPECT_EQ(cards.IsItemCardAccepted(card, Traveller()), c.accepted);
        // The four flags are outputs. Each starts at the opposite of the expected value, so one
        // that the call leaves unwritten fails the checks below.
        bool isLocation = !c.location, isCategories = !c.categories, isProfil = !c.profile, isStay = !c.stay;
        EXPECT_EQ(cards.GetSatisfactionItemCard(card, Traveller(), isLocation, isCategories, isProfil, isStay),
                  c.satisfaction);
        EXPECT_EQ(isLocation, c.location);
        EXPECT_EQ(isCategories, c.categories);
        EXPECT_EQ(isProfil, c.profile);
        EXPECT_EQ(isStay, c.stay);
    }
}

TEST_F(CardManagerTest, EveryWildcardMatchesInEveryCriterionAndNoOtherSpellingDoes) {
    // A wildcard is not tied to its own criterion: "Location_All" also matches as a category, a
    // profile or a stay. The comparison is exact, so a stray space or another mix of capitals is
    // an ordinary id.
    const Strings wildcards{"All", "ALL", "all", "Location_All", "Categories_All", "LengthOfStay_All", "Profiles_All"};
    const Strings lookalikes{"All ", "aLL", " All", "Location_all", "ALL_Profiles", ""};
    auto cardWith = [](const std::string& id) {
        ItemCard card;
        card.locationId = id;
        // The tested id comes second, after a category the traveller does not want, so the whole
        // list has to be searched and not only its front.
        card.categoriesIds = std::make_shared<std::vector<std::string>>(Strings{"Cat_Sport", id});
        card.profilesIds = std::make_shared<std::vector<std::string>>(Strings{id});
        card.lengthOfStaysIds = std::make_shared<std::vector<std::string>>(Strings{"Stay_Long", id});
        return card;
    };
    for (const std::string& id : wildcards) {
        SCOPED_TRACE(id);
        const ItemCard card = cardWith(id);
        EXPECT_TRUE(CardManager::ContainAll(id));
        EXPECT_TRUE(cards.IsItemCardLocationValid(card, Traveller()));
        EXPECT_TRUE(cards.IsItemCardCategoriesValid(card, Traveller()));
        EXPECT_TRUE(cards.IsItemCardProfilValid(card, Traveller()));
        EXPECT_TRUE(cards.IsItemCardLengthOfStayValid(card, Traveller()));
    }
    for (const std::string& id : lookalikes) {
        SCOPED_TRACE("'" + id + "'");
        const ItemCard card = cardWith(id);
        EXPECT_FALSE(CardManager::ContainAll(id));
        EXPECT_FALSE(cards.IsItemCardLocationValid(card, Traveller()));
        EXPECT_FALSE(cards.IsItemCardCategoriesValid(card, Traveller()));
        EXPECT_FALSE(cards.IsItemCardProfilValid(card, Traveller()));
        EXPECT_FALSE(cards.IsItemCardLengthOfStayValid(card, Traveller()));
    }
}

TEST_F(CardManagerTest, MissingTravellerOrCardDataFailsTheCriterionAndOnlyAMissingAppetenceIsLogged) {
    const ItemCard good = Card(true, true, true, true);

    ProfilTraveller noLocation = Traveller();
    noLocation.selectedLocation = nullptr;
    EXPECT_FALSE(cards.IsItemCardLocationValid(good, noLocation));
    ProfilTraveller noPairs = Traveller();
    // A location without the pair that LocationWith adds; it fails the criterion just as quietly
    // as having no location.
    noPairs.selectedLocation = std::make_shared<Location>();
    EXPECT_FALSE(cards.IsItemCardLocationValid(good, noPairs));
    ProfilTraveller noMotivations = Traveller();
    noMotivations.travellerMotivationsIds = nullptr;
    EXPECT_FALSE(cards.IsItemCardCategoriesValid(good, noMotivations));
    // A copy, so clearing its lists leaves the good card intact for the checks further down.
    ItemCard noLists = good;
    noLists.categoriesIds = nullptr;
    noLists.profilesIds = nullptr;
    noLists.lengthOfStaysIds = nullptr;
    EXPECT_FALSE(cards.IsItemCardCategoriesValid(noLists, Traveller()));
    EXPECT_FALSE(cards.IsItemCardProfilValid(noLists, Traveller()));
    EXPECT_FALSE(cards.IsItemCardLengthOfStayValid(noLists, Traveller()));
    // None of the gaps above counts as an error: no selected location, no pairs, no motivations
    // and no lists on the card all fail without a log line.
    EXPECT_TRUE(kit.Log().Lines().empty());

    // An appetence the location does not know is reported at each evaluation:
    // twice for one satisfaction.
    ProfilTraveller strange = Traveller();
    strange.appetenceToTravelId = "Appetence_Mountain";
    bool l, c, p, s;
    // Only the location fails, so three criteria still hold and the card is accepted: 3 + 1 + 4 =
    // 8, with the location's 2 left out and not subtracted.
    EXPECT_EQ(cards.GetSatisfactionItemCard(good, strange, l, c, p, s), 8);
    EXPECT_FALSE(l);
    EXPECT_EQ(kit.Log().Texts(jyr::utils::LogCategory::ERROR).size(), 2u);
    EXPECT_TRUE(kit.Log().ContainsError("Cannot find appetence datas for Appetence_Mountain"));
}

TEST_F(CardManagerTest, IndexKeepsTheFirstOfADuplicateAndPrefersItemCards) {
    ItemCardValues first{.id = "Card_A", .locationId = "Area_First"};
    ItemCardValues second{.id = "Card_A", .locationId = "Area_Second"};
    ItemCardValues later{.id = "Card_Later", .releaseDate = "2099-01-01T00:00:00"};
    ItemCardValues both{.id = "Card_Both"};
    // Card_Both is defined as an item card and as a bonus card, while Card_A and Bonus_X are each
    // defined twice within one kind. The differing area and effect ids show which definition was
    // kept.
    LoadCatalogue({.items = {ItemXml(first), ItemXml(second), ItemXml(later), ItemXml(both)},
                   .bonus = {missiontest::BonusXml("Bonus_X", {"E"}), missiontest::BonusXml("Card_Both", {"E"}),
                             missiontest::BonusXml("Bonus_X", {"F"})}});

    ASSERT_TRUE(cards.GetItemCard("Card_A", true));
    EXPECT_EQ(cards.GetItemCard("Card_A", true)->locationId, "Area_First");
    EXPECT_TRUE(kit.Log().ContainsError("ItemCard with id Card_A already exists"));
    EXPECT_EQ(cards.GetBonusCard("Bonus_X", true)->effectsIds->front(), "E");
    EXPECT_TRUE(kit.Log().ContainsError("BonusCard with id Bonus_X already exists"));
    // Lookups see cards not yet released.
    EXPECT_TRUE(cards.IsItemCard("Card_Later"));
    // Duplicates are refused only within one kind, so Card_Both is in both indexes, and the
    // general lookup returns the item card.
    EXPECT_TRUE(std::dynamic_pointer_cast<ItemCard>(cards.GetCard("Card_Both")));
    EXPECT_TRUE(std::dynamic_pointer_cast<jyr::model::BonusCard>(cards.GetCard("Bonus_X")));
    EXPECT_FALSE(cards.GetCard("Nothing"));

    // The duplicate errors are still in the log and must go before silence can be checked. The
    // second argument of the lookups decides whether an unknown id is reported; the result is null
    // either way.
    kit.Log().Clear();
    EXPECT_FALSE(cards.GetItemCard("Nothing", false));
    EXPECT_FALSE(cards.GetBonusCard("Nothing", false));
    EXPECT_TRUE(kit.Log().Lines().empty());
    EXPECT_FALSE(cards.GetItemCard("Nothing", true));
    EXPECT_FALSE(cards.GetBonusCard("Nothing", true));
    EXPECT_TRUE(kit.Log().ContainsError("No ItemCard with id Nothing"));
    EXPECT_TRUE(kit.Log().ContainsError("No BonusCard with id Nothing"));

    // Ids are counted per occurrence, so Card_A counts twice and the unknown id adds nothing.
    EXPECT_EQ(cards.GetNbItemCards({"Card_A", "Card_A", "Nothing"}), 2);
    // Card_Both counts as a bonus card here although GetCard prefers the item card; Card_A is not
    // one.
    EXPECT_EQ(cards.GetNbBonusCards({"Bonus_X", "Card_A", "Card_Both"}), 2);
    // Unknown ids are left out of the result instead of leaving a null entry.
    EXPECT_EQ(cards.GetItemCards({"Nothing", "Card_Both", "Card_A"}).size(), 2u);
}

TEST_F(CardManagerTest, IndexWaitsForTheCatalogueAndLastsUntilInitData) {
    // A lookup before loading must not store an empty index, otherwise the same lookup would still
    // fail once the catalogue is there.
    EXPECT_FALSE(cards.GetItemCard("Card_A", false));
    EXPECT_TRUE(kit.Log().ContainsError("GetCards - Cards is empty"));

    LoadCatalogue({.items = {ItemXml({.id = "Card_A"})}});
    EXPECT_TRUE(cards.GetItemCard("Card_A", false));

    // A new catalogue is seen only after the indexes are cleared.
    LoadCatalogue({.items = {ItemXml({.id = "Card_B"})}});
    // The index built by the earlier lookup still answers, so the new card stays unknown. Code
    // that replaces the catalogue has to call InitData for the change to show.
    EXPECT_FALSE(cards.GetItemCard("Card_B", false));
    cards.InitData();
    EXPECT_TRUE(cards.GetItemCard("Card_B", false));
    EXPECT_FALSE(cards.GetItemCard("Card_A", false));
}

TEST_F(CardManagerTest, OwnedBonusCardsExpandCopiesInProfileOrder) {
    // Counts of 0 and -1 give no copies, so the total is 3 + 1 + 1 = 5. Bonus_B has two entries:
    // the full list keeps its copies at both places, and the unique list names it once, where it
    // first appears.
    profile.bonusCards = {{"Bonus_B", 3}, {"Bonus_None", 0}, {"Bonus_Never", -1}, {"Bonus_A", 1}, {"Bonus_B", 1}};
    EXPECT_EQ(cards.GetAllBonusCardsPossesses(), (Strings{"Bonus_B", "Bonus_B", "Bonus_B", "Bonus_A", "Bonus_B"}));
    EXPECT_EQ(cards.GetAllBonusCardsPossesses_Unique(), (Strings{"Bonus_B", "Bonus_A"}));
    EXPECT_EQ(cards.GetNumberBonusCardsPossesses(), 5);
    EXPECT_EQ(cards.GetNumberBonusCardsPossesses_Unique(), 2);
    EXPECT_EQ(profile.calls.front(), "GetSavedBonusCards 1 true");

    // Computed afresh on every call.
    profile.bonusCards = {{"Bonus_C", 1}};
    EXPECT_EQ(cards.GetAllBonusCardsPossesses(), (Strings{"Bonus_C"}));
}

}  // namespace
