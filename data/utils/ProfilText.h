#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jyr::utils {

// The boolean texts of the game record: "True" or "False", letter case
// ignored, blanks around allowed. Nothing else (not "1" or "0") is a flag.
std::optional<bool> ParseFlagText(std::string_view text);

// "True" or "False", as the game record writes a flag.
inline std::string FlagText(bool value) { return value ? "True" : "False"; }

// factor x value truncated toward zero. NOTE: a volume is a float, so 0.53
// arrives as 52.99999...; a small margin keeps that at 53 while 0.999 stays 99.
int TruncatedProduct(int factor, float value);

}  // namespace jyr::utils
