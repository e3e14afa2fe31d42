/*
 * Checks how an upload payload is turned into the three parts of its envelope: the cipher method,
 * the enciphered data and the hash. The method is read from a global setting, so most tests pin it
 * for their own duration and then build envelopes with a fixed payload and key. The results are
 * checked by deciphering them again or by working out the expected bytes.
 */
#include "backend/services/UploadEnvelope.h"

#include <string>

#include <gtest/gtest.h>

#include "backend/crypt/AES256.h"
#include "backend/crypt/Base64.h"
#include "backend/crypt/Cipher.h"
#include "backend/crypt/Hash.h"
#include "backend/crypt/XORCipher.h"

namespace {

namespace Backend = Assets::Scripts::Backend;
using Backend::BuildUploadEnvelope;
using Backend::Cipher;

// A key of the upload key's shape; the deployment's key is a setting.
const std::string KEY = "27182818284590452353602874713526";
const std::string GAME = R"({"missions":[{"id":"M1","active":true,"type":"mission","score":120}],"time":7})";

// Switches the cipher method for one test and back.
class MethodScope {
public:
    // The old value is copied before the global is overwritten, and the destructor puts it back
    // even when a failed ASSERT leaves the test early.
    explicit MethodScope(const char* method) : previous(Cipher::current) { Cipher::current = method; }
    ~MethodScope() { Cipher::current = previous; }

private:
    std::string previous;
};

TEST(UploadEnvelopeTest, XorEnvelopeIsRepeatableReversibleAndHashesThePlainPayload) {
    MethodScope method(Cipher::XOR);
    auto first = BuildUploadEnvelope(GAME, KEY);
    auto second = BuildUploadEnvelope(GAME, KEY);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->cm, "0");
    EXPECT_EQ(first->data, second->data);
    // XOR with the same key undoes itself, so the enciphering function also serves to decipher.
    EXPECT_EQ(Libs::Crypt::XORCipher::Compute(first->data, KEY), GAME);
    EXPECT_EQ(first->hash, Libs::Crypt::Hash::ComputeMD5(GAME));
    EXPECT_NE(first->hash, Libs::Crypt::Hash::ComputeMD5(first->data));
}

TEST(UploadEnvelopeTest, APayloadLongerThanTheKeyStartsTheKeyAgainEvery32Characters) {
    MethodScope method(Cipher::XOR);
    // More than 64 characters means the 32-character key restarts at least twice. GAME has 78, so
    // character 64 is combined with KEY[0] again.
    ASSERT_GT(GAME.size(), 64u);
    auto envelope = BuildUploadEnvelope(GAME, KEY);
    ASSERT_TRUE(envelope);
    ASSERT_EQ(envelope->data.size(), GAME.size());
    for (std::size_t i = 0; i < GAME.size(); ++i) {
        EXPECT_EQ(envelope->data[i], static_cast<char>(GAME[i] ^ KEY[i % 32])) << "at " << i;
    }
}

TEST(UploadEnvelopeTest, RijndaelEnvelopeTakesAFreshIvAndDecipherstoThePaddedPayload) {
    MethodScope method(Cipher::AES);
    auto first = BuildUploadEnvelope(GAME, KEY);
    auto second = BuildUploadEnvelope(GAME, KEY);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->cm, "1");
    EXPECT_NE(first->data, second->data);
    std::string padded = GAME;
    // Rounds up to whole 32-byte blocks and fills with zero bytes: for 78 bytes, (78 + 31) / 32 is
    // 3, giving 96 bytes, 18 of them padding.
    padded.resize((GAME.size() + 31) / 32 * 32, '\0');
    EXPECT_EQ(Libs::Crypt::AES256::DecryptMessage(first->data, KEY), padded);
    EXPECT_EQ(Libs::Crypt::AES256::DecryptMessage(second->data, KEY), padded);
    EXPECT_EQ(first->hash, Libs::Crypt::Hash::ComputeMD5(GAME));

    // Exactly one block of payload is one block of cipher text: no padding block.
    const std::string block(32, 'b');
    auto whole = BuildUploadEnvelope(block, KEY);
    ASSERT_TRUE(whole);
    // That is 73 bytes in all; one more block of padding would make it 105.
    EXPECT_EQ(Libs::Crypt::Base64::Decode(whole->data)->size(), 32u + 9u + 32u);
}

TEST(UploadEnvelopeTest, AKeyThatDoesNotSuitTheMethodGivesNoEnvelope) {
    {
        // The inner braces restore the method before the next scope saves it. XOR refuses an empty
        // key, and AES refuses this one of 31 characters.
        MethodScope method(Cipher::XOR);
        EXPECT_FALSE(BuildUploadEnvelope(GAME, ""));
    }
    MethodScope method(Cipher::AES);
    EXPECT_FALSE(BuildUploadEnvelope(GAME, KEY.substr(1)));
}

TEST(UploadEnvelopeTest, HashIsAlways32LowerCaseHexDigits) {
    // The empty payload must still give an envelope, and the last one holds bytes beyond ASCII. No
    // method is pinned here, since the hash is taken from the plain payload.
    for (const std::string& payload : {std::string(), std::string("{}"), GAME, std::string("\xC3\xA9t\xC3\xA9")}) {
        auto envelope = BuildUploadEnvelope(payload, KEY);
        ASSERT_TRUE(envelope);
        EXPECT_EQ(envelope->hash.size(), 32u);
        EXPECT_EQ(envelope->hash.find_first_not_of("0123456789abcdef"), std::string::npos) << envelope->hash;
    }
}

}  // namespace
