#pragma once

#include <string>

namespace Assets::Scripts::Backend {

// The one-way form of a password kept in the offline store: PBKDF2-HMAC-SHA256
// (OpenSSL) over a fresh 16-byte random salt, 32 bytes derived. The stored
// text carries its own round count and salt:
//     "pbkdf2-sha256$ROUNDS$SALT_BASE64$HASH_BASE64"
// so a verification always uses the rounds the hash was made with.
class PasswordHash {
public:
    // The rounds of new hashes; the figure recommended for PBKDF2-HMAC-SHA256.
    static constexpr int DEFAULT_ROUNDS = 600000;
    static constexpr int SALT_BYTES = 16;
    static constexpr int HASH_BYTES = 32;

    // Empty when the random source or the derivation fails.
    static std::string Make(const std::string& password, int rounds = DEFAULT_ROUNDS);
    // False for every stored text that is not of the form above.
    static bool Verify(const std::string& password, const std::string& stored);
};

}  // namespace Assets::Scripts::Backend
