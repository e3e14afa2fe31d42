#pragma once

#include <string>

namespace eng {

// The UI counts characters the way its texts are measured everywhere else in
// the system: in UTF-16 code units. Malformed UTF-8 bytes become U+FFFD so a
// bad byte never loses the rest of a text.
std::u16string ToUtf16(const std::string& utf8);
std::string ToUtf8(const std::u16string& utf16);

inline bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
inline bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace eng
