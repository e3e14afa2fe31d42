/*
 * Computes an MD5 through OpenSSL's EVP interface and spells it as hexadecimal text.
 */
#include "backend/wire/answers/PayloadMD5.h"

#include <memory>

#include <openssl/evp.h>

namespace Assets::Scripts::Backend {

std::string ComputePayloadMD5(std::string_view text) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The chain stops at the first failed step, a null context included, so digest and length are
    // read only after all steps succeed.
    bool ok = context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) == 1 &&
              EVP_DigestUpdate(context.get(), text.data(), text.size()) == 1 &&
              EVP_DigestFinal_ex(context.get(), digest, &length) == 1;
    if (!ok) return std::string();

    static constexpr char HEX[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0x3F gives "3f".
        hex += HEX[digest[i] >> 4];
        hex += HEX[digest[i] & 0xF];
    }
    return hex;
}

}  // namespace Assets::Scripts::Backend
