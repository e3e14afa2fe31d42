#pragma once

#include <string_view>

namespace jyr::utils {

// Culture-aware text comparison through ICU with the root locale, so the order
// never depends on the device's language ("C10" sorts before "C2", "a" before
// "B"). Answers <0, 0 or >0. Texts are UTF-8.
int CollateCompare(std::string_view a, std::string_view b);

// True when a sorts before b under CollateCompare.
inline bool CollateLess(std::string_view a, std::string_view b) { return CollateCompare(a, b) < 0; }

}  // namespace jyr::utils
