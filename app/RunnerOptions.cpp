/*
 * Reads the command line into a set of options in one pass from left to right. Each argument is
 * split into a name and a value, the name is checked against the list of known ones, and a chain
 * of branches checks the value and stores it. The first bad argument ends the parse with a
 * message, so half-filled options never reach the caller. A repeated option overwrites its earlier
 * value, and rules between options wait until the whole line is read.
 */
#include "app/RunnerOptions.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {
// True only when the number uses up the whole text, so "12x" and an empty text fail. In the first
// case 12 has already been written to the output, so a caller must not use it after a false.
template <class Number>
bool Parse(const std::string& text, Number& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The options that take a value. Each name here needs its own branch in the parser, because the
// last branch there takes whatever is left over.
const char* const NAMES[] = {"--frames", "--seconds",  "--assets", "--dt",       "--script",   "--time-limit",
                             "--screen", "--dpi",      "--service", "--data-dir", "--config-dir", "--seed",
                             "--platform"};

bool Known(const std::string& name) {
    for (const char* known : NAMES) {
        if (name == known) return true;
    }
    return false;
}
struct PlatformName {
    const char* name;
    eng::RuntimePlatform platform;
};

constexpr PlatformName PLATFORMS[] = {
    {"linux", eng::RuntimePlatform::LinuxPlayer},   {"windows", eng::RuntimePlatform::WindowsPlayer},
    {"osx", eng::RuntimePlatform::OSXPlayer},       {"android", eng::RuntimePlatform::Android},
    {"iphone", eng::RuntimePlatform::IPhonePlayer}, {"webgl", eng::RuntimePlatform::WebGLPlayer},
};
}  // namespace

std::optional<eng::RuntimePlatform> PlatformFromName(const std::string& name) {
    for (const PlatformName& known : PLATFORMS) {
        if (name == known.name) return known.platform;
    }
    return std::nullopt;
}

eng::Outcome<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& arguments,
                                               const std::filesystem::path& defaultAssets) {
    RunnerOptions options;
    options.assets = defaultAssets;
    auto fail = [](std::string why) { return eng::Outcome<RunnerOptions>::Failure(std::move(why)); };
    // Starts at index 0, so the program's own name must not be in the list.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::string value;
        // Asking for help or the version answers that and nothing else.
        if (name == "--help" || name == "-h") {
            options.help = true;
            continue;
        }
        if (name == "--version") {
            options.version = true;
            continue;
        }
        if (auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            // Splits at the first equals sign, so the value may hold more of them:
            // "--data-dir=a=b" gives "a=b".
            value = name.substr(equals + 1);
            name.erase(equals);
        } else if (Known(name)) {
            if (i + 1 >= arguments.size()) return fail(name + " needs a value");
            // Takes the next argument whatever it looks like, even one that starts with dashes,
            // and steps over it so it is not read as an option.
            value = arguments[++i];
        }
        if (!Known(name)) return fail("unknown argument '" + arguments[i] + "'");

        if (name == "--assets") {
            options.assets = value;
        } else if (name == "--frames") {
            if (!Parse(value, options.frames) || options.frames < 0) {
                return fail("--frames needs a whole number of 0 or more, not '" + value + "'");
            }
            // The frame count has a default, so its value alone cannot tell whether a fixed run
            // was asked for.
            options.runLengthGiven = true;
        } else if (name == "--seconds") {
            double seconds = 0.0;
            // Written as a negated comparison so that NaN, which compares false with everything,
            // is refused as well. The finite check then stops infinity.
            if (!Parse(value, seconds) || !(seconds >= 0.0) || !std::isfinite(seconds)) {
                return fail("--seconds needs a number of 0 or more, not '" + value + "'");
            }
            options.seconds = seconds;
            options.runLengthGiven = true;
        } else if (name == "--dt") {
            if (!Parse(value, options.frameTime) || !(options.frameTime > 0.0f) || !std::isfinite(options.frameTime)) {
                return fail("--dt needs a frame time above 0, not '" + value + "'");
            }
        } else if (name == "--script") {
            options.script = value;
        } else if (name == "--time-limit") {
            if (!Parse(value, options.timeLimit) || !(options.timeLimit > 0.0) || !std::isfinite(options.timeLimit)) {
                return fail("--time-limit needs a number of seconds above 0, not '" + value + "'");
            }
        } else if (name == "--screen") {
            // For "1920x1080" the x is at 4, leaving "1920" and "1080". A second x, as in
            // "1920x1080x2", stays in the right part and makes it fail.
            const auto x = value.find('x');
            int width = 0, height = 0;
            if (x == std::string::npos || !Parse(value.substr(0, x), width) || !Parse(value.substr(x + 1), height) ||
                width < 1 || height < 1) {
                return fail("--screen needs WIDTHxHEIGHT in pixels, for example 1920x1080, not '" + value + "'");
            }
            options.screenWidth = width;
            options.screenHeight = height;
        } else if (name == "--dpi") {
            float dpi = 0.0f;
            if (!Parse(value, dpi) || !(dpi > 0.0f) || !std::isfinite(dpi)) {
                return fail("--dpi needs a density above 0, not '" + value + "'");
            }
            options.dpi = dpi;
        } else if (name == "--service") {
            if (value.rfind("http://", 0) != 0 && value.rfind("https://", 0) != 0) {
                return fail("--service needs an http:// or https:// address, not '" + value + "'");
            }
            options.serviceAddress = value;
        } else if (name == "--seed") {
            std::uint64_t seed = 0;
            if (!Parse(value, seed)) return fail("--seed needs a whole number of 0 or more, not '" + value + "'");
            options.seed = seed;
        } else if (name == "--platform") {
            // An unknown name leaves this empty, which is how the next line tells a failure. The
            // names in the message are written by hand and have to follow the platform table.
            options.platform = PlatformFromName(value);
            if (!options.platform) {
                return fail("--platform needs linux, windows, osx, android, iphone or webgl, not '" + value + "'");
            }
        } else if (value.empty()) {
            // Only the two folder options get this far, so one check for an empty value serves
            // both.
            return fail(name + " needs a folder");
        } else if (name == "--data-dir") {
            options.dataDir = value;
        } else {
            options.configDir = value;
        }
    }
    // Checked after the loop so that the order of the options on the command line does not matter.
    if (options.runLengthGiven && options.script) return fail("--script cannot be combined with --frames or --seconds");
    return eng::Outcome<RunnerOptions>::Success(std::move(options));
}

}  // namespace app
