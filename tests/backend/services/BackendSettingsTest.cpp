/*
 * Checks where the backend settings come from and which source wins: a config file, then
 * environment variables, then the launch settings. The tests write a config file or fill the
 * fixture's environment map, then call its Load, which hands BackendSettings::Load a lookup into
 * that map. The launch settings go in through a static call instead, and the last test checks that
 * the web transport takes its links address from there.
 */
#include "backend/services/BackendSettings.h"

#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "backend/services/WebRequestServices.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/LaunchSettings.h"
#include "tests/kit/EngineFixture.h"

namespace {

using Assets::Scripts::Backend::BackendSettings;

// Keys of the upload key's shape, made up for the tests.
const std::string FILE_KEY = "11111111112222222222333333333344";
const std::string ENV_KEY = "55555555556666666666777777777788";

class BackendSettingsTest : public kit::EngineFixture {
protected:
    BackendSettingsTest() { BackendSettings::Reset(); }
    ~BackendSettingsTest() override { BackendSettings::Reset(); }

    void WriteConfig(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

    // The lookup reads the map, not the process environment, and gives nullptr for a name that is
    // not in it. The pointer it returns points into the map's string, so it holds until that entry
    // is changed or removed.
    BackendSettings Load() {
        return BackendSettings::Load([this](const char* name) -> const char* {
            auto it = environment.find(name);
            return it == environment.end() ? nullptr : it->second.c_str();
        });
    }

    std::map<std::string, std::string> environment;
};

TEST_F(BackendSettingsTest, FileThenEnvironmentThenCommandLine) {
    WriteConfig(kit.ConfigDir() / "backend.conf",
                "# client settings\nLINKS_URL = http://files.test/StreamingAssets/links.txt\nSECURITY_KEY = " +
                    FILE_KEY + "\n");
    BackendSettings fromFile = Load();
    EXPECT_EQ(fromFile.linksAddress, "http://files.test/StreamingAssets/links.txt");
    EXPECT_EQ(fromFile.securityKey, FILE_KEY);

    // The file written above is still in place, so these values must win over it, not just fill
    // gaps.
    environment = {{"MAREVO_SECURITY_KEY", ENV_KEY}, {"MAREVO_LINKS_URL", "http://env.test/links.txt"}};
    BackendSettings fromEnvironment = Load();
    EXPECT_EQ(fromEnvironment.linksAddress, "http://env.test/links.txt");
    EXPECT_EQ(fromEnvironment.securityKey, ENV_KEY);

    // The map still holds the env.test address, so the launch setting has to beat both other
    // sources here.
    eng::LaunchSettings::SetServiceLinksAddress("http://127.0.0.1:8377/StreamingAssets/links.txt");
    EXPECT_EQ(Load().linksAddress, "http://127.0.0.1:8377/StreamingAssets/links.txt");
}

TEST_F(BackendSettingsTest, AnotherFileCanBeNamedAndNoFileMeansNoSettings) {
    EXPECT_EQ(Load().linksAddress, "");
    EXPECT_EQ(Load().securityKey, "");
    WriteConfig(kit.Temp() / "other.conf", "SECURITY_KEY=" + FILE_KEY + "\n");
    environment = {{"MAREVO_BACKEND_CONFIG", (kit.Temp() / "other.conf").string()}};
    EXPECT_EQ(Load().securityKey, FILE_KEY);
}

TEST_F(BackendSettingsTest, BadLinesAndKeysAreReportedWithoutTheirValues) {
    const std::string shortKey = "1234567890123456789012345678901";
    // 32 characters like a valid key, but the last is a letter, so a check of the length alone
    // would accept it.
    const std::string lettersKey = "1234567890123456789012345678901x";
    WriteConfig(kit.ConfigDir() / "backend.conf", "SECURITY_KEY = " + FILE_KEY + "\nSECURITY_KEY = " + shortKey +
                                                      "\nno equals sign here\nCOLOUR = blue\n");
    environment = {{"MAREVO_SECURITY_KEY", lettersKey}};
    BackendSettings settings = Load();
    // The valid key stays; the refused ones are dropped.
    EXPECT_EQ(settings.securityKey, FILE_KEY);
    EXPECT_TRUE(kit.Log().ContainsError("backend.conf:2: SECURITY_KEY must be 32 decimal digits; it is ignored"));
    EXPECT_TRUE(kit.Log().ContainsError("MAREVO_SECURITY_KEY: SECURITY_KEY must be 32 decimal digits"));
    EXPECT_TRUE(kit.Log().ContainsError("backend.conf:3: expected \"KEY = value\""));
    EXPECT_TRUE(kit.Log().Contains("unknown setting \"COLOUR\" is ignored"));
    // The accepted key is on this list too: no key may be logged, whether it was used or refused.
    for (const std::string& secret : {FILE_KEY, shortKey, lettersKey}) {
        EXPECT_FALSE(kit.Log().Contains(secret));
        EXPECT_FALSE(kit.Console().Contains(secret));
    }
}

TEST_F(BackendSettingsTest, TheTransportTakesTheLinksAddressOfTheRun) {
    eng::LaunchSettings::SetServiceLinksAddress("http://127.0.0.1:8377/StreamingAssets/links.txt");
    auto& services = eng::CreateObject("Backend").AddComponent<Assets::Scripts::Backend::WebRequestServices>();
    EXPECT_EQ(services.LinksFileAddress(), "http://127.0.0.1:8377/StreamingAssets/links.txt");
}

}  // namespace
