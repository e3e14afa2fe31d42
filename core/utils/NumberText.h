#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace jyr::utils {

// Number texts read the same whatever the process locale: blanks around the
// number are allowed, the decimal separator is always a point.

// A whole number in decimal with an optional sign; empty when the text holds
// anything else or the value does not fit.
std::optional<std::int32_t> ParseInt32(std::string_view text);

// A decimal number ("0.5", "-1.25e3", "INF", "-INF", "NaN"); empty when the
// text is not one.
std::optional<float> ParseFloat(std::string_view text);

// "true"/"false" (and the XML forms "1"/"0"); empty for anything else.
std::optional<bool> ParseBool(std::string_view text);

// The text without the XML blanks (space, tab, CR, LF) at both ends.
std::string_view TrimXmlBlanks(std::string_view text);

}  // namespace jyr::utils
