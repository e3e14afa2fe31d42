/*
 * Reads "key = value" text files line by line and hands each setting to a callback as it is found.
 * Settings delivered before a malformed line stops the read are not taken back, so a caller that
 * needs all or nothing must collect them first.
 */
#include "core/utils/SettingsFile.h"

#include <algorithm>
#include <fstream>

namespace jyr::utils {

namespace {

std::string Trim(const std::string& text) {
    const char* blanks = " \t\r\n";
    // For "  ab " the first kept index is 2 and the last is 3, giving a length of 2. Dropping '\r'
    // as well lets files with Windows line ends read the same.
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

bool ReadSettingsFile(const std::filesystem::path& path, const std::function<void(const SettingsFileLine&)>& onSetting,
                      const std::function<bool(int number)>& onMalformed) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before any line is skipped, so the number matches what a text editor shows.
        ++number;
        // The cut comes before the trim and knows no quoting: "key = a#b" yields the value "a".
        // Without a '#', find gives npos and the whole line is kept.
        std::string text = Trim(line.substr(0, line.find('#')));
        if (text.empty()) continue;
        // Only the first '=' splits, so "k = a=b" gives the value "a=b". A line such as "= x"
        // still arrives, with an empty key, and a repeated key arrives once for each line.
        std::size_t equals = text.find('=');
        if (equals == std::string::npos) {
            if (!onMalformed(number)) return false;
            continue;
        }
        onSetting(SettingsFileLine{number, Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))});
    }
    return true;
}

bool IsUploadKeyForm(const std::string& key) {
    // The range test accepts just the ASCII digits, whatever the locale.
    return key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace jyr::utils
