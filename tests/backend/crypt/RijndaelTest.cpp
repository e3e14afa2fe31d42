#include "backend/crypt/Rijndael.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using Libs::Crypt::Rijndael;

namespace {

std::vector<std::uint8_t> FromHex(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

struct KnownAnswer {
    const char* source;
    const char* key;
    const char* plain;
    const char* cipher;
};

// Published known answers for a 256-bit key and a 256-bit block:
// - Brian Gladman's Rijndael vector set (the digits of pi and e as plain text
//   and key), as carried by the Rijndael test of the Bouncy Castle library
//   (org/bouncycastle/crypto/test/RijndaelTest.java, its last vector);
// - the NESSIE "Rijndael-256-256.unverified.test-vectors", Set 1, vector#0
//   (key 80 00 ... 00, plain text all zero).
const KnownAnswer KNOWN_ANSWERS[] = {
    {"Gladman", "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
    {"NESSIE set 1 vector 0", "8000000000000000000000000000000000000000000000000000000000000000",
     "0000000000000000000000000000000000000000000000000000000000000000",
     "e62abce069837b65309be4eda2c0e149fe56c07b7082d3287f592c4a4927a277"},
};

}  // namespace

TEST(RijndaelTest, MatchesThePublishedAnswersForTheWideBlock) {
    for (const auto& v : KNOWN_ANSWERS) {
        std::vector<std::uint8_t> key = FromHex(v.key);
        std::vector<std::uint8_t> block = FromHex(v.plain);
        Rijndael cipher(key.data(), 32);
        cipher.EncryptBlock(block.data());
        EXPECT_EQ(block, FromHex(v.cipher)) << v.source;
        cipher.DecryptBlock(block.data());
        EXPECT_EQ(block, FromHex(v.plain)) << v.source;
    }
}

// With a 16-byte block Rijndael is AES: the key schedule, S-box, rounds and
// column mixing that the wide block shares are checked against OpenSSL.
TEST(RijndaelTest, WithTheNarrowBlockAgreesWithOpenSslAes256) {
    std::mt19937 random(20261226);
    for (int trial = 0; trial < 20; ++trial) {
        std::vector<std::uint8_t> key(32), block(16);
        for (auto& b : key) b = static_cast<std::uint8_t>(random());
        for (auto& b : block) b = static_cast<std::uint8_t>(random());

        std::vector<std::uint8_t> expected(32);
        int length = 0;
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        ASSERT_EQ(EVP_EncryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, key.data(), nullptr), 1);
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        ASSERT_EQ(EVP_EncryptUpdate(ctx, expected.data(), &length, block.data(), 16), 1);
        EVP_CIPHER_CTX_free(ctx);
        expected.resize(16);

        Rijndael cipher(key.data(), 16);
        std::vector<std::uint8_t> ours = block;
        cipher.EncryptBlock(ours.data());
        EXPECT_EQ(ours, expected) << "trial " << trial;
        cipher.DecryptBlock(ours.data());
        EXPECT_EQ(ours, block) << "trial " << trial;
    }
}
