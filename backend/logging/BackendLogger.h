#pragma once

#include <memory>
#include <source_location>
#include <string>

#include "core/logging/LogInterfaces.h"

namespace Assets::Scripts::Backend {

// The backend client's channel "Backend" of the channel logger. Each
// operation names the calling method as the reporter. The channel prints
// only once a PrinterBehavior has made it active; it queues until the
// logger starts. No password, login key, upload key or answer is ever
// written here.
class BackendLogger {
public:
    static constexpr const char* CHANNEL_NAME = "Backend";

    static std::shared_ptr<Libs::Log::IChannel> Channel();

    static void Debug(const std::string& message, int level,
                      std::source_location caller = std::source_location::current());
    static void Info(const std::string& message, std::source_location caller = std::source_location::current());
    static void Warn(const std::string& message, std::source_location caller = std::source_location::current());
    static void Error(const std::string& message, std::source_location caller = std::source_location::current());

    // A new channel, as at the start of the program; for tests.
    static void Reset();
};

}  // namespace Assets::Scripts::Backend
