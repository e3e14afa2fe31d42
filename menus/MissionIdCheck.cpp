/*
 * Checks mission ids before they enter a download path and percent-encodes them byte by byte;
 * neither function keeps state.
 */
#include "menus/MissionIdCheck.h"

namespace jyr::managers {

bool IsSafeMissionId(const std::string& id) {
    if (id.empty() || id.find("..") != std::string::npos) return false;
    for (const char c : id) {
        // Unsigned, because a byte from 0x80 up could be negative as char and be taken for a
        // control character.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

std::string EncodePathSegment(const std::string& id) {
    static const char* const HEX = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : id) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            encoded += c;
        } else {
            encoded += '%';
            // High half first: a space, 0x20, becomes "%20".
            encoded += HEX[byte >> 4];
            encoded += HEX[byte & 0x0F];
        }
    }
    return encoded;
}

}  // namespace jyr::managers
