#pragma once

#include <string>
#include <string_view>

namespace Assets::Scripts::Backend {

// MD5 of the UTF-8 bytes of `text` as 32 lower-case hexadecimal digits: the
// upload ciphers' `Hash::ComputeMD5`, the only place the answer checks reach a
// digest.
std::string ComputePayloadMD5(std::string_view text);

}  // namespace Assets::Scripts::Backend
