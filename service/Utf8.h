#pragma once

#include <string_view>

namespace marevo::service {

// True when `text` is well-formed UTF-8: no stray continuation bytes, no
// over-long forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace marevo::service
