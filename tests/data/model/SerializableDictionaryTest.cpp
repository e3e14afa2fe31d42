/*
 * Exercises the insertion-ordered dictionary at sizes from 0 to 1000, then its copies and moves.
 * Keys come from KeyOf, so the number in a key gives both its expected position and its value. Add
 * returns whether the key was new, and Find returns a pointer to the value or null.
 */
#include "data/model/SerializableDictionary.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using jyr::model::SerializableDictionary;

std::string KeyOf(int i) { return "Key_" + std::to_string(i); }

// Sizes on both sides of the point where lookups stop scanning in order, and
// past several growths of the index.
TEST(SerializableDictionaryTest, KeepsOrderFindsEveryKeyAndRefusesRepeatsAtAnySize) {
    for (int size : {0, 1, 8, 9, 16, 17, 100, 1000}) {
        SCOPED_TRACE(size);
        SerializableDictionary<int> dictionary;
        // Even sizes reserve their room up front, while 1, 9 and 17 grow as they fill, so both
        // ways are covered.
        if (size % 2 == 0) dictionary.Reserve(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) ASSERT_TRUE(dictionary.Add(KeyOf(i), i));
        ASSERT_EQ(dictionary.Count(), static_cast<std::size_t>(size));
        EXPECT_EQ(dictionary.Empty(), size == 0);

        int position = 0;
        for (const auto& [key, value] : dictionary) {
            EXPECT_EQ(key, KeyOf(position));
            EXPECT_EQ(value, position);
            ++position;
        }
        for (int i = 0; i < size; ++i) {
            ASSERT_NE(dictionary.Find(KeyOf(i)), nullptr);
            EXPECT_EQ(*dictionary.Find(KeyOf(i)), i);
            // A repeat is refused, and the Count check after the loop shows that no second entry
            // was stored.
            EXPECT_FALSE(dictionary.Add(KeyOf(i), -1));
        }
        EXPECT_EQ(dictionary.Count(), static_cast<std::size_t>(size));
        for (const std::string& missing : {KeyOf(size), KeyOf(-1), std::string(), std::string("Key_")}) {
            EXPECT_EQ(dictionary.Find(missing), nullptr);
            EXPECT_FALSE(dictionary.ContainsKey(missing));
        }

        // A cleared dictionary starts again from nothing, index included.
        dictionary.Clear();
        EXPECT_TRUE(dictionary.Empty());
        EXPECT_EQ(dictionary.Find(KeyOf(0)), nullptr);
        // For sizes above 1, Key_1 sat at position 1 before the clear and is now the first entry,
        // so a stale index would lead Find astray.
        EXPECT_TRUE(dictionary.Add(KeyOf(1), 1));
        EXPECT_EQ(*dictionary.Find(KeyOf(1)), 1);
    }
}

TEST(SerializableDictionaryTest, CopiesAndMovesKeepTheirLookups) {
    SerializableDictionary<std::string> original;
    for (int i = 0; i < 20; ++i) original.Add(KeyOf(i), "Text " + std::to_string(i));
    // The copy has to be taken first, because the next line moves the contents out of original.
    SerializableDictionary<std::string> copy = original;
    SerializableDictionary<std::string> moved = std::move(original);
    for (const SerializableDictionary<std::string>* dictionary : {&copy, &moved}) {
        ASSERT_EQ(dictionary->Count(), 20U);
        ASSERT_NE(dictionary->Find("Key_13"), nullptr);
        EXPECT_EQ(*dictionary->Find("Key_13"), "Text 13");
    }
    // A key added to one must not appear in the other, so the two share no storage.
    copy.Add("Only_In_Copy", "x");
    EXPECT_FALSE(moved.ContainsKey("Only_In_Copy"));
}

}  // namespace
