#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The runner's command line: how long to run and where the assets are.
struct RunnerOptions {
    static constexpr int DEFAULT_FRAMES = 120;

    int frames = DEFAULT_FRAMES;
    std::optional<double> seconds;  // when set, replaces the frame count
    float frameTime = 1.0f / 60.0f;
    std::filesystem::path assets;
};

// Reads --frames N, --seconds S, --dt SECONDS and --assets DIR. On a bad or
// unknown argument answers nothing and sets `error`.
std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& arguments,
                                                const std::filesystem::path& defaultAssets, std::string& error);

}  // namespace app
