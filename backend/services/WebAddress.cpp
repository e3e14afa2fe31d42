/*
 * Decides which outside addresses may be downloaded and derives a cache name for them from a
 * digest.
 */
#include "backend/services/WebAddress.h"

#include <array>

#include <openssl/evp.h>

namespace Assets::Scripts::Backend {

namespace {
// The prefix has to be in lower case, since only the text is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}
}  // namespace

bool IsWebAddress(std::string_view address) {
    for (const char ch : address) {
        // Without the cast, a byte above 0x7f could be negative where char is signed and would be
        // refused as a control character.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return false;
    }
    std::string_view rest;
    if (StartsWithNoCase(address, "https://")) {
        rest = address.substr(8);
    } else if (StartsWithNoCase(address, "http://")) {
        rest = address.substr(7);
    } else {
        return false;
    }
    return !rest.empty() && rest.front() != '/';
}

std::string WebAddressCacheName(std::string_view address) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(address.data(), address.size(), digest.data(), &length, EVP_sha256(), nullptr);
    static constexpr char HEX[] = "0123456789abcdef";
    std::string name = "Web/";
    // SHA-256 gives 32 bytes, so the name is "Web/" and 64 digits; a byte 0xa7 becomes "a7".
    for (unsigned int i = 0; i < length; ++i) {
        name += HEX[digest[i] >> 4];
        name += HEX[digest[i] & 0x0f];
    }
    return name;
}

}  // namespace Assets::Scripts::Backend
