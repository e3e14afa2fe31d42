/*
 * Declares the lists of printers and channels, and the channel that joins a printer list with a
 * logger. A new channel has no printers, is inactive and is not started. It has to be active to
 * accept messages and started to print them directly; until then they collect in its queue.
 * Setting the started flag does not print that queue, so Flush has to follow, as in Log::Startup.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/logging/LogInterfaces.h"

namespace Libs::Log {

// Keeps printers in the order they were added, which is also the order in which a channel calls
// them.
class PrinterManager : public IPrinterManager {
public:
    // Returns the value when it was added, and null when it is null or already in the list.
    std::shared_ptr<IPrinter> AddPrinter(const std::shared_ptr<IPrinter>& value) override;
    std::shared_ptr<IPrinter> GetPrinterByName(const std::string& name) const override;
    // Returns the removed printer, or null when it was not in the list.
    std::shared_ptr<IPrinter> RemovePrinter(const std::shared_ptr<IPrinter>& value) override;
    // This is the live list: adding or removing a printer can invalidate a running loop over it,
    // so walk a copy if the loop body may do that.
    const std::vector<std::shared_ptr<IPrinter>>& Printers() const override { return mPrinters; }

protected:
    std::vector<std::shared_ptr<IPrinter>> mPrinters;
};

// Follows the same rules as the printer list. Names need not be unique; a lookup gives the first
// match in order of adding, or null.
class ChannelManager : public IChannelManager {
public:
    std::shared_ptr<IChannel> AddChannel(const std::shared_ptr<IChannel>& value) override;
    std::shared_ptr<IChannel> GetChannelByName(const std::string& name) const override;
    std::shared_ptr<IChannel> RemoveChannel(const std::shared_ptr<IChannel>& value) override;
    const std::vector<std::shared_ptr<IChannel>>& Channels() const override { return mChannels; }

private:
    std::vector<std::shared_ptr<IChannel>> mChannels;
};

class Channel;

// A message a channel queued while it was not started.
struct PendingMessage {
    PendingMessage(Channel* channel, MessageType type, std::string message, std::string reporterName, int level)
        : channel(channel), type(type), message(std::move(message)), reporterName(std::move(reporterName)),
          level(level) {}

    // Borrowed, not owned: the entry is stored in that channel's own queue.
    Channel* channel;
    MessageType type;
    std::string message;
    std::string reporterName;
    // The level given with a DEBUG message; 0 for the other types.
    int level;
};

// A named channel with its own printers, a verbosity level and an active
// flag. Until it is started it queues what it receives; Flush prints the
// queue (when active) and empties it.
class Channel : public PrinterManager, public IChannel {
public:
    explicit Channel(std::string name) : mName(std::move(name)) {}

    // These four overrides lead calls made through IChannel, such as those in Log::AddPrinter, to
    // the one list inherited from PrinterManager.
    std::shared_ptr<IPrinter> AddPrinter(const std::shared_ptr<IPrinter>& value) override {
        return PrinterManager::AddPrinter(value);
    }
    std::shared_ptr<IPrinter> GetPrinterByName(const std::string& name) const override {
        return PrinterManager::GetPrinterByName(name);
    }
    std::shared_ptr<IPrinter> RemovePrinter(const std::shared_ptr<IPrinter>& value) override {
        return PrinterManager::RemovePrinter(value);
    }
    const std::vector<std::shared_ptr<IPrinter>>& Printers() const override { return PrinterManager::Printers(); }

    const std::string& Name() const override { return mName; }
    // Lookups compare the current name, so a rename takes effect in a channel list at once.
    void Name(std::string value) override { mName = std::move(value); }
    bool Active() const override { return mActive; }
    // While this is false, new messages are discarded rather than queued.
    void Active(bool value) override { mActive = value; }
    bool Started() const override { return mStarted; }
    void Started(bool value) override { mStarted = value; }

    using ILogger::Debug;
    // A null reporterName means that the name is derived from caller. The default is evaluated
    // where the call is written, so a forwarding function has to pass a name, or its own name is
    // reported.
    void Debug(const std::string& message, ReporterName reporterName, int level,
               std::source_location caller = std::source_location::current()) override;
    void Error(const std::string& message, ReporterName reporterName,
               std::source_location caller = std::source_location::current()) override;
    void Fatal(const std::string& message, ReporterName reporterName,
               std::source_location caller = std::source_location::current()) override;
    void Info(const std::string& message, ReporterName reporterName,
              std::source_location caller = std::source_location::current()) override;
    void Warn(const std::string& message, ReporterName reporterName,
              std::source_location caller = std::source_location::current()) override;

    int Level() const override { return mLevel; }
    void Level(int value) override { mLevel = value; }
    void Flush() override;

    int SessionLevel() const { return mSessionLevel; }
    // Also affects DEBUG messages already queued with level -1, since Flush compares them with the
    // session level of that time.
    void SessionLevel(int value) { mSessionLevel = value; }
    // Whether a DEBUG message of that level passes the gate: the session level
    // stands in for -1, and the channel's level must reach the threshold.
    bool GardLevel(int level) const;

    const std::vector<PendingMessage>& PendingMessages() const { return mPendingMessages; }

private:
    void Send(MessageType type, const std::string& message, ReporterName reporterName, int level,
              const std::source_location& caller);
    void Print(MessageType type, const std::string& reporterName, const std::string& message) const;

    std::string mName;
    // The highest DEBUG level that passes. With both levels at their initial -1, a message of
    // level -1 passes and one of level 0 does not.
    int mLevel = -1;
    int mSessionLevel = -1;
    bool mActive = false;
    bool mStarted = false;
    // Grows without a limit until Flush empties it.
    std::vector<PendingMessage> mPendingMessages;
};

}  // namespace Libs::Log
