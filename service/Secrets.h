#pragma once

#include <string>

#include "service/RandomSource.h"

namespace marevo::service {

// Passwords are kept only as a salted PBKDF2-HMAC-SHA256 hash, in the form
// "pbkdf2-sha256$ROUNDS$SALT$HASH" (salt and hash in Base64), so that the
// rounds of an old hash stay readable when the setting changes.
// Empty when no salt could be drawn.
std::string HashPassword(const std::string& password, RandomSource& random, int iterations);
[[nodiscard]] bool VerifyPassword(const std::string& password, const std::string& stored);

// Login tokens and codes are stored as their SHA-256, so that the database
// file alone gives no working login.
std::string DigestOfSecret(const std::string& secret);

}  // namespace marevo::service
