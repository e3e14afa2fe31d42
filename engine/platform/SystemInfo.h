#pragma once

#include <string>

namespace eng {

// The kind of device the game runs on. Touch input is the primary pointer on
// the mobile kinds; the desktop build is LinuxPlayer.
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, WebGLPlayer };

// Facts about the device and the build, as settings that tests and the
// runner can change.
class SystemInfo {
public:
    // The device model name; by default the system name and machine, for
    // example "Linux x86_64".
    static const std::string& DeviceModel();
    static void SetDeviceModel(std::string model);

    // The application's version string; by default the project version.
    static const std::string& ApplicationVersion();
    static void SetApplicationVersion(std::string version);

    // The device kind; LinuxPlayer by default.
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    // Android or iPhone: the first touch stands for the pointer.
    static bool IsMobilePlatform();

    static void Reset();
};

}  // namespace eng
