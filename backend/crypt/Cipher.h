#pragma once

#include <optional>
#include <string>

namespace Assets::Scripts::Backend {

// Chooses the cipher of the upload envelope. The method travels with each
// upload as the field "cm", so the receiving side knows how to undo it.
class Cipher {
public:
    static constexpr const char* XOR = "0";
    static constexpr const char* AES = "1";

    // The method in use. Nothing changes it in the game; it is a variable so
    // that tests can exercise the other method.
    static inline std::string current = XOR;

    // Enciphers with the current method; empty when the key does not suit it
    // (an empty key for XOR, a key of other than 32 bytes for AES).
    [[nodiscard]] static std::optional<std::string> Encrypt(const std::string& text, const std::string& key);
};

}  // namespace Assets::Scripts::Backend
