#include "backend/crypt/XORCipher.h"

#include <cstdint>
#include <vector>

namespace Libs::Crypt {

namespace {

// UTF-8 to UTF-16 units. A malformed byte becomes U+FFFD, as text decoders do.
std::vector<std::uint16_t> ToUnits(const std::string& text) {
    std::vector<std::uint16_t> units;
    units.reserve(text.size());
    std::size_t i = 0;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    while (i < text.size()) {
        unsigned char lead = byte(i);
        std::uint32_t cp = 0xFFFD;
        std::size_t length = 1;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
        }
        if (length > 1) {
            bool ok = i + length <= text.size();
            std::uint32_t value = lead & (0xFF >> (length + 1));
            for (std::size_t k = 1; ok && k < length; ++k) {
                ok = (byte(i + k) & 0xC0) == 0x80;
                value = (value << 6) | (byte(i + k) & 0x3F);
            }
            // Overlong forms are refused; a surrogate written on its own (as the
            // encoder below may do) is taken back as the unit it stands for.
            static constexpr std::uint32_t MIN[] = {0, 0, 0x80, 0x800, 0x10000};
            if (ok && value >= MIN[length] && value <= 0x10FFFF) {
                cp = value;
            } else {
                length = 1;
            }
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(cp));
        }
        i += length;
    }
    return units;
}

void AppendCodePoint(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// UTF-16 units to UTF-8. A surrogate left alone by the XOR (possible only with
// a key outside ASCII) is written as its own three bytes so nothing is lost.
std::string FromUnits(const std::vector<std::uint16_t>& units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        std::uint32_t u = units[i];
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            AppendCodePoint(out, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            AppendCodePoint(out, u);
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> XORCipher::Compute(const std::string& input, const std::string& key) {
    std::vector<std::uint16_t> keyUnits = ToUnits(key);
    if (keyUnits.empty()) {
        return std::nullopt;
    }
    std::vector<std::uint16_t> units = ToUnits(input);
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] = static_cast<std::uint16_t>(units[i] ^ keyUnits[i % keyUnits.size()]);
    }
    return FromUnits(units);
}

}  // namespace Libs::Crypt
