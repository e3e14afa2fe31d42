/*
 * Builds one ServiceSettings from the command line, an optional settings file and a few
 * environment variables. LoadSettings scans the arguments first, since --config decides which file
 * is read, but holds most options back until the file and the environment have been applied, so
 * the last writer of a field wins. File, environment and held-back values all pass through Apply,
 * which checks them and names their source in the message. The first failure ends the load, and
 * the settings may then be partly filled.
 */
#include "service/ServiceSettings.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "core/utils/SettingsFile.h"

namespace marevo::service {

namespace {

// The whole text must be one decimal number: from_chars takes a leading minus but no plus or
// space, and the end check refuses a rest, as in "80x". Empty text fails too. `out` is written
// only on success.
bool ParseInteger(const std::string& text, std::int64_t low, std::int64_t high, std::int64_t& out) {
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return false;
    }
    out = value;
    return true;
}

// A key seen again overwrites its earlier value in the map. Values are only collected here; Apply
// checks them later.
eng::Status ReadConfigFile(const std::filesystem::path& path, std::map<std::string, std::string>& values) {
    std::string error;
    bool readable = jyr::utils::ReadSettingsFile(
        path, [&](const jyr::utils::SettingsFileLine& line) { values[line.key] = line.value; },
        [&](int number) {
            error = path.string() + ":" + std::to_string(number) + ": expected \"key = value\"";
            return false;
        });
    if (readable) return eng::Status::Success();
    // An empty `error` means that no malformed line was reported, so the failure is put down to
    // the file itself.
    return eng::Status::Failure(error.empty() ? "cannot read the configuration file " + path.string() : error);
}

// One setting, whatever its source; `source` names it in messages.
eng::Status Apply(ServiceSettings& s, const std::string& key, const std::string& value, const std::string& source) {
    std::int64_t number = 0;
    // Puts the source before the reason, as in "MAREVO_SERVICE_PORT: the port must be a number
    // from 0 to 65535".
    auto bad = [&](const std::string& what) { return eng::Status::Failure(source + ": " + what); };
    if (key == "SECURITY_KEY") {
        if (!jyr::utils::IsUploadKeyForm(value)) return bad("the upload key must be 32 decimal digits");
        s.securityKey = value;
    } else if (key == "LOG_SINK_TOKEN") {
        // Only the length is checked. An empty value fails as well, so a sink without a token is
        // configured by leaving the key out.
        if (value.size() != 36) return bad("the log sink token must be 36 characters");
        s.logSinkToken = value;
    } else if (key == "address") {
        if (value.empty()) return bad("the address is empty");
        s.address = value;
    } else if (key == "port") {
        if (!ParseInteger(value, 0, 65535, number)) return bad("the port must be a number from 0 to 65535");
        s.port = static_cast<int>(number);
    } else if (key == "content") {
        s.contentDir = value;
    } else if (key == "database") {
        if (value.empty()) return bad("the database file is empty");
        s.databaseFile = value;
    } else if (key == "seed") {
        // Empty is accepted here: SeedFile() then falls back to the seed under the content folder.
        s.seedFile = value;
    } else if (key == "log_level") {
        if (!ServiceLog::Parse(value, s.logLevel)) return bad("the log level must be debug, info, warning or error");
    } else if (key == "auto_activate") {
        if (value != "true" && value != "false") return bad("auto_activate must be true or false");
        s.autoActivate = value == "true";
    } else if (key == "token_lifetime") {
        // The limit is 366 days, 366 * 86400 = 31622400 seconds; the message repeats the product,
        // so change both together.
        if (!ParseInteger(value, 1, 366LL * 24 * 3600, number)) return bad("token_lifetime must be 1 to 31622400 seconds");
        s.tokenLifetimeSeconds = number;
    } else if (key == "account_lifetime_days") {
        if (!ParseInteger(value, 0, 100000, number)) return bad("account_lifetime_days must be 0 to 100000");
        s.accountLifetimeDays = number;
    } else if (key == "password_iterations") {
        // The upper bound also keeps the number within an int, so the cast below loses nothing.
        if (!ParseInteger(value, 1000, 10000000, number)) return bad("password_iterations must be 1000 to 10000000");
        s.passwordIterations = static_cast<int>(number);
    } else {
        // An unknown key is an error, so a misspelled one stops the load instead of leaving a
        // default in force unnoticed.
        return bad("unknown setting \"" + key + "\"");
    }
    return eng::Status::Success();
}

}  // namespace

