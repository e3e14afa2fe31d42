/*
 * Turns a 32-byte key into round keys once, in the constructor, and then enciphers or deciphers
 * single blocks in place with them. The block methods change no member, so one object can serve
 * many blocks. DecryptBlock walks the rounds backwards and must mirror EncryptBlock step for step,
 * or blocks no longer come back intact. Padding and chaining of blocks are left to the caller.
 */
#include "backend/crypt/Rijndael.h"

#include <cstring>

#include "engine/runtime/Verify.h"

namespace Libs::Crypt {

namespace {

// Multiplies by 2 in GF(2^8); a bit shifted out of the top is folded back with 0x1B, so 0x80
// becomes 0x1B.
std::uint8_t XTime(std::uint8_t x) { return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1B : 0x00)); }

// Adds up, by XOR, the doublings of a that the set bits of b select: for b = 3 the result is a ^
// XTime(a).
std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    while (b != 0) {
        if (b & 1) product ^= a;
        a = XTime(a);
        b >>= 1;
    }
    return product;
}

// The S-box is derived (multiplicative inverse in GF(2^8), then the affine map)
// rather than typed in, so that no mistyped entry can hide in a table.
struct SBoxes {
    std::array<std::uint8_t, 256> forward{};
    std::array<std::uint8_t, 256> inverse{};
    SBoxes() {
        for (int x = 0; x < 256; ++x) {
            std::uint8_t inv = 0;
            // Zero has no inverse and keeps inv = 0, so forward[0] ends as 0x63.
            for (int y = 1; y < 256 && x != 0; ++y) {
                if (Multiply(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)) == 1) {
                    inv = static_cast<std::uint8_t>(y);
                    break;
                }
            }
            std::uint8_t s = inv;
            std::uint8_t result = 0x63;
            // XORs inv and its four left rotations into 0x63: x = 1 has the inverse 1, giving 0x63
            // ^ 0x1F = 0x7C.
            for (int i = 0; i < 5; ++i) {
                result ^= s;
                s = static_cast<std::uint8_t>((s << 1) | (s >> 7));
            }
            forward[static_cast<std::size_t>(x)] = result;
            inverse[result] = static_cast<std::uint8_t>(x);
        }
    }
};

const SBoxes& Boxes() {
    // Built on the first call and shared by all instances afterwards.
    static const SBoxes boxes;
    return boxes;
}

}  // namespace

Rijndael::Rijndael(const std::uint8_t* key, std::size_t blockBytes) : nb(blockBytes / 4) {
    ENG_VERIFY(blockBytes == 16 || blockBytes == 32);
    constexpr std::size_t nk = KEY_BYTES / 4;
    rounds = (nk > nb ? nk : nb) + 6;
    // Row offsets of ShiftRows: the 256-bit block shifts rows 2 and 3 further.
    shifts = nb == 8 ? std::array<std::size_t, 4>{0, 1, 3, 4} : std::array<std::size_t, 4>{0, 1, 2, 3};

    const auto& sbox = Boxes().forward;
    const std::size_t words = nb * (rounds + 1);
    roundKeys.assign(words * 4, 0);
    std::memcpy(roundKeys.data(), key, KEY_BYTES);
    std::uint8_t rcon = 1;
    for (std::size_t i = nk; i < words; ++i) {
        std::uint8_t temp[4];
        std::memcpy(temp, &roundKeys[(i - 1) * 4], 4);
        // Every eighth word is rotated by one byte, substituted and mixed with rcon; first keeps
        // the byte that the rotation overwrites.
        if (i % nk == 0) {
            std::uint8_t first = temp[0];
            temp[0] = static_cast<std::uint8_t>(sbox[temp[1]] ^ rcon);
            temp[1] = sbox[temp[2]];
            temp[2] = sbox[temp[3]];
            temp[3] = sbox[first];
            rcon = XTime(rcon);
        } else if (i % nk == 4) {
            // The extra substitution halfway through each group of eight words belongs to 256-bit
            // keys.
            for (auto& b : temp) b = sbox[b];
        }
        for (std::size_t j = 0; j < 4; ++j) {
            roundKeys[i * 4 + j] = static_cast<std::uint8_t>(roundKeys[(i - nk) * 4 + j] ^ temp[j]);
        }
    }
}

