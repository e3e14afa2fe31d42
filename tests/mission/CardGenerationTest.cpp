#include <gtest/gtest.h>

#include "mission/CardManager.h"
#include "tests/kit/MissionTestKit.h"

namespace {

using jyr::managers::ProfilTraveller;
using jyr::utils::LogCategory;
using missiontest::ItemCardValues;
using missiontest::ItemXml;
using missiontest::Strings;

// Cards named "A..." suit the traveller (wildcards everywhere); cards named
// "R..." suit nothing.
std::string Accepted(const std::string& id, const std::string& releaseDate = "") {
    return ItemXml({.id = id, .locationId = "All", .categories = {"All"}, .profiles = {"All"}, .stays = {"All"},
                    .releaseDate = releaseDate});
}
std::string Refused(const std::string& id) {
    return ItemXml({.id = id, .categories = {"Cat_None"}, .profiles = {"Profil_None"}, .stays = {"Stay_None"}});
}

class CardGenerationTest : public missiontest::MissionRulesTest {
protected:
    void SetUp() override {
        MissionRulesTest::SetUp();
        auto location = std::make_shared<jyr::model::Location>();
        location->locationByAppetenceIds =
            jyr::model::NewList<std::shared_ptr<jyr::model::Location::AreasByAppetence>>();
        auto pair = std::make_shared<jyr::model::Location::AreasByAppetence>();
        pair->key = "Appetence_Sea";
        pair->value = jyr::model::NewList<std::string>();
        location->locationByAppetenceIds->push_back(pair);
        traveller.appetenceToTravelId = "Appetence_Sea";
        traveller.selectedLocation = location;
    }

    void Script(const std::vector<int>& indexes) {
        for (int index : indexes) kit.Random().PushIndex(index);
    }

    // Ids of a generation: matching ids, then "|", then the other ids.
    static Strings Ids(const std::array<std::vector<jyr::managers::CardManager::ItemCardPtr>, 2>& generation) {
        Strings ids;
        for (const auto& card : generation[0]) ids.push_back(card->id);
        ids.push_back("|");
        for (const auto& card : generation[1]) ids.push_back(card->id);
        return ids;
    }

    std::size_t Warnings(const std::string& text) { return CountLogged(LogCategory::WARNING, text); }

