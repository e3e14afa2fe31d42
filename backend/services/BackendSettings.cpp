/*
 * Gathers the client's settings from a file, the environment and the launch settings, and caches
 * the result for the run. File lines and environment variables both pass through Apply, so they
 * share the same key names and the same key check; the launch address is set directly. Load runs
 * the sources from weakest to strongest, and its order is what makes a later one win.
 */
#include "backend/services/BackendSettings.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "core/log/JLog.h"
#include "engine/platform/LaunchSettings.h"
#include "engine/platform/Paths.h"

namespace Assets::Scripts::Backend {

namespace {

using jyr::utils::JLog;

constexpr const char* LINKS_KEY = "LINKS_URL";
constexpr const char* SECURITY_KEY = "SECURITY_KEY";

std::string Trim(const std::string& text) {
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    // A text of blanks alone has no first character to keep; going on would pass npos to substr,
    // which throws.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// `source` names where the value came from in messages; the value itself is
// never quoted, since it may be the upload key.
void Apply(BackendSettings& settings, const std::string& key, const std::string& value, const std::string& source) {
    if (key == LINKS_KEY) {
        settings.linksAddress = value;
    } else if (key == SECURITY_KEY) {
        // A refused key leaves the field as it was, so a valid key from the file survives a
        // malformed one in the environment.
        if (BackendSettings::IsValidSecurityKey(value)) {
            settings.securityKey = value;
        } else {
            JLog::Error("BackendSettings - " + source + ": SECURITY_KEY must be 32 decimal digits; it is ignored");
        }
    } else {
        JLog::Warning("BackendSettings - " + source + ": unknown setting \"" + key + "\" is ignored");
    }
}

void ReadFile(BackendSettings& settings, const std::filesystem::path& file) {
    std::ifstream in(file);
    // A file that cannot be opened is no error; the other sources may still supply the settings.
    if (!in) return;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A "#" starts a comment anywhere in the line, even inside a value: "K = a#b" gives "a".
        std::string text = Trim(line.substr(0, line.find('#')));
        if (text.empty()) continue;
        std::size_t equals = text.find('=');
        std::string where = file.string() + ":" + std::to_string(number);
        if (equals == std::string::npos) {
            JLog::Error("BackendSettings - " + where + ": expected \"KEY = value\"");
            continue;
        }
        // Only the first "=" separates, so "K = a=b" gives the value "a=b".
        Apply(settings, Trim(text.substr(0, equals)), Trim(text.substr(equals + 1)), where);
    }
}

std::optional<BackendSettings>& Cached() {
    static std::optional<BackendSettings> settings;
    return settings;
}

}  // namespace

bool BackendSettings::IsValidSecurityKey(const std::string& key) {
    return key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

BackendSettings BackendSettings::Load(const EnvironmentLookup& environment) {
    BackendSettings settings;
    const char* named = environment("MAREVO_BACKEND_CONFIG");
    ReadFile(settings, named && *named ? std::filesystem::path(named) : eng::Paths::ConfigurationPath() / FILE_NAME);
    static const std::pair<const char*, const char*> VARIABLES[] = {{"MAREVO_LINKS_URL", LINKS_KEY},
                                                                    {"MAREVO_SECURITY_KEY", SECURITY_KEY}};
    for (const auto& [variable, key] : VARIABLES) {
        // A variable set to an empty text counts as absent and does not erase the file's value.
        if (const char* value = environment(variable); value && *value) Apply(settings, key, value, variable);
    }
    if (!eng::LaunchSettings::ServiceLinksAddress().empty()) {
        settings.linksAddress = eng::LaunchSettings::ServiceLinksAddress();
    }
    return settings;
}

const BackendSettings& BackendSettings::Current() {
    if (!Cached()) Cached() = Load([](const char* name) { return std::getenv(name); });
    return *Cached();
}

// Destroys the cached object, so a reference obtained from Current() must not be used after this.
void BackendSettings::Reset() { Cached().reset(); }

}  // namespace Assets::Scripts::Backend
