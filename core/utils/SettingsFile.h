#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace jyr::utils {

// The deployment settings files shared by the game and the local game service:
// one "key = value" a line, '#' starts a comment, blanks around the key and the
// value are dropped, blank lines are skipped.
struct SettingsFileLine {
    int number = 0;  // 1-based, for messages
    std::string key;
    std::string value;
};

// Calls onSetting for each setting in file order, and onMalformed with the line
// number of a line that has no '='; onMalformed answers whether to read on.
// False when the file cannot be opened or a malformed line stopped the read.
bool ReadSettingsFile(const std::filesystem::path& path, const std::function<void(const SettingsFileLine&)>& onSetting,
                      const std::function<bool(int number)>& onMalformed);

// The upload key's form: exactly 32 decimal digits.
bool IsUploadKeyForm(const std::string& key);

}  // namespace jyr::utils
