#pragma once

#include <string>

namespace jyr::managers {

// Text shaping of the deck phase's popup and instruction.

// Upper case by the Unicode rules, so accented letters keep their accent ("é" -> "É"). Texts are UTF-8.
std::string UpperCaseText(const std::string& text);
// Every occurrence of `from` replaced by `to`; an empty `from` changes nothing.
std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to);
// The two characters backslash and n, as the translators write a line break, become a line feed.
std::string WriteLineBreaks(const std::string& text);

}  // namespace jyr::managers
