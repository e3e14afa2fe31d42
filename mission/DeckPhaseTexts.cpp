/*
 * Prepares UTF-8 text for display by upper-casing it, replacing substrings and turning written
 * line breaks into real ones.
 */
#include "mission/DeckPhaseTexts.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace jyr::managers {

std::string UpperCaseText(const std::string& text) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    // The root locale keeps the result independent of the device's language.
    unicode.toUpper(icu::Locale::getRoot());
    std::string result;
    unicode.toUTF8String(result);
    return result;
}

std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    std::string result;
    std::size_t start = 0;
    // The search resumes behind each match in the source text, so replacing "a" by "aa" ends.
    for (std::size_t found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
        result.append(text, start, found - start);
        result += to;
        start = found + from.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

std::string WriteLineBreaks(const std::string& text) { return ReplaceAll(text, "\\n", "\n"); }

}  // namespace jyr::managers
