/*
 * Passes argument lists to the runner's option parser and checks either the options it fills in or
 * the message it refuses them with. The accepted lists cover values given for each kind of option
 * tried, the defaults of an empty list, and the names of the platforms. The refused lists each
 * hold one mistake and must give its exact message. All go through one helper, which supplies the
 * same fallback assets folder.
 */
#include "app/RunnerOptions.h"

#include <gtest/gtest.h>

namespace {

// The fixed folder stands for the default assets path, so a test can tell it from one given by
// --assets.
eng::Outcome<app::RunnerOptions> Parse(const std::vector<std::string>& arguments) {
    return app::ParseRunnerOptions(arguments, "/default/assets");
}

TEST(RunnerOptionsTest, EveryOptionIsRead) {
    // Mixes the two spellings, "--name value" and "--name=value", which must give the same result.
    // The seed is 2^64 - 1, the largest unsigned 64-bit value; parsing it as a signed number or a
    // double would lose it.
    auto options = Parse({"--script", "smoke.play", "--time-limit=30", "--screen", "2400x1080", "--dpi", "420",
                          "--service", "http://127.0.0.1:8080/links.txt", "--data-dir", "/tmp/d", "--config-dir=/tmp/c",
                          "--dt", "0.02", "--assets", "/a", "--seed", "18446744073709551615",
                          "--platform", "android"});
    ASSERT_TRUE(options) << options.error;
    EXPECT_EQ(options->script, std::filesystem::path("smoke.play"));
    EXPECT_EQ(options->timeLimit, 30.0);
    EXPECT_EQ(options->screenWidth, 2400);
    EXPECT_EQ(options->screenHeight, 1080);
    EXPECT_EQ(options->dpi, 420.0f);
    EXPECT_EQ(options->serviceAddress, "http://127.0.0.1:8080/links.txt");
    EXPECT_EQ(options->dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(options->configDir, std::filesystem::path("/tmp/c"));
    EXPECT_EQ(options->frameTime, 0.02f);
    EXPECT_EQ(options->assets, std::filesystem::path("/a"));
    EXPECT_EQ(options->seed, 18446744073709551615ULL);
    EXPECT_EQ(options->platform, eng::RuntimePlatform::Android);
    // A time limit is not a run length, so --time-limit may accompany --script, whereas --frames
    // and --seconds may not.
    EXPECT_FALSE(options->runLengthGiven);

    auto defaults = Parse({});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->assets, std::filesystem::path("/default/assets"));
    // Script, seed and platform stay unset when not given, so an absent seed differs from a seed
    // of 0.
    EXPECT_FALSE(defaults->script);
    EXPECT_FALSE(defaults->runLengthGiven);
    EXPECT_FALSE(defaults->seed);
    EXPECT_FALSE(defaults->platform);
}

TEST(RunnerOptionsTest, EveryDeviceKindHasAName) {
    // Names are matched in lower case only; the refusal test below shows "Android" being turned
    // down.
    const std::vector<std::pair<std::string, eng::RuntimePlatform>> cases{
        {"linux", eng::RuntimePlatform::LinuxPlayer},   {"windows", eng::RuntimePlatform::WindowsPlayer},
        {"osx", eng::RuntimePlatform::OSXPlayer},       {"android", eng::RuntimePlatform::Android},
        {"iphone", eng::RuntimePlatform::IPhonePlayer}, {"webgl", eng::RuntimePlatform::WebGLPlayer},
    };
    for (const auto& [name, platform] : cases) {
        auto options = Parse({"--platform=" + name});
        ASSERT_TRUE(options) << options.error;
        EXPECT_EQ(options->platform, platform) << name;
    }
}

TEST(RunnerOptionsTest, BadArgumentsAreRefusedWithAReason) {
    // A value may begin with a dash: "--seed -1" reads -1 as the seed and refuses its range. A
    // missing value and an empty one also differ: "--frames" at the end needs a value, while
    // "--data-dir=" has one that names no folder. In the last case both options are valid alone
    // and only their combination is refused.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--fast"}, "unknown argument '--fast'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--screen", "1920"}, "--screen needs WIDTHxHEIGHT in pixels, for example 1920x1080, not '1920'"},
        {{"--screen", "0x10"}, "--screen needs WIDTHxHEIGHT in pixels, for example 1920x1080, not '0x10'"},
        {{"--dpi", "-3"}, "--dpi needs a density above 0, not '-3'"},
        {{"--service", "ftp://host/links"}, "--service needs an http:// or https:// address, not 'ftp://host/links'"},
        {{"--seed", "-1"}, "--seed needs a whole number of 0 or more, not '-1'"},
        {{"--time-limit", "0"}, "--time-limit needs a number of seconds above 0, not '0'"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--platform", "Android"}, "--platform needs linux, windows, osx, android, iphone or webgl, not 'Android'"},
        {{"--platform="}, "--platform needs linux, windows, osx, android, iphone or webgl, not ''"},
        {{"--frames", "5", "--script", "s.play"}, "--script cannot be combined with --frames or --seconds"},
    };
    for (const auto& [arguments, message] : cases) {
        auto options = Parse(arguments);
        EXPECT_FALSE(options) << message;
        EXPECT_EQ(options.error, message);
    }
}

}  // namespace
