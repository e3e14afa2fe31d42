/*
 * Builds the relative download paths of data files from a prefix, a name, an extension and, for
 * localised files, a language. The builders share the same case rules: the prefix is capitalised,
 * the extension lower-cased, and a language goes through Capitalize and then
 * FixBrazilianPortuguese. The parts are joined as given, with no check for empty ones.
 */
#include "menus/DownloadPaths.h"

#include <cctype>

namespace jyr::managers {

namespace {

// Capitalize would spell the two-word language "Brazilian_portuguese".
std::string FixBrazilianPortuguese(std::string text) {
    static const std::string WRONG = "Brazilian_portuguese";
    static const std::string RIGHT = "Brazilian_Portuguese";
    // The search is case-sensitive and resumes after the replaced text, so each occurrence is
    // corrected once and the loop ends.
    for (std::size_t at = text.find(WRONG); at != std::string::npos; at = text.find(WRONG, at + RIGHT.size())) {
        text.replace(at, WRONG.size(), RIGHT);
    }
    return text;
}

std::string Lower(std::string text) {
    // The cast keeps a negative char out of std::tolower, where it would be undefined behaviour.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string DownloadPaths::Capitalize(const std::string& text) {
    if (text.empty()) return text;
    std::string result = Lower(text);
    result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    return result;
}

std::string DownloadPaths::Plain(const std::string& prefix, const std::string& name, const std::string& extension) {
    return Capitalize(prefix) + "/" + FixBrazilianPortuguese(Capitalize(name)) + "." + Lower(extension);
}

std::string DownloadPaths::PlainNameKept(const std::string& prefix, const std::string& name,
                                         const std::string& extension) {
    return Capitalize(prefix) + "/" + name + "." + Lower(extension);
}

std::string DownloadPaths::Localised(const std::string& prefix, const std::string& language, const std::string& name,
                                     const std::string& extension) {
    // The fix must follow Capitalize, which lower-cases the second word: "BRAZILIAN_PORTUGUESE"
    // becomes "Brazilian_portuguese", then "Brazilian_Portuguese", used for both folder and
    // suffix.
    const std::string lang = FixBrazilianPortuguese(Capitalize(language));
    return Capitalize(prefix) + "/" + lang + "/" + Capitalize(name) + "_" + lang + "." + Lower(extension);
}

std::string DownloadPaths::LocalisedNameKept(const std::string& prefix, const std::string& language,
                                             const std::string& name, const std::string& extension) {
    const std::string lang = FixBrazilianPortuguese(Capitalize(language));
    return Capitalize(prefix) + "/" + lang + "/" + name + "_" + lang + "." + Lower(extension);
}

}  // namespace jyr::managers
