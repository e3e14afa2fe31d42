#pragma once

#include <optional>
#include <string>

namespace Libs::Crypt {

// Character-wise XOR with a repeating key, the upload cipher in use. The text
// is taken as 16-bit character units (UTF-16), so that a client and a service
// working on such units agree byte for byte; the result is given back as UTF-8.
// XOR is its own inverse: computing the output again with the same key gives
// back the input.
class XORCipher {
public:
    // Empty when the key is empty.
    [[nodiscard]] static std::optional<std::string> Compute(const std::string& input, const std::string& key);
};

}  // namespace Libs::Crypt
