/*
 * Turns passwords into salted hashes and checks them again, and turns login tokens and codes into
 * plain SHA-256 digests. HashPassword and VerifyPassword share Derive, and the text the first one
 * joins with '$' is what the second one splits, so a change of format must be made in both.
 * Nothing is kept between calls.
 */
#include "service/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <charconv>
#include <vector>

#include "backend/crypt/Base64.h"

namespace marevo::service {

namespace {

constexpr const char* SCHEME = "pbkdf2-sha256";
constexpr std::size_t SALT_BYTES = 16;
constexpr std::size_t HASH_BYTES = 32;

bool Derive(const std::string& password, const std::string& salt, int iterations, std::string& out) {
    // The buffer gets its full length first, because OpenSSL writes straight into it.
    out.assign(HASH_BYTES, '\0');
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                             reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                             iterations, EVP_sha256(), static_cast<int>(HASH_BYTES),
                             reinterpret_cast<unsigned char*>(out.data())) == 1;
}

}  // namespace

std::string HashPassword(const std::string& password, RandomSource& random, int iterations) {
    std::string salt(SALT_BYTES, '\0');
    std::string hash;
    if (!random.Fill(reinterpret_cast<std::uint8_t*>(salt.data()), salt.size()) ||
        !Derive(password, salt, iterations, hash)) {
        return "";
    }
    return std::string(SCHEME) + "$" + std::to_string(iterations) + "$" + Libs::Crypt::Base64::Encode(salt) + "$" +
           Libs::Crypt::Base64::Encode(hash);
}

bool VerifyPassword(const std::string& password, const std::string& stored) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Cuts at each '$'; the piece after the last one is added below the loop. Base64 has no '$' in
    // its alphabet, so a text made by HashPassword gives exactly four parts.
    for (std::size_t end; (end = stored.find('$', start)) != std::string::npos; start = end + 1) {
        parts.push_back(stored.substr(start, end - start));
    }
    parts.push_back(stored.substr(start));
    if (parts.size() != 4 || parts[0] != SCHEME) return false;
    int iterations = 0;
    auto [ptr, ec] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
    // The number must fill its whole part: "1000x" stops at the x and is refused, as is any count
    // below 1.
    if (ec != std::errc() || ptr != parts[1].data() + parts[1].size() || iterations < 1) return false;
    auto salt = Libs::Crypt::Base64::Decode(parts[2]);
    auto expected = Libs::Crypt::Base64::Decode(parts[3]);
    std::string actual;
    // The length is checked first because the comparison below reads HASH_BYTES from both sides.
    if (!salt || !expected || expected->size() != HASH_BYTES || !Derive(password, *salt, iterations, actual)) {
        return false;
    }
    return CRYPTO_memcmp(actual.data(), expected->data(), HASH_BYTES) == 0;
}

std::string DigestOfSecret(const std::string& secret) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(secret.data(), secret.size(), digest, &length, EVP_sha256(), nullptr);
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half goes first: byte 0xA7 becomes "a7", so the 32 bytes give 64 digits.
        out.push_back(HEX[digest[i] >> 4]);
        out.push_back(HEX[digest[i] & 0x0F]);
    }
    return out;
}

}  // namespace marevo::service
