/*
 * Turns a password into a text that can be stored and later checks a password against it. Both
 * directions go through Derive, which gives the same bytes for the same password, salt and rounds;
 * Verify takes the last two from the stored text.
 */
#include "backend/offline/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <optional>
#include <vector>

#include "backend/crypt/Base64.h"

namespace Assets::Scripts::Backend {

namespace {

constexpr std::string_view SCHEME = "pbkdf2-sha256";
// Far above any count a hash of ours is made with; refuses a stored text that
// would stall the main thread.
constexpr long MAX_ROUNDS = 10'000'000;

std::optional<std::string> Derive(const std::string& password, const std::string& salt, int rounds) {
    std::string out(PasswordHash::HASH_BYTES, '\0');
    // OpenSSL answers 1 on success; anything else gives no hash rather than the zero-filled
    // buffer.
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                          EVP_sha256(), PasswordHash::HASH_BYTES, reinterpret_cast<unsigned char*>(out.data())) != 1) {
        return std::nullopt;
    }
    return out;
}

// Empty parts are kept, so "a$$b" gives "a", "" and "b", and Verify can count on exactly four.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

std::string PasswordHash::Make(const std::string& password, int rounds) {
    if (rounds < 1) return {};
    std::string salt(SALT_BYTES, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), SALT_BYTES) != 1) return {};
    std::optional<std::string> hash = Derive(password, salt, rounds);
    if (!hash) return {};
    return std::string(SCHEME) + "$" + std::to_string(rounds) + "$" + Libs::Crypt::Base64::Encode(salt) + "$" +
           Libs::Crypt::Base64::Encode(*hash);
}

bool PasswordHash::Verify(const std::string& password, const std::string& stored) {
    std::vector<std::string> parts = Split(stored, '$');
    if (parts.size() != 4 || parts[0] != SCHEME) return false;
    // Eight digits reach at most 99999999, so std::stol cannot overflow and throw; the digit test
    // also refuses signs and blanks, which it would accept.
    if (parts[1].empty() || parts[1].size() > 8 || parts[1].find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    long rounds = std::stol(parts[1]);
    if (rounds < 1 || rounds > MAX_ROUNDS) return false;
    std::optional<std::string> salt = Libs::Crypt::Base64::Decode(parts[2]);
    std::optional<std::string> expected = Libs::Crypt::Base64::Decode(parts[3]);
    // The length is settled here because the comparison below reads HASH_BYTES from both buffers.
    if (!salt || salt->empty() || !expected || expected->size() != HASH_BYTES) return false;
    std::optional<std::string> actual = Derive(password, *salt, static_cast<int>(rounds));
    // CRYPTO_memcmp takes the same time wherever the bytes differ, unlike memcmp.
    return actual && CRYPTO_memcmp(actual->data(), expected->data(), HASH_BYTES) == 0;
}

}  // namespace Assets::Scripts::Backend
