#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace eng {

// The key-value preference store: strings only, kept in memory and written to
// one file ("preferences" under the configuration folder unless set). An
// absent key is distinct from a key stored as "". Save writes a temporary
// file beside the store and renames it over the old one, so a crash in the
// middle leaves the previous file whole.
//
// File format: one "key=value" entry a line, with '\\', '\n', '\r' and '='
// escaped as "\\\\", "\\n", "\\r" and "\\=" in keys and values.
class PlayerPrefs {
public:
    static std::optional<std::string> GetString(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static bool HasKey(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the store to its file; false (and a console error) when it cannot.
    [[nodiscard]] static bool Save();

    // Uses another file and reads it now; an unreadable file gives an empty store.
    static void Open(const std::filesystem::path& file);
    static std::filesystem::path FilePath();

    // Back to an empty store on the default file, read again on next use.
    static void Reset();
};

}  // namespace eng
