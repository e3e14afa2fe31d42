/*
 * Checks the two functions that append JSON text to a string, one for strings and one for 32-bit
 * integers. Both write through a reference, so each case starts with an empty output and compares
 * the whole result.
 */
#include "backend/wire/json/JsonText.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

using Libs::IO::AppendJsonInt;
using Libs::IO::AppendJsonString;

std::string Quoted(const std::string& utf8) {
    std::string out;
    AppendJsonString(out, utf8);
    return out;
}

TEST(JsonTextTest, StringsAreWrittenAsPureAsciiWithTheFixedEscapes) {
    struct Case {
        std::string input;
        std::string expected;
    };
    // In these cases each byte of a bad sequence gets its own replacement: C0 AF gives two, ED A0
    // 80 gives three. For the surrogate pair, U+1F600 less 0x10000 is 0xF600; its upper ten bits,
    // 0x3D, give D83D and its lower ten, 0x200, give DE00. The NUL case passes a length because a
    // bare literal would end at the NUL.
    const Case cases[] = {
        {"", R"("")"},
        {"plain text / 0-9 ~", R"("plain text / 0-9 ~")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("nul\0x", 5), R"("nul\u0000x")"},
        {"\x01\x1F\x7F", R"("\u0001\u001F\u007F")"},
        {"caf\xC3\xA9", R"("caf\u00E9")"},
        {"\xE2\x82\xAC 5", R"("\u20AC 5")"},
        // Beyond the basic plane a character is written as its UTF-16 surrogate pair.
        {"\xF0\x9F\x98\x80", R"("\uD83D\uDE00")"},
        // Bytes that are not well-formed UTF-8 never leak into the text.
        {"a\xFFz", R"("a\uFFFDz")"},
        {"\xC3", R"("\uFFFD")"},
        {"\xC0\xAF", R"("\uFFFD\uFFFD")"},
        {"\xED\xA0\x80", R"("\uFFFD\uFFFD\uFFFD")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Quoted(c.input), c.expected) << "input: " << c.input;
    }
}

TEST(JsonTextTest, IntegersArePlainDecimalOverTheWholeRange) {
    // The minimum is the edge case: its magnitude 2147483648 does not fit an int32, so negating it
    // first would overflow.
    for (auto [value, expected] : {std::pair<std::int32_t, const char*>{0, "0"}, {-1, "-1"}, {2612, "2612"},
                                   {std::numeric_limits<std::int32_t>::max(), "2147483647"},
                                   {std::numeric_limits<std::int32_t>::min(), "-2147483648"}}) {
        std::string out;
        AppendJsonInt(out, value);
        EXPECT_EQ(out, expected);
    }
}

}  // namespace
