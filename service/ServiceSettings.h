#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Outcome.h"
#include "service/ServiceLog.h"

namespace marevo::service {

// Everything the service is configured with. Defaults first, then the
// configuration file, then the environment, then the command line.
struct ServiceSettings {
    std::string address = "127.0.0.1";
    int port = 8377;
    std::filesystem::path contentDir = "content";
    std::filesystem::path databaseFile = "marevo-service.sqlite";
    // News, tournaments, assets; empty means contentDir/service/seed.json.
    std::filesystem::path seedFile;
    // Never taken from the command line, where every user of the machine could read it.
    std::string securityKey;
    LogLevel logLevel = LogLevel::Info;
    // Development: a registered account is active at once, without its code.
    bool autoActivate = false;
    std::int64_t tokenLifetimeSeconds = 24 * 3600;
    std::int64_t activationCodeLifetimeSeconds = 7 * 24 * 3600;
    std::int64_t resetCodeLifetimeSeconds = 3600;
    // 0: accounts never expire; otherwise an account this many days old is refused with "account expired".
    std::int64_t accountLifetimeDays = 0;
    // PBKDF2-HMAC-SHA256 rounds for new password hashes; tests lower it to stay fast.
    int passwordIterations = 600000;
    // The remote log sink takes records only under this token (LOG_SINK_TOKEN,
    // MAREVO_LOG_SINK_TOKEN); empty: it takes none. Never from the command line.
    std::string logSinkToken;
    // The sink keeps at most this many records and bytes; the oldest go first.
    std::int64_t remoteLogMaxRows = 10000;
    std::int64_t remoteLogMaxBytes = 64LL * 1024 * 1024;
    // Code attempts (activation, password reset, asking for a new code)
    // allowed per account and per client address within the window.
    int codeAttemptsPerAccount = 10;
    int codeAttemptsPerAddress = 100;
    std::int64_t codeAttemptWindowSeconds = 3600;
    // Connections served at once for one client address; more are refused
    // at once, so that stalled clients cannot hold every worker.
    int connectionsPerAddress = 16;
    // Faults, each "service:kind[:value]" (see FaultPlan).
    std::vector<std::string> faults;

    std::filesystem::path SeedFile() const {
        return seedFile.empty() ? contentDir / "service" / "seed.json" : seedFile;
    }
};

using EnvironmentLookup = std::function<const char*(const char*)>;

// Reads the settings from the command line (without the program name), the
// configuration file it names with --config (or MAREVO_CONFIG, or
// config/service.conf when that exists) and the environment. On a bad
// option or value it fails with a message fit for the user.
eng::Status LoadSettings(const std::vector<std::string>& args, const EnvironmentLookup& environment,
                         ServiceSettings& settings);

// The usage text of the executable.
std::string SettingsUsage();

}  // namespace marevo::service
