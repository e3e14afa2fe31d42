#pragma once

#include <optional>
#include <string>

namespace Libs::Crypt {

// Upload cipher method "1": Rijndael with a 256-bit key and a 256-bit block in
// CBC mode with zero padding. A message is the Base64 of three byte strings put
// end to end: the cipher text, the marker "-[--IV-[-" and the 32 bytes of the IV.
class AES256 {
public:
    static constexpr const char* IV_MARKER = "-[--IV-[-";
    static constexpr std::size_t BLOCK_BYTES = 32;

    // With 32 fresh random bytes as IV. Empty when the key is not 32 bytes
    // long or no random bytes could be drawn.
    [[nodiscard]] static std::optional<std::string> EncryptMessage(const std::string& text, const std::string& key);
    // With a given IV of 32 bytes, for tests that need a fixed message.
    [[nodiscard]] static std::optional<std::string> EncryptMessage(const std::string& text, const std::string& key,
                                                                   const std::string& iv);
    // The zero bytes of the padding stay at the end of the result. Empty when
    // the message is not Base64, lacks the marker, has an IV of another size, a
    // cipher text that is not whole blocks, or the key is not 32 bytes long.
    [[nodiscard]] static std::optional<std::string> DecryptMessage(const std::string& message, const std::string& key);
};

}  // namespace Libs::Crypt
