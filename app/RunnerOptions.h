#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/SystemInfo.h"
#include "engine/runtime/Outcome.h"

namespace app {

// The runner's command line.
struct RunnerOptions {
    static constexpr int DEFAULT_FRAMES = 120;
    static constexpr double DEFAULT_TIME_LIMIT = 120.0;

    // A fixed run (no script): this many frames, or these seconds of frame time.
    int frames = DEFAULT_FRAMES;
    std::optional<double> seconds;  // when set, replaces the frame count
    bool runLengthGiven = false;    // --frames or --seconds was given
    float frameTime = 1.0f / 60.0f;
    std::filesystem::path assets;

    // The play script; without one (and without a fixed run) the built-in default script runs.
    std::optional<std::filesystem::path> script;
    // Wall-clock seconds a script may take before the run ends as timed out.
    double timeLimit = DEFAULT_TIME_LIMIT;

    std::optional<int> screenWidth, screenHeight;
    std::optional<float> dpi;
    std::optional<std::string> serviceAddress;
    std::optional<std::filesystem::path> dataDir, configDir;
    // The seed of the game's random draws; without it they are unseeded.
    std::optional<std::uint64_t> seed;
    // The device kind the game believes it runs on (--platform android plays
    // as a phone: the first touch is the pointer); LinuxPlayer when not given.
    std::optional<eng::RuntimePlatform> platform;
    // --help (-h) and --version: print the usage or the version and exit 0.
    bool help = false;
    bool version = false;
};

// Reads --frames N, --seconds S, --dt SECONDS, --assets DIR, --script FILE,
// --time-limit SECONDS, --screen WIDTHxHEIGHT, --dpi N, --service ADDRESS,
// --data-dir DIR, --config-dir DIR, --seed N and --platform NAME (each also as --name=value), --help and
// --version. On a bad or unknown argument fails with the reason.
// The device kinds --platform takes: linux, windows, osx, android, iphone and webgl.
std::optional<eng::RuntimePlatform> PlatformFromName(const std::string& name);

eng::Outcome<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& arguments,
                                               const std::filesystem::path& defaultAssets);

}  // namespace app
