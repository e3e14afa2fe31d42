/*
 * Text helpers behind CheckPayloadHash: the received hash is measured first, and only one of the
 * right length is compared with the computed MD5.
 */
#include "backend/wire/answers/PayloadHash.h"

namespace Assets::Scripts::Backend {

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (unsigned char byte : utf8) {
        // Continuation bytes add nothing; a four-byte lead starts a surrogate pair.
        if ((byte & 0xC0) == 0x80) continue;
        // "é" (C3 A9) counts 1, a character led by F0 counts 2.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

bool HashesEqual(std::string_view computed, std::string_view received) {
    if (computed.size() != received.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < computed.size(); ++i) {
        if (lower(computed[i]) != lower(received[i])) return false;
    }
    return true;
}

}  // namespace Assets::Scripts::Backend
