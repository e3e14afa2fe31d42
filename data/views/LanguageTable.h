#pragma once

#include <string>

#include "data/model/LocMarevoConsts.h"

namespace jyr::views {

using Loc_Language = model::LocMarevoConsts::Loc_Language;

// The font that languages outside the Latin fonts of the scenes are shown in.
inline constexpr const char* ARIAL_UNI_FONT = "ARIALUNI";

// "en", "zh", ... the language code of news, tournaments and subtitles; "xx"
// for a number outside the languages.
std::string GetLangInISOFormat(Loc_Language language);

// "English" ... "Brazilian_Portuguese"; the number itself for one outside the
// languages. Localisation file paths are built from it.
std::string GetLangInString(Loc_Language language);

// Whether the language is shown in ARIALUNI; false for a number outside the languages.
bool IsLanguageOnArialUni(Loc_Language language);

// The font a text is shown in for the language: ARIALUNI for the languages on
// it, else the text's own font as its scene gave it. A number outside the
// languages logs "Language not supported " and keeps the saved font.
std::string GetNameFontByLanguage(Loc_Language language, const std::string& savedFontName);

// The text as the language shows it: Chinese keeps its words together with
// no-break spaces; Japanese first folds full-width forms (NFKC), then does the same.
std::string PrepareContentForLanguage(const std::string& content, Loc_Language language);

// Chinese and Japanese lines must not start with a closing mark.
inline bool NeedsLineStartCorrection(Loc_Language language) {
    return language == Loc_Language::Chinese || language == Loc_Language::Japanese;
}

}  // namespace jyr::views
