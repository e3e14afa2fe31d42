/*
 * Checks that KeyCode values and their names map to each other in both directions, and that the
 * end markers None and Count have no name.
 */
#include "engine/input/KeyNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using eng::KeyCode;

TEST(KeyNamesTest, EveryKeyIsFoundByItsOwnName) {
    // Runs over the values strictly between the markers, so a key added without a name fails here
    // with its number.
    for (int i = static_cast<int>(KeyCode::None) + 1; i < static_cast<int>(KeyCode::Count); ++i) {
        const auto key = static_cast<KeyCode>(i);
        const std::string name(eng::KeyCodeName(key));
        ASSERT_FALSE(name.empty()) << i;
        EXPECT_EQ(eng::KeyCodeFromName(name), key) << name;
    }
    EXPECT_EQ(eng::KeyCodeName(KeyCode::Return), "Return");
    EXPECT_EQ(eng::KeyCodeName(KeyCode::Alpha7), "Alpha7");
    EXPECT_EQ(eng::KeyCodeName(KeyCode::F12), "F12");
}

TEST(KeyNamesTest, NamesThatAreNoKeyAreRefused) {
    // Matching is exact and case-sensitive: "Return" is a key, "return" is not.
    for (const char* name : {"", "None", "Count", "return", "Enter", "F13", "Alpha10"}) {
        EXPECT_FALSE(eng::KeyCodeFromName(name)) << name;
    }
    EXPECT_EQ(eng::KeyCodeName(KeyCode::None), "");
    EXPECT_EQ(eng::KeyCodeName(KeyCode::Count), "");
}

}  // namespace
