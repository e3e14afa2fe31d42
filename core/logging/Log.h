#pragma once

#include <memory>
#include <source_location>
#include <string>

#include "core/logging/Channel.h"
#include "core/logging/LogInterfaces.h"

namespace Libs::Log {

// Names the code that reports a message: the full name of the method's
// declaring type, "->" and the method's name. The caller's place comes from
// the compiler (the default argument of the logging calls) rather than from
// walking the call stack; a place that names no function gives "unavailable".
struct LogUtil {
    static std::string GetReporterName(const std::source_location& caller);
};

// The channel logger's entry point: the logger's printers and channels, and
// the forms that send a message to a channel by name or directly. Messages
// queue in their channels until Startup.
class Log {
public:
    static bool Started();
    static void Startup();

    // Adds the printer to the logger and to every registered channel; null
    // when the logger already holds it.
    static std::shared_ptr<IPrinter> AddPrinter(const std::shared_ptr<IPrinter>& value);
    // Registers the channel and gives it every printer of the logger; null
    // when it is already registered.
    static std::shared_ptr<IChannel> AddChannel(const std::shared_ptr<IChannel>& value);

    static IPrinterManager& PrinterManager();
    static IChannelManager& ChannelManager();

    static bool Asserted();
    static void Asserted(bool value);
    static bool AutoChannel();
    static void AutoChannel(bool value);

    static std::shared_ptr<IChannel> GetChannelByName(const std::string& channelName);
    static std::shared_ptr<IChannel> GetOrCreateChannel(const std::string& name);

    static void Debug(const std::string& channelName, const std::string& message, int level,
                      std::source_location caller = std::source_location::current());
    static void Info(const std::string& channelName, const std::string& message,
                     std::source_location caller = std::source_location::current());
    static void Warn(const std::string& channelName, const std::string& message,
                     std::source_location caller = std::source_location::current());
    static void Error(const std::string& channelName, const std::string& message,
                      std::source_location caller = std::source_location::current());
    static void Fatal(const std::string& channelName, const std::string& message,
                      std::source_location caller = std::source_location::current());

    static void Debug(const std::shared_ptr<IChannel>& channel, const std::string& reporterName,
                      const std::string& message, int level);
    static void Info(const std::shared_ptr<IChannel>& channel, const std::string& reporterName,
                     const std::string& message);
    static void Warn(const std::shared_ptr<IChannel>& channel, const std::string& reporterName,
                     const std::string& message);
    static void Error(const std::shared_ptr<IChannel>& channel, const std::string& reporterName,
                      const std::string& message);
    static void Fatal(const std::shared_ptr<IChannel>& channel, const std::string& reporterName,
                      const std::string& message);

    static constexpr int sDefaultAutoChannelLevel = 4;

    // A fresh logger: no printers, no channels, not started, defaults restored.
    static void Reset();
};

}  // namespace Libs::Log
