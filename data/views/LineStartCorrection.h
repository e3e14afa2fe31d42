#pragma once

#include <functional>
#include <string>
#include <vector>

namespace jyr::views {

// Lays the text out as it is shown and answers the first UTF-16 index of each
// line (the first line starts at 0); no line when nothing is shown.
using LineStartsOf = std::function<std::vector<int>(const std::string& text)>;

// The ideographic comma and full stop, the closing brackets and the other
// marks that a Chinese or Japanese line must not start with.
bool IsForbiddenLineStart(char16_t character);

// Moves a forbidden mark at the start of a line down together with the
// character before it, by a line break before that character, then lays the
// text out again and goes on with the next line.
//
// NOTE: a box too narrow for a character and its mark would move them down
// for ever; each original character is therefore moved at most once, and no
// break goes before the first character or next to an existing line break,
// so the correction always ends.
std::string CorrectLineStarts(const std::string& text, const LineStartsOf& layout);

}  // namespace jyr::views
