/*
 * Pins down what the records of a played mission share when they are copied. A DetailledTurn
 * copies its numbers but shares its list objects with the copy, a DetailledCard hands out a
 * reference to itself, and a comboInfo copy can be placed without touching its source. Code that
 * stores or passes on these records has to know which later changes show through.
 */
#include <gtest/gtest.h>

#include "mission/records/DetailledCard.h"
#include "mission/records/DetailledTurn.h"
#include "mission/records/comboInfo.h"

namespace {

using jyr::managers::DetailledCard;
using jyr::managers::DetailledTurn;

TEST(PlayedMissionRecordsTest, ACopiedTurnKeepsItsOwnNumbersAndSharesItsLists) {
    auto card = std::make_shared<jyr::model::ItemCard>();
    card->id = "Card_A";

    DetailledTurn turn;
    turn.turnNumber = 1;
    turn.score = 40;
    std::vector<DetailledTurn> turns;
    // The copy is taken here, with turn 1 and score 40. Everything set on turn afterwards shows
    // what the two still share.
    turns.push_back(turn);

    turn.turnNumber = 2;
    turn.nbSelectedCards = 3;
    turn.nbUnselectedCards = 1;
    turn.score = 90;
    turn.satisfactionAddedToScore = 12;
    // These calls push through the list pointers, so the copy in turns sees the new entries,
    // unlike the plain assignments above.
    turn.detailledCards->push_back(std::make_shared<DetailledCard>(card, true, true, true, false, true));
    turn.bonusCards->push_back("Bonus_X");
    turn.combos->push_back(std::make_shared<jyr::model::Combo>());
    turn.qte->push_back(std::make_shared<jyr::model::Qte>());

    const DetailledTurn& copy = turns.front();
    EXPECT_EQ(copy.turnNumber, 1);
    EXPECT_EQ(copy.score, 40);
    EXPECT_EQ(copy.nbSelectedCards, 0);
    EXPECT_EQ(copy.nbUnselectedCards, 0);
    EXPECT_EQ(copy.satisfactionAddedToScore, 0);
    // Compares pointers, not contents: both turns hold the same list object.
    EXPECT_EQ(copy.detailledCards, turn.detailledCards);
    EXPECT_EQ(copy.bonusCards, turn.bonusCards);
    EXPECT_EQ(copy.combos, turn.combos);
    EXPECT_EQ(copy.qte, turn.qte);
    ASSERT_EQ(copy.detailledCards->size(), 1u);
    EXPECT_EQ(copy.detailledCards->front()->card, card);
    EXPECT_EQ(copy.bonusCards->front(), "Bonus_X");

    // Each new turn starts with lists of its own.
    DetailledTurn other;
    EXPECT_NE(other.detailledCards, turn.detailledCards);
    EXPECT_TRUE(other.detailledCards->empty());
}

TEST(PlayedMissionRecordsTest, DetailledCardFormsSetTheirFlagsAndTheInstanceIsShared) {
    auto card = std::make_shared<jyr::model::ItemCard>();
    const DetailledCard plain(card);
    EXPECT_EQ(plain.card, card);
    EXPECT_EQ(plain.score, 0);
    EXPECT_FALSE(plain.isItemCard);
    EXPECT_FALSE(plain.isSelected || plain.isLocation || plain.isCategories || plain.isProfil || plain.isLengthOfStay);

    // The flags after the card are selected, location, categories, profil and length of stay. They
    // alternate, so two swapped neighbours would fail below. This longer form sets isItemCard by
    // itself, while the one-argument form leaves it false.
    auto item = std::make_shared<DetailledCard>(card, true, false, true, false, true);
    EXPECT_TRUE(item->isItemCard);
    EXPECT_TRUE(item->isSelected);
    EXPECT_FALSE(item->isLocation);
    EXPECT_TRUE(item->isCategories);
    EXPECT_FALSE(item->isProfil);
    EXPECT_TRUE(item->isLengthOfStay);

    // The score is set through the returned reference and read back on item, which would still say
    // 0 if a copy were returned.
    item->GetDetailledCard().SetScore(25);
    EXPECT_EQ(&item->GetDetailledCard(), item.get());
    EXPECT_EQ(item->score, 25);
}

TEST(PlayedMissionRecordsTest, AComboPageStartsUnplacedAndTheViewPlacesItsOwnCopy) {
    jyr::managers::comboInfo page;
    EXPECT_EQ(page.pageId, -1);
    jyr::managers::comboInfo placed = page;
    placed.SetpageId(3);
    EXPECT_EQ(placed.pageId, 3);
    EXPECT_EQ(page.pageId, -1);
}

}  // namespace
