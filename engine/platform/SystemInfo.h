#pragma once

#include <string>

namespace eng {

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

    static void Reset();
};

}  // namespace eng
