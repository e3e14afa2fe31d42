/*
 * Works out the data and configuration folders afresh on each call, taking the first source that
 * is set: an override, the program's own environment variable, the XDG base folder, the home
 * folder, then the temporary folder. TakeCommandLine sets the overrides, so it has to run before
 * the paths are first read. Nothing here creates a folder.
 */
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace eng {

namespace {

struct PathOverrides {
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> config;
};

PathOverrides& Overrides() {
    static PathOverrides overrides;
    return overrides;
}

std::optional<std::filesystem::path> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty text counts as unset, so the search goes on to the next source.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}

std::filesystem::path XdgFolder(const char* variable, const char* homeRelative) {
    // A relative base is ignored: with HOME=/home/u, XDG_DATA_HOME=/d leads to a subfolder of /d,
    // but XDG_DATA_HOME=d leads to one under /home/u/.local/share.
    if (auto base = FromEnvironment(variable); base && base->is_absolute()) return *base / "marevo";
    if (auto home = FromEnvironment("HOME")) return *home / homeRelative / "marevo";
    return std::filesystem::temp_directory_path() / "marevo";
}

}  // namespace

std::filesystem::path Paths::PersistentDataPath() {
    if (Overrides().data) return *Overrides().data;
    // Used exactly as given, with no subfolder added, unlike the XDG base.
    if (auto fromEnv = FromEnvironment("MAREVO_DATA_DIR")) return *fromEnv;
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path Paths::ConfigurationPath() {
    if (Overrides().config) return *Overrides().config;
    if (auto fromEnv = FromEnvironment("MAREVO_CONFIG_DIR")) return *fromEnv;
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

void Paths::SetPersistentDataPath(std::filesystem::path path) { Overrides().data = std::move(path); }
void Paths::SetConfigurationPath(std::filesystem::path path) { Overrides().config = std::move(path); }

std::vector<std::string> Paths::TakeCommandLine(const std::vector<std::string>& arguments) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto take = [&](const std::string& option, auto setter) {
            // Moving the index on also skips the value in the outer loop. An option that comes
            // last without a value is not taken and ends up in the returned rest.
            if (argument == option && i + 1 < arguments.size()) {
                setter(arguments[++i]);
                return true;
            }
            // Tests for a prefix: "--data-dir=/x" matches, and the text from position 11, "/x", is
            // the value.
            if (argument.rfind(option + "=", 0) == 0) {
                setter(argument.substr(option.size() + 1));
                return true;
            }
            return false;
        };
        if (take("--data-dir", [](const std::string& v) { SetPersistentDataPath(v); })) continue;
        if (take("--config-dir", [](const std::string& v) { SetConfigurationPath(v); })) continue;
        rest.push_back(argument);
    }
    return rest;
}

void Paths::Reset() { Overrides() = {}; }

}  // namespace eng
