/*
 * Checks the order that CompareTo gives to records: by id for ItemCard, Qte, Achievement and
 * TutorialStep, by cost for Accomodation. SortedIds builds records from bare ids, sorts them and
 * hands the ids back, so one expected list serves several types.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "data/model/Achievement.h"
#include "data/model/Card.h"
#include "data/model/Location.h"
#include "data/model/Qte.h"
#include "data/model/Tutorial.h"

namespace {

using namespace jyr::model;

template <class T>
std::vector<std::string> SortedIds(std::vector<std::string> ids) {
    std::vector<T> records;
    for (const std::string& id : ids) {
        T record;
        record.id = id;
        records.push_back(record);
    }
    std::stable_sort(records.begin(), records.end(), [](const T& a, const T& b) { return a.CompareTo(b) < 0; });
    std::vector<std::string> sorted;
    for (const T& record : records) sorted.push_back(record.id);
    return sorted;
}

TEST(RecordOrderTest, IdsSortWithTheCultureAwareComparison) {
    // Digits compare as characters, not as numbers: C10 comes before C2 because 1 is below 2 in
    // the second place.
    const std::vector<std::string> expected{"C1", "C10", "C2", "c3"};
    EXPECT_EQ(SortedIds<ItemCard>({"C10", "C2", "c3", "C1"}), expected);
    EXPECT_EQ(SortedIds<Qte>({"C10", "C2", "c3", "C1"}), expected);
    EXPECT_EQ(SortedIds<Achievement>({"C10", "C2", "c3", "C1"}), expected);
    EXPECT_EQ(SortedIds<TutorialStep>({"10", "2", "1"}), (std::vector<std::string>{"1", "10", "2"}));
}

TEST(RecordOrderTest, AccommodationsSortByCostCheapestFirst) {
    std::vector<Accomodation> stays(3);
    stays[0].id = "Palace";
    // The costs 14, 9 and 10 tell the possible orders apart. Sorting by id would put Flat first,
    // and so would comparing the costs as text.
    stays[0].cost = 14;
    stays[1].id = "Inn";
    stays[1].cost = 9;
    stays[2].id = "Flat";
    stays[2].cost = 10;
    std::sort(stays.begin(), stays.end(), [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    EXPECT_EQ(stays[0].id, "Inn");
    EXPECT_EQ(stays[1].id, "Flat");
    EXPECT_EQ(stays[2].id, "Palace");
}

}  // namespace
