#pragma once

#include <string>
#include <string_view>

namespace Assets::Scripts::Backend {

// MD5 of the UTF-8 bytes of `text` as 32 lower-case hexadecimal digits; the
// empty text when the digest cannot be computed, which no hash matches.
//
// NOTE: this is the only place the answer checks reach a digest. It is meant to
// become a call to the upload ciphers' `Hash::ComputeMD5` so that the uploads
// and the answer checks share one MD5.
std::string ComputePayloadMD5(std::string_view text);

}  // namespace Assets::Scripts::Backend
