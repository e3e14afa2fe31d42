/*
 * Holds one set of screen and version values for the whole process; the getters and setters all go
 * through Current, so a change shows at the next read.
 */
#include "core/platform/DeviceSettings.h"

#include "core/log/JLog.h"

namespace jyr::utils {

namespace {

struct Settings {
    int width = 1920;
    int height = 1080;
    float dpi = 96.0f;
    std::string version = "0.1.0";
};

Settings& Current() {
    static Settings settings;
    return settings;
}

}  // namespace

int DeviceSettings::ScreenWidth() { return Current().width; }
int DeviceSettings::ScreenHeight() { return Current().height; }
float DeviceSettings::ScreenDpi() { return Current().dpi; }
// The reference names the stored string itself, so a later SetApplicationVersion or Reset changes
// what its holder reads.
const std::string& DeviceSettings::ApplicationVersion() { return Current().version; }

void DeviceSettings::SetScreen(int width, int height, float dpi) {
    // A zero height or density would turn the layout rules into divisions by zero.
    if (width < 1 || height < 1 || !(dpi > 0.0f)) {
        // The negated density test also catches NaN, which a plain dpi <= 0 would let through.
        JLog::Error("DeviceSettings - refused screen " + std::to_string(width) + " x " + std::to_string(height) +
                    " at " + std::to_string(dpi) + " dpi: sizes need at least one pixel and a positive density");
        // Leaves before any assignment, so a refused 0 x 1080 keeps the previous size and density
        // together.
        return;
    }
    Current().width = width;
    Current().height = height;
    Current().dpi = dpi;
}

void DeviceSettings::SetApplicationVersion(std::string version) { Current().version = std::move(version); }

void DeviceSettings::Reset() { Current() = Settings{}; }

}  // namespace jyr::utils
