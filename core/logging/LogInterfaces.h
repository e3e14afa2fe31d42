/*
 * Declares the contracts of the channel logger: a channel takes messages as an ILogger, keeps its
 * own printers as an IPrinterManager, and a printer receives the text with the channel's and the
 * reporter's names. A level accompanies only Debug and is not part of what a printer receives, so
 * filtering by level has to happen before a printer is called. Printers and channels are shared
 * through shared_ptr, so taking one out of a list does not destroy it while another holder
 * remains.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

namespace Libs::Log {

// The numbers do not follow severity: INFO is 3 and lies above ERROR at 2, so comparing values
// does not rank messages. DEBUG and ERROR are also common macro names (the Windows headers define
// ERROR), and such a macro seen first breaks this enum.
enum class MessageType : std::int32_t { DEBUG = 0, WARN = 1, ERROR = 2, INFO = 3, FATAL = 4 };

// Renders one message of a channel.
class IPrinter {
public:
    virtual ~IPrinter() = default;
    virtual void Debug(const std::string& channelName, const std::string& reporterName, const std::string& message) = 0;
    virtual void Error(const std::string& channelName, const std::string& reporterName, const std::string& message) = 0;
    virtual void Fatal(const std::string& channelName, const std::string& reporterName, const std::string& message) = 0;
    virtual void Info(const std::string& channelName, const std::string& reporterName, const std::string& message) = 0;
    // Answers by reference, so an implementation has to keep the string itself; a temporary would
    // dangle.
    virtual const std::string& Name() const = 0;
    virtual void Name(std::string value) = 0;
    virtual void Warn(const std::string& channelName, const std::string& reporterName, const std::string& message) = 0;
};

// A reporter name that is absent (not merely empty): the receiver then names
// the code that called it.
using ReporterName = const std::string*;

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual bool Active() const = 0;
    virtual void Active(bool value) = 0;
    virtual bool Started() const = 0;
    virtual void Started(bool value) = 0;
    // The default caller is evaluated where the call is written, so it names the calling code.
    // Defaults follow the static type, so an override that is called directly needs its own.
    virtual void Debug(const std::string& message, ReporterName reporterName, int level,
                       std::source_location caller = std::source_location::current()) = 0;
    virtual void Error(const std::string& message, ReporterName reporterName,
                       std::source_location caller = std::source_location::current()) = 0;
    virtual void Fatal(const std::string& message, ReporterName reporterName,
                       std::source_location caller = std::source_location::current()) = 0;
    virtual void Info(const std::string& message, ReporterName reporterName,
                      std::source_location caller = std::source_location::current()) = 0;
    virtual void Warn(const std::string& message, ReporterName reporterName,
                      std::source_location caller = std::source_location::current()) = 0;
    virtual int Level() const = 0;
    virtual void Level(int value) = 0;
    virtual void Flush() = 0;
};

class IPrinterManager {
public:
    virtual ~IPrinterManager() = default;
    // Appends the printer and answers it; answers null and changes nothing
    // when that very printer is already there.
    virtual std::shared_ptr<IPrinter> AddPrinter(const std::shared_ptr<IPrinter>& value) = 0;
    virtual std::shared_ptr<IPrinter> GetPrinterByName(const std::string& name) const = 0;
    // Removes the first occurrence and answers it; null when absent.
    virtual std::shared_ptr<IPrinter> RemovePrinter(const std::shared_ptr<IPrinter>& value) = 0;
    // Answers by reference: adding or removing a printer while looping over the list may
    // invalidate the loop's iterators.
    virtual const std::vector<std::shared_ptr<IPrinter>>& Printers() const = 0;
};

class IChannel : public ILogger, public IPrinterManager {
public:
    virtual const std::string& Name() const = 0;
    virtual void Name(std::string value) = 0;
};

class IChannelManager {
public:
    virtual ~IChannelManager() = default;
    virtual std::shared_ptr<IChannel> AddChannel(const std::shared_ptr<IChannel>& value) = 0;
    virtual std::shared_ptr<IChannel> GetChannelByName(const std::string& name) const = 0;
    virtual std::shared_ptr<IChannel> RemoveChannel(const std::shared_ptr<IChannel>& value) = 0;
    virtual const std::vector<std::shared_ptr<IChannel>>& Channels() const = 0;
};

}  // namespace Libs::Log
