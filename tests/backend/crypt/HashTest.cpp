/*
 * Checks MD5 and Base64 against published examples, then the properties those leave open: hashing
 * by byte, the form of the digest, binary data and refused input.
 */
#include "backend/crypt/Hash.h"

#include <gtest/gtest.h>

#include "backend/crypt/Base64.h"

using Libs::Crypt::Base64;
using Libs::Crypt::Hash;

// The test suite of RFC 1321, appendix A.5.
TEST(HashTest, ComputeMD5MatchesTheReferenceSuite) {
    EXPECT_EQ(Hash::ComputeMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hash::ComputeMD5("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(Hash::ComputeMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hash::ComputeMD5("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(HashTest, HashesTheUtf8BytesOfTheText) {
    // "é" is the two bytes C3 A9; its digest differs from that of the one byte E9.
    EXPECT_EQ(Hash::ComputeMD5("\xC3\xA9"), Hash::ComputeMD5(std::string("\xC3\xA9")));
    EXPECT_NE(Hash::ComputeMD5("\xC3\xA9"), Hash::ComputeMD5("\xE9"));
    // Whatever the length of the text, the digest is 32 lower-case hex digits; callers can compare
    // digests as plain strings.
    for (const char* text : {"", "x", "{\"missions\":[]}"}) {
        std::string digest = Hash::ComputeMD5(text);
        EXPECT_EQ(digest.size(), 32u);
        EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos);
    }
}

// The examples of RFC 4648, section 10.
TEST(Base64Test, EncodesAndDecodesTheReferenceExamples) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        EXPECT_EQ(Base64::Decode(encoded), std::optional<std::string>(plain));
    }
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end.
    std::string binary("\0\x01\xFF\x80", 4);
    EXPECT_EQ(Base64::Decode(Base64::Encode(binary)), binary);
}

TEST(Base64Test, RefusesTextThatIsNotBase64) {
    // Three characters do not fill a group of four. The next text has a valid length of eight, but
    // '!' is outside the alphabet.
    EXPECT_FALSE(Base64::Decode("Zm9"));
    EXPECT_FALSE(Base64::Decode("Zm9v!!!!"));
}