void Rijndael::AddRoundKey(std::uint8_t* state, std::size_t round) const {
    const std::uint8_t* k = &roundKeys[round * nb * 4];
    for (std::size_t i = 0; i < nb * 4; ++i) state[i] ^= k[i];
}

// The state is column-major: byte (row r, column c) sits at r + 4c.
void Rijndael::ShiftRows(std::uint8_t* state, bool inverse) const {
    std::uint8_t row[8];
    for (std::size_t r = 1; r < 4; ++r) {
        for (std::size_t c = 0; c < nb; ++c) {
            // Adding nb before subtracting keeps the unsigned index from wrapping: with nb = 8 and
            // a shift of 3, column 0 reads column 5 when inverting.
            std::size_t from = inverse ? (c + nb - shifts[r]) % nb : (c + shifts[r]) % nb;
            row[c] = state[r + 4 * from];
        }
        for (std::size_t c = 0; c < nb; ++c) state[r + 4 * c] = row[c];
    }
}

void Rijndael::EncryptBlock(std::uint8_t* state) const {
    const auto& sbox = Boxes().forward;
    AddRoundKey(state, 0);
    for (std::size_t round = 1; round <= rounds; ++round) {
        for (std::size_t i = 0; i < nb * 4; ++i) state[i] = sbox[state[i]];
        ShiftRows(state, false);
        // The last round skips the column mix, and DecryptBlock relies on that.
        if (round != rounds) {
            for (std::size_t c = 0; c < nb; ++c) {
                std::uint8_t* col = state + 4 * c;
                std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
                std::uint8_t all = a0 ^ a1 ^ a2 ^ a3;
                // Equals 2*a0 ^ 3*a1 ^ a2 ^ a3 in the field, with a single doubling.
                col[0] = static_cast<std::uint8_t>(a0 ^ all ^ XTime(a0 ^ a1));
                col[1] = static_cast<std::uint8_t>(a1 ^ all ^ XTime(a1 ^ a2));
                col[2] = static_cast<std::uint8_t>(a2 ^ all ^ XTime(a2 ^ a3));
                col[3] = static_cast<std::uint8_t>(a3 ^ all ^ XTime(a3 ^ a0));
            }
        }
        AddRoundKey(state, round);
    }
}

void Rijndael::DecryptBlock(std::uint8_t* state) const {
    const auto& inv = Boxes().inverse;
    AddRoundKey(state, rounds);
    // The body sees rounds - 1 down to 0, since the decrement follows the test.
    for (std::size_t round = rounds; round-- > 0;) {
        ShiftRows(state, true);
        for (std::size_t i = 0; i < nb * 4; ++i) state[i] = inv[state[i]];
        AddRoundKey(state, round);
        // The mix is undone after the round key is removed, the reverse of encryption; nothing was
        // mixed before round key 0.
        if (round != 0) {
            for (std::size_t c = 0; c < nb; ++c) {
                std::uint8_t* col = state + 4 * c;
                std::uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
                col[0] = static_cast<std::uint8_t>(Multiply(a0, 14) ^ Multiply(a1, 11) ^ Multiply(a2, 13) ^ Multiply(a3, 9));
                col[1] = static_cast<std::uint8_t>(Multiply(a0, 9) ^ Multiply(a1, 14) ^ Multiply(a2, 11) ^ Multiply(a3, 13));
                col[2] = static_cast<std::uint8_t>(Multiply(a0, 13) ^ Multiply(a1, 9) ^ Multiply(a2, 14) ^ Multiply(a3, 11));
                col[3] = static_cast<std::uint8_t>(Multiply(a0, 11) ^ Multiply(a1, 13) ^ Multiply(a2, 9) ^ Multiply(a3, 14));
            }
        }
    }
}

}  // namespace Libs::Crypt
