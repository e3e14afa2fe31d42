/*
 * Checks how service settings are put together from a configuration file, environment variables
 * and command line arguments. The fixture writes a small valid file, and Load passes it to
 * LoadSettings along with a map that stands in for the process environment. Each later source
 * overrides the one before, and a refused value has to leave a message in "error". The last test
 * loads the repository's own configuration file instead.
 */
#include "service/ServiceSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "tests/kit/TempDir.h"

using marevo::service::LoadSettings;
using marevo::service::LogLevel;
using marevo::service::ServiceSettings;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(temp / "service.conf") << "# shared settings\n"
                                                "SECURITY_KEY = 11111111111111111111111111111111\n"
                                                "address = 127.0.0.1\n"
                                                "port = 9000  # trailing comment\n"
                                                "log_level = warning\n";
    }
    bool Load(std::vector<std::string> args) {
        // The file option goes in front, so an argument list such as {"--port"} still ends with
        // the option that lacks its value.
        args.insert(args.begin(), {"--config", (temp / "service.conf").string()});
        // Starting from fresh settings keeps values of an earlier Load out of the result;
        // "environment", however, carries over until the test replaces it.
        settings = ServiceSettings();
        // A null pointer means that the variable is not set. The other pointers refer to strings
        // inside the map, which stays unchanged during the call.
        eng::Status loaded = LoadSettings(args, [this](const char* name) -> const char* {
            auto it = environment.find(name);
            return it == environment.end() ? nullptr : it->second.c_str();
        }, settings);
        error = loaded.error;
        return loaded.Ok();
    }
    kit::TempDir temp;
    std::map<std::string, std::string> environment;
    ServiceSettings settings;
    std::string error;
};

TEST_F(SettingsTest, FileThenEnvironmentThenCommandLine) {
    ASSERT_TRUE(Load({})) << error;
    EXPECT_EQ(settings.securityKey, "11111111111111111111111111111111");
    EXPECT_EQ(settings.port, 9000);
    EXPECT_EQ(settings.logLevel, LogLevel::Warning);

    // Both keys are also in the file, so 9100 in place of 9000 shows that the environment wins.
    environment = {{"MAREVO_SECURITY_KEY", "22222222222222222222222222222222"}, {"MAREVO_SERVICE_PORT", "9100"}};
    ASSERT_TRUE(Load({})) << error;
    EXPECT_EQ(settings.securityKey, "22222222222222222222222222222222");
    EXPECT_EQ(settings.port, 9100);

    // The environment still says 9100, so port 0 shows that the command line wins and that zero
    // counts as a given value.
    ASSERT_TRUE(Load({"--port", "0", "--content", "/srv/content", "--auto-activate", "--fault", "getData:drop"}))
        << error;
    EXPECT_EQ(settings.port, 0);
    EXPECT_EQ(settings.contentDir, "/srv/content");
    EXPECT_EQ(settings.SeedFile(), std::filesystem::path("/srv/content/service/seed.json"));
    EXPECT_TRUE(settings.autoActivate);
    EXPECT_EQ(settings.faults, (std::vector<std::string>{"getData:drop"}));
}

TEST_F(SettingsTest, RefusesBadValuesWithAClearMessage) {
    // In turn: a port above 65535, an option without its value, an unknown level, a key that is
    // too short, an unknown option and too few iterations.
    const std::vector<std::vector<std::string>> bad = {
        {"--port", "70000"}, {"--port"}, {"--log-level", "loud"}, {"--security-key", "1"}, {"--bogus"},
        {"--password-iterations", "10"}};
    for (const auto& args : bad) {
        EXPECT_FALSE(Load(args)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
    // The file still holds a valid key, so this also shows that a bad value in the environment is
    // refused and not passed over for the file's.
    environment = {{"MAREVO_SECURITY_KEY", "not digits"}};
    EXPECT_FALSE(Load({}));
    EXPECT_NE(error.find("32 decimal digits"), std::string::npos) << error;
}

// The sink's token is a secret like the upload key: from the file or the
// environment, never from the command line.
TEST_F(SettingsTest, TheLogSinkTokenComesFromTheFileOrTheEnvironmentOnly) {
    ASSERT_TRUE(Load({})) << error;
    EXPECT_EQ(settings.logSinkToken, "");
    // Appending keeps the security key already in the file; without it, Load would fail for that
    // reason instead.
    std::ofstream(temp / "service.conf", std::ios::app) << "LOG_SINK_TOKEN = 0123abcd-0123-4567-89ab-0123456789ab\n";
    ASSERT_TRUE(Load({})) << error;
    EXPECT_EQ(settings.logSinkToken, "0123abcd-0123-4567-89ab-0123456789ab");
    environment = {{"MAREVO_LOG_SINK_TOKEN", "ffffffff-0123-4567-89ab-0123456789ab"}};
    ASSERT_TRUE(Load({})) << error;
    EXPECT_EQ(settings.logSinkToken, "ffffffff-0123-4567-89ab-0123456789ab");
    // This is the very token the environment was just allowed to supply, so the refusal is due to
    // the option and not to the value.
    EXPECT_FALSE(Load({"--log-sink-token", "ffffffff-0123-4567-89ab-0123456789ab"}));
    environment = {{"MAREVO_LOG_SINK_TOKEN", "short"}};
    EXPECT_FALSE(Load({}));
    EXPECT_NE(error.find("36 characters"), std::string::npos) << error;
}

TEST_F(SettingsTest, AnUploadKeyIsRequired) {
    // Opening without the append flag empties the file first, so the key from SetUp is gone and
    // "environment" has none either.
    std::ofstream(temp / "service.conf") << "port = 1\n";
    EXPECT_FALSE(Load({}));
    EXPECT_NE(error.find("MAREVO_SECURITY_KEY"), std::string::npos) << error;
}

// The shipped file is what scripts/serve and the client read: it must load.
TEST(ShippedSettingsTest, RepositoryConfigurationIsValid) {
    const char* root = std::getenv("MAREVO_SOURCE_DIR");
    // Must stop the test here, since building a std::string from a null pointer is undefined.
    ASSERT_NE(root, nullptr);
    ServiceSettings settings;
    // The lookup finds no variable, so settings in the developer's own environment cannot hide a
    // fault in the file.
    eng::Status loaded = LoadSettings({"--config", std::string(root) + "/config/service.conf"},
                                      [](const char*) -> const char* { return nullptr; }, settings);
    ASSERT_TRUE(loaded) << loaded.error;
    // Comparing only the length keeps the key itself out of a failure message.
    EXPECT_EQ(settings.securityKey.size(), 32u);
    EXPECT_EQ(settings.address, "127.0.0.1");
}

}  // namespace
