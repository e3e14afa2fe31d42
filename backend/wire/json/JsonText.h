#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Libs::IO {

// The scalar forms of the JSON text the client writes. The upload hash is taken
// over this text, so every form is fixed: no white space, integers in plain
// decimal, and strings in pure ASCII.
void AppendJsonNull(std::string& out);
void AppendJsonBool(std::string& out, bool value);
void AppendJsonInt(std::string& out, std::int32_t value);

// Writes `utf8` in double quotes. \" and \\ are escaped, backspace, tab, line
// feed, form feed and carriage return use their short escapes, and every other
// UTF-16 code unit outside 32..126 is written as \u with four upper-case hex
// digits (characters beyond the basic plane as their surrogate pair). A byte
// that is not part of well-formed UTF-8 is written as U+FFFD, so the output is
// always valid ASCII JSON.
void AppendJsonString(std::string& out, std::string_view utf8);

}  // namespace Libs::IO
