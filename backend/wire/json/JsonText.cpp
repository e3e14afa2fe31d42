#include "backend/wire/json/JsonText.h"

#include <charconv>

namespace Libs::IO {

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

void AppendUnitEscape(std::string& out, std::uint32_t unit) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += HEX[(unit >> shift) & 0xF];
}

void AppendCodePoint(std::string& out, char32_t cp) {
    switch (cp) {
        case U'"': out += "\\\""; return;
        case U'\\': out += "\\\\"; return;
        case U'\b': out += "\\b"; return;
        case U'\t': out += "\\t"; return;
        case U'\n': out += "\\n"; return;
        case U'\f': out += "\\f"; return;
        case U'\r': out += "\\r"; return;
        default: break;
    }
    if (cp >= 32 && cp <= 126) {
        out += static_cast<char>(cp);
    } else if (cp >= 0x10000) {
        std::uint32_t offset = cp - 0x10000;
        AppendUnitEscape(out, 0xD800 + (offset >> 10));
        AppendUnitEscape(out, 0xDC00 + (offset & 0x3FF));
    } else {
        AppendUnitEscape(out, cp);
    }
}

// Decodes one well-formed UTF-8 sequence at `pos`, advancing past it. A malformed
// or truncated sequence, an overlong form or an encoded surrogate consumes one
// byte and yields the replacement character.
char32_t DecodeOne(std::string_view text, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    // C0 and C1 could only start overlong forms, so two-byte sequences need no overlong check
    // below.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return REPLACEMENT_CHARACTER;
    }
    // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is skipped, so the next byte is tried afresh: E2 41 yields the
            // replacement character, then "A".
            ++pos;
            return REPLACEMENT_CHARACTER;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
    bool invalid = overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
    if (invalid) {
        ++pos;
        return REPLACEMENT_CHARACTER;
    }
    pos += length;
    return cp;
}

}  // namespace

void AppendJsonNull(std::string& out) { out += "null"; }

void AppendJsonBool(std::string& out, bool value) { out += value ? "true" : "false"; }

void AppendJsonInt(std::string& out, std::int32_t value) {
    // The longest value, -2147483648, takes 11 characters, so the conversion cannot run out of
    // room.
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendJsonString(std::string& out, std::string_view utf8) {
    out += '"';
    std::size_t pos = 0;
    while (pos < utf8.size()) AppendCodePoint(out, DecodeOne(utf8, pos));
    out += '"';
}

}  // namespace Libs::IO
