#pragma once

#include <string>

namespace jyr::utils {

// What the shell needs to know about the device: the screen's size in pixels,
// its density and the application's version. Headless these are settings
// that the runner or a test sets; every reader sees the same values.
//
// NOTE: the engine's device services will own these values; until they are
// in, this is the one place the shell reads them from, so switching over
// touches only DeviceSettings.cpp.
class DeviceSettings {
public:
    static int ScreenWidth();
    static int ScreenHeight();
    static float ScreenDpi();
    static const std::string& ApplicationVersion();

    static void SetScreen(int width, int height, float dpi);
    static void SetApplicationVersion(std::string version);

    // Back to 1920 x 1080 at 96 dpi and the project's version.
    static void Reset();
};

}  // namespace jyr::utils
