#pragma once

#include <string>

namespace Libs::Crypt {

// The digest that goes with every upload and that answers are checked against.
class Hash {
public:
    // MD5 of the text's bytes (UTF-8), as 32 lower-case hexadecimal digits.
    static std::string ComputeMD5(const std::string& text);
};

}  // namespace Libs::Crypt
