#include "backend/services/BackendSettings.h"

#include <cstdlib>
#include <optional>

#include "core/log/JLog.h"
#include "core/utils/SettingsFile.h"
#include "engine/platform/LaunchSettings.h"
#include "engine/platform/Paths.h"

namespace Assets::Scripts::Backend {

namespace {

using jyr::utils::JLog;

constexpr const char* LINKS_KEY = "LINKS_URL";
constexpr const char* SECURITY_KEY = "SECURITY_KEY";

// `source` names where the value came from in messages; the value itself is
// never quoted, since it may be the upload key.
void Apply(BackendSettings& settings, const std::string& key, const std::string& value, const std::string& source) {
    if (key == LINKS_KEY) {
        settings.linksAddress = value;
    } else if (key == SECURITY_KEY) {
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
    jyr::utils::ReadSettingsFile(
        file,
        [&](const jyr::utils::SettingsFileLine& line) {
            Apply(settings, line.key, line.value, file.string() + ":" + std::to_string(line.number));
        },
        [&](int number) {
            JLog::Error("BackendSettings - " + file.string() + ":" + std::to_string(number) + ": expected \"KEY = value\"");
            return true;
        });
}

std::optional<BackendSettings>& Cached() {
    static std::optional<BackendSettings> settings;
    return settings;
}

}  // namespace

bool BackendSettings::IsValidSecurityKey(const std::string& key) { return jyr::utils::IsUploadKeyForm(key); }

BackendSettings BackendSettings::Load(const EnvironmentLookup& environment) {
    BackendSettings settings;
    const char* named = environment("MAREVO_BACKEND_CONFIG");
    ReadFile(settings, named && *named ? std::filesystem::path(named) : eng::Paths::ConfigurationPath() / FILE_NAME);
    static const std::pair<const char*, const char*> VARIABLES[] = {{"MAREVO_LINKS_URL", LINKS_KEY},
                                                                    {"MAREVO_SECURITY_KEY", SECURITY_KEY}};
    for (const auto& [variable, key] : VARIABLES) {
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

void BackendSettings::Reset() { Cached().reset(); }

}  // namespace Assets::Scripts::Backend
