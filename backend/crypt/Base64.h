#pragma once

#include <optional>
#include <string>

namespace Libs::Crypt {

// Standard Base64 (with '=' padding) over OpenSSL's encoder.
class Base64 {
public:
    static std::string Encode(const std::string& bytes);
    // Empty when the text is not valid padded Base64.
    [[nodiscard]] static std::optional<std::string> Decode(const std::string& text);
};

}  // namespace Libs::Crypt
