/*
 * Sorts short lists with CollateLess and compares the whole result, so that a change in the order
 * of any pair shows. The order must be the same whatever locale the process runs in.
 */
#include "core/utils/Collation.h"

#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using jyr::utils::CollateLess;

std::vector<std::string> Sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end(), [](const std::string& a, const std::string& b) { return CollateLess(a, b); });
    return texts;
}

// The order is ICU's root collation: letters before case, accents after the
// base letter, digits compared one by one. Byte order would give other answers.
TEST(CollationTest, RootCollationOrder) {
    EXPECT_EQ(Sorted({"C10", "C2", "C1"}), (std::vector<std::string>{"C1", "C10", "C2"}));
    EXPECT_EQ(Sorted({"b", "B", "a", "A"}), (std::vector<std::string>{"a", "A", "b", "B"}));
    EXPECT_EQ(Sorted({"f", "\xC3\xA9t\xC3\xA9", "ete", "e"}),  // "été"
              (std::vector<std::string>{"e", "ete", "\xC3\xA9t\xC3\xA9", "f"}));
    // In byte order the hyphen would come first and the underscore last, after the capital
    // letters.
    EXPECT_EQ(Sorted({"Card_B", "Card-A", "CardA"}), (std::vector<std::string>{"Card_B", "Card-A", "CardA"}));
    EXPECT_EQ(jyr::utils::CollateCompare("Same", "Same"), 0);
    EXPECT_TRUE(CollateLess("", "a"));
}

TEST(CollationTest, OrderDoesNotFollowTheProcessLocale) {
    // Copied into a string because later setlocale calls may overwrite the returned buffer.
    std::string previous = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    auto inC = Sorted({"b", "B", "a", "A", "\xC3\xA9"});
    for (const char* name : {"sv_SE.UTF-8", "de_DE.UTF-8", "C.UTF-8"}) {
        // A locale that is not installed returns null and changes nothing, so the next name is
        // tried.
        if (std::setlocale(LC_ALL, name) != nullptr) break;
    }
    EXPECT_EQ(Sorted({"b", "B", "a", "A", "\xC3\xA9"}), inC);
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
