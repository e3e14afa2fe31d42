/*
 * Converts between raw bytes and Base64 text through OpenSSL's block functions, sizing each buffer
 * beforehand and trimming it to the real length afterwards.
 */
#include "backend/crypt/Base64.h"

#include <openssl/evp.h>

namespace Libs::Crypt {

std::string Base64::Encode(const std::string& bytes) {
    // Four characters for every started group of three bytes: 4 bytes give 4 * (6 / 3) = 8. The
    // NUL that EVP_EncodeBlock adds lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(written < 0 ? 0 : static_cast<std::size_t>(written));
    return out;
}

std::optional<std::string> Base64::Decode(const std::string& text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    // Answered early because the padding tests below read the last two characters.
    if (text.empty()) {
        return std::string();
    }
    std::string out(3 * (text.size() / 4), '\0');
    int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0) {
        return std::nullopt;
    }
    // NOTE: EVP_DecodeBlock counts the bytes that the '=' padding stands for, so
    // they are taken off here.
    std::size_t padding = 0;
    // For "QQ==" written is 3 and padding becomes 2, which leaves one byte.
    if (text[text.size() - 1] == '=') ++padding;
    if (text[text.size() - 2] == '=') ++padding;
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

}  // namespace Libs::Crypt
