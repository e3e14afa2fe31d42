/*
 * Maps a language number to its code, name and font, and adapts a text's characters for Chinese
 * and Japanese. The lookups share one range check, IsKnown, so a number outside the table gets a
 * fallback answer instead of reading past it. The text functions return a new string and leave
 * other languages' content unchanged.
 */
#include "data/views/LanguageTable.h"

#include <array>
#include <cstdint>

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include "core/log/JLog.h"

namespace jyr::views {

using utils::JLog;

namespace {

// Indexed by the language number, so the order must match Loc_Language; the size is also the limit
// that IsKnown checks against.
constexpr std::array<const char*, 16> ISO_CODES = {"en", "zh", "de", "fr", "it", "ko", "id", "pl",
                                                   "cs", "ja", "es", "ru", "ro", "hu", "po", "br_po"};

// Bits 1, 5, 6, 7, 8, 9, 11, 12 and 13: Chinese, Korean, Bahasa, Polish,
// Czech, Japanese, Russian, Romanian and Hungarian.
constexpr std::uint32_t ARIAL_UNI_LANGUAGES = 0x3BE2;

bool IsKnown(Loc_Language language) {
    int number = static_cast<int>(language);
    return number >= 0 && number < static_cast<int>(ISO_CODES.size());
}

std::string ReplaceSpacesByNoBreakSpaces(const std::string& text) {
    static const std::string NO_BREAK_SPACE = "\xC2\xA0";
    std::string result;
    result.reserve(text.size());
    // Going byte by byte is correct in UTF-8: each byte of a multi-byte character is 0x80 or more
    // and cannot equal a space.
    for (char c : text) {
        if (c == ' ') {
            result += NO_BREAK_SPACE;
        } else {
            result += c;
        }
    }
    return result;
}

// When ICU fails, the error is logged and the text comes back unfolded.
std::string NormalizeNfkc(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status)) {
        JLog::Error(std::string("NFKC normalisation is not available: ") + u_errorName(status));
        return text;
    }
    icu::UnicodeString normalized = nfkc->normalize(icu::UnicodeString::fromUTF8(text), status);
    if (U_FAILURE(status)) {
        JLog::Error(std::string("NFKC normalisation failed: ") + u_errorName(status));
        return text;
    }
    std::string result;
    normalized.toUTF8String(result);
    return result;
}

}  // namespace

std::string GetLangInISOFormat(Loc_Language language) {
    return IsKnown(language) ? ISO_CODES[static_cast<std::size_t>(language)] : "xx";
}

std::string GetLangInString(Loc_Language language) {
    return IsKnown(language) ? std::string(model::LocValueName(language))
                             : std::to_string(static_cast<int>(language));
}

bool IsLanguageOnArialUni(Loc_Language language) {
    // NOTE: the range comes first; shifting by a number outside 0..31 is undefined.
    if (!IsKnown(language)) return false;
    // Japanese is 9: 0x3BE2 shifted right by 9 is 29, odd, so true. Spanish is 10 and gives 14,
    // even, so false.
    return ((ARIAL_UNI_LANGUAGES >> static_cast<unsigned>(language)) & 1U) != 0;
}

std::string GetNameFontByLanguage(Loc_Language language, const std::string& savedFontName) {
    if (!IsKnown(language)) {
        JLog::Error("Language not supported " + GetLangInString(language));
        return savedFontName;
    }
    return IsLanguageOnArialUni(language) ? ARIAL_UNI_FONT : savedFontName;
}

std::string PrepareContentForLanguage(const std::string& content, Loc_Language language) {
    switch (language) {
        case Loc_Language::Chinese: return ReplaceSpacesByNoBreakSpaces(content);
        // NFKC must run first: it turns no-break spaces into plain ones and would undo the
        // replacement.
        case Loc_Language::Japanese: return ReplaceSpacesByNoBreakSpaces(NormalizeNfkc(content));
        default: return content;
    }
}

}  // namespace jyr::views