// Writes into `settings` in place: a field that no source names keeps the value the caller passed
// in, normally its default.
eng::Status LoadSettings(const std::vector<std::string>& args, const EnvironmentLookup& environment,
                         ServiceSettings& settings) {
    // Command-line options and the setting each one stands for.
    static const std::map<std::string, std::string> OPTIONS = {
        {"--address", "address"},         {"--port", "port"},
        {"--content", "content"},         {"--database", "database"},
        {"--seed", "seed"},               {"--log-level", "log_level"},
        {"--token-lifetime", "token_lifetime"}, {"--account-lifetime-days", "account_lifetime_days"},
        {"--password-iterations", "password_iterations"}};

    std::filesystem::path configFile;
    // Kept in argument order, so the last of a repeated option wins: "--port 8000 --port 9000"
    // ends with 9000.
    std::vector<std::pair<std::string, std::string>> fromCommandLine;
    bool autoActivate = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Advances the loop's own index past the value: with "--port 80 --seed f", i goes from 0
        // to 1 here and the loop moves on to 2, "--seed". The next argument is taken whatever it
        // looks like, even when it starts with dashes.
        auto needValue = [&](std::string& value) {
            if (i + 1 >= args.size()) return eng::Status::Failure(arg + " needs a value");
            value = args[++i];
            return eng::Status::Success();
        };
        std::string value;
        if (arg == "--auto-activate") {
            autoActivate = true;
        } else if (arg == "--config") {
            if (eng::Status given = needValue(value); !given) return given;
            configFile = value;
        } else if (arg == "--fault") {
            if (eng::Status given = needValue(value); !given) return given;
            // Goes straight into the settings, past Apply; each --fault adds one entry, and its
            // text is not checked here.
            settings.faults.push_back(value);
        } else if (auto option = OPTIONS.find(arg); option != OPTIONS.end()) {
            if (eng::Status given = needValue(value); !given) return given;
            fromCommandLine.emplace_back(option->second, value);
        } else {
            return eng::Status::Failure("unknown option " + arg);
        }
    }

    // An empty --config counts as none given. A file named by option or variable must be readable
    // or the load fails, while the default path is used only when it exists, relative to the
    // working directory.
    if (configFile.empty()) {
        if (const char* named = environment("MAREVO_CONFIG"); named && *named) {
            configFile = named;
        } else if (std::filesystem::exists("config/service.conf")) {
            configFile = "config/service.conf";
        }
    }
    if (!configFile.empty()) {
        std::map<std::string, std::string> values;
        if (eng::Status read = ReadConfigFile(configFile, values); !read) return read;
        // The map yields keys in sorted order, not file order. Each key sets its own field, so
        // this only decides which of several bad values is reported.
        for (const auto& [key, value] : values) {
            if (eng::Status applied = Apply(settings, key, value, configFile.string()); !applied) return applied;
        }
    }

    static const std::pair<const char*, const char*> ENVIRONMENT[] = {
        {"MAREVO_SECURITY_KEY", "SECURITY_KEY"},
        {"MAREVO_LOG_SINK_TOKEN", "LOG_SINK_TOKEN"},
        {"MAREVO_SERVICE_ADDRESS", "address"}, {"MAREVO_SERVICE_PORT", "port"}};
    for (const auto& [variable, key] : ENVIRONMENT) {
        // A variable set to nothing counts as unset, so it cannot clear a value from the file.
        if (const char* value = environment(variable); value && *value) {
            if (eng::Status applied = Apply(settings, key, value, variable); !applied) return applied;
        }
    }

    for (const auto& [key, value] : fromCommandLine) {
        if (eng::Status applied = Apply(settings, key, value, "option for " + key); !applied) return applied;
    }
    // The flag can only switch activation on: it beats "auto_activate = false" in the file, and
    // its absence leaves the file's choice alone.
    settings.autoActivate = settings.autoActivate || autoActivate;

    // Checked last, because either the file or the environment may have supplied the key.
    if (settings.securityKey.empty()) {
        return eng::Status::Failure("no upload key: set SECURITY_KEY in the configuration file or MAREVO_SECURITY_KEY");
    }
    return eng::Status::Success();
}

// The defaults in this text are written by hand; keep them in step with the initialisers in
// ServiceSettings.
std::string SettingsUsage() {
    return "usage: marevo-service [options]\n"
           "  --config FILE              settings file (default: $MAREVO_CONFIG, else config/service.conf)\n"
           "  --address HOST             address to listen on (default 127.0.0.1)\n"
           "  --port N                   port; 0 picks a free one (default 8377)\n"
           "  --content DIR              content folder served under /document/ (default content)\n"
           "  --database FILE            SQLite file of accounts and records\n"
           "  --seed FILE                news, tournaments and assets (default CONTENT/service/seed.json)\n"
           "  --log-level LEVEL          debug, info, warning or error\n"
           "  --auto-activate            development: new accounts are active at once\n"
           "  --token-lifetime SECONDS   lifetime of a login token (default 86400)\n"
           "  --account-lifetime-days N  accounts older than N days are expired (default 0: never)\n"
           "  --password-iterations N    PBKDF2 rounds for new password hashes (default 600000)\n"
           "  --fault SERVICE:KIND[:VALUE]  fault mode, repeatable; KIND is delay (ms), code, malformed,\n"
           "                             truncated or drop; SERVICE may be * for every service, or\n"
           "                             document/PATH for one content file (document/Game/Cards.xml),\n"
           "                             where code is the HTTP status (400 to 599)\n"
           "The upload key is read from SECURITY_KEY in the settings file or MAREVO_SECURITY_KEY, and the\n"
           "remote log sink's token from LOG_SINK_TOKEN or MAREVO_LOG_SINK_TOKEN, never from the command line.\n";
}

}  // namespace marevo::service
