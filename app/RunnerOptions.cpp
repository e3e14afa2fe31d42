#include "app/RunnerOptions.h"

#include <charconv>

namespace app {

namespace {
template <class Number>
bool Parse(const std::string& text, Number& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}
}  // namespace

std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& arguments,
                                                const std::filesystem::path& defaultAssets, std::string& error) {
    RunnerOptions options;
    options.assets = defaultAssets;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name != "--frames" && name != "--seconds" && name != "--assets" && name != "--dt") {
            error = "unknown argument '" + name + "'";
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            error = name + " needs a value";
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        if (name == "--assets") {
            options.assets = value;
        } else if (name == "--frames") {
            if (!Parse(value, options.frames) || options.frames < 0) {
                error = "--frames needs a whole number of 0 or more, not '" + value + "'";
                return std::nullopt;
            }
        } else if (name == "--seconds") {
            double seconds = 0.0;
            if (!Parse(value, seconds) || !(seconds >= 0.0)) {
                error = "--seconds needs a number of 0 or more, not '" + value + "'";
                return std::nullopt;
            }
            options.seconds = seconds;
        } else {
            if (!Parse(value, options.frameTime) || !(options.frameTime > 0.0f)) {
                error = "--dt needs a frame time above 0, not '" + value + "'";
                return std::nullopt;
            }
        }
    }
    return options;
}

}  // namespace app
