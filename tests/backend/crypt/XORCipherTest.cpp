#include "backend/crypt/XORCipher.h"

#include <gtest/gtest.h>

using Libs::Crypt::XORCipher;

namespace {
const std::string KEY = "01234567890123456789012345678901";
}

TEST(XORCipherTest, IsDeterministicAndItsOwnInverse) {
    const std::string payload = R"({"missions":[{"id":"Mission1","score":120}],"version":0})";
    auto once = XORCipher::Compute(payload, KEY);
    ASSERT_TRUE(once);
    EXPECT_EQ(XORCipher::Compute(payload, KEY), once);
    EXPECT_NE(*once, payload);
    EXPECT_EQ(XORCipher::Compute(*once, KEY), payload);
}

TEST(XORCipherTest, RepeatsTheKeyFromItsFirstCharacter) {
    const std::string payload(70, 'A');
    auto out = XORCipher::Compute(payload, KEY);
    ASSERT_TRUE(out);
    ASSERT_EQ(out->size(), payload.size());
    for (std::size_t i : {0u, 31u, 32u, 64u, 69u}) {
        EXPECT_EQ((*out)[i], static_cast<char>('A' ^ KEY[i % 32])) << "position " << i;
    }
}

TEST(XORCipherTest, ACharacterEqualToItsKeyCharacterGivesCharacterZero) {
    auto out = XORCipher::Compute("0x2", KEY);
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, std::string("\0" "I" "\0", 3));
}

TEST(XORCipherTest, WorksOnSixteenBitUnitsBeyondAscii) {
    // "é" is one unit (U+00E9) and the clef one surrogate pair: each unit is
    // XORed on its own and the round trip gives the same text back.
    const std::string text = "caf\xC3\xA9 \xF0\x9D\x84\x9E";
    auto out = XORCipher::Compute(text, KEY);
    ASSERT_TRUE(out);
    // U+00E9 XOR '3' (U+0033) is U+00DA, written in UTF-8 as C3 9A.
    EXPECT_EQ(out->substr(3, 2), "\xC3\x9A");
    EXPECT_EQ(XORCipher::Compute(*out, KEY), text);
}

TEST(XORCipherTest, RefusesAnEmptyKey) { EXPECT_FALSE(XORCipher::Compute("text", "")); }
