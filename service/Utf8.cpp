/*
 * Checks text for strict UTF-8 in one pass: the lead byte sets the sequence length and the range
 * of the second byte. Empty text is valid.
 */
#include "service/Utf8.h"

namespace marevo::service {

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;   // over-long below U+0800
            if (lead == 0xED) high = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;   // over-long below U+10000
            if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
        } else {
            // Stray continuation bytes, the leads C0 and C1, which could only start over-long
            // forms, and F5 upwards.
            return false;
        }
        // Refuses a sequence cut off by the end of the text, before its bytes are read.
        if (text.size() - i < length) return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        // ED A0 80, a surrogate, fails here because A0 is above 9F.
        if (second < low || second > high) return false;
        for (std::size_t k = 2; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < 0x80 || next > 0xBF) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace marevo::service
