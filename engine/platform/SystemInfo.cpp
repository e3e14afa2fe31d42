/*
 * Keeps one process-wide record of the device model, version and platform, and works out the model
 * and version on first read unless a setter has filled them. Reset empties the record, so the next
 * read goes back to the defaults.
 */
#include "engine/platform/SystemInfo.h"

#include <optional>

#include <sys/utsname.h>

#ifndef MAREVO_VERSION
#define MAREVO_VERSION "0.0.0"
#endif

namespace eng {

namespace {
struct Info {
    std::optional<std::string> model;
    std::optional<std::string> version;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
};

// Built on first use, so static initializers in other files can already read or set it.
Info& TheInfo() {
    static Info info;
    return info;
}

std::string HostModel() {
    utsname name{};
    if (uname(&name) != 0) return "Linux";
    return std::string(name.sysname) + " " + name.machine;
}
}  // namespace

// The reference points into the shared record: a later set shows through it and Reset ends its
// life, so copy the text to keep it.
const std::string& SystemInfo::DeviceModel() {
    auto& model = TheInfo().model;
    if (!model) model = HostModel();
    return *model;
}

void SystemInfo::SetDeviceModel(std::string model) { TheInfo().model = std::move(model); }

const std::string& SystemInfo::ApplicationVersion() {
    auto& version = TheInfo().version;
    if (!version) version = MAREVO_VERSION;
    return *version;
}

void SystemInfo::SetApplicationVersion(std::string version) { TheInfo().version = std::move(version); }

RuntimePlatform SystemInfo::Platform() { return TheInfo().platform; }

void SystemInfo::SetPlatform(RuntimePlatform platform) { TheInfo().platform = platform; }

bool SystemInfo::IsMobilePlatform() {
    const RuntimePlatform platform = TheInfo().platform;
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

void SystemInfo::Reset() { TheInfo() = Info{}; }

}  // namespace eng
