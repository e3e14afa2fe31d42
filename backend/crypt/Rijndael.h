#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Libs::Crypt {

// The Rijndael block cipher with a 256-bit key and a block of 16 or 32 bytes.
// The 32-byte block is what the upload cipher uses; no maintained library offers
// it, since AES fixed the block at 16 bytes. The 16-byte block is AES-256 and is
// kept so that the shared code path can be checked against OpenSSL.
class Rijndael {
public:
    static constexpr std::size_t KEY_BYTES = 32;

    // `key` must hold KEY_BYTES bytes and `blockBytes` be 16 or 32.
    Rijndael(const std::uint8_t* key, std::size_t blockBytes);

    std::size_t BlockBytes() const { return nb * 4; }
    // In place, one block of BlockBytes() bytes.
    void EncryptBlock(std::uint8_t* block) const;
    void DecryptBlock(std::uint8_t* block) const;

private:
    void AddRoundKey(std::uint8_t* state, std::size_t round) const;
    void ShiftRows(std::uint8_t* state, bool inverse) const;

    std::size_t nb;      // columns of the state
    std::size_t rounds;  // 14 for a 256-bit key and either block size
    std::array<std::size_t, 4> shifts;
    std::vector<std::uint8_t> roundKeys;  // nb * 4 bytes per round, rounds + 1 rounds
};

}  // namespace Libs::Crypt