    ProfilTraveller traveller;
};

TEST_F(CardGenerationTest, FirstGenerationDealsTheWantedShareInDrawOrderAndSetsAsideTheSurplus) {
    LoadCatalogue({.items = {Accepted("A1"), Accepted("A2"), Accepted("A3"), Refused("R1"), Refused("R2"),
                             Refused("R3"), Refused("R4"), Refused("R5")}});
    // Pool A1 A2 A3 R1 R2 R3 R4 R5: take R2, then A3, then always the first.
    Script({4, 2, 0, 0, 0, 0, 0});
    auto first = cards.GetItemCardsForOneGeneration(traveller, 6, 2, 1, 0, 0, {});
    EXPECT_EQ(Ids(first), (Strings{"A3", "A1", "|", "R2", "R1", "R3", "R4"}));
    EXPECT_TRUE(kit.Random().IsExhausted());

    // The player took A1 (one of the two matching cards). The next generation
    // wants 2 - 1 + 1 = 2 matching cards; the pool holds R5 and the set-aside
    // A2, then runs dry and refills from the cards passed over, in the order
    // they were dealt and A1 excepted: R2 A3 R1 R3 R4.
    Script({0, 0, 1});
    auto second = cards.GetItemCardsForOneGeneration(traveller, 3, 2, 1, 2, 1, {"A1"});
    EXPECT_EQ(Ids(second), (Strings{"A2", "A3", "|", "R5"}));
    EXPECT_EQ(Warnings("GetItemCardsForOneGeneration - remainingItemCards is empty"), 1u);
    EXPECT_TRUE(kit.Random().IsExhausted());

    // A previous count of 0 starts a new cycle over every released card in
    // catalogue order, the deck's cards included: A1 A2 A3 R1 ...
    Script({0, 2});
    auto fresh = cards.GetItemCardsForOneGeneration(traveller, 2, 1, 1, 0, 0, {"A1"});
    EXPECT_EQ(Ids(fresh), (Strings{"A1", "|", "R1"}));
    EXPECT_TRUE(kit.Random().IsExhausted());
}

TEST_F(CardGenerationTest, LaterGenerationLogsInconsistentCountsAndCapsTheMatchingShare) {
    LoadCatalogue({.items = {Accepted("A1"), Accepted("A2"), Refused("R1")}});
    // A1 is dealt, A2 set aside, R1 dealt.
    Script({0, 0, 0});
    cards.GetItemCardsForOneGeneration(traveller, 2, 1, 0, 0, 0, {});

    // 5 + 3 - 0 = 8 matching cards wanted of 6: capped at 6, no other card.
    // The pool holds the set-aside A2; the passed-over A1 and R1 refill it
    // once, R1 is set aside, and then there is nothing left.
    Script({0, 0, 0});
    auto capped = cards.GetItemCardsForOneGeneration(traveller, 6, 1, 3, 5, 0, {});
    EXPECT_TRUE(kit.Log().ContainsError(
        "GetItemCardsForOneGeneration - nbrAcceptedCards (8) is superior to numberItemCardsDeck (6)"));
    EXPECT_EQ(Ids(capped), (Strings{"A2", "A1", "|"}));
    EXPECT_EQ(Warnings("GetItemCardsForOneGeneration - remainingItemCards is empty"), 2u);
    EXPECT_TRUE(kit.Random().IsExhausted());

    kit.Log().Clear();
    Script({0, 0, 0});
    cards.GetItemCardsForOneGeneration(traveller, 2, 1, 1, 1, 2, {});
    EXPECT_TRUE(kit.Log().ContainsError(
        "GetItemCardsForOneGeneration - previousAcceptedItem 1 must be superior to previousAcceptedItemSelected 2"));
}

TEST_F(CardGenerationTest, CardsReleasedLaterAreNeverDealtAndASmallPoolGivesWhatItHas) {
    // The clock shows 2024-01-01 12:00:00.
    LoadCatalogue({.items = {Accepted("A1", "2024-01-01T12:00:00"), Accepted("A_Tomorrow", "2024-01-01T12:00:01"),
                             Accepted("A2"), Accepted("A3"), Refused("R1"), Refused("R2")}});
    Script({0, 0, 0, 0, 0});
    auto generation = cards.GetItemCardsForOneGeneration(traveller, 6, 5, 1, 0, 0, {});
    EXPECT_EQ(Ids(generation), (Strings{"A1", "A2", "A3", "|", "R1"}));
    EXPECT_EQ(Warnings("GetItemCardsForOneGeneration - remainingItemCards is empty"), 1u);
    EXPECT_TRUE(kit.Random().IsExhausted());
    EXPECT_TRUE(cards.GetItemCard("A_Tomorrow", false));
}

TEST_F(CardGenerationTest, MoreMatchingCardsThanTheSizeAtStartLeavesTheOthersEmptyAndEnds) {
    LoadCatalogue({.items = {Refused("R1"), Accepted("A1"), Refused("R2")}});
    Script({0, 0, 0});
    auto generation = cards.GetItemCardsForOneGeneration(traveller, 2, 3, 1, 0, 0, {});
    EXPECT_EQ(Ids(generation), (Strings{"A1", "|"}));

    // The refused cards were set aside and are back in the pool.
    Script({0, 0});
    auto next = cards.GetItemCardsForOneGeneration(traveller, 2, 0, 0, 1, 1, {"A1"});
    EXPECT_EQ(Ids(next), (Strings{"|", "R1", "R2"}));
}

TEST_F(CardGenerationTest, ItemGenerationBeforeTheCatalogueIsLoadedGivesNothing) {
    auto generation = cards.GetItemCardsForOneGeneration(traveller, 4, 2, 1, 0, 0, {});
    EXPECT_TRUE(generation[0].empty());
    EXPECT_TRUE(generation[1].empty());
    EXPECT_TRUE(kit.Log().ContainsError("GetCards - Cards is empty"));

    LoadCatalogue({.items = {Accepted("A1")}});
    Script({0});
    EXPECT_EQ(Ids(cards.GetItemCardsForOneGeneration(traveller, 1, 1, 1, 0, 0, {})), (Strings{"A1", "|"}));
}

TEST_F(CardGenerationTest, BonusGenerationsDealDistinctOwnedCardsAndRefillFromThePassedOver) {
    profile.bonusCards = {{"B1", 2}, {"B2", 1}, {"B3", 1}, {"B_Gone", 0}};
    Script({1, 1});
    EXPECT_EQ(cards.GetBonusCardsForGeneration(traveller, 2, 0, {}), (Strings{"B2", "B3"}));

    // B3 was taken; the pool holds B1, then refills with B2.
    Script({0, 0});
    EXPECT_EQ(cards.GetBonusCardsForGeneration(traveller, 2, 1, {"B3"}), (Strings{"B1", "B2"}));
    EXPECT_EQ(Warnings("GetBonusCardsForGeneration - remainingBonusCards is empty"), 1u);

    // Size 0 only starts the cycle.
    EXPECT_TRUE(cards.GetBonusCardsForGeneration(traveller, 0, 0, {}).empty());
    EXPECT_TRUE(kit.Random().IsExhausted());
}

TEST_F(CardGenerationTest, BonusGenerationLargerThanTheCollectionGivesEveryOwnedCardOnce) {
    profile.bonusCards = {{"B1", 3}, {"B2", 1}};
    Script({1, 0});
    EXPECT_EQ(cards.GetBonusCardsForGeneration(traveller, 3, 0, {}), (Strings{"B2", "B1"}));
    EXPECT_EQ(Warnings("GetBonusCardsForGeneration - remainingBonusCards is empty and notSelectedBonusCards too"), 1u);
}

}  // namespace
