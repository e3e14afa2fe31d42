#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace eng {

// Where the game keeps its files. Each folder is, in order of precedence: a
// value set by the command line (SetPersistentDataPath and friends), the
// environment variable MAREVO_DATA_DIR / MAREVO_CONFIG_DIR, then the XDG
// default ($XDG_DATA_HOME or ~/.local/share, $XDG_CONFIG_HOME or ~/.config,
// each followed by "marevo").
class Paths {
public:
    static std::filesystem::path PersistentDataPath();
    static std::filesystem::path ConfigurationPath();

    static void SetPersistentDataPath(std::filesystem::path path);
    static void SetConfigurationPath(std::filesystem::path path);

    // Reads "--data-dir DIR" and "--config-dir DIR" (or "--data-dir=DIR");
    // answers the arguments it did not take, in order.
    static std::vector<std::string> TakeCommandLine(const std::vector<std::string>& arguments);

    // Forgets the values set by code or command line.
    static void Reset();
};

}  // namespace eng
