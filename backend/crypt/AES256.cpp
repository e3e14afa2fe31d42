/*
 * Encrypts and decrypts text messages in CBC mode, chaining the blocks here and leaving the
 * single-block cipher to Rijndael and the text form to Base64. Encryption without a given IV draws
 * one and continues in the overload that takes it. That overload appends the IV to the cipher
 * text, so DecryptMessage needs only the message and the key. Failures the code detects come back
 * as nullopt.
 */
#include "backend/crypt/AES256.h"

#include <openssl/rand.h>

#include <cstdint>
#include <cstring>

#include "backend/crypt/Base64.h"
#include "backend/crypt/Rijndael.h"

namespace Libs::Crypt {

namespace {

std::uint8_t* Bytes(std::string& s) { return reinterpret_cast<std::uint8_t*>(s.data()); }
const std::uint8_t* Bytes(const std::string& s) { return reinterpret_cast<const std::uint8_t*>(s.data()); }

}  // namespace

std::optional<std::string> AES256::EncryptMessage(const std::string& text, const std::string& key) {
    std::string iv(BLOCK_BYTES, '\0');
    if (RAND_bytes(Bytes(iv), static_cast<int>(iv.size())) != 1) {
        return std::nullopt;
    }
    return EncryptMessage(text, key, iv);
}

std::optional<std::string> AES256::EncryptMessage(const std::string& text, const std::string& key,
                                                  const std::string& iv) {
    if (key.size() != Rijndael::KEY_BYTES || iv.size() != BLOCK_BYTES) {
        return std::nullopt;
    }
    Rijndael cipher(Bytes(key), BLOCK_BYTES);
    // Zero padding: a text that already fills whole blocks gets none.
    std::string data = text;
    // Rounds up to whole blocks: 33 bytes give (33 + 31) / 32 * 32 = 64, 32 stay 32, and an empty
    // text stays empty, leaving only marker and IV in the message.
    data.resize((text.size() + BLOCK_BYTES - 1) / BLOCK_BYTES * BLOCK_BYTES, '\0');
    std::string chain = iv;
    for (std::size_t offset = 0; offset < data.size(); offset += BLOCK_BYTES) {
        std::uint8_t* block = Bytes(data) + offset;
        // Each block is mixed with the previous cipher block, the first with the IV, so that
        // repeated plain blocks do not show as repeated cipher blocks.
        for (std::size_t i = 0; i < BLOCK_BYTES; ++i) block[i] ^= Bytes(chain)[i];
        cipher.EncryptBlock(block);
        std::memcpy(Bytes(chain), block, BLOCK_BYTES);
    }
    return Base64::Encode(data + IV_MARKER + iv);
}

std::optional<std::string> AES256::DecryptMessage(const std::string& message, const std::string& key) {
    if (key.size() != Rijndael::KEY_BYTES) {
        return std::nullopt;
    }
    std::optional<std::string> outer = Base64::Decode(message);
    if (!outer) {
        return std::nullopt;
    }
    std::size_t marker = outer->find(IV_MARKER);
    if (marker == std::string::npos) {
        return std::nullopt;
    }
    // NOTE: the split is at the first marker, as the sender builds it; cipher
    // bytes that happen to hold the marker would cut the message short and
    // fail the size check below rather than decipher into garbage.
    std::string iv = outer->substr(marker + std::strlen(IV_MARKER));
    std::string data = outer->substr(0, marker);
    if (iv.size() != BLOCK_BYTES || data.size() % BLOCK_BYTES != 0) {
        return std::nullopt;
    }
    Rijndael cipher(Bytes(key), BLOCK_BYTES);
    std::string chain = iv;
    std::string next(BLOCK_BYTES, '\0');
    for (std::size_t offset = 0; offset < data.size(); offset += BLOCK_BYTES) {
        std::uint8_t* block = Bytes(data) + offset;
        // The block is deciphered in place, so its cipher bytes are saved first; the following
        // block needs them for its XOR.
        std::memcpy(Bytes(next), block, BLOCK_BYTES);
        cipher.DecryptBlock(block);
        for (std::size_t i = 0; i < BLOCK_BYTES; ++i) block[i] ^= Bytes(chain)[i];
        // The saved cipher block becomes the chain; the old chain lands in next, which the
        // following pass overwrites.
        chain.swap(next);
    }
    return data;
}

}  // namespace Libs::Crypt
