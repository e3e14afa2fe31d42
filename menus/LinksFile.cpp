/*
 * Turns the text of a links file into key and value pairs, in three passes: the line break in use
 * is detected, the text is cut into lines, and each line is cut at its equals sign.
 */
#include "menus/LinksFile.h"

namespace jyr::managers {

namespace {

constexpr char SIGN_ASSIGN = '=';

std::string Trim(const std::string& text) {
    static const char* const SPACE = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(SPACE);
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(SPACE);
    return text.substr(first, last - first + 1);
}

// Always returns at least one part and keeps empty ones: "a=" gives "a" and "", and a text without
// the separator comes back whole.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(separator, begin);
        parts.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return parts;
}

}  // namespace

std::optional<std::vector<LinksFile::Entry>> LinksFile::Parse(const std::string& text) {
    const bool hasCr = text.find('\r') != std::string::npos;
    const bool hasLf = text.find('\n') != std::string::npos;
    std::vector<std::string> lines;
    if (hasCr && hasLf) {
        std::string joined;
        joined.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Drops only a CR directly before an LF, so "a=1\r\nb=2" becomes "a=1\nb=2" before the
            // split.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
            joined += text[i];
        }
        lines = Split(joined, '\n');
    } else if (hasCr) {
        lines = Split(text, '\r');
    } else if (hasLf) {
        lines = Split(text, '\n');
    } else {
        return std::nullopt;
    }

    std::vector<Entry> entries;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        const std::vector<std::string> parts = Split(line, SIGN_ASSIGN);
        // "a=b=c" has three parts and a blank line one, so both are skipped.
        if (parts.size() != 2) continue;
        entries.emplace_back(Trim(parts[0]), Trim(parts[1]));
    }
    return entries;
}

}  // namespace jyr::managers
