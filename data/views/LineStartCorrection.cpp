#include "data/views/LineStartCorrection.h"

#include <unicode/unistr.h>
#include <unicode/utf16.h>

namespace jyr::views {

namespace {

std::u16string ToUtf16(const std::string& text) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    return std::u16string(unicode.getBuffer(), static_cast<std::size_t>(unicode.length()));
}

std::string ToUtf8(const std::u16string& text) {
    std::string result;
    icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())).toUTF8String(result);
    return result;
}

bool IsLineBreak(char16_t c) { return c == u'\n' || c == u'\r'; }

}  // namespace

bool IsForbiddenLineStart(char16_t c) {
    return (c >= 0x3001 && c <= 0x3007) || c == 0x3009 || c == 0x300B || c == 0x300D || c == 0x300F ||
           (c >= 0x3011 && c <= 0x3013) || c == 0x3015 || c == 0x3017 || c == 0x3019 ||
           (c >= 0x301B && c <= 0x303D) || c == 0x30FB;
}

std::string CorrectLineStarts(const std::string& text, const LineStartsOf& layout) {
    std::u16string units = ToUtf16(text);
    // For each code unit, whether a break has already been put before it (or
    // it is such a break): the bound that makes the loop end.
    std::vector<bool> settled(units.size(), false);
    std::string current = text;
    std::vector<int> lines = layout(current);
    if (lines.empty()) return current;

    for (std::size_t line = 2; lines.size() >= line; ++line) {
        int start = lines[line - 1];
        if (start < 0 || static_cast<std::size_t>(start) >= units.size()) break;
        // A line that claims to start the text again has no character before it.
        if (start == 0) continue;
        if (!IsForbiddenLineStart(units[static_cast<std::size_t>(start)])) continue;

        std::size_t before = static_cast<std::size_t>(start) - 1;
        if (before > 0 && U16_IS_TRAIL(units[before]) && U16_IS_LEAD(units[before - 1])) --before;
        if (before == 0 || settled[before] || IsLineBreak(units[before]) || IsLineBreak(units[before - 1])) continue;

        units.insert(units.begin() + static_cast<std::ptrdiff_t>(before), u'\n');
        settled.insert(settled.begin() + static_cast<std::ptrdiff_t>(before), true);
        settled[before + 1] = true;
        current = ToUtf8(units);
        lines = layout(current);
    }
    return current;
}

}  // namespace jyr::views
