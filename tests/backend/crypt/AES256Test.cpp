/*
 * Pins down the AES message format and the switch between the two ciphers. Messages are made with
 * fresh or given IVs, taken apart through Base64 and deciphered again, and malformed input has to
 * give an empty result.
 */
#include "backend/crypt/AES256.h"

#include <gtest/gtest.h>

#include "backend/crypt/Base64.h"
#include "backend/crypt/Cipher.h"
#include "backend/crypt/XORCipher.h"

using Assets::Scripts::Backend::Cipher;
using Libs::Crypt::AES256;
using Libs::Crypt::Base64;

namespace {

// 32 characters, a length AES256 accepts; the nine of "short key" are refused below.
const std::string KEY = "12345678901234567890123456789012";

// Rounds up to whole 32-byte blocks: 13 bytes give (13 + 31) / 32 * 32 = 32, while 32 bytes stay
// 32. Deciphering leaves these zeros in place, so expected texts need them.
std::string ZeroPadded(std::string text) {
    text.resize((text.size() + 31) / 32 * 32, '\0');
    return text;
}

}  // namespace

TEST(AES256Test, FreshIvsGiveDifferentMessagesThatBothDecipherToThePaddedPayload) {
    const std::string payload = R"({"score":120})";
    auto first = AES256::EncryptMessage(payload, KEY);
    auto second = AES256::EncryptMessage(payload, KEY);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(AES256::DecryptMessage(*first, KEY), ZeroPadded(payload));
    EXPECT_EQ(AES256::DecryptMessage(*second, KEY), ZeroPadded(payload));
}

TEST(AES256Test, MessageIsCipherTextMarkerAndIvUnderOneBase64) {
    const std::string payload(32, 'p');
    const std::string iv(32, '\x07');
    auto message = AES256::EncryptMessage(payload, KEY, iv);
    ASSERT_TRUE(message);
    auto raw = Base64::Decode(*message);
    ASSERT_TRUE(raw);
    // A payload of exactly one block is not padded: one block, marker, IV.
    ASSERT_EQ(raw->size(), 32u + 9u + 32u);
    EXPECT_EQ(raw->substr(32, 9), "-[--IV-[-");
    // The IV starts at 41, after 32 bytes of cipher text and the 9-byte marker.
    EXPECT_EQ(raw->substr(41), iv);
    // With the IV given, nothing random is left and the message repeats exactly.
    EXPECT_EQ(AES256::EncryptMessage(payload, KEY, iv), message);
    EXPECT_EQ(AES256::DecryptMessage(*message, KEY), payload);
}

TEST(AES256Test, RefusesWhatItCannotDecipher) {
    auto message = AES256::EncryptMessage("payload", KEY);
    ASSERT_TRUE(message);
    EXPECT_FALSE(AES256::EncryptMessage("payload", "short key"));
    EXPECT_FALSE(AES256::DecryptMessage(*message, "short key"));
    EXPECT_FALSE(AES256::DecryptMessage("not base64!", KEY));
    // No marker; a cipher text that is not whole blocks; an IV of the wrong size.
    EXPECT_FALSE(AES256::DecryptMessage(Base64::Encode(std::string(64, 'x')), KEY));
    EXPECT_FALSE(AES256::DecryptMessage(Base64::Encode(std::string(31, 'x') + "-[--IV-[-" + std::string(32, 'i')), KEY));
    EXPECT_FALSE(AES256::DecryptMessage(Base64::Encode(std::string(32, 'x') + "-[--IV-[-" + "short"), KEY));
}

TEST(CipherTest, EnciphersWithTheCurrentMethod) {
    const std::string payload = R"({"missions":[]})";
    ASSERT_EQ(Cipher::current, Cipher::XOR);
    EXPECT_EQ(Cipher::Encrypt(payload, KEY), Libs::Crypt::XORCipher::Compute(payload, KEY));

    Cipher::current = Cipher::AES;
    auto message = Cipher::Encrypt(payload, KEY);
    // The current method is shared state. It is put back before the assertion, since a failing
    // ASSERT leaves the test at once and later tests would run with AES.
    Cipher::current = Cipher::XOR;
    ASSERT_TRUE(message);
    EXPECT_EQ(AES256::DecryptMessage(*message, KEY), ZeroPadded(payload));
}
