#include "service/RandomSource.h"

#include <openssl/rand.h>

#include <vector>

namespace marevo::service {

bool SecureRandom::Fill(std::uint8_t* bytes, std::size_t count) {
    return RAND_bytes(bytes, static_cast<int>(count)) == 1;
}

std::string RandomHex(RandomSource& random, std::size_t bytes) {
    std::vector<std::uint8_t> raw(bytes);
    if (!random.Fill(raw.data(), raw.size())) {
        return "";
    }
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : raw) {
        out.push_back(HEX[b >> 4]);
        out.push_back(HEX[b & 0x0F]);
    }
    return out;
}

std::string RandomDigits(RandomSource& random, std::size_t digits) {
    std::string out;
    // Bytes of 250 and above are dropped so that every digit is equally likely;
    // a source that keeps giving only those is treated as failing.
    for (std::size_t draws = 0; out.size() < digits; ++draws) {
        if (draws > 64 * digits) {
            return "";
        }
        std::uint8_t b = 0;
        if (!random.Fill(&b, 1)) {
            return "";
        }
        if (b < 250) {
            out.push_back(static_cast<char>('0' + b % 10));
        }
    }
    return out;
}

}  // namespace marevo::service
