#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Assets::Scripts::Backend {

// The deployment's settings of the game-service client: the address of the
// links file (which names the service, the content host and the test
// address) and the upload key `SECURITY_KEY`, 32 decimal digits shared with
// the service. Neither is ever written into the source or a log.
//
// Sources, each overriding the one before: the settings file ("backend.conf"
// in the configuration folder, or the file named by MAREVO_BACKEND_CONFIG),
// with "KEY = value" lines and "#" comments, keys "LINKS_URL" and
// "SECURITY_KEY"; the environment, MAREVO_LINKS_URL and MAREVO_SECURITY_KEY
// (the local game service reads the same variable); and, for the links
// address, the runner's command line (eng::LaunchSettings).
struct BackendSettings {
    std::string linksAddress;
    std::string securityKey;

    using EnvironmentLookup = std::function<const char*(const char*)>;

    static constexpr const char* FILE_NAME = "backend.conf";

    // Reads every source now. A malformed line or an upload key that is not
    // 32 decimal digits is left out with a logged error that never quotes a value.
    static BackendSettings Load(const EnvironmentLookup& environment);

    // The settings of this run, read from the process environment on first use.
    static const BackendSettings& Current();
    // Forgets them, so that the next use reads every source again.
    static void Reset();

    static bool IsValidSecurityKey(const std::string& key);
};

}  // namespace Assets::Scripts::Backend
