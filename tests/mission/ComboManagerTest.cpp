/*
 * Matches played card ids against combos, orders the combos found by size, and checks the index by
 * combo id and by card id for duplicates, null entries and misses. Most tests load a small XML
 * catalogue, build the index with InitCombos and compare the answers as lists of ids. The lists
 * found by GetAllCombos are handed on to SortComboByNumberOfCards, which consumes them. Logged
 * lines count as results too, so a silent lookup must leave the log empty.
 */
#include "mission/ComboManager.h"

#include <gtest/gtest.h>

#include "tests/kit/MissionTestKit.h"

namespace {

using jyr::managers::ComboManager;
using jyr::utils::LogCategory;
using missiontest::ComboXml;
using missiontest::Strings;

// A null entry becomes "(none)", so lists holding nulls can be compared without dereferencing
// them.
Strings IdsOf(const std::vector<ComboManager::ComboPtr>& combos) {
    Strings ids;
    for (const auto& combo : combos) ids.push_back(combo ? combo->id : "(none)");
    return ids;
}

// Builds a combo without the catalogue, so that the ordering can be given shapes such as a combo
// with no cards.
ComboManager::ComboPtr Combo(const std::string& id, const Strings& cardIds) {
    auto combo = std::make_shared<jyr::model::Combo>();
    combo->id = id;
    combo->cardsIds = std::make_shared<std::vector<std::string>>(cardIds);
    return combo;
}

class ComboManagerTest : public missiontest::MissionRulesTest {
protected:
    void Load(const std::vector<std::string>& comboRecords) {
        // The catalogue comes first, because InitCombos builds the index from the data loaded at
        // that moment.
        LoadCatalogue({.combos = comboRecords});
        combos.InitCombos();
    }
};

TEST_F(ComboManagerTest, PlayedCardsCompleteTheCombosTheyCoverInTheOrderFirstMet) {
    Load({ComboXml("X", {"A", "B"}), ComboXml("Y", {"B", "C"}), ComboXml("Z", {"A", "B", "C"}),
          ComboXml("Pair", {"D", "D", "E"})});
    // The played order drives the result: C first meets Y and Z in catalogue order, then B adds X,
    // which gives Y, Z, X. With A first, X and Z are met before Y.
    const std::vector<std::pair<Strings, Strings>> cases{
        {{"A", "B", "C"}, {"X", "Z", "Y"}},
        {{"C", "B", "A"}, {"Y", "Z", "X"}},
        {{"A", "C"}, {}},
        {{"A", "B", "A"}, {"X"}},
        // A repeated card does not make a combo appear twice.
        {{"A", "B", "A", "B"}, {"X"}},
        // A combo naming a card twice needs it twice.
        {{"D", "D", "E"}, {"Pair"}},
        {{"E", "D", "D"}, {"Pair"}},
        {{"D", "E"}, {}},
        {{"Unknown", ""}, {}},
        {{}, {}},
    };
    for (const auto& [played, expected] : cases) {
        SCOPED_TRACE(::testing::PrintToString(played));
        EXPECT_EQ(IdsOf(combos.GetAllCombos(played)), expected);
    }
    // The search asks the index silently.
    EXPECT_TRUE(kit.Log().Lines().empty());
}

TEST_F(ComboManagerTest, OrderingGoesBySizeWithTheLaterOfEqualSizesFirstAndEmptiesTheInput) {
    Load({ComboXml("X", {"A", "B"}), ComboXml("Y", {"B", "C"}), ComboXml("Z", {"A", "B", "C"})});
    std::vector<ComboManager::ComboPtr> found = combos.GetAllCombos({"A", "B", "C"});
    // The input is X, Z, Y. Among the combos of two cards Y came after X, so it goes first; Z with
    // three cards follows both.
    EXPECT_EQ(IdsOf(combos.SortComboByNumberOfCards(found)), (Strings{"Y", "X", "Z"}));
    EXPECT_TRUE(found.empty());

    std::vector<ComboManager::ComboPtr> none;
    EXPECT_TRUE(combos.SortComboByNumberOfCards(none).empty());
}

TEST_F(ComboManagerTest, OrderingEndsWithCombosOfFewerThanTwoCardsInTheirOwnOrder) {
    // Such combos fit no size; they follow the others as they came, and the
    // ordering of a list made only of them still ends.
    const std::vector<std::pair<std::vector<ComboManager::ComboPtr>, Strings>> cases{
        {{Combo("One", {"A"})}, {"One"}},
        {{Combo("One", {"A"}), Combo("Empty", {}), nullptr}, {"One", "Empty", "(none)"}},
        {{Combo("One", {"A"}), Combo("X", {"A", "B"}), Combo("Empty", {}), Combo("Z", {"A", "B", "C"}),
          Combo("Y", {"B", "C"})},
         {"Y", "X", "Z", "One", "Empty"}},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(::testing::PrintToString(expected));
        // The cases are const and the ordering empties its argument, so each run works on a copy.
        std::vector<ComboManager::ComboPtr> list = input;
        EXPECT_EQ(IdsOf(combos.SortComboByNumberOfCards(list)), expected);
        EXPECT_TRUE(list.empty());
    }

    // A one-card combo of the catalogue is found through its card and ordered.
    Load({ComboXml("Solo", {"A"}), ComboXml("X", {"A", "B"})});
    // Card A finds Solo before X, yet the ordering puts X first, because Solo has fewer than two
    // cards.
    std::vector<ComboManager::ComboPtr> found = combos.GetAllCombos({"A", "B"});
    EXPECT_EQ(IdsOf(combos.SortComboByNumberOfCards(found)), (Strings{"X", "Solo"}));
}

TEST_F(ComboManagerTest, IndexKeepsTheFirstOfAnIdYetFindsEveryComboThroughItsCards) {
    LoadCatalogue({.combos = {ComboXml("X", {"A", "B"}), ComboXml("X", {"A", "C"}), ComboXml("Y", {"C", "D"})}});
    // The null goes between the two combos named X after loading, so its error must be logged
    // before the duplicate's.
    data.GetCards()->combos->insert(data.GetCards()->combos->begin() + 1, nullptr);
    combos.InitCombos();
    EXPECT_EQ(Logged(LogCategory::ERROR),
              (Strings{"InitCombos - a combo is empty !!!", "InitCombos - Combo with id Xalready exists"}));

    // The last card tells the two apart: the first X ends with B, the rejected one with C.
    EXPECT_EQ(combos.GetComboByComboID("X", true)->cardsIds->back(), "B");
    // Only the index by id drops the second X; the index by card still lists both.
    EXPECT_EQ(combos.GetCombosByCardID("A", true).size(), 2u);
    EXPECT_EQ(IdsOf(combos.GetCombosByCardID("C", true)), (Strings{"X", "Y"}));
    // Combos are examined once per id: the second X is never tried.
    EXPECT_TRUE(combos.GetAllCombos({"A", "C"}).empty());

    // From here the same misses run twice: with false they must log nothing, with true each leaves
    // one line.
    kit.Log().Clear();
    EXPECT_TRUE(combos.GetCombosByCardID("", false).empty());
    EXPECT_TRUE(combos.GetCombosByCardID("Z", false).empty());
    EXPECT_FALSE(combos.GetComboByComboID("", false));
    EXPECT_FALSE(combos.GetComboByComboID("W", false));
    EXPECT_TRUE(kit.Log().Lines().empty());

    EXPECT_TRUE(combos.GetCombosByCardID("", true).empty());
    EXPECT_TRUE(combos.GetCombosByCardID("Z", true).empty());
    EXPECT_FALSE(combos.GetComboByComboID("", true));
    EXPECT_FALSE(combos.GetComboByComboID("W", true));
    // An empty card id is an error but an unknown card is only information, while both combo
    // misses are warnings.
    EXPECT_EQ(Logged(LogCategory::ERROR), (Strings{"GetCombos - cardID is empty"}));
    EXPECT_EQ(Logged(LogCategory::INFO), (Strings{"No combo with card Z"}));
    EXPECT_EQ(Logged(LogCategory::WARNING),
              (Strings{"GetCombo - comboID is empty", "Combo W doesn't exist in dico"}));

    // A rebuild forgets what the previous catalogue held.
    LoadCatalogue({.combos = {ComboXml("Y", {"C", "D"})}});
    combos.InitCombos();
    EXPECT_FALSE(combos.GetComboByComboID("X", false));
    // Y is listed once under C, so the rebuild replaced the card lists instead of appending to
    // them.
    EXPECT_EQ(combos.GetCombosByCardID("C", false).size(), 1u);
}

}  // namespace
